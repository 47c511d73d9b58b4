#pragma once
// Stand-in for the result screen: records each opening with the match's score and coins, and
// zeroes the match's coins when it closes (the real screen pays them out first). Its button plays
// again: reset, a new intro, close.
#include "screens/form_base.hpp"

class FormGameOver : public FormBase {
public:
    // Ordinary game overs since the last leave-screen interstitial.
    int countMatchShowAds = 0;

    void Open() override;  // records "Open score=<score> coins=<coins>"
    void Close() override;
    void PlayAgain();

    static FormGameOver& Build(plat::Scene& scene, plat::GameObject* parent);
};
