// The cross-promotion catalogue: when it is fetched, how its entries fill the service hub (sale,
// more-games lists, promoted game and the stored "push"), download failures, malformed and partial
// documents, the more-games icon rotation, the links it opens and the rate flow's store page.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/game_scene.hpp"
#include "app/outside_services.hpp"
#include "app/state_dump.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/time.hpp"
#include "platform/net/http_client.hpp"
#include "platform/services/device.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/runtime_sprites.hpp"
#include "platform/ui/text.hpp"
#include "services/cc_interface.hpp"
#include "services/cc_sale.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/png_bytes.hpp"
#include "tests/support/world.hpp"

using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::World;

namespace {

// Feeds catalogue documents to the loader and checks what arrives in the hub. Tests of the entry
// rules hand the text straight to the loader's reader; tests of timing and failures serve it from
// a loopback server and step the world through the start delay and the download. Small builders
// put the XML together, and the fixture's one hub, loader and icon are shared within a test, so
// tables that read several documents reset the hub's fields between them. The remaining tests work
// on a filled or hand-set hub: the icon rotation, the popup, the opened links and the state dump.
constexpr const char* kThisGame = "com.stickstudio.stickshooter";

// Values are pasted in unescaped, which lets a case pass blanks, signs or words as they are; a
// value holding & or < would change the markup itself.
std::string Sale(const std::string& status, const std::string& link, const std::string& proportion) {
    return "<sale><status>" + status + "</status><link>" + link + "</link><proportion>" + proportion +
           "</proportion></sale>";
}
std::string App(const std::string& link, const std::string& icon) {
    return "<app><link>" + link + "</link><icon>" + icon + "</icon></app>";
}
// The icon address is made from the name, so Racer gives a picture called Racer.png, which the
// promoted-game test expects back in linkIconPush.
std::string PushGame(const std::string& status, const std::string& name, const std::string& link) {
    return "<pushgame><status>" + status + "</status><name>" + name + "</name><icon>https://cdn.example/" + name +
           ".png</icon><link>" + link + "</link></pushgame>";
}
std::string Catalogue(const std::string& entries) { return "<moregames>" + entries + "</moregames>"; }

// This link carries the application id the fixture gives the device and the next one a different
// id; that difference is what makes an entry count as this game or another.
const std::string kOwnLink = std::string("https://store.example/details?id=") + kThisGame;
const std::string kOtherLink = "https://store.example/details?id=com.other.racer";

// The constructor creates the objects but does not load the scene, so a test can still add an
// address or more objects before its own Load. Some tests never load and call the reader or the
// hub directly.
class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() {
        world.scene().Extension<plat::Device>().applicationId = kThisGame;
        hub = &world.Create("CC_Interface").AddComponent<CC_Interface>();
        sale = &world.Create("CC_Sale").AddComponent<CC_Sale>();
        icon = &world.Create("imgMoregame").AddComponent<plat::Image>();
        // A known starting name, by which a test can tell that nothing has touched the image.
        icon->sprite = "icon_moregame";
    }

    // The tests call this before loading the scene, because a loader without an address requests
    // nothing.
    void UseServer() { world.scene().Extension<plat::ServiceAddresses>().catalogue = server.Url("/"); }
    void ServeCatalogue(const std::string& xml) { server.Serve(CC_Sale::kCataloguePath, 200, xml, "application/xml"); }
    plat::HttpClient& client() { return world.scene().Extension<plat::HttpClient>(); }

    // Loads the scene, waits the 2 s and then until the download has been answered and read.
    bool LoadCatalogue() {
        world.Load();
        world.Advance(CC_Sale::kStartDelaySeconds);
        // Both conditions are needed: before the request goes out pending() is 0 as well, and the
        // wait would end at once.
        if (!StepUntil(world, [this] { return sale->attempted() && client().pending() == 0; })) return false;
        world.Step(2);
        return true;
    }
    // IdGame is set by hand because the tests that use this do not load the scene first.
    void Read(const std::string& xml) {
        sale->IdGame = kThisGame;
        sale->ReadCatalogue(xml, *hub);
    }

