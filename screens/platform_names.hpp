#pragma once
// The game's own words that the platform's placeholders know it by, registered once at start
// (before a clip is made or a frame drawn): the data folder's name, which words in a clip's name
// call for which placeholder sound, the map backgrounds' sprite names and the words that give an
// icon its glyph and a look its colour.
namespace PlatformNames {

inline constexpr const char* kDataFolder = "stickshooter";
// The application id the outside services know the game by, unless the settings file names another.
inline constexpr const char* kApplicationId = "com.stickstudio.stickshooter";
// The leaderboard the best score goes to, unless the settings file names another or turns it off.
inline constexpr const char* kLeaderboardId = "best_scores";

void Register();

} // namespace PlatformNames
