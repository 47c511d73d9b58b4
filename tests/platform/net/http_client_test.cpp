/*
 * Runs the HTTP client against a server on the loopback interface and checks what reaches the
 * callback. A request starts with Get, its answer is queued for the scene, and the callback runs
 * when the world is stepped, so a test has to step the world to see a result. The fixture sets up
 * one path per kind of answer, and Fetch wraps the start, step and wait sequence. The later tests
 * call Get directly, because they cancel requests or drop the scene while transfers are under way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/scene.hpp"
#include "platform/net/http_client.hpp"
#include "tests/support/loopback_server.hpp"

using testing::HasSubstr;
using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::World;

namespace {

// Members are built in the order declared: the server first, then the world, then the client
// reference taken from the world's scene. Keep that order, as the client's initialiser reads
// world.
class HttpClientTest : public testing::Test {
protected:
    // /big and /stream are larger than the 1024 byte cap the tests set: 4096 and 65536 bytes.
    HttpClientTest() {
        server.Serve("/good", 200, R"({"a": 1})");
        server.Serve("/missing", 404, "no such page", "text/plain");
        server.Serve("/broken", 500, "server trouble", "text/plain");
        server.ServeSlowly("/slow", 5, "{}");
        server.Serve("/big", 200, std::string(4096, 'x'));
        server.ServeChunked("/stream", 64 * 1024);
        server.Redirect("/moved", server.Url("/good"));
        server.Redirect("/to-file", "file:///etc/passwd");
        server.Redirect("/to-ftp", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/good");
    }

    // Fetches `request` and steps until its answer; the answer must come in a frame after Get.
    plat::HttpResponse Fetch(plat::HttpRequest request) {
        std::optional<plat::HttpResponse> answer;
        int calls = 0;
        client.Get(std::move(request), [&](const plat::HttpResponse& r) {
            answer = r;
            ++calls;
        });
        // Get has returned but the world has not been stepped, so an answer here would mean the
        // callback ran inside Get.
        EXPECT_FALSE(answer) << "never inside Get";
        EXPECT_TRUE(StepUntil(world, [&] { return answer.has_value(); }));
        // Further frames give a repeated callback the chance to show up in the count.
        world.Step(3);
        EXPECT_EQ(calls, 1);
        // These are EXPECT checks, since gtest's ASSERT macros can't be used in a function that
        // returns a value. Without an answer the caller gets a default response and its own checks
        // go on.
        return answer.value_or(plat::HttpResponse{});
    }
    plat::HttpRequest Request(const std::string& path) {
        plat::HttpRequest r;
        r.url = server.Url(path);
        r.totalTimeoutSeconds = 3;
        r.maxBytes = 1024;
        return r;
    }

    LoopbackServer server;
    World world;
    plat::HttpClient& client = world.scene().Extension<plat::HttpClient>();
};

TEST_F(HttpClientTest, AnswersArriveInTheFrameLoopWithTheirStatus) {
    struct Case {
        const char* path;
        int status;
        bool ok;
        const char* body;
    };
    const Case cases[] = {
        {"/good", 200, true, R"({"a": 1})"},
        {"/moved", 200, true, R"({"a": 1})"}, // a redirect to http is followed
        {"/missing", 404, false, "no such page"},
        {"/broken", 500, false, "server trouble"},
    };
    world.Load();
    for (const Case& c : cases) {
        const plat::HttpResponse r = Fetch(Request(c.path));
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.ok(), c.ok) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_EQ(r.error, "") << c.path << ": an error status is still a whole response";
    }
}

TEST_F(HttpClientTest, FailuresNameWhatWentWrongAndCarryNoBody) {
    struct Case {
        const char* what;
        std::string url;
        double timeout;
        const char* error;
        bool timedOut, tooLarge;
    };
    // Each error text is a fragment to look for. An empty one matches any message, so for the
    // timeout and the closed port only the separate check for a non-empty error applies.
    const Case cases[] = {
        {"slower than the total timeout", server.Url("/slow"), 0.3, "", true, false},
        {"longer than the cap (announced)", server.Url("/big"), 3, "too large", false, true},
        {"longer than the cap (streamed)", server.Url("/stream"), 3, "too large", false, true},
        {"redirected to a file", server.Url("/to-file"), 3, "file", false, false},
        {"redirected to ftp", server.Url("/to-ftp"), 3, "ftp", false, false},
        {"not a web address", "file:///etc/passwd", 3, "refused", false, false},
        {"no scheme", "127.0.0.1/good", 3, "refused", false, false},
        {"nothing listening", "http://127.0.0.1:1/good", 3, "", false, false},
    };
    world.Load();
    for (const Case& c : cases) {
        plat::HttpRequest request;
        request.url = c.url;
        request.totalTimeoutSeconds = c.timeout;
        request.maxBytes = 1024;
        // The clock covers the whole Fetch. Most cases allow 3 seconds in total, so finishing
        // sooner shows that the failure was noticed by itself and not by running out of time.
        const auto started = std::chrono::steady_clock::now();
        const plat::HttpResponse r = Fetch(request);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_NE(r.error, "") << c.what;
        EXPECT_THAT(r.error, HasSubstr(c.error)) << c.what;
        EXPECT_EQ(r.body, "") << c.what;
        EXPECT_EQ(r.timedOut, c.timedOut) << c.what << ": " << r.error;
        EXPECT_EQ(r.tooLarge, c.tooLarge) << c.what << ": " << r.error;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.what;
    }
    // The counts cover all cases above, as the fixture keeps one server for the whole test. None
    // of them asks this server for /good directly, so a hit could only come from a redirect.
    EXPECT_EQ(server.Hits("/etc/passwd"), 0);
    EXPECT_EQ(server.Hits("/good"), 0) << "no redirect to another scheme was followed";
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    world.Load();
    bool called = false;
    const plat::HttpRequestId slow = client.Get(Request("/slow"), [&](const plat::HttpResponse&) { called = true; });
    bool goodCalled = false;
    const plat::HttpRequestId good = client.Get(Request("/good"), [&](const plat::HttpResponse&) { goodCalled = true; });
    client.Cancel(slow);
    // Cancel takes the request out of the count at once. The other one still counts although its
    // transfer may be done, because no frame has run its callback yet.
    EXPECT_EQ(client.pending(), 1u);
    EXPECT_TRUE(StepUntil(world, [&] { return goodCalled; }));
    // Cancelled after its answer was handed over but before the frame loop ran it.
    bool lateCalled = false;
    // The wait below sleeps without stepping the world, so the answer sits in the main queue,
    // unrun, when Cancel is called.
    const plat::HttpRequestId late = client.Get(Request("/good"), [&](const plat::HttpResponse&) { lateCalled = true; });
    while (world.scene().mainQueue().pending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    client.Cancel(late);
    // Runs the queue that held the late answer; the callback must stay silent even though its
    // entry was already there.
    world.Step(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(lateCalled);
    EXPECT_EQ(client.pending(), 0u);
    // Ids that are finished or were not handed out here must be accepted quietly.
    client.Cancel(good); // already answered: nothing happens
    client.Cancel(12345);
}

TEST_F(HttpClientTest, ASceneThatGoesWithRequestsInFlightStopsThemAndCallsNothing) {
    world.Load();
    bool called = false;
    client.Get(Request("/slow"), [&](const plat::HttpResponse&) { called = true; });
    client.Get(Request("/good"), [&](const plat::HttpResponse&) { called = true; });
    const auto started = std::chrono::steady_clock::now();
    world.ResetScene();
    // /slow was requested with a total timeout of 3 seconds, so ending within 2 shows that the
    // transfer was broken off and did not run into its timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "the slow transfer is not waited for";
    // Steps the world after the reset, so that an answer left over from the old scene would show
    // itself by setting called.
    world.Step(3);
    EXPECT_FALSE(called);
}

} // namespace
