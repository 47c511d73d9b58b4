#pragma once
// The remote tunables of the service hub, in one table: the remote-settings key, the hub's field
// and its coded default, in the order the hub's update reads them. The hub takes its coded
// defaults from here, the remote-settings service its built-in document, the state dump its list.
#include <array>
#include <variant>

#include "platform/net/json.hpp"

class CC_Interface;

struct RemoteTunable {
    const char* key;
    std::variant<float CC_Interface::*, int CC_Interface::*> field;
    double codedDefault;
};

extern const std::array<RemoteTunable, 22> kRemoteTunables;

// Every tunable under its key with its coded default: the complete document that remote
// settings are laid over.
plat::Json BuiltInTunables();
// Every tunable of `hub` under its key, as it is now.
plat::Json TunablesInForce(const CC_Interface& hub);
