#pragma once
// What counts as a web address for everything that opens or fetches one: "http://" or
// "https://" (either case) with a host, and no space or control character anywhere.
#include <string_view>

namespace plat {

bool IsWebAddress(std::string_view url);

} // namespace plat
