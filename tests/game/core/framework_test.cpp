// The maker's framework leftovers: the stored settings' defaults, their text form and flush rule,
// stars that only rise, the version text, the language choice and the two-language texts, the
// more-games pick, the XML table reader, the event shortcuts, the child finder and the
// constant that holds nothing secret.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data_manager.hpp"
#include "core/framework_model.hpp"
#include "core/framework_util.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/resources.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/support/world.hpp"

namespace fs = std::filesystem;

namespace {

using Core::Model::DataManager;
using Prefs = plat::PlayerPrefs;

// Counts the flushes the settings ask for.
struct Settings : testing::Test {
    testing_support::World world;
    // A new fixture is built for each test, so the count starts at 0 and a test can check it as a
    // total.
    int flushes = 0;
    void SetUp() override {
        // The hook holds this fixture's address, so it may be called only while the fixture lives;
        // TearDown takes it out again.
        DataManager::Flush = [this] { ++flushes; };
    }
    // Flush is static and outlives the fixture. Left in place, the next save made outside these
    // tests would count into a destroyed object.
    void TearDown() override { DataManager::Flush = nullptr; }
};

TEST_F(Settings, DefaultsWithNothingStored) {
    EXPECT_TRUE(DataManager::IsSound());
    EXPECT_TRUE(DataManager::GetMusic());
    EXPECT_FALSE(DataManager::IsVibrate());
    EXPECT_EQ(DataManager::GetBackMenu(), 0);
    EXPECT_EQ(DataManager::GetCurrentLevel(), 1);
    EXPECT_EQ(DataManager::GetGameLevel(), 0);
    EXPECT_EQ(DataManager::GetFishSum(), 0);
    EXPECT_EQ(DataManager::GetUnlockLevel(), 1);
    // A skill nobody stored reads as -1, so it can't be taken for skill 0; a stored one reads back
    // as its own number.
    EXPECT_EQ(DataManager::GetSkill(4), -1);
    EXPECT_EQ(DataManager::GetLevelCharacter(2), 0);
    EXPECT_EQ(DataManager::GetUnlockTransform(2), 0);
    EXPECT_EQ(DataManager::GetShopEvent("sale"), "");
    // Three stars is the answer for a level without a record, and SaveStar measures new results
    // against it.
    EXPECT_EQ(DataManager::LoadStar("level3"), 3);
    EXPECT_EQ(DataManager::GetIndexHero("hero"), 0);
    // IsSound was read above and still left no key behind: a default is answered, not stored.
    EXPECT_FALSE(DataManager::CheckHasKeyObject("SOUND"));
    EXPECT_EQ(flushes, 0);
}

TEST_F(Settings, BooleansAreStoredAsTextAndReadInAnyCase) {
    DataManager::SaveSound(false);
    DataManager::SaveVibrate(true);
    // The written form has a capital first letter; the reader is more tolerant than the writer.
    EXPECT_EQ(Prefs::GetString("SOUND"), "False");
    EXPECT_EQ(Prefs::GetString("VIBRATE"), "True");
    EXPECT_FALSE(DataManager::IsSound());
    EXPECT_TRUE(DataManager::IsVibrate());
    // Goes round SaveMusic on purpose, to store spellings that it would not write itself.
    Prefs::SetString("MUSIC", "FALSE");
    EXPECT_FALSE(DataManager::GetMusic());
    Prefs::SetString("MUSIC", "tRuE");
    EXPECT_TRUE(DataManager::GetMusic());
    Prefs::SetString("MUSIC", "yes"); // neither: false
    EXPECT_FALSE(DataManager::GetMusic());
    EXPECT_TRUE(DataManager::CheckHasKeyObject("SOUND"));
}

TEST_F(Settings, EveryWriteFlushesButTheCharacterOnes) {
    // One row for each save call. The write is a plain function pointer, so its lambda can't
    // capture and has to carry its values as literals.
    struct Write {
        const char* what;
        void (*write)();
        // The exact name in the store. Numbered entries end in their number: skill 9 is kept under
        // "Skill9".
        const char* key;
        bool flushes;
    };
    // All rows share one store and run in order. The star row needs a value above 3: with no
    // record LoadStar answers 3, so saving 3 or less would write nothing and fail both checks.
    const Write writes[] = {
        {"sound", [] { DataManager::SaveSound(true); }, "SOUND", true},
        {"music", [] { DataManager::SaveMusic(false); }, "MUSIC", true},
        {"vibrate", [] { DataManager::SaveVibrate(true); }, "VIBRATE", true},
        {"back menu", [] { DataManager::SaveBackMenu(2); }, "BACK_MENU", true},
        {"current level", [] { DataManager::SaveCurrentLevel(5); }, "CURRENT_LEVEL", true},
        {"game level", [] { DataManager::SaveGameLevel(6); }, "GameLevel", true},
        {"fish", [] { DataManager::SaveFishSum(7); }, "FishSum", true},
        {"unlock level", [] { DataManager::SaveUnlockLevel(8); }, "UNLOCK_LEVEL", true},
        {"skill", [] { DataManager::SaveChangeSkill(9); }, "Skill9", true},
        {"shop event", [] { DataManager::SaveShopEvent("sale"); }, "sale", true},
        {"stars", [] { DataManager::SaveStar("level1", 5); }, "level1", true},
        {"hero", [] { DataManager::SetIndexHero("hero", 3); }, "hero", true},
        {"character level", [] { DataManager::SetLevelCharacter(2, 4); }, "characterlevel2", false},
        {"transform", [] { DataManager::SetUnlockTrans(2, 1); }, "charUnlockTrans2", false},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        // Taking the count before each write judges every row by its own difference, whatever the
        // rows before it flushed.
        const int before = flushes;
        w.write();
        // The two character writes must reach the store as well; they differ only in not asking
        // for a flush.
        EXPECT_TRUE(Prefs::HasKey(w.key));
        EXPECT_EQ(flushes - before, w.flushes ? 1 : 0);
    }
    // Read back after the whole loop, so a write that overwrote another row's key would show here.
    // The shop event keeps its own name as its value.
    EXPECT_EQ(DataManager::GetSkill(9), 9);
    EXPECT_EQ(DataManager::GetShopEvent("sale"), "sale");
    EXPECT_EQ(DataManager::GetLevelCharacter(2), 4);
    EXPECT_EQ(DataManager::GetUnlockTransform(2), 1);
    EXPECT_EQ(DataManager::GetCurrentLevel(), 5);
}

TEST_F(Settings, StarsOnlyRise) {
    DataManager::SaveStar("level", 2); // the default 3 is not below 2
    EXPECT_FALSE(Prefs::HasKey("level"));
    // Equal is not better: 3 against the default 3 writes nothing, so the key is still absent.
    DataManager::SaveStar("level", 3);
    EXPECT_FALSE(Prefs::HasKey("level"));
    DataManager::SaveStar("level", 4);
    EXPECT_EQ(Prefs::GetInt("level", 0), 4);
    // From here the stored 4 is the mark to beat, no longer the default, and 1 leaves it alone.
    DataManager::SaveStar("level", 1);
    EXPECT_EQ(DataManager::LoadStar("level"), 4);
    // Four saves, one flush: only the 4 was written, and a skipped save must not flush either.
    EXPECT_EQ(flushes, 1);
}

TEST(FrameworkConfig, AnEmptyVersionReadsBackAsOnePointZero) {
    EXPECT_EQ(Core::Model::Config::Version(), "1.0");
    Core::Model::Config::SetVersion("2.3.1");
    EXPECT_EQ(Core::Model::Config::Version(), "2.3.1");
    // Storing an empty text brings the default back. It also leaves the static version as the test
    // found it.
    Core::Model::Config::SetVersion("");
    EXPECT_EQ(Core::Model::Config::Version(), "1.0");
}

TEST(FrameworkConfig, TheSolutionSetsTheCamerasAspect) {
    testing_support::World world;
    auto& camera = world.Create("Main Camera").AddComponent<plat::Camera>();
    // Width over height: 800 / 600 = 1.3333, the 4:3 checked below.
    Core::Model::Config::SetSolution(camera, 800, 600);
    EXPECT_NEAR(camera.aspect(), 4.f / 3, 1e-6);
    // A height of 0 has no ratio. The camera must keep its earlier 4:3, and the refusal is logged.
    Core::Model::Config::SetSolution(camera, 800, 0);
    EXPECT_NEAR(camera.aspect(), 4.f / 3, 1e-6);
    EXPECT_TRUE(world.log().Contains("no aspect"));
}

// The device's locale as the environment gives it.
void UseLocale(const char* locale) {
    // Only LANG is answered; every other variable looks unset, so the machine's real locale can't
    // leak into a test. The lambda keeps the bare pointer, so the text passed in must outlive the
    // hook, as literals do.
    Core::Model::Lang::environment = [locale](const char* name) -> const char* {
        return std::string(name) == "LANG" ? locale : nullptr;
    };
}

TEST(FrameworkLanguage, VietnameseIsKeptAndEveryOtherLanguageIsEnglish) {
    // German shows the difference between the columns: the device's language stays "de" with the
    // code "deu", while the game's choice falls to "en". "C" and a missing locale both give an
    // empty language and the code "Error".
    const struct {
        const char* locale;
        const char* language;
        const char* chosen;
        const char* iso3;
    } cases[] = {
        {"vi_VN.UTF-8", "vi", "vi", "vie"}, {"de_DE.UTF-8", "de", "en", "deu"}, {"en_GB", "en", "en", "eng"},
        {"C", "", "en", "Error"},           {nullptr, "", "en", "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale ? c.locale : "no locale");
        UseLocale(c.locale);
        EXPECT_EQ(Core::Model::Lang::GetLanguage(), c.language);
        EXPECT_EQ(Core::Model::Lang::GetISO3Language(), c.iso3);
        // SetLang stores its choice in the static lang, so the locale has to be in place before
        // this call.
        Core::Model::Helper::SetLang();
        EXPECT_EQ(Core::Model::Helper::lang, c.chosen);
    }
    // The hook is static; without this reset later tests would still see the last case's locale.
    Core::Model::Lang::environment = nullptr;
}

// A resource folder of its own as the root, for the text table and the XML reader.
struct OwnResources : testing::Test {
    testing_support::World world;
    // Stays empty until Use is called, which is how TearDown knows whether there is a root to put
    // back.
    fs::path folder;
    std::string savedRoot;
    void Use(const char* name, const std::string& text) {
        // Saved before the root is replaced. Call Use once per test: a second call would save the
        // test's own folder as the root to restore.
        savedRoot = plat::Resources::Root();
        folder = world.dataDir() / "resources";
        // A file stream doesn't create folders, so the folder must exist before the write.
        fs::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the root points to it.
        std::ofstream(folder / name, std::ios::binary) << text;
        plat::Resources::SetRoot(folder.string());
    }
    void TearDown() override {
        if (!folder.empty()) plat::Resources::SetRoot(savedRoot);
    }
};

TEST_F(OwnResources, TheTextTableAnswersInTheChosenLanguage) {
    Use("cod_strings.json", R"({"en": {"play": "Play"}, "vi": {"play": "Choi"}})");
    UseLocale("vi_VN");
    // Init has to find no table made yet, and the file and locale must already be in place,
    // because a later Init reads neither again.
    Core::Model::Helper::Init();
    EXPECT_TRUE(Core::Model::Helper::isCreated);
    // With one argument the chosen language is used; with two, the first names the language.
    EXPECT_EQ(Core::Model::Helper::GetText("play"), "Choi");
    EXPECT_EQ(Core::Model::Helper::GetText("en", "play"), "Play");
    // An unknown key and an unknown language both give an empty text and log one error each, hence
    // the count of 2.
    EXPECT_EQ(Core::Model::Helper::GetText("quit"), "");
    EXPECT_EQ(Core::Model::Helper::GetText("fr", "play"), "");
    EXPECT_EQ(world.log().CountErrors(), 2u);
    UseLocale("en_US");
    Core::Model::Helper::Init(); // already made: nothing changes
    EXPECT_EQ(Core::Model::Helper::lang, "vi");
    Core::Model::Lang::environment = nullptr;
}

// The root has four children. Missions 1 and 3 share a kind, to show which match wins, and Daily
// has no attributes but children of its own.
const char* kMissions = R"(<Missions>
  <Mission id="1" kind="kill"><Goal>10</Goal></Mission>
  <Mission id="2" kind="score"/>
  <Mission id="3" kind="kill"/>
  <Daily><Task id="a"/><Task id="b"/></Daily>
</Missions>)";

TEST_F(OwnResources, TheXmlReaderSelectsByValueIndexAndName) {
    Use("missions.xml", kMissions);
    // Index -1 takes the root's own children; an index from 0 up takes the children of that child
    // instead. The name is given without ".xml".
    const Core::Xml::ReadXML rows("missions", -1);
    ASSERT_EQ(rows.xmlNodeList.size(), 4u);
    // Missions 1 and 3 both match; the first in document order is returned.
    EXPECT_EQ(rows.getDataByValue("kind", "kill").Attribute("id"), "1");
    EXPECT_EQ(rows.getDataByValue("id", "3").Attribute("kind"), "kill");
    EXPECT_FALSE(rows.getDataByValue("kind", "jump"));
    EXPECT_FALSE(rows.getDataByValue("colour", "")) << "a missing attribute is not an empty one";
    EXPECT_EQ(rows.getDataByIndex(1).Attribute("id"), "2");
    // Four rows have the indexes 0 to 3, so 4 is the first one past the end. A failed lookup gives
    // a node that tests false.
    EXPECT_FALSE(rows.getDataByIndex(4));
    EXPECT_FALSE(rows.getDataByIndex(-1));
    EXPECT_EQ(rows.getDataByName("Mission").Attribute("id"), "1");
    EXPECT_EQ(rows.getDataByName("Daily").Children().size(), 2u);
    EXPECT_FALSE(rows.getDataByName("Weekly"));

    // Child 3, counted from 0, is Daily, so the list holds its two tasks.
    const Core::Xml::ReadXML daily("missions", 3);
    ASSERT_EQ(daily.xmlNodeList.size(), 2u);
    EXPECT_EQ(daily.getDataByIndex(1).Attribute("id"), "b");
    // An index past the last child and a file that isn't there both end in an empty list, on which
    // lookups still work.
    const Core::Xml::ReadXML beyond("missions", 9);
    EXPECT_TRUE(beyond.xmlNodeList.empty());
    const Core::Xml::ReadXML missing("nothing_here", -1);
    EXPECT_TRUE(missing.xmlNodeList.empty());
    EXPECT_FALSE(missing.getDataByName("Mission"));
}

TEST(FrameworkMoreGames, ThePickStaysInsideTheLists) {
    using Core::Model::MoreGameInfo;
    testing_support::World world;
    MoreGameInfo::Init();
    // With nothing to pick from the index is 0, yet the getters answer nullopt instead of reading
    // an empty list.
    EXPECT_EQ(MoreGameInfo::index, 0);
    EXPECT_EQ(MoreGameInfo::GetLink(), std::nullopt);
    EXPECT_EQ(MoreGameInfo::GetName(), std::nullopt);

    MoreGameInfo::listLink = {"https://a.example", "https://b.example", "https://c.example"};
    MoreGameInfo::listName = {"A", "B"};
    // The next two draws are fixed: the first Init gets 2, the second gets 0.
    plat::Random::Script({2, 0});
    MoreGameInfo::Init();
    // Index 2 is the third link, but the two names end at index 1, so each getter must check its
    // own list.
    EXPECT_EQ(MoreGameInfo::GetLink(), "https://c.example");
    EXPECT_EQ(MoreGameInfo::GetName(), std::nullopt) << "the names list is shorter";
    MoreGameInfo::Init();
    EXPECT_EQ(MoreGameInfo::GetName(), "A");
    // Both scripted draws are used up, so these picks are not fixed; each must fall in 0 to 2, the
    // range of the three links.
    for (int i = 0; i < 200; ++i) {
        MoreGameInfo::Init();
        ASSERT_GE(MoreGameInfo::index, 0);
        ASSERT_LT(MoreGameInfo::index, 3);
    }
    // The lists and the index are static and would otherwise carry over into other tests.
    MoreGameInfo::listLink.clear();
    MoreGameInfo::listName.clear();
    MoreGameInfo::index = 0;
}

TEST(FrameworkApplication, LogsItsStartPausesAndQuit) {
    testing_support::World world;
    world.Create("app").AddComponent<Core::Model::ApplicationManager>();
    world.Load();
    world.scene().RaiseApplicationPause(true);
    world.scene().RaiseApplicationPause(false);
    world.scene().RaiseApplicationQuit();
    EXPECT_TRUE(world.log().Contains("Application start."));
    EXPECT_TRUE(world.log().Contains("OnApplicationPause: true"));
    EXPECT_TRUE(world.log().Contains("OnApplicationPause: false"));
    EXPECT_TRUE(world.log().Contains("OnApplicationExit."));
}

TEST(FrameworkEvents, ShortcutsAttachToEachKindOfEvent) {
    testing_support::World world;
    // The listeners below hold references to this list, so it has to stay in scope while the
    // controls raise events.
    std::vector<std::string> heard;
    plat::GameObject& o = world.Create("ui");
    auto& button = o.AddComponent<plat::Button>();
    auto& input = world.Create("input").AddComponent<plat::InputField>();
    auto& slider = world.Create("slider").AddComponent<plat::Slider>();
    auto& toggle = world.Create("toggle").AddComponent<plat::Toggle>();
    using Core::Model::EventListener;
    EventListener::AddButtonEvent(button, [&] { heard.push_back("click"); });
    EventListener::AddInputSunmitEvent(input, [&](const std::string& t) { heard.push_back("submit " + t); });
    EventListener::AddInputChangeEvent(input, [&](const std::string& t) { heard.push_back("change " + t); });
    EventListener::AddSliderEvent(slider, [&](float v) { heard.push_back("slider " + std::to_string(v)); });
    EventListener::AddToggleEvent(toggle, [&](bool on) { heard.push_back(on ? "on" : "off"); });
    world.Load();
    button.Press();
    // Setting the text raises only the change event; the submit event waits for Submit and carries
    // the same text.
    input.SetText("hi");
    input.Submit();
    // 0.5 is exact in a float, and std::to_string prints six decimals, giving "0.500000".
    slider.SetValue(0.5f);
    toggle.SetIsOn(false);
    const std::vector<std::string> want = {"click", "change hi", "submit hi", "slider 0.500000", "off"};
    // Comparing whole lists checks the order too, and that no action raised an event twice.
    EXPECT_EQ(heard, want);
}

TEST(FrameworkChildren, FindsADirectChildByName) {
    testing_support::World world;
    plat::GameObject& parent = world.Create("parent");
    auto& finder = parent.AddComponent<Core::Util::HandlerObject>();
    plat::GameObject& a = world.Create("a", &parent);
    // A grandchild of parent: the finder must not go down to it.
    world.Create("b", &a);
    // Compares addresses, so the finder has to return the very object in the scene.
    EXPECT_EQ(finder.FindChildByName("a"), &a);
    EXPECT_EQ(finder.FindChildByName("b"), nullptr) << "only direct children";
    EXPECT_EQ(finder.FindChildByName("c"), nullptr);
}

TEST(FrameworkSecurity, TheResourceConstantIsThePlainAlphabet) {
    // Compares the characters, not the pointers: 26 capitals, 26 small letters and 10 digits, 62
    // in all.
    EXPECT_STREQ(Core::Security::Constant::RESOURCE, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

} // namespace
