#pragma once
// Stand-in for the screen hub: it has no screens yet and only records the coin and gem label
// refreshes it is asked for, with the text each label would show. The real hub replaces this file.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

class GameManager : public plat::Behaviour {
public:
    static inline GameManager* instance = nullptr;

    void Awake() override;

    // Write the store's balance, in money format, into every coin / gem label.
    void SetCoinAllText();
    void SetGemAllText();

    // The menu background, hidden during a match (scene reference).
    plat::Ref<plat::GameObject> bg;
    // Asks for an interstitial unless ad removal is stored; the stand-in counts the requests.
    void ShowAds();
    int adsRequested = 0;

    // The texts the labels were given, one entry per call, for tests.
    std::vector<std::string> coinTexts;
    std::vector<std::string> gemTexts;
};
