#pragma once
// Stand-in for the screen hub: it has no screens yet and only records the coin and gem label
// refreshes it is asked for, with the text each label would show. The real hub replaces this file.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

class GameManager : public plat::Behaviour {
public:
    static inline GameManager* instance = nullptr;

    void Awake() override;

    // Write the store's balance, in money format, into every coin / gem label.
    void SetCoinAllText();
    void SetGemAllText();

    // The texts the labels were given, one entry per call, for tests.
    std::vector<std::string> coinTexts;
    std::vector<std::string> gemTexts;
};
