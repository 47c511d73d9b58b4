#pragma once
// Content of the rate and download prompts that come between a match's end and its result: the
// tune's delay, the wait before the result follows, the texts, and the stored flag that keeps the
// download reward to one payment per promoted game.
#include <string>
#include <string_view>

namespace PromptContent {

inline constexpr float kTuneDelay = 0.4f;  // prompt open to the looping tune
inline constexpr float kResultAfter = 0.5f; // a prompt left to the result screen

inline const std::string kRateTitle = "ENJOYING THE GAME?";
inline const std::string kRateText = "Rate us 5 stars and tell us\nwhat you think!";
inline const std::string kRateButton = "RATE NOW";
inline const std::string kLaterButton = "LATER";

inline const std::string kDownloadTitle = "TRY OUR NEW GAME";
inline const std::string kDownloadButton = "DOWNLOAD";

// One stored flag per promoted game: this prefix and a stable hash of the game's store link.
inline const std::string kDownloadRewardedPrefix = "downloadRewarded_";
std::string DownloadRewardedKey(std::string_view gameLink);

} // namespace PromptContent
