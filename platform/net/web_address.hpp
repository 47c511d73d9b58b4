#pragma once
// What counts as a web address for everything that opens or fetches one: "http://" or
// "https://" (either case) with a host, and no space or control character anywhere.
#include <string>
#include <string_view>

namespace plat {

bool IsWebAddress(std::string_view url);

// A value made safe for a query: every byte but A-Z a-z 0-9 - . _ ~ as "%XX" (upper-case hex),
// so that '&', '=', '+', '%', '#', spaces and non-ASCII bytes come back exactly when decoded.
std::string EncodeQueryValue(std::string_view value);

} // namespace plat
