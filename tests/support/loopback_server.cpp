/*
 * Answers GET requests from a route table shared between the test's thread and the server's
 * handlers, with one mutex guarding the routes, the hit counts and the recorded requests. The
 * Serve functions and Redirect all fill that table through Set, and a single catch-all handler
 * looks the path up for each request. StepUntil is the test's side of the exchange: it keeps the
 * world running while an answer is on its way.
 */
#include "tests/support/loopback_server.hpp"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            std::unique_lock lock(mutex_);
            // Counted and recorded before the route lookup, so requests that end in 404 show up in
            // Hits and Requests too.
            ++hits_[request.path];
            received_[request.path].push_back({request.target, {request.params.begin(), request.params.end()}});
            auto it = routes_.find(request.path);
            if (it == routes_.end()) {
                response.status = 404;
                return;
            }
            // Copied under the lock, so a route replaced during a slow answer does not change the
            // answer already begun.
            route = it->second;
            // The wait releases the mutex, so other requests and the test can use the tables
            // meanwhile. It ends early once stopped_ is set.
            if (route.kind == Route::Kind::Slow)
                stopping_.wait_for(lock, std::chrono::duration<double>(route.seconds), [this] { return stopped_; });
        }
        switch (route.kind) {
        case Route::Kind::Fixed:
        case Route::Kind::Slow:
            response.status = route.status;
            response.set_content(route.body, route.contentType.c_str());
            break;
        case Route::Kind::Redirect:
            response.set_redirect(route.body);
            break;
        case Route::Kind::Chunked: {
            const size_t total = route.bytes;
            response.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
                // Called again with the offset reached so far until done. For 40000 bytes the
                // chunks are 16384, 16384 and 7232; for 0 bytes it finishes at once.
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                const std::string chunk(std::min<size_t>(16384, total - offset), 'x');
                return sink.write(chunk.data(), chunk.size());
            });
            break;
        }
        }
    });
    // Bound before the thread starts, so the port is known and a failure throws in the test's own
    // thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex so that a slow handler cannot miss it between testing the flag and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    // Wakes the slow handlers before the join, which would otherwise last until their delays ran
    // out.
    stopping_.notify_all();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

void LoopbackServer::Set(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

void LoopbackServer::Serve(const std::string& path, int status, std::string body, std::string contentType) {
    Set(path, {Route::Kind::Fixed, status, std::move(body), std::move(contentType), 0, 0});
}

void LoopbackServer::ServeSlowly(const std::string& path, double seconds, std::string body) {
    Set(path, {Route::Kind::Slow, 200, std::move(body), "application/json", seconds, 0});
}

void LoopbackServer::ServeChunked(const std::string& path, size_t bytes) {
    Set(path, {Route::Kind::Chunked, 200, "", "", 0, bytes});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    Set(path, {Route::Kind::Redirect, 302, std::move(location), "", 0, 0});
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = received_.find(path);
    return it == received_.end() ? std::vector<Received>{} : it->second;
}

// Tests the condition before the deadline and before any step, so one that already holds costs no
// frame. The short sleep gives the server's thread real time to answer; each pass still moves
// virtual time by a whole step, so virtual timeouts can run out much sooner than real ones.
bool StepUntil(World& world, const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testing_support
