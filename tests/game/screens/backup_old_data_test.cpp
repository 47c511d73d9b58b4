// The refund of the earlier version's purchases: a new installation opens the game, an old save's
// owned items are counted per category and paid once (each shoe key once, a value other than 1
// not counted), on the balance the store loads even when the screen opens before that load (and
// not as coins earned), and the claim's message popup opens the game.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/config_manager.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"
#include "screens/backup_old_data.hpp"
#include "screens/form_menu.hpp"
#include "screens/popup_infor.hpp"
#include "tests/game/screens/game_world.hpp"

namespace {

using screens_test::GameWorld;

// Label positions: faces, glasses, hair, hats, shirts, shoes, trousers, accessories, guns.
using Counts = std::array<int, 9>;

Counts Shown(const BackupOldData& form) {
    Counts shown{};
    for (size_t i = 0; i < shown.size(); ++i) shown[i] = std::stoi(form.lstItems[i]->Child(0)->GetComponent<plat::Text>()->text);
    return shown;
}

int Stored(const std::string& key) { return plat::PlayerPrefs::GetInt(key, -1); }

TEST(BackupOldData, ANewInstallationOpensTheGameWithoutCoins) {
    GameWorld game({{"Coins", 500}});
    game.Step();
    BackupOldData& form = game.Get<BackupOldData>();
    form.Open();
    EXPECT_EQ(Stored("firstOpenApp"), 1);
    EXPECT_TRUE(game.Get<ConfigManager>().isNewUser);
    EXPECT_FALSE(game.Get<ConfigManager>().isOldUser);
    EXPECT_FALSE(form.isOpened);
    EXPECT_EQ(game.Get<ConfigManager>().Coin(), 500);
    game.AdvanceTo(0.6); // the game opens the menu 0.5 s after OpenGame, long before the start-up's own
    EXPECT_TRUE(game.Get<FormMenu>().isOpened);
}

struct OldSaveCase {
    const char* name;
    GameWorld::Saved owned;
    Counts counts;
    int refund;
};

TEST(BackupOldData, AnOldSaveIsCountedAndPaidOnce) {
    const OldSaveCase cases[] = {
        {"shirt, special hair and a gun", {{"Shirt3", 1}, {"HairSpecial2", 1}, {"Minigun", 1}}, {0, 0, 1, 0, 1, 0, 0, 0, 1}, 1800},
        {"each shoe once", {{"Shoes1", 1}, {"Shoes4", 1}, {"Shoes29", 1}, {"Shoes30", 1}}, {0, 0, 0, 0, 0, 3, 0, 0, 0}, 900},
        {"a value of 2 is not owned", {{"Shirt1", 2}, {"Hat5", 2}, {"Hat6", 1}, {"Uzi", 2}}, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 300},
        {"the paintball gun pays nothing", {{"PaintBall", 1}, {"Crossbow", 1}}, {0, 0, 0, 0, 0, 0, 0, 0, 2}, 1100},
        {"the ends of each range",
         {{"Acc0", 1}, {"Acc17", 1}, {"Acc18", 1}, {"Face1", 1}, {"FaceSpecial1", 1}, {"FaceSpecial2", 1}, {"Shirt35", 1},
          {"ShirtSpecial4", 1}, {"ShirtSpecial5", 1}, {"TrouserSpecial4", 1}, {"Glass27", 1}, {"Glass0", 1}},
         {2, 1, 0, 0, 2, 0, 1, 2, 0}, 2400},
    };
    for (const OldSaveCase& c : cases) {
        for (const bool beforeTheLoad : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (beforeTheLoad ? ", opened before the store's load" : ", opened after it"));
            GameWorld::Saved saved = c.owned;
            saved.push_back({"FirstGunTime", 7});
            saved.push_back({"Coins", 500});
            saved.push_back({"coinEarned", 40});
            saved.push_back({"EarnCoinDaily", 20});
            GameWorld game(saved);
            BackupOldData& form = game.Get<BackupOldData>();
            if (beforeTheLoad) {
                form.Open();
                game.Step(2);
            } else {
                game.Step();
                form.Open();
            }
            const ConfigManager& store = game.Get<ConfigManager>();
            EXPECT_TRUE(store.isOldUser);
            EXPECT_FALSE(store.isNewUser);
            EXPECT_EQ(Shown(form), c.counts);
            EXPECT_EQ(form.txtCoin->text, std::to_string(c.refund));
            EXPECT_EQ(store.Coin(), 500 + c.refund);
            EXPECT_EQ(Stored("Coins"), 500 + c.refund);
            EXPECT_EQ(store.CoinEarned(), 40) << "a refund is no coins earned";
            EXPECT_EQ(store.EarnCoin(), 20);
            EXPECT_EQ(Stored("coinEarned"), 40);
            EXPECT_TRUE(form.isOpened);
            for (const auto& [key, value] : c.owned) EXPECT_EQ(Stored(key), value) << key << " is only read";
        }
    }
}

TEST(BackupOldData, TheClaimShowsTheThanksAndItsOkOpensTheGame) {
    GameWorld game({{"FirstGunTime", 1}, {"Shirt3", 1}});
    game.Step();
    BackupOldData& form = game.Get<BackupOldData>();
    form.Open();
    const int paid = game.Get<ConfigManager>().Coin();
    game.Step();

    form.OnClaim();
    EXPECT_FALSE(form.isOpened);
    PopupInfor& popup = *game.hub().popUpInfor;
    EXPECT_TRUE(popup.isOpened);
    EXPECT_EQ(popup.txtInfor->text, "Thank you! \n Hope you have good time in game!");
    EXPECT_EQ(popup.id, 1);
    popup.OnClickOk(); // the OK button's action (the loading cover still lies over it this early)
    game.Advance(0.6);
    ASSERT_LT(game.Since(), 2.0) << "before the start-up's own opening of the game";
    EXPECT_TRUE(game.Get<FormMenu>().isOpened);

    form.Open(); // a later opening: no second refund, the game opens again
    game.Step();
    EXPECT_FALSE(form.isOpened);
    EXPECT_EQ(game.Get<ConfigManager>().Coin(), paid);
}

} // namespace
