#pragma once
// The version of this engine layer, for diagnostics in the log.
#include <string_view>

namespace plat {

inline constexpr std::string_view kEngineVersion = "1.0";

} // namespace plat
