/*
 * Keeps a registration token and two lists of handlers, and delivers tokens, messages and the
 * dependency answer through the scene's main-thread queue. The first token subscription starts the
 * issue: the kept token is reused if it is usable, otherwise a new one is made, stored and
 * announced. Delivery goes through Post, which drops work whose service is gone, and handlers are
 * called through CallEach, which copes with lists that change while they are being walked.
 */
#include "platform/services/cloud_messaging.hpp"

#include <algorithm>
#include <random>

#include "platform/core/file_text.hpp"
#include "platform/core/log.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "platform/core/scene.hpp"

namespace plat {
namespace {

// The limit given to the file reader; a token made by NewToken takes 163 bytes.
constexpr std::uintmax_t kMaxTokenBytes = 4096;

// A kept token is used again only when it looks like one of ours: printable ASCII, no blanks.
bool UsableToken(const std::string& token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// An instance id, ':' and a long key, as registration tokens look.
std::string NewToken() {
    // 64 characters, so the indices 0 to 63 reach each of them and leave out the terminating zero.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, 63);
    std::string token;
    for (int i = 0; i < 22; ++i) token += kAlphabet[pick(device)];
    token += ":APA91b";
    for (int i = 0; i < 134; ++i) token += kAlphabet[pick(device)];
    return token;
}

// Calls the handlers from a copy, because a handler may subscribe or unsubscribe and so change the
// live list during the loop. The id is looked up again before each call, so a handler removed by
// an earlier one is not called; one added meanwhile waits for the next delivery.
template <class Handler, class... Args>
void CallEach(Scene& scene, const std::vector<std::pair<int, Handler>>& live, const char* what, const Args&... args) {
    const auto handlers = live;
    for (const auto& [id, handler] : handlers) {
        const bool still = std::any_of(live.begin(), live.end(), [id = id](const auto& h) { return h.first == id; });
        if (still) scene.SafeCall(nullptr, what, [&] { handler(args...); });
    }
}

} // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableDisabled: return "unavailable (disabled)";
    case DependencyStatus::UnavailableInvalid: return "unavailable (invalid)";
    case DependencyStatus::UnavailableMissing: return "unavailable (missing)";
    case DependencyStatus::UnavailableUpdating: return "unavailable (updating)";
    }
    return "unavailable";
}

CloudMessaging::CloudMessaging(Scene& scene) : scene_(scene) {}

// The queue can outlive this object. The weak pointer expires with alive_, so work still queued
// then does nothing instead of using a dangling this.
void CloudMessaging::Post(std::function<void()> work) {
    const std::weak_ptr<bool> alive = alive_;
    scene_.mainQueue().Post([alive, work = std::move(work)] {
        if (alive.lock()) work();
    });
}

void CloudMessaging::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is read when the queue runs, so a change made after the call but before that
    // still counts.
    Post([this, done = std::move(done)] { scene_.SafeCall(nullptr, "dependency check", [&] { done(dependencies); }); });
}

int CloudMessaging::SubscribeToken(TokenHandler handler) {
    tokenHandlers_.emplace_back(nextId_, std::move(handler));
    // Only the first subscription queues the issue. Handlers added before the queue runs receive
    // that token too; later ones get the next token issued.
    if (!issued_) {
        issued_ = true;
        Post([this] { IssueKeptOrNew(); });
    }
    return nextId_++;
}

int CloudMessaging::SubscribeMessage(MessageHandler handler) {
    messageHandlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

// Both lists draw their ids from nextId_, so an id names one handler at most and searching both is
// harmless.
void CloudMessaging::Unsubscribe(int id) {
    std::erase_if(tokenHandlers_, [id](const auto& h) { return h.first == id; });
    std::erase_if(messageHandlers_, [id](const auto& h) { return h.first == id; });
}

void CloudMessaging::IssueKeptOrNew() {
    if (!tokenFile_.empty()) {
        const FileText kept = ReadFileText(tokenFile_, kMaxTokenBytes);
        if (kept.text && UsableToken(*kept.text)) {
            token_ = *kept.text;
            CallEach(scene_, tokenHandlers_, "messaging token", token_);
            return;
        }
    }
    // No usable kept token. The new one is announced by a further post, not within this call.
    RefreshToken();
}

void CloudMessaging::RefreshToken() { IssueToken(NewToken()); }

void CloudMessaging::IssueToken(std::string token) {
    token_ = std::move(token);
    std::string problem;
    if (!tokenFile_.empty() && !WriteFileAtomically(tokenFile_, token_, problem))
        Log::Warning("messaging: the registration token cannot be kept for the next start: ", problem);
    // The token is captured by value: after issuing A and then B in one frame, handlers receive A
    // and then B, though token() already gives B.
    Post([this, token = token_] { CallEach(scene_, tokenHandlers_, "messaging token", token); });
}

void CloudMessaging::DeliverMessage(CloudMessage message) {
    Post([this, message = std::move(message)] { CallEach(scene_, messageHandlers_, "messaging message", message); });
}

} // namespace plat
