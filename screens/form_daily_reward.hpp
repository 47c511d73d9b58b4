#pragma once
// Stand-in for the seven-day login reward (form id 10), opened over the menu: it reads whether
// today's reward is taken and records its day checks; its back button returns to the menu
// through the hub.
#include <string>

#include "core/stored_keys.hpp"
#include "screens/form_base.hpp"

class FormDailyReward : public FormBase {
public:
    static inline const std::string& key_data_daily_gift = StoredKeys::DailyGiftData;
    int countGifted = 0;    // the login day
    bool hasGifted = false; // today's reward claimed

    // The day check; the stand-in only reads the claimed flag "hasGiftDaily".
    void CheckDaily();

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormDailyReward& Build(plat::Scene& scene, plat::GameObject* parent);
};
