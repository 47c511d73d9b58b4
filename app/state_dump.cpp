/*
 * Collects named state sections as callables and runs them only when the dump is built, so the
 * values are those of that moment.
 */
#include "app/state_dump.hpp"

#include <exception>

#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"

namespace app {
namespace {

// Rebuilds the value recursively, escaping object keys as well as strings; numbers, booleans and
// null pass through.
plat::Json WithValidText(const plat::Json& value) {
    if (value.is_string()) return plat::EscapeInvalidUtf8(value.get_ref<const std::string&>());
    if (value.is_array()) {
        plat::Json out = plat::Json::array();
        for (const auto& item : value) out.push_back(WithValidText(item));
        return out;
    }
    if (value.is_object()) {
        plat::Json out = plat::Json::object();
        for (const auto& [key, item] : value.items()) out[plat::EscapeInvalidUtf8(key)] = WithValidText(item);
        return out;
    }
    return value;
}

} // namespace

void StateDump::Add(const std::string& name, Section section) {
    for (auto& [n, s] : sections_)
        if (n == name) {
            // A repeated name replaces the earlier section and keeps its place.
            s = std::move(section);
            return;
        }
    sections_.emplace_back(name, std::move(section));
}

plat::Json StateDump::Build() const {
    plat::Json out = plat::Json::object();
    for (const auto& [name, section] : sections_) {
        try {
            out[name] = section();
        } catch (const std::exception& e) {
            // A section that throws is logged and left out, and the rest still appear.
            plat::Log::Error("dump-state section ", name, ": ", e.what());
        }
    }
    return out;
}

// Escaping comes first because dump() throws on invalid UTF-8 by default.
std::string StateDump::Text(const plat::Json& dump) { return WithValidText(dump).dump(); }

} // namespace app
