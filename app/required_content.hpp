#pragma once
// The content files the game cannot be played without: the figures that the menu, the match and
// the result screen animate, the item stems that dress them, and the three goal tables. At start
// the app loads each through the game's own loader, before the save is opened; the first one that
// does not load stops the game with one message naming the file (exit 1).
//
// The loaders themselves keep their safe result for broken content (no figure, empty lists, an
// empty table, each with its log line): this check is what makes those files required.
#include <optional>
#include <string>

namespace app {

// The message naming the first required file that is missing or does not load, or none when
// all of them load. Goal tables are read against a scratch store, so no saved flag is touched;
// figures and item stems stay loaded for the game.
std::optional<std::string> CheckRequiredContent();

} // namespace app
