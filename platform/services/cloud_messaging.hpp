#pragma once
// The analytics and messaging service, local: it sends nothing off the machine.
//   - CheckAndFixDependencies answers in a later frame with `dependencies` (Available unless a
//     test sets another status).
//   - Analytics collection is a switch that is only kept (nothing is collected or sent).
//   - Messaging: once a token handler is subscribed, the registration token is issued in a later
//     frame: the one kept in the token file, or a new one written there (under a temporary name,
//     then renamed). RefreshToken issues a new one; DeliverMessage hands a message to the message
//     handlers in a later frame. Handlers run on the main thread, in the frame loop.
// The token is a secret of the device: nothing here logs it. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class Scene;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableUpdating };
const char* DependencyStatusName(DependencyStatus status); // "available", "disabled", ...

struct CloudMessage {
    struct Notification {
        std::string title, body;
    };
    std::optional<Notification> notification;
    std::string from;
    std::string link;
    std::vector<std::pair<std::string, std::string>> data;
};

class CloudMessaging {
public:
    explicit CloudMessaging(Scene& scene);
    CloudMessaging(const CloudMessaging&) = delete;
    CloudMessaging& operator=(const CloudMessaging&) = delete;

    // Where the token is kept between runs; empty (the built-in state): only for this run.
    void Configure(std::filesystem::path tokenFile) { tokenFile_ = std::move(tokenFile); }

    DependencyStatus dependencies = DependencyStatus::Available;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);

    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool analyticsCollectionEnabled() const { return collecting_; }

    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const CloudMessage& message)>;
    int SubscribeToken(TokenHandler handler);
    int SubscribeMessage(MessageHandler handler);
    void Unsubscribe(int id);

    // A new token, kept in the token file and issued to the token handlers in a later frame.
    void RefreshToken();
    // `token` issued to the token handlers in a later frame (also kept), as a refresh would.
    void IssueToken(std::string token);
    void DeliverMessage(CloudMessage message);

    // The token issued last ("" before the first).
    const std::string& token() const { return token_; }

private:
    void IssueKeptOrNew();
    void Post(std::function<void()> work);

    Scene& scene_;
    std::filesystem::path tokenFile_;
    bool collecting_ = false;
    bool issued_ = false;
    std::string token_;
    std::vector<std::pair<int, TokenHandler>> tokenHandlers_;
    std::vector<std::pair<int, MessageHandler>> messageHandlers_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // held weakly by posted work
};

} // namespace plat
