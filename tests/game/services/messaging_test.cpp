// Analytics start-up and push-token registration: the dependency check, the token kept in the
// data folder and sent once, the registration request as the server decodes it, its failures
// (error status, refused, no answer within 5 s), incoming messages, and a log that never shows
// the token.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/stored_keys.hpp"
#include "platform/net/http_client.hpp"
#include "platform/services/cloud_messaging.hpp"
#include "platform/services/device.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/store/preference_store.hpp"
#include "services/cloud_analytics.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/world.hpp"

using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::World;

namespace {

// Build gives this id to the device before the scene loads. The test of exact decoding puts a
// stranger id in its place.
constexpr const char* kThisGame = "com.stickstudio.stickshooter";
// Build hands over a base address ending in "/", and the registration arrives at this path. The
// tests serve it, count its hits and search the log for it.
constexpr const char* kPath = "/info.html";

class MessagingTest : public testing::Test {
protected:
    // The scene is built but not loaded, so a test can still change the dependency status, the
    // address or the application id before world.Load() starts the component.
    MessagingTest() { Build(); }

    // The scene of one run over the same data folder.
    void Build() {
        world.scene().Extension<plat::Device>().applicationId = kThisGame;
        world.scene().Extension<plat::ServiceAddresses>().messaging = server.Url("/");
        messaging().Configure(world.dataDir() / "messaging_token");
        world.Create("Cloud_Analytics").AddComponent<Cloud_Analytics>();
    }
    // Stands for closing and reopening the game. The server and the data folder stay, so its hit
    // counts run on across launches and the token file is found again. The caller must still load
    // the scene.
    void Relaunch() {
        world.ReopenPrefs();
        world.ResetScene();
        Build();
    }
    // Looked up at each call, so after Relaunch the result belongs to the scene of the current
    // run.
    plat::CloudMessaging& messaging() { return world.scene().Extension<plat::CloudMessaging>(); }
    plat::HttpClient& client() { return world.scene().Extension<plat::HttpClient>(); }
    // A missing key reads as 0, the same as a token not yet sent.
    int Sent() { return plat::PlayerPrefs::GetInt(StoredKeys::SentTokenMessaging, 0); }

    // Loads the scene and steps until `requests` registrations reached the server and were answered.
    bool RunUntilAnswered(int requests) {
        world.Load();
        // Both conditions are needed: no request is pending before the first one starts, and a hit
        // is counted while its answer may still be on the way. Hits add up over the server's life,
        // so `requests` is a total, not a count per launch. The two extra steps run after a
        // successful wait and let the answer's effects, such as the stored flag, settle.
        return StepUntil(world, [&] { return server.Hits(kPath) >= requests && client().pending() == 0; }) &&
               (world.Step(2), true);
    }

    // No log line shows the token, raw or encoded, nor the registration request.
    void ExpectTokenNeverLogged(const std::string& token) {
        // The token must not be empty, because an empty string is found at position 0 of any text
        // and each log line would then fail. Looking for the parameter name and the path catches a
        // logged request even where the token in it is percent-encoded.
        for (const plat::LogEntry& e : world.log().Entries()) {
            EXPECT_EQ(e.text.find(token), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("fbKey"), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find(kPath), std::string::npos) << e.text;
            // The last eight characters catch a shortened token. For one of exactly eight they are
            // the whole token, checked above, and for a shorter one the subtraction would wrap
            // around.
            if (token.size() > 8) {
                EXPECT_EQ(e.text.find(token.substr(token.size() - 8)), std::string::npos) << e.text;
            }
        }
    }

    LoopbackServer server; // outlives the world, whose client may hold a connection to it
    World world;
};

TEST_F(MessagingTest, DependenciesNotAvailableMeanNoCollectionAndNoMessaging) {
    // The server is ready to answer, so zero hits at the end means that no request was made, not
    // that one failed.
    server.Serve(kPath, 200, "ok");
    messaging().dependencies = plat::DependencyStatus::UnavailableMissing;
    world.Load();
    world.Advance(10);
    EXPECT_EQ(world.log().CountErrors(), 1u);
    EXPECT_TRUE(world.log().Contains("could not resolve all dependencies: unavailable (missing)"));
    EXPECT_FALSE(messaging().analyticsCollectionEnabled());
    EXPECT_EQ(messaging().token(), "") << "no handler subscribed, no token";
    EXPECT_EQ(server.Hits(kPath), 0);
}

TEST_F(MessagingTest, TheFirstRunSendsTheKeptTokenOnceAndLaterRunsSendNothing) {
    server.Serve(kPath, 200, "ok");
    ASSERT_TRUE(RunUntilAnswered(1));
    EXPECT_TRUE(messaging().analyticsCollectionEnabled());
    // A copy, since it is compared with the token of the next launch after this scene is gone.
    const std::string token = messaging().token();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(Sent(), 1);
    std::ifstream kept(world.dataDir() / "messaging_token");
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str(), token) << "the token is kept in the data folder";

