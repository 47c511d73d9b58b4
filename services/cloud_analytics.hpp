#pragma once
// Analytics start-up and push-token registration, on the local analytics and messaging service
// (platform/services/cloud_messaging.hpp).
//
// Rules it keeps (each has a test):
// - In its first frame it asks the service to check its dependencies; unless they are all
//   available, one error line names the status and nothing more happens this run.
// - Otherwise collection is switched on and the token and message handlers are subscribed.
// - A token is sent once: while the stored SentTokenMessaging is 0, each token event makes one
//   GET of "/info.html?fbKey=<token>&pkgName=<application id>" on the "messaging" address, both
//   values percent-encoded. Success (2xx) stores 1; an error, or no answer within 5 s of frame
//   time (the request is then cancelled), logs "Error: " and the status only.
// - The token never reaches the log, nor does the request's address; message texts from outside
//   are logged with control characters escaped.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/routine.hpp"

namespace plat {
struct CloudMessage;
}

class Cloud_Analytics : public plat::Behaviour {
public:
    static inline Cloud_Analytics* current = nullptr;
    static constexpr float kRegistrationWaitSeconds = 5;
    static constexpr const char* kRegistrationPath = "/info.html";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const plat::CloudMessage& message);
    plat::Routine SendTokenMessaging(std::string token);

    // The registration address for a token (for tests: never logged).
    std::string RegistrationUrl(const std::string& token) const;

private:
    int tokenSubscription_ = 0, messageSubscription_ = 0;
};
