#include "services/cc_interface.hpp"

#include "platform/core/log.hpp"

void CC_Interface::Awake() {
    BindStatic(Current);
    plat::Log::Info("CC_Interface created");
}

void CC_Interface::LogEventCustom(const std::string& item_name) {
    loggedEvents.push_back(item_name);
    plat::Log::Info("disable");
}