    LoopbackServer server; // outlives the world, whose client may hold a connection to it
    World world;
    // These three point at components that live in the world, so they must not be used once their
    // object is destroyed.
    CC_Interface* hub = nullptr;
    CC_Sale* sale = nullptr;
    plat::Image* icon = nullptr;
};

TEST_F(CatalogueTest, NothingIsRequestedBeforeTwoSecondsAndOnlyOnceARun) {
    UseServer();
    ServeCatalogue(Catalogue(Sale("1", kOwnLink, "25")));
    world.Load();
    world.Step(); // the first frame, in which the 2 s begin
    // Stops just short of the delay, so that the single Step after the checks has to cross it;
    // this pins the request to one frame.
    world.Advance(1.99);
    EXPECT_EQ(client().pending(), 0u);
    EXPECT_FALSE(sale->attempted());
    world.Step();
    EXPECT_TRUE(sale->attempted());
    ASSERT_TRUE(StepUntil(world, [this] { return hub->isLoadedXml; }));
    EXPECT_EQ(hub->saleEnable, 1);
    // Two minutes more with the answer already in, so a repeated request would show as a second
    // hit.
    world.Advance(120);
    EXPECT_EQ(server.Hits(CC_Sale::kCataloguePath), 1) << "one attempt per run";
}

