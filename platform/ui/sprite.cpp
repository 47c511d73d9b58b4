/*
 * Maps sprite names to their sizes in one process-wide table, with a mutex held around each
 * access. Lookups return copies, so results stay valid after a later Register or Clear.
 */
#include "platform/ui/sprite.hpp"

#include <map>
#include <mutex>

namespace plat {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, SpriteInfo, std::less<>>& Table() {
    static std::map<std::string, SpriteInfo, std::less<>> table;
    return table;
}
} // namespace

SpriteInfo Sprites::Get(std::string_view name) {
    std::lock_guard lock(Mutex());
    auto it = Table().find(name);
    if (it != Table().end()) return it->second;
    SpriteInfo info;
    info.name = std::string(name);
    return info;
}

bool Sprites::Has(std::string_view name) {
    std::lock_guard lock(Mutex());
    return Table().find(name) != Table().end();
}

std::vector<SpriteInfo> Sprites::Under(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "icons" from matching "icons2/coin". An empty folder lists every sprite.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::lock_guard lock(Mutex());
    std::vector<SpriteInfo> out;
    // The map is sorted, so names sharing the prefix are adjacent and the walk stops at the first
    // other name.
    for (auto it = Table().lower_bound(prefix); it != Table().end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

void Sprites::Register(SpriteInfo info) {
    std::lock_guard lock(Mutex());
    // Copied first, because info is moved into the table below.
    std::string key = info.name;
    Table()[std::move(key)] = std::move(info);
}

void Sprites::Clear() {
    std::lock_guard lock(Mutex());
    Table().clear();
}

} // namespace plat
