/*
 * Runs HTTP GETs on a worker thread and brings the results back through the main-thread queue. Get
 * stores the callback under a new id and puts the request in the worker's inbox; the worker turns
 * it into a curl transfer and posts the outcome, which looks the callback up again by id. That map
 * entry decides whether a callback runs, since both cancelling and delivery erase it. The mutex
 * guards only the inbox and the stop flag: the map stays on the main thread and the transfer list
 * on the worker.
 */
#include "platform/net/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/main_thread_queue.hpp"
#include "platform/core/scene.hpp"
#include "platform/net/web_address.hpp"

namespace plat {
namespace {

constexpr const char* kAllowedSchemes = "http,https";

long Millis(double seconds) {
    // Written as a negation so that NaN lands here too.
    if (!(seconds > 0)) return 1; // 0 would mean "no timeout" to libcurl
    // The cap of one day gives 86400000 ms, which fits a 32-bit long; 2.5 s gives 2500.
    return static_cast<long>(std::min(seconds, 86400.0) * 1000);
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::string HttpResponse::Describe() const {
    if (!error.empty()) return error;
    return "status " + std::to_string(status);
}

// Callbacks of the requests still waiting for their result; main thread only.
struct HttpClient::Waiting {
    // An entry lives from Get until delivery or cancellation, so the map's size is the pending
    // count.
    std::unordered_map<HttpRequestId, Callback> callbacks;
};

// The worker thread: a curl multi handle fed through an inbox.
struct HttpClient::Worker {
    // Held by unique_ptr because curl keeps raw pointers to it and to errorText: its address must
    // not change when the list grows.
    struct Transfer {
        HttpRequestId id = 0;
        HttpRequest request;
        CURL* easy = nullptr;
        HttpResponse response;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    Worker(std::shared_ptr<MainThreadQueue> queue, std::weak_ptr<Waiting> waiting)
        : queue_(std::move(queue)), waiting_(std::move(waiting)) {
        InitCurlOnce();
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }

    // The flag is set before the wakeup, so the woken loop sees it. The multi handle is freed
    // after the join, because the worker uses it until its last step.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Add(HttpRequestId id, HttpRequest request) {
        {
            std::lock_guard lock(mutex_);
            adds_.push_back({id, std::move(request)});
        }
        // Ends the worker's poll early; otherwise the request could wait there for up to a second.
        curl_multi_wakeup(multi_);
    }

    void Cancel(HttpRequestId id) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    // Hands a result to the frame loop; the callback runs there unless cancelled meanwhile.
    void Deliver(HttpRequestId id, HttpResponse response) {
        // The posted work captures no pointer to the worker, so it can still run after the worker
        // has gone.
        queue_->Post([waiting = waiting_, id, response = std::move(response)] {
            auto alive = waiting.lock();
            if (!alive) return;
            auto it = alive->callbacks.find(id);
            if (it == alive->callbacks.end()) return; // cancelled
            // Moved out and erased before the call, so the callback may itself start or cancel
            // requests without disturbing an iterator in use.
            Callback done = std::move(it->second);
            alive->callbacks.erase(it);
            if (done) done(response);
        });
    }

private:
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Tested before appending, so the body stays within the cap: with 1000 bytes held and a
        // cap of 1024, a chunk of 24 is kept and one of 25 ends the transfer.
        if (t.response.body.size() + bytes > t.request.maxBytes) {
            t.response.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        t.response.body.append(data, bytes);
        return bytes;
    }

    void Start(std::unique_ptr<Transfer> t) {
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            // This transfer never enters the list, so its failure is delivered here and not by
            // Finish.
            t->response.error = "cannot start a transfer";
            Deliver(t->id, std::move(t->response));
            return;
        }
        t->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // libcurl takes -1 as unlimited redirects, so negative values become 0, which allows none.
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, t->request.maxRedirects)));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(t->request.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(t->request.totalTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
        // Keeps libcurl from using signals for timeouts, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi_, easy);
        transfers_.push_back(std::move(t));
    }

    // Fills in the outcome and posts it. The response is moved away, so the transfer must be
    // dropped afterwards. A 404 arrives with CURLE_OK and therefore leaves the error empty.
    void Finish(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = static_cast<int>(status);
        if (code == CURLE_FILESIZE_EXCEEDED) t.response.tooLarge = true;
        if (code == CURLE_OPERATION_TIMEDOUT) t.response.timedOut = true;
        // Tested before the code, because a transfer stopped by Write reports just a general write
        // error.
        if (t.response.tooLarge) {
            t.response.error = "too large: more than " + std::to_string(t.request.maxBytes) + " bytes";
        } else if (code != CURLE_OK) {
            t.response.error = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(code);
        }
        // A transfer that failed midway may have left part of a body.
        if (!t.response.error.empty()) t.response.body.clear();
        Deliver(t.id, std::move(t.response));
    }

    // The order matters: the handle leaves the multi handle, then is cleaned up, and the Transfer
    // it points into is freed last.
    void Drop(std::vector<std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(multi_, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        transfers_.erase(it);
    }

    void Run() {
        for (;;) {
            std::vector<std::pair<HttpRequestId, HttpRequest>> adds;
            std::vector<HttpRequestId> cancels;
            {
                std::lock_guard lock(mutex_);
                // Requests still in the inbox are discarded on stop.
                if (stop_) break;
                // Swapping empties the inbox quickly, so the main thread does not wait on the lock
                // while curl works.
                adds.swap(adds_);
                cancels.swap(cancels_);
            }
            // Adds go before cancels, so a request added and cancelled in the same pass is found
            // in the list and dropped.
            for (auto& [id, request] : adds) {
                auto t = std::make_unique<Transfer>();
                t->id = id;
                t->request = std::move(request);
                Start(std::move(t));
            }
            for (HttpRequestId id : cancels) {
                auto it = std::find_if(transfers_.begin(), transfers_.end(), [id](auto& t) { return t->id == id; });
                if (it != transfers_.end()) Drop(it);
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                       [easy = message->easy_handle](auto& t) { return t->easy == easy; });
                if (it == transfers_.end()) continue;
                // The result is read before Drop, since removing the handle invalidates the
                // message.
                Finish(**it, message->data.result);
                Drop(it);
            }
            // Sleeps for at most a second. A wakeup sent before this call is not lost: it makes
            // the poll return at once.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        while (!transfers_.empty()) Drop(transfers_.begin());
    }

    std::shared_ptr<MainThreadQueue> queue_;
    std::weak_ptr<Waiting> waiting_;
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_; // worker thread only

    std::mutex mutex_;
    std::vector<std::pair<HttpRequestId, HttpRequest>> adds_;
    std::vector<HttpRequestId> cancels_;
    bool stop_ = false;

    std::thread thread_; // last: started when everything above exists
};

HttpClient::HttpClient(Scene& scene) : HttpClient(scene.mainQueueShared()) {}

HttpClient::HttpClient(std::shared_ptr<MainThreadQueue> queue)
    : queue_(std::move(queue)), waiting_(std::make_shared<Waiting>()),
      worker_(std::make_unique<Worker>(queue_, waiting_)) {}

HttpClient::~HttpClient() {
    worker_.reset();  // joins the worker: nothing more is posted
    waiting_.reset(); // results already posted find no callback
}

HttpRequestId HttpClient::Get(HttpRequest request, Callback done) {
    const HttpRequestId id = nextId_++;
    waiting_->callbacks.emplace(id, std::move(done));
    // A refusal takes the same queued route as a real result, so the callback still runs later and
    // can be cancelled until then.
    if (!IsWebAddress(request.url)) {
        HttpResponse refused;
        refused.error = "refused: not an http or https address";
        worker_->Deliver(id, std::move(refused));
        return id;
    }
    worker_->Add(id, std::move(request));
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    // An unknown, delivered or already cancelled id erases nothing, and the worker is not woken.
    if (waiting_->callbacks.erase(id) > 0) worker_->Cancel(id);
}

size_t HttpClient::pending() const { return waiting_->callbacks.size(); }

} // namespace plat