TEST_F(CatalogueTest, WithoutAnAddressItLogsOnceAndFetchesNothing) {
    world.Load();
    world.Advance(10);
    EXPECT_FALSE(sale->attempted());
    EXPECT_EQ(client().pending(), 0u);
    size_t lines = 0;
    // Each matching entry adds 1. Ten seconds is five times the start delay, so a line repeated
    // with every new try would push the count past one.
    for (const auto& e : world.log().Entries()) lines += e.text.find("catalogue: no address configured") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(CatalogueTest, ASecondLoaderDestroysItself) {
    CC_Sale& second = world.Create("CC_Sale 2").AddComponent<CC_Sale>();
    // Taken before the scene loads, because the second loader is gone afterwards: the Ref then
    // reads as empty where a plain reference would dangle.
    plat::Ref<CC_Sale> secondRef = second.ref<CC_Sale>();
    world.Load();
    world.Step(2);
    EXPECT_EQ(CC_Sale::current, sale);
    EXPECT_FALSE(secondRef.get());
}

TEST_F(CatalogueTest, TheSaleAppliesToAnActiveEntryNamingThisGameHeldToAHundredPercent) {
    struct Case {
        const char* name;
        std::string entries;
        int saleEnable;
        float percent;
        bool heldAndLogged = false;
    };
    // A percentage outside 0 to 100 is held to the nearer end and logged, but the sale still goes
    // on: 101 gives 100 and -5 gives 0, while exactly 100 logs nothing. Numbers too long for an
    // integer type are held in the same way, not refused. A status of 2 counts as active here,
    // unlike in the promoted-game table.
    const Case cases[] = {
        {"active, this game", Sale("1", kOwnLink, "25"), 1, 25},
        {"status 0", Sale("0", kOwnLink, "25"), 0, 0},
        {"another game", Sale("1", kOtherLink, "25"), 0, 0},
        {"the later match wins", Sale("1", kOwnLink, "20") + Sale("1", kOwnLink, "30"), 1, 30},
        {"a later inactive entry changes nothing", Sale("1", kOwnLink, "20") + Sale("0", kOwnLink, "30"), 1, 20},
        {"blanks and a sign", Sale(" 2 ", kOwnLink, " +15\n"), 1, 15},
        {"the whole range", Sale("1", kOwnLink, "100"), 1, 100},
        {"over a hundred", Sale("1", kOwnLink, "101"), 1, 100, true},
        {"a huge percentage", Sale("1", kOwnLink, "99999999999999999999"), 1, 100, true},
        {"below nothing", Sale("1", kOwnLink, "-5"), 1, 0, true},
        {"a huge negative one", Sale("1", kOwnLink, "-99999999999"), 1, 0, true},
    };
    for (const Case& c : cases) {
        // An entry that does not match writes nothing, so without this reset the last case's sale
        // would pass for this one's. The log is cleared for the same reason.
        hub->saleEnable = 0;
        hub->propo_sale = 0;
        world.log().Clear();
        Read(Catalogue(c.entries));
        EXPECT_EQ(hub->saleEnable, c.saleEnable) << c.name;
        EXPECT_EQ(hub->propo_sale, c.percent) << c.name;
        EXPECT_EQ(world.log().Contains("percent is outside 0..100"), c.heldAndLogged) << c.name;
    }
}

TEST_F(CatalogueTest, TheMoreGamesListsLeaveOutThisGameAndKeepTheDocumentsOrder) {
    // This game's entry sits between two others and an unknown element follows it. Leaving both
    // out must not shift the pairing: index 0 is a in both lists and index 1 is b.
    Read(Catalogue(App("https://store.example/a", "https://cdn.example/a.png") + App(kOwnLink, "https://cdn.example/own.png") +
                   "<other><link>x</link></other>" + App("https://store.example/b", "https://cdn.example/b.png")));
    EXPECT_EQ(hub->linkApp, (std::vector<std::string>{"https://store.example/a", "https://store.example/b"}));
    EXPECT_EQ(hub->linkIcon, (std::vector<std::string>{"https://cdn.example/a.png", "https://cdn.example/b.png"}));
}

TEST_F(CatalogueTest, TheLastPromotedGameWinsAndTheStoredPushFollowsTheRules) {
    struct Case {
        const char* name;
        std::string entries;
        int storedPush;
        int pushEnable, pushAfter;
        const char* promoted;
    };
    // The last promoted entry decides alone. With status 1, another game's link and a stored push
    // of 0 it is offered; with a stored push of 1 it counts as used, is not offered, and the 1
    // stays. When the last entry is inactive, names this game or does not exist, the stored push
    // goes back to 0. Only status 1 is active here, so 2 is not.
    const Case cases[] = {
        {"another active game, not yet used", PushGame("1", "Racer", kOtherLink), 0, 1, 0, "Racer"},
        {"the second entry wins", PushGame("1", "Racer", kOtherLink) + PushGame("1", "Flyer", kOtherLink), 0, 1, 0,
         "Flyer"},
        {"a later inactive entry wins too", PushGame("1", "Racer", kOtherLink) + PushGame("0", "Flyer", kOtherLink), 1, 0,
         0, "Flyer"},
        {"already used", PushGame("1", "Racer", kOtherLink), 1, 0, 1, "Racer"},
        {"this game itself", PushGame("1", "Shooter", kOwnLink), 1, 0, 0, "Shooter"},
        {"inactive", PushGame("2", "Racer", kOtherLink), 1, 0, 0, "Racer"},
        {"none at all", App("https://store.example/a", "https://cdn.example/a.png"), 1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        hub->PushEnable = 0;
        hub->nameAppPush.clear();
        // The status is kept on the loader, and a document without a promoted game has nothing to
        // overwrite it with, so a leftover from the case before would be taken for this one's.
        sale->status = 0;
        plat::PlayerPrefs::SetInt(StoredKeys::Push, c.storedPush);
        Read(Catalogue(c.entries));
        EXPECT_EQ(hub->PushEnable, c.pushEnable) << c.name;
        EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::Push, -1), c.pushAfter) << c.name;
        EXPECT_EQ(hub->nameAppPush, c.promoted) << c.name;
    }
    Read(Catalogue(PushGame("1", "Racer", kOtherLink)));
    EXPECT_EQ(hub->linkAppPush, kOtherLink);
    EXPECT_EQ(hub->linkIconPush, "https://cdn.example/Racer.png");
}