    Relaunch();
    world.Load();
    world.Advance(10);
    EXPECT_EQ(messaging().token(), token) << "the kept token comes back";
    // The count covers both launches, so 1 means the second launch added nothing.
    EXPECT_EQ(server.Hits(kPath), 1) << "sent once";
    // The flag stored by the first run is still 1, and it holds back a new token as well as the
    // kept one.
    messaging().RefreshToken();
    world.Advance(10);
    EXPECT_EQ(server.Hits(kPath), 1) << "a refreshed token is not sent either";
    ExpectTokenNeverLogged(token);
    ExpectTokenNeverLogged(messaging().token());
}

// A FIFO in the token's place would hold the start until a writer came.
TEST_F(MessagingTest, AFifoAtTheTokensPlaceIsNotWaitedOnAndANewTokenIsKept) {
    server.Serve(kPath, 200, "ok");
    const std::filesystem::path tokenFile = world.dataDir() / "messaging_token";
    // Made before the scene loads, at the very path Build configured, so the start meets the FIFO
    // when it looks for a kept token.
    ASSERT_EQ(::mkfifo(tokenFile.c_str(), 0644), 0);
    std::atomic<bool> started{false}, waited{false};
    // Lets a reader stuck on the FIFO go (a writer that comes and goes), and notes that it was stuck.
    auto watchdog = std::async(std::launch::async, [&] {
        // At most 100 rounds of 50 ms, about five seconds, so the thread ends by itself even if
        // `started` is never set.
        for (int i = 0; i < 100 && !started; ++i) {
            // Opening a FIFO for writing without blocking fails while nobody has it open for
            // reading, so success on a FIFO means a reader is there. Closing the writer again
            // gives that reader an end of file.
            const int writer = ::open(tokenFile.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                // By now the path may hold the new regular file, which also opens at once.
                // Checking the type keeps that from counting as a wait.
                struct stat info {};
                if (::fstat(writer, &info) == 0 && S_ISFIFO(info.st_mode)) waited = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // The result is kept and checked later. An assertion returning here would leave `started`
    // false, and the future's destructor would then wait for all the remaining rounds.
    const bool answered = RunUntilAnswered(1);
    started = true;
    // Joins the thread, so `waited` has its final value before it is read.
    watchdog.get();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(waited) << "the start waited on the FIFO";
    const std::string token = messaging().token();
    EXPECT_FALSE(token.empty());
    std::ifstream kept(tokenFile);
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str(), token) << "the new token is kept as a regular file";
}

TEST_F(MessagingTest, TheServerDecodesTheTokenAndTheApplicationIdExactly) {
    // Each awkward character tests the escaping: a raw "&" would end the value, "#" would cut off
    // the rest of the address, and "+" could come back as a space.
    const std::string token = "id:APA91b a+b&c=d%e/f?g#h~ü\t";
    // Left unescaped, this id would add a second pkgName parameter to the query.
    const std::string app = "com.odd id&pkgName=x";
    world.scene().Extension<plat::Device>().applicationId = app;
    server.Serve(kPath, 500, "not now"); // the first token's registration fails, so the next one is sent
    ASSERT_TRUE(RunUntilAnswered(1));
    server.Serve(kPath, 200, "ok");
    messaging().IssueToken(token);
    ASSERT_TRUE(StepUntil(world, [&] { return server.Hits(kPath) == 2 && client().pending() == 0; }));
    const auto requests = server.Requests(kPath);
    ASSERT_EQ(requests.size(), 2u);
    // The first entry carries the token issued at start-up, answered with 500. The second carries
    // the one issued above.
    const auto& received = requests[1];
    ASSERT_EQ(received.params.count("fbKey"), 1u);
    ASSERT_EQ(received.params.count("pkgName"), 1u);
    EXPECT_EQ(received.params.find("fbKey")->second, token);
    EXPECT_EQ(received.params.find("pkgName")->second, app);
    // rfind with position 0 looks at the very start alone, so this is a prefix test on the
    // undecoded target.
    EXPECT_EQ(received.target.rfind("/info.html?fbKey=", 0), 0u) << received.target;
    EXPECT_LT(received.target.find("fbKey="), received.target.find("&pkgName=")) << "fbKey first";
    ExpectTokenNeverLogged(token);
}

TEST_F(MessagingTest, ASuccessStoresTheFlagAndEveryFailureNamesOnlyItsStatus) {
    std::string refused;
    {
        // The server goes away at the end of the block, leaving an address with no listener, where
        // a connection is refused.
        LoopbackServer gone;
        refused = gone.Url("/");
    }
    // `sent` is the flag expected afterwards and `line` the log text. `status` is what the server
    // answers where it is reached without a hold; a held answer does not use it, and the refused
    // case never reaches the server.
    struct Case {
        const char* name;
        int status;
        double holdSeconds;
        bool refused;
        int sent;
        const char* line;
    };
    const Case cases[] = {
        {"200", 200, 0, false, 1, "messaging: the registration token was sent"},
        {"500", 500, 0, false, 0, "Error: status 500"},
        {"refused", 0, 0, true, 0, "Error: no answer from the server"},
        {"held past 5 s", 200, 8, false, 0, "Error: no answer within 5 s"},
    };
    for (const Case& c : cases) {
        // The "200" case leaves the flag at 1, which would stop the later cases from sending. It
        // is reset before Relaunch so the new run starts with 0.
        plat::PlayerPrefs::SetInt(StoredKeys::SentTokenMessaging, 0);
        Relaunch();
        world.log().Clear();
        if (c.holdSeconds > 0) server.ServeSlowly(kPath, c.holdSeconds, "ok");
        else server.Serve(kPath, c.status, "ok");
        // Must follow Relaunch, because Build points the address back at the live server.
        if (c.refused) world.scene().Extension<plat::ServiceAddresses>().messaging = refused;
        world.Load();
        if (c.holdSeconds > 0) {
            // The clock moves on once the request is under way. Then 4.9 s and 0.2 s more make 5.1
            // s, one check on each side of the 5 s limit and both short of the 8 s hold.
            ASSERT_TRUE(StepUntil(world, [&] { return client().pending() == 1; })) << c.name;
            world.Advance(4.9);
            EXPECT_EQ(client().pending(), 1u) << c.name << ": still waiting before 5 s";
            world.Advance(0.2);
            EXPECT_EQ(client().pending(), 0u) << c.name << ": cancelled at 5 s";
        } else {
            // Waits for the log line instead of a hit, since a refused request never reaches the
            // server.
            ASSERT_TRUE(StepUntil(world, [&] { return world.log().Contains(c.line); })) << c.name;
        }
        EXPECT_TRUE(world.log().Contains(c.line)) << c.name;
        EXPECT_EQ(Sent(), c.sent) << c.name;
        ExpectTokenNeverLogged(messaging().token());
        for (const plat::LogEntry& e : world.log().Entries()) EXPECT_EQ(e.text.find("127.0.0.1"), std::string::npos) << e.text;
    }
}

TEST_F(MessagingTest, TwoTokensBeforeTheFirstAnswerMakeTwoRequests) {
    // The 0.3 s hold keeps the first request unanswered, with the flag still 0, while the second
    // token is issued.
    server.ServeSlowly(kPath, 0.3, "ok");
    world.Load();
    ASSERT_TRUE(StepUntil(world, [&] { return client().pending() == 1; }));
    messaging().IssueToken("second-token");
    ASSERT_TRUE(StepUntil(world, [&] { return server.Hits(kPath) == 2 && client().pending() == 0; }));
    world.Step(2);
    // The value is a flag, not a counter: two successful requests still leave 1.
    EXPECT_EQ(Sent(), 1);
}

TEST_F(MessagingTest, IncomingMessagesAreLoggedWithControlCharactersEscaped) {
    world.scene().Extension<plat::ServiceAddresses>().messaging.clear();
    world.Load();
    world.Step(10); // past the start-up and the token
    plat::CloudMessage full;
    // Written raw, the line break would make "[error] forged" look like a log line of its own, and
    // \x1b would begin a terminal colour code.
    full.notification = plat::CloudMessage::Notification{"Sale!", "line one\n[error] forged\r\x1b[31m"};
    full.from = "server";
    full.link = "https://news.example/x";
    full.data = {{"coins", "500"}, {"k\ney", "v\tal"}};
    messaging().DeliverMessage(full);
    plat::CloudMessage dataOnly;
    dataOnly.data = {{"id", "7"}};
    messaging().DeliverMessage(dataOnly);
    // Clearing after both deliveries loses nothing: the messages are logged during the steps that
    // follow, not inside DeliverMessage.
    world.log().Clear();
    world.Step(2);
    std::vector<std::string> lines;
    for (const plat::LogEntry& e : world.log().Entries()) lines.push_back(e.text);
    // The whole list is compared, so a stray line fails too. The second message has no
    // notification, sender or link, and those parts leave no empty lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"Received a new message", "title: Sale!",
                                               "body: line one\\n[error] forged\\r\\x1B[31m", "from: server",
                                               "link: https://news.example/x", "data:", "  coins: 500",
                                               "  k\\ney: v\\tal", "Received a new message", "data:", "  id: 7"}));
}

} // namespace
