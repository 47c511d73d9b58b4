#pragma once
// Stand-in for the service hub: it holds the start-up tunables the game-state store reads and
// the analytics hook, and records the events it was handed. The real hub replaces this file.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

class CC_Interface : public plat::Behaviour {
public:
    static inline CC_Interface* Current = nullptr;

    // Remote tunables with their coded defaults (no remote update reaches the stand-in).
    int startGameCoinAdd = 300;
    int startGameGemAdd = 5;
    // Whether the promoted-game prompt may show (1), read by the match's download check.
    int PushEnable = 0;

    void Awake() override;

    // The analytics hook: sends nothing and writes the log line "disable".
    void LogEventCustom(const std::string& item_name);

    // What the stand-in was called with, for tests.
    std::vector<std::string> loggedEvents;
};