TEST_F(CatalogueTest, MalformedDocumentsAndPartialEntriesNeverLeaveUnequalLists) {
    const std::string a = App("https://store.example/a", "https://cdn.example/a.png");
    struct Case {
        const char* name;
        std::string text;
        size_t games;
        int saleEnable;
    };
    // What was read before a bad entry stays and what follows it is lost: a good app, a broken one
    // and another good one give one game, and the sale of 10 stays on although the status after it
    // is no number. Text that does not parse as a whole gives nothing, even where a complete link
    // stands in it.
    const Case cases[] = {
        {"not XML", "\x01\xff<<>>garbage", 0, 0},
        {"cut short", "<moregames><app><link>https://store.example/a</link>", 0, 0},
        {"empty", "", 0, 0},
        {"another root", "<games>" + a + "</games>", 0, 0},
        {"an app without its icon stops the reading",
         Catalogue(a + "<app><link>https://store.example/b</link></app>" + a), 1, 0},
        {"an app without its link", Catalogue("<app><icon>https://cdn.example/b.png</icon></app>" + a), 0, 0},
        {"a sale status that is no number stops everything after it",
         Catalogue(Sale("1", kOwnLink, "10") + Sale("yes", kOwnLink, "20") + a), 0, 1},
        {"a sale without its proportion", Catalogue("<sale><status>1</status><link>" + kOwnLink + "</link></sale>" + a), 0, 0},
        {"values as attributes are not read", Catalogue("<app link=\"https://store.example/a\" icon=\"x\"/>"), 0, 0},
    };
    for (const Case& c : cases) {
        hub->linkApp.clear();
        hub->linkIcon.clear();
        hub->saleEnable = 0;
        hub->isLoadedXml = false;
        Read(c.text);
        // The flag says that a document has been read, not that it gave anything, so it is set for
        // garbage and empty text too.
        EXPECT_TRUE(hub->isLoadedXml) << c.name;
        EXPECT_EQ(hub->linkApp.size(), c.games) << c.name;
        EXPECT_EQ(hub->linkIcon.size(), hub->linkApp.size()) << c.name;
        EXPECT_EQ(hub->saleEnable, c.saleEnable) << c.name;
    }
    // A partial promoted game is not taken at all.
    plat::PlayerPrefs::SetInt(StoredKeys::Push, 1);
    hub->nameAppPush.clear();
    Read(Catalogue("<pushgame><status>1</status><name>Racer</name><link>" + kOtherLink + "</link></pushgame>"));
    EXPECT_EQ(hub->nameAppPush, "");
    EXPECT_EQ(hub->linkAppPush, "");
    EXPECT_EQ(hub->PushEnable, 0);
}

TEST_F(CatalogueTest, AFailedDownloadLeavesEveryFieldAsItWas) {
    std::string refusedAddress;
    {
        // Started only to get a port and destroyed at the end of this block, which leaves a
        // well-formed address where nothing listens and the connection is refused.
        LoopbackServer gone;
        refusedAddress = gone.Url("/");
    }
    struct Case {
        const char* name;
        bool refused;
        int status;
        double seconds;
    };
    // Each case builds its own world, because a loader makes one attempt per run. The timeout case
    // answers with status 200, so its delay is the one thing that makes it fail.
    for (const Case c : {Case{"refused", true, 0, 0}, Case{"404", false, 404, 0}, Case{"500", false, 500, 0},
                         Case{"timeout", false, 200, 3}}) {
        World w;
        w.scene().Extension<plat::Device>().applicationId = kThisGame;
        CC_Interface& h = w.Create("CC_Interface").AddComponent<CC_Interface>();
        CC_Sale& s = w.Create("CC_Sale").AddComponent<CC_Sale>();
        // Half a second against an answer that takes 3 s, so the timeout comes first.
        s.request.totalTimeoutSeconds = 0.5;
        // A complete, valid document is served with the 404 and the 500 as well. It would fill the
        // sale, the lists and the promoted game if it were read, so empty fields show that the
        // status is respected.
        const std::string document = Catalogue(Sale("1", kOwnLink, "25") + App("https://store.example/a", "i") +
                                               PushGame("1", "Racer", kOtherLink));
        if (c.seconds > 0) server.ServeSlowly(CC_Sale::kCataloguePath, c.seconds, document);
        else server.Serve(CC_Sale::kCataloguePath, c.status, document, "application/xml");
        w.scene().Extension<plat::ServiceAddresses>().catalogue = c.refused ? refusedAddress : server.Url("");
        plat::PlayerPrefs::SetInt(StoredKeys::Push, 1);
        w.Load();
        w.Advance(CC_Sale::kStartDelaySeconds);
        ASSERT_TRUE(StepUntil(w, [&] { return w.log().Contains("don't load!"); })) << c.name;
        // Two frames beyond the log line, so that a field written late would still be caught.
        w.Step(2);
        EXPECT_FALSE(h.isLoadedXml) << c.name;
        EXPECT_EQ(h.saleEnable, 0) << c.name;
        EXPECT_TRUE(h.linkApp.empty() && h.linkIcon.empty()) << c.name;
        EXPECT_EQ(h.nameAppPush, "") << c.name;
        EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::Push, -1), 1) << c.name << ": the stored push is untouched";
    }
}

