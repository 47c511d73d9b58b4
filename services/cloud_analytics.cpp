/*
 * Links the component to the messaging service and registers the push token over HTTP. Start's
 * dependency check leads to InitializeMessaging, whose subscriptions bring tokens to
 * OnTokenReceived and messages to OnMessageReceived. A token goes on to the SendTokenMessaging
 * coroutine as long as the stored SentTokenMessaging is 0. Callbacks into the component hold a Ref
 * instead of this, because they may arrive after it is destroyed, and OnDestroy gives up both
 * subscriptions.
 */
#include "services/cloud_analytics.hpp"

#include <memory>
#include <optional>

#include "core/stored_keys.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/core/utf8.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/web_address.hpp"
#include "platform/services/cloud_messaging.hpp"
#include "platform/services/device.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/store/preference_store.hpp"

namespace {

// What went wrong with a registration request, without its address.
std::string FailureOf(const plat::HttpResponse& response) {
    // A status means the server did answer, so it is reported first: 404 gives "status 404". The
    // flags matter only when no status came.
    if (response.status != 0) return "status " + std::to_string(response.status);
    if (response.timedOut) return "timed out";
    if (response.tooLarge) return "answer too large";
    return "no answer from the server";
}

} // namespace

void Cloud_Analytics::Awake() { BindStatic(current); }

void Cloud_Analytics::Start() {
    plat::Ref<Cloud_Analytics> self = ref<Cloud_Analytics>();
    scene().Extension<plat::CloudMessaging>().CheckAndFixDependencies([self](plat::DependencyStatus status) {
        Cloud_Analytics* analytics = self.get();
        if (!analytics) return;
        if (status != plat::DependencyStatus::Available) {
            plat::Log::Error("analytics: could not resolve all dependencies: ", plat::DependencyStatusName(status));
            return;
        }
        analytics->scene().Extension<plat::CloudMessaging>().SetAnalyticsCollectionEnabled(true);
        analytics->InitializeMessaging();
    });
}

void Cloud_Analytics::OnDestroy() {
    // Looked up with FindExtension and tested, so a scene without the service is tolerated during
    // teardown. Both ids are still 0 if InitializeMessaging never ran.
    if (auto* messaging = scene().FindExtension<plat::CloudMessaging>()) {
        messaging->Unsubscribe(tokenSubscription_);
        messaging->Unsubscribe(messageSubscription_);
    }
}

// Meant to run once per component: a second call would overwrite the ids, and OnDestroy could no
// longer drop the first pair.
void Cloud_Analytics::InitializeMessaging() {
    plat::CloudMessaging& messaging = scene().Extension<plat::CloudMessaging>();
    plat::Ref<Cloud_Analytics> self = ref<Cloud_Analytics>();
    messageSubscription_ = messaging.SubscribeMessage([self](const plat::CloudMessage& message) {
        if (Cloud_Analytics* analytics = self.get()) analytics->OnMessageReceived(message);
    });
    tokenSubscription_ = messaging.SubscribeToken([self](const std::string& token) {
        if (Cloud_Analytics* analytics = self.get()) analytics->OnTokenReceived(token);
    });
    plat::Log::Info("messaging initialised");
}

void Cloud_Analytics::OnTokenReceived(const std::string& token) {
    plat::Log::Info("messaging: received a registration token");
    // The flag changes only after a successful send, so a failed one is tried again at the next
    // token event, in this run or a later one.
    if (plat::PlayerPrefs::GetInt(StoredKeys::SentTokenMessaging, 0) == 0) StartCoroutine(SendTokenMessaging(token));
}

std::string Cloud_Analytics::RegistrationUrl(const std::string& token) const {
    const std::string& server = scene().Extension<plat::ServiceAddresses>().messaging;
    const std::string& id = scene().Extension<plat::Device>().applicationId;
    // Encoding keeps a value inside its own parameter: "a&b" becomes "a%26b" instead of starting a
    // new one.
    return plat::ServiceAddresses::Join(server, kRegistrationPath) + "?fbKey=" + plat::EncodeQueryValue(token) +
           "&pkgName=" + plat::EncodeQueryValue(id);
}

// The token is taken by value because the caller's reference need not outlive the first wait.
plat::Routine Cloud_Analytics::SendTokenMessaging(std::string token) {
    if (scene().Extension<plat::ServiceAddresses>().messaging.empty()) {
        plat::Log::Info("messaging: no push-registration address configured; the token is not sent");
        co_return;
    }
    plat::HttpRequest request;
    request.url = RegistrationUrl(token);
    request.totalTimeoutSeconds = kRegistrationWaitSeconds;
    request.maxBytes = 64 * 1024;
    // Shared with the callback, so the slot still exists if the coroutine ends before an answer is
    // written.
    auto answer = std::make_shared<std::optional<plat::HttpResponse>>();
    plat::HttpClient& client = scene().Extension<plat::HttpClient>();
    const plat::HttpRequestId id = client.Get(request, [answer](const plat::HttpResponse& response) { *answer = response; });
    float waited = 0;
    // Adds up frame time, not clock time: at 0.02 seconds a frame the wait is about 250 frames.
    while (!answer->has_value() && waited < kRegistrationWaitSeconds) {
        waited += plat::Time::deltaTime();
        co_await plat::NextFrame();
    }
    // Tests the answer and not the time waited, so an answer that arrives in the last frame still
    // counts.
    if (!answer->has_value()) {
        scene().Extension<plat::HttpClient>().Cancel(id);
        plat::Log::Info("Error: no answer within 5 s");
        co_return;
    }
    if (!(*answer)->ok()) {
        plat::Log::Info("Error: ", FailureOf(**answer));
        co_return;
    }
    // Reached only after a successful answer; from here on OnTokenReceived starts no further
    // request.
    plat::PlayerPrefs::SetInt(StoredKeys::SentTokenMessaging, 1);
    plat::Log::Info("messaging: the registration token was sent");
}

// Parts that are absent are left out of the log. Escaping matters because a line break in a title
// would otherwise look like a separate log entry.
void Cloud_Analytics::OnMessageReceived(const plat::CloudMessage& message) {
    using plat::EscapeForLog;
    plat::Log::Info("Received a new message");
    if (message.notification) {
        plat::Log::Info("title: ", EscapeForLog(message.notification->title));
        plat::Log::Info("body: ", EscapeForLog(message.notification->body));
    }
    if (!message.from.empty()) plat::Log::Info("from: ", EscapeForLog(message.from));
    if (!message.link.empty()) plat::Log::Info("link: ", EscapeForLog(message.link));
    if (!message.data.empty()) {
        plat::Log::Info("data:");
        for (const auto& [key, value] : message.data) plat::Log::Info("  ", EscapeForLog(key), ": ", EscapeForLog(value));
    }
}
