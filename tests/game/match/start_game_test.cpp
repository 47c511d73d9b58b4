// The beginning of play: the counters it raises in the store and the achievements revealed on
// their exact values; the match gun and the rig's dressing; the tutorial's steps in the match.
#include <gtest/gtest.h>

#include <climits>

#include "core/achievement.hpp"
#include "match/figure_data.hpp"
#include "match_world.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/form_tutorial.hpp"

namespace match_test {
namespace {

// Lists the ids in table order, so the expected vectors must follow that order too.
std::vector<int> Revealed() {
    std::vector<int> ids;
    for (const auto& row : AchievementData::instance->lst)
        if (row->IsRevaled() == 1) ids.push_back(row->ID());
    return ids;
}

// Plays up to the intro kill with the store set up by `prepare`.
template <class Prepare> std::vector<int> RevealedByAMatch(Prepare prepare) {
    // The store is prepared before play begins because StartPlaying raises the counters. The ids
    // are collected while the world still lives, since a return value is built before the locals
    // are destroyed.
    MatchWorld m;
    prepare(m.store());
    m.StartPlaying();
    return Revealed();
}

// The counter cases store the count before the match, one below the value it reaches: 19 matches
// become 20 and reveal id 30, while 20 become 21 and reveal nothing. Landing on the value counts;
// being past it does not.
TEST(StartGame, AchievementsOnTheExactCounterValues) {
    struct Case {
        const char* what;
        int gun, matchesBefore, usesBefore, shirt;
        std::vector<int> revealed;
    };
    const Case cases[] = {
        {"20th match", 2, 19, 0, 0, {30}},      {"21st match", 2, 20, 0, 0, {}},
        {"50th match", 2, 49, 0, 0, {31}},      {"shirt 33", 2, 0, 0, 33, {32}},
        {"shirt 34", 2, 0, 0, 34, {}},          {"gun 0, 10th use", 0, 0, 9, 0, {0}},
        {"gun 0, 5th use", 0, 0, 4, 0, {}},     {"gun 1, 10th use", 1, 0, 9, 0, {1}},
        {"gun 2, 5th use", 2, 0, 4, 0, {2}},    {"gun 2, 10th use", 2, 0, 9, 0, {3}},
        {"gun 9, 5th use", 9, 0, 4, 0, {16}},   {"gun 15, 10th use", 15, 0, 9, 0, {29}},
        {"gun 15, 11th use", 15, 0, 10, 0, {}},
    };
    using Setter = void (ConfigManager::*)(int);
    // Indexed by gun id, so the order must follow the ids 0 to 15. Guns 16 and 17 have no entry,
    // and a case with one of them would read past the end of the array.
    const Setter uses[] = {&ConfigManager::SetTimesUseDesertEagles, &ConfigManager::SetTimesUsePaintball,
                           &ConfigManager::SetTimesUseBuBeam,       &ConfigManager::SetTimesUseM4A1,
                           &ConfigManager::SetTimesUseMinigun,      &ConfigManager::SetTimesUseAk47,
                           &ConfigManager::SetTimesUseCrossbow,     &ConfigManager::SetTimesUseSniperRifle,
                           &ConfigManager::SetTimesUseSilverlight,  &ConfigManager::SetTimesUseLaser,
                           &ConfigManager::SetTimesUseColt,         &ConfigManager::SetTimesUseIceGun,
                           &ConfigManager::SetTimesUseDualShotgun,  &ConfigManager::SetTimesUseUzi,
                           &ConfigManager::SetTimesUseEnergyBlast,  &ConfigManager::SetTimesUseM60};
    for (const Case& c : cases) {
        const auto revealed = RevealedByAMatch([&](ConfigManager& store) {
            store.SetIdGun(c.gun);
            store.SetMatchPlayed(c.matchesBefore);
            store.SetIdShirt(c.shirt);
            (store.*uses[c.gun])(c.usesBefore);
        });
        EXPECT_EQ(revealed, c.revealed) << c.what;
    }
}

TEST(StartGame, CountsTheMatchAndTheGunsUse) {
    MatchWorld m;
    m.store().SetIdGun(12);
    m.store().SetMatchPlayed(3);
    m.store().SetTimesUseDualShotgun(1);
    m.StartPlaying();
    EXPECT_EQ(m.store().MatchPlayed(), 4);
    EXPECT_EQ(m.store().TimesUseDualShotgun(), 2);
    // Read from the preferences directly, so a counter raised only in the store's memory would
    // fail here.
    EXPECT_EQ(plat::PlayerPrefs::GetInt("matchPlayed", 0), 4) << "written through";
}

// One more would overflow a signed int, so both counters have to stop there. No achievement is
// revealed either, as neither counter lands on one of the exact values.
TEST(StartGame, CountersAtTheLargestValueStayThere) {
    MatchWorld m;
    m.store().SetIdGun(12);
    m.store().SetMatchPlayed(INT_MAX);
    m.store().SetTimesUseDualShotgun(INT_MAX);
    m.StartPlaying();
    EXPECT_EQ(m.store().MatchPlayed(), INT_MAX);
    EXPECT_EQ(m.store().TimesUseDualShotgun(), INT_MAX);
    EXPECT_TRUE(Revealed().empty());
}

// Guns 16 and 17 still count the match: 19 becomes 20 and id 30 alone is revealed. In the
// try-a-gun part the same 19 must stay, because a counted match would be the 20th and reveal id
// 30. The use counter checked there belongs to gun 3, the gun being tried.
TEST(StartGame, TheSpecialCostumesGunsHaveNoCounterAndATryAGunMatchCountsNothing) {
    for (int gun : {16, 17}) {
        MatchWorld m;
        m.store().SetIdGun(gun);
        m.store().SetMatchPlayed(19);
        m.StartPlaying();
        EXPECT_EQ(m.store().MatchPlayed(), 20);
        EXPECT_EQ(Revealed(), (std::vector<int>{30}));
    }
    MatchWorld m;
    m.store().SetMatchPlayed(19);
    m.store().SetTimesUseM4A1(4);
    m.gc().isModeTry = true;
    m.gc().idGunTry = 3;
    m.StartPlaying();
    EXPECT_EQ(m.store().MatchPlayed(), 19);
    EXPECT_EQ(m.store().TimesUseM4A1(), 4);
    EXPECT_TRUE(Revealed().empty());
    EXPECT_EQ(m.gc().idGunInGame, 3);
}

// The saved hair is 5, yet the rig ends with an empty hair slot: the tried costume replaces the
// stored hair and is not laid over it.
TEST(StartGame, ATryAGunMatchWithASpecialCostumesGunDressesTheWholeCostume) {
    struct Case {
        int gun, glass, shirt, trousers, shoes;
    };
    for (const Case& c : {Case{16, 30, 37, 32, 35}, Case{17, 31, 38, 33, 36}}) {
        MatchWorld m;
        plat::LogCapture log;
        m.store().SetIdHair(5);
        m.gc().isModeTry = true;
        m.gc().idGunTry = c.gun;
        m.StartIntroAndWait();
        EXPECT_TRUE(log.Contains("vao day k"));
        const auto& data = *FigureData::Shared();
        const DorlakController& rig = *m.gc().dorlakController;
        const plat::Skeleton& figure = m.player().skeleton();
        EXPECT_EQ(figure.GetAttachment(rig.slotShirt), "Shirt" + data.lst_NameShirt[static_cast<size_t>(c.shirt)]) << c.gun;
        EXPECT_EQ(figure.GetAttachment(rig.slotTrous), "Trouser" + data.lst_NameTrous[static_cast<size_t>(c.trousers)]);
        EXPECT_EQ(figure.GetAttachment(rig.slotGlass), "Glass" + data.lst_NameGlass[static_cast<size_t>(c.glass)]);
        EXPECT_EQ(figure.GetAttachment(rig.slotHair), "") << "hair 0: nothing worn";
    }
}

TEST(Tutorial, AtStepFiveTheIntroEnemyCannotBeShotAndTheOverlayOpens) {
    MatchWorld m;
    auto& tutorial = *m.scene().find<FormTutorial>();
    tutorial.idTut = 5;
    m.gc().StartIntro();
    // The first spawn comes at 0.8 s, so this stops 1.09 s after it, one 0.01 s frame short of the
    // overlay's opening.
    m.Advance(0.8 + 1.09);
    EXPECT_FALSE(tutorial.isOpened);
    m.Step(1); // 1.1 s after the first spawn
    EXPECT_TRUE(tutorial.isOpened);
    m.gc().OnClickBtnTarget(m.gc().idrdTut);
    EXPECT_FALSE(m.gc().isIntroed);
}

TEST(Tutorial, AtStepSixTheIntroTapHidesTheHintsAndMovesToStepEleven) {
    MatchWorld m;
    auto& tutorial = *m.scene().find<FormTutorial>();
    tutorial.idTut = 6;
    m.StartIntroAndWait();
    const int p = m.gc().idrdTut;
    Enemy* intro = m.enemy(p);
    // The two hints and the black frame are switched on by hand, so that finding them off
    // afterwards shows the tap's doing.
    intro->gameObject().Child(0)->SetActive(true);
    intro->gameObject().Child(1)->SetActive(true);
    m.gc().frameBlack->SetActive(true);
    // Capturing begins after the intro, so the message must come from the tap.
    plat::LogCapture log;
    m.gc().OnClickBtnTarget(p);
    EXPECT_TRUE(log.Contains("idtut = 6"));
    EXPECT_EQ(tutorial.idTut, 11);
    EXPECT_EQ(plat::PlayerPrefs::GetInt(tutorial.keySave, 0), 11);
    EXPECT_FALSE(m.gc().frameBlack->activeSelf());
    EXPECT_FALSE(intro->gameObject().Child(0)->activeSelf());
    EXPECT_FALSE(intro->gameObject().Child(1)->activeSelf());
    EXPECT_TRUE(m.gc().isStarted);
}

} // namespace
} // namespace match_test