// Three games: two icons that decode (2 x 1 and 3 x 1 pixels) and one that answers 404.
class IconRotationTest : public CatalogueTest {
protected:
    // The widths tell the icons apart, 2 for a and 3 for b, and the third address is never served.
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on three
    // games being in the lists.
    void SetUp() override {
        UseServer();
        server.Serve("/icons/a.png", 200, testing_support::PngBytes(2, 1, 0xff0000ff), "image/png");
        server.Serve("/icons/b.png", 200, testing_support::PngBytes(3, 1, 0x00ff00ff), "image/png");
        ServeCatalogue(Catalogue(App("https://store.example/a", server.Url("/icons/a.png")) +
                                 App("https://store.example/b", server.Url("/icons/b.png")) +
                                 App("https://store.example/c", server.Url("/icons/missing.png"))));
        ASSERT_TRUE(LoadCatalogue());
        ASSERT_EQ(hub->linkApp.size(), 3u);
    }
    // The sum over all three addresses grows by one a round whichever icon is picked, the missing
    // one included.
    int IconHits() {
        return server.Hits("/icons/a.png") + server.Hits("/icons/b.png") + server.Hits("/icons/missing.png");
    }
    // The width of the downloaded icon the image shows, or 0 for none.
    int ShownWidth() {
        // Downloaded icons share one sprite name, so the name shows only that some download is in
        // place; which one it is has to be read from the width of its pixels.
        if (icon->sprite != CC_Interface::kMoreGameIconSprite) return 0;
        auto sprite = plat::RuntimeSprites::Find(icon->sprite);
        return sprite ? sprite->pixels.width : 0;
    }
};

TEST_F(IconRotationTest, TwentyRoundsFiveSecondsApartOneRotationAtATime) {
    // Rounds pick a, b, the missing one, then a, b, ... in turn.
    std::vector<double> picks;
    // The scripted picks run 0, 1, 2, 0, 1 and so on, so the icon of a round is its number modulo
    // 3 and the last round, 19, picks b.
    for (int i = 0; i < 20; ++i) picks.push_back(i % 3);
    world.ScriptRandom(picks);
    const int widths[] = {2, 3, 3}; // the 404 leaves the previous icon
    hub->RandomIconMoregame(icon);
    EXPECT_TRUE(hub->isRdMoreGame);
    // Taken right after the call with no step between, so it is the time of round 0: round 3 is
    // due 15 s later.
    const plat::Micros start = plat::Time::NowMicros();
    for (int round = 0; round < 20; ++round) {
        // Up to the round's pick (the start plus 5 s a round), then until its icon is in.
        const plat::Micros due = start + round * plat::Micros{5000000};
        while (plat::Time::NowMicros() + World::kStep < due) world.Step();
        // The loop above stops within one step of the due time, so only the rounds before this one
        // may have fetched. Round 0 is due at once and has no time before it to check.
        if (round > 0) {
            EXPECT_EQ(IconHits(), round) << "nothing more is fetched before the round is due";
        }
        while (plat::Time::NowMicros() < due) world.Step();
        // A hit is counted when the request reaches the server; the answer and the decoding come
        // later, so all three have to be waited for before the image is read.
        ASSERT_TRUE(StepUntil(world, [&] { return IconHits() == round + 1 && client().pending() == 0 && !hub->iconsDecoding(); }))
            << round;
        world.Step(2);
        EXPECT_EQ(ShownWidth(), widths[round % 3]) << "round " << round;
        EXPECT_EQ(hub->_numb, round % 3);
        EXPECT_EQ(hub->UrlMoreGame, std::string("https://store.example/") + "abc"[round % 3]);
        hub->RandomIconMoregame(icon); // the menu opening again starts no second rotation
    }
    // Round 19 begins 95 s after the start and still has its 5 s to run, so the rotation ends at
    // 100 s and not with its last pick.
    world.Advance(5);
    EXPECT_EQ(IconHits(), 20);
    EXPECT_FALSE(hub->isRdMoreGame);
    EXPECT_TRUE(world.log().Contains("more games icon: status 404"));
    const auto sprite = plat::RuntimeSprites::Find(CC_Interface::kMoreGameIconSprite);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivotX, 0);
    EXPECT_EQ(sprite->pivotY, 0);
    // The last icon is b, 3 by 1 pixels of four bytes each, 12 in all; byte 1 is the green of the
    // first pixel.
    EXPECT_EQ(sprite->pixels.rgba.size(), 3u * 1 * 4);
    EXPECT_EQ(sprite->pixels.rgba[1], 0xff) << "the green icon's pixels";
    world.Advance(10);
    EXPECT_EQ(IconHits(), 20) << "the rotation has ended";
}

