/*
 * Derives a fixed-length storage key from a link of any length, so equal links share one flag.
 */
#include "screens/prompt_content.hpp"

#include <cstdint>
#include <cstdio>

namespace PromptContent {

std::string DownloadRewardedKey(std::string_view gameLink) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a, 64 bits: stable across runs and builds
    for (unsigned char c : gameLink) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded hex digits plus the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return kDownloadRewardedPrefix + hex;
}

} // namespace PromptContent
