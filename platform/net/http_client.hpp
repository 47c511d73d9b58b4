#pragma once
// HTTP GET for every service of the game (remote settings, and later the catalogue, icons and
// push registration): libcurl on one worker thread, results handed to the frame loop.
//
// Rules it keeps (each has a test):
// - Only http and https, also on every redirect (anything else fails, nothing is fetched);
//   an address that is not a web address (web_address.hpp) is refused before any connection.
// - A connect timeout and a total timeout per request; a body longer than the request's cap
//   fails the request ("too large") without keeping more than the cap.
// - The callback runs on the main thread, in the frame loop (through the scene's main-thread
//   queue), exactly once per request, never inside Get; an error status (404, 500) is a completed
//   response with that status, the caller decides. TLS peers are verified (libcurl's default).
// - Cancel, or the client's destruction, means the callback never runs. The worker is stopped
//   and joined when the client goes, whatever is in flight.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

class MainThreadQueue;
class Scene;

struct HttpRequest {
    std::string url;
    double connectTimeoutSeconds = 5;
    double totalTimeoutSeconds = 15;
    std::uint64_t maxBytes = 1u << 20;
    int maxRedirects = 5;
};

struct HttpResponse {
    int status = 0;    // the last HTTP status received; 0 when no response came
    std::string body;  // empty unless the transfer completed
    std::string error; // empty when a whole response arrived; otherwise what went wrong
    bool timedOut = false;
    bool tooLarge = false;

    // A whole response with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // One line for a log: "status 200", "status 500", or the error.
    std::string Describe() const;
};

using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Posts its results to this scene's main-thread queue (so it can be a scene extension).
    explicit HttpClient(Scene& scene);
    explicit HttpClient(std::shared_ptr<MainThreadQueue> queue);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; `done` runs in a later frame. Main thread only.
    HttpRequestId Get(HttpRequest request, Callback done);
    // The request's callback will not run; its transfer is dropped. Unknown ids are ignored.
    void Cancel(HttpRequestId id);
    // Requests whose callback has not run and that were not cancelled.
    size_t pending() const;

private:
    struct Worker;
    struct Waiting;
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<Waiting> waiting_; // main thread only; posted results hold it weakly
    std::unique_ptr<Worker> worker_;
    HttpRequestId nextId_ = 1;
};

} // namespace plat