TEST_F(CatalogueTest, AnEmptyListRotatesTwentyRoundsAndChangesNoImage) {
    UseServer();
    ServeCatalogue(Catalogue(""));
    ASSERT_TRUE(LoadCatalogue());
    hub->RandomIconMoregame(icon);
    // Twenty rounds of 5 s make 100 s: at 99 s the rotation still runs and at 100.1 s it is over.
    // An empty list shortens nothing, it only leaves each round without a pick.
    world.Advance(99);
    EXPECT_TRUE(hub->isRdMoreGame);
    world.Advance(1.1);
    EXPECT_FALSE(hub->isRdMoreGame);
    EXPECT_EQ(icon->sprite, "icon_moregame");
    EXPECT_EQ(hub->UrlMoreGame, "");
}

TEST_F(CatalogueTest, OnlyWebAddressesOpenAndNothingBeforeACatalogue) {
    hub->clickMoreGame();
    hub->ClickDownloadGame();
    EXPECT_TRUE(plat::UrlOpener::Opened().empty()) << "nothing loaded: nothing opens";
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::Push, 0), 1) << "the download button is still counted as used";

    // Every link goes through both buttons, so either one letting it pass would show in the opened
    // list. The last one has the right scheme but nothing after it, which is refused too.
    for (const char* link : {"market://details?id=com.other", "javascript:alert(1)", "file:///etc/passwd", "https://"}) {
        hub->UrlMoreGame = link;
        hub->linkAppPush = link;
        hub->clickMoreGame();
        hub->ClickDownloadGame();
    }
    EXPECT_TRUE(plat::UrlOpener::Opened().empty());
    hub->UrlMoreGame = "https://store.example/a";
    hub->linkAppPush = "http://store.example/b";
    hub->clickMoreGame();
    hub->ClickDownloadGame();
    EXPECT_EQ(plat::UrlOpener::Opened(), (std::vector<std::string>{"https://store.example/a", "http://store.example/b"}));
}

