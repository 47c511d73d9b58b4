#include "app/state_dump.hpp"

#include <exception>

#include "platform/core/log.hpp"

namespace app {

void StateDump::Add(const std::string& name, Section section) {
    for (auto& [n, s] : sections_)
        if (n == name) {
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
            plat::Log::Error("dump-state section ", name, ": ", e.what());
        }
    }
    return out;
}

} // namespace app
