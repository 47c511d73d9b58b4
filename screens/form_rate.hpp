#pragma once
// The rate prompt, opened by the match controller's rate rule over the result screen. Its rate
// button hands the player to the store's review (the service hub), stores the rating so the
// prompt never comes again, and lets the controller try the download prompt before the result
// follows 0.5 s later; its later button does the same without storing, so the prompt can come
// again. Closing only stops the tune and fades out: the controller calls belong to the buttons.
// The tune loops from 0.4 s after the opening until the prompt closes (a close before then
// cancels it).
#include <string>

#include "screens/form_base.hpp"
#include "screens/prompt_tune.hpp"

class FormRate : public FormBase {
public:
    std::string strLinkRate; // scene value, never read

    void OnOpen() override;
    void OnClose() override;
    // The rate button.
    void Rated();
    // The later button.
    void ClosePopup();

    static FormRate& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    // The download prompt's turn, else the result screen; then the click and the close.
    void LeaveToNext();
    PromptTune tune_;
};