TEST_F(CatalogueTest, ThePromotedGamePopupBeforeAndAfterTheCatalogue) {
    plat::Text& name = world.Create("txtNameGame").AddComponent<plat::Text>();
    plat::Text& coins = world.Create("txtDes").AddComponent<plat::Text>();
    plat::Image& picture = world.Create("imgPush").AddComponent<plat::Image>();
    picture.sprite = "icon_push";
    // An old text makes the difference visible: without a promoted game the popup blanks the name
    // and does not leave what stood there.
    name.text = "old";
    world.Load();
    hub->EnablePushPopup(&name, &coins, &picture);
    EXPECT_EQ(name.text, "");
    EXPECT_EQ(coins.text, "5000");
    EXPECT_EQ(client().pending(), 0u) << "no icon address, no download";

    server.Serve("/push.png", 200, testing_support::PngBytes(4, 2, 0x0000ffff), "image/png");
    // The hub's fields are set by hand, as the popup reads them from there and needs no catalogue
    // download of its own.
    hub->nameAppPush = "Racer";
    hub->linkIconPush = server.Url("/push.png");
    hub->EnablePushPopup(&name, &coins, &picture);
    EXPECT_EQ(name.text, "Racer");
    ASSERT_TRUE(StepUntil(world, [&] { return picture.sprite == CC_Interface::kPushIconSprite; }));
    EXPECT_EQ(plat::RuntimeSprites::Find(picture.sprite)->pixels.height, 2);

    // A failing icon is ignored silently.
    world.log().Clear();
    hub->linkIconPush = server.Url("/missing.png");
    hub->EnablePushPopup(&name, &coins, &picture);
    // The hit alone says that the request arrived; only an idle client says that the answer has
    // come back.
    ASSERT_TRUE(StepUntil(world, [&] { return server.Hits("/missing.png") == 1 && client().pending() == 0; }));
    world.Step(2);
    EXPECT_EQ(picture.sprite, CC_Interface::kPushIconSprite);
    // The icon rotation logs a 404 and the popup does not, so the silence here is a rule of the
    // popup and not of the download.
    EXPECT_FALSE(world.log().Contains("404"));
}

TEST_F(CatalogueTest, TheRateFlowOpensThisGamesStorePage) {
    world.Load();
    hub->RateInApp();
    EXPECT_TRUE(plat::UrlOpener::Opened().empty()) << "no store page configured";
    world.scene().Extension<plat::ServiceAddresses>().storePage = "https://play.store.example/";
    hub->RateInApp();
    // Changed after the scene has loaded, so the id must be read at each call. The blank, & and =
    // come out as %20, %26 and %3D, which keeps the whole id one query value, and the slash that
    // ends the configured page is not doubled.
    world.scene().Extension<plat::Device>().applicationId = "com.odd id&x=1";
    hub->RateInApp();
    EXPECT_EQ(plat::UrlOpener::Opened(),
              (std::vector<std::string>{"https://play.store.example/store/apps/details?id=com.stickstudio.stickshooter",
                                        "https://play.store.example/store/apps/details?id=com.odd%20id%26x%3D1"}));
}

// The app's configuration: the "catalogue" section of the settings file names the server, and the
// state dump shows what the catalogue gave.
TEST(CatalogueInTheGame, TheSettingsFileNamesTheServerAndTheDumpShowsTheCatalogue) {
    LoopbackServer server;
    World world;
    server.Serve(CC_Sale::kCataloguePath, 200,
                 Catalogue(Sale("1", kOwnLink, "40") + App("https://store.example/a", "https://cdn.example/a.png") +
                           PushGame("1", "Racer", kOtherLink)),
                 "application/xml");
    const std::filesystem::path file = world.dataDir() / "services.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the settings are loaded from it.
    std::ofstream(file) << R"({"catalogue": {"url": ")" + server.Url("") + R"("}})";
    std::string error;
    const auto settings = plat::ServiceSettings::Load(file, error);
    ASSERT_TRUE(settings) << error;
    app::StateDump dump;
    // The hub and the loader come from the game's own builder here, not from a fixture, and the
    // address is configured before the scene loads; the hub is then reached through
    // CC_Interface::Current.
    app::BuildHubs(world.scene());
    app::ConfigureServices(world.scene(), *settings, world.dataDir(), dump);
    world.Load();
    // The dump is built anew at each call: this one shows the state before the download, the later
    // one the filled hub.
    EXPECT_EQ(dump.Build().at("services").at("catalogue").at("loaded"), false);
    world.Advance(CC_Sale::kStartDelaySeconds);
    ASSERT_TRUE(StepUntil(world, [] { return CC_Interface::Current->isLoadedXml; }));
    const plat::Json catalogue = dump.Build().at("services").at("catalogue");
    // The whole section is compared, so a key added to the dump has to be added here as well. The
    // game is offered because it is active, is not this one and has no used mark stored.
    EXPECT_EQ(catalogue, (plat::Json{{"loaded", true},
                                     {"sale", true},
                                     {"salePercent", 40},
                                     {"moreGames", 1},
                                     {"promotedGame", "Racer"},
                                     {"promotedGameOffered", true}}));
}

} // namespace
