#pragma once
// A small HTTP server on 127.0.0.1 for tests of the network features (cpp-httplib). It binds a
// free port, serves from its own thread while it lives, and answers from a table of routes that
// the test fills (also while it runs). A path without a route answers 404.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <functional>
#include <thread>
#include <vector>

#include "tests/support/world.hpp"

namespace httplib {
class Server;
}

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;

    // Answers GET `path` with this status and body.
    void Serve(const std::string& path, int status, std::string body, std::string contentType = "application/json");
    // Answers after `seconds` of real time (sooner when the server goes).
    void ServeSlowly(const std::string& path, double seconds, std::string body);
    // Streams `bytes` bytes in chunks, without announcing the length first.
    void ServeChunked(const std::string& path, size_t bytes);
    // Answers 302 with this Location.
    void Redirect(const std::string& path, std::string location);

    // GET requests received for `path`.
    int Hits(const std::string& path) const;

    // A request as it arrived: the target as sent (path and query, still encoded) and the query
    // values as the server decoded them.
    struct Received {
        std::string target;
        std::multimap<std::string, std::string> params;
    };
    // The GET requests received for `path`, oldest first.
    std::vector<Received> Requests(const std::string& path) const;

private:
    struct Route {
        enum class Kind { Fixed, Slow, Chunked, Redirect } kind = Kind::Fixed;
        int status = 200;
        std::string body;
        std::string contentType;
        double seconds = 0;
        size_t bytes = 0;
    };
    void Set(const std::string& path, Route route);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::vector<Received>> received_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::thread thread_;
};

// Steps the world until `done` holds, for at most `realSeconds` of real time (a network answer
// arrives in real time, whatever the virtual clock says); false when it never did.
bool StepUntil(World& world, const std::function<bool()>& done, double realSeconds = 10);

} // namespace testing_support
