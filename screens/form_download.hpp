#pragma once
// The download prompt, opened by the match controller's download rule over the result screen:
// it shows the promoted game (filled by the service hub) and pays the hub's download reward for
// the download click. The reward is paid once per promoted game (a stored flag per game), so a
// relaunch cannot collect it again; the store link opens only when it is a web address (the
// platform's URL opener refuses anything else). Closing it, also after a download, lets the
// result screen follow 0.5 s later. The tune loops from 0.4 s after the opening until it closes.
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"
#include "screens/prompt_tune.hpp"

namespace plat {
class Image;
class Text;
} // namespace plat

class FormDownload : public FormBase {
public:
    plat::Ref<plat::Text> txtNameGame; // the promoted game's name
    plat::Ref<plat::Text> txtDes;      // its description
    plat::Ref<plat::Image> imgPush;    // its icon
    plat::Ref<plat::Text> txtReward;   // "+" and the coins the download pays, filled at every opening

    FormDownload() { escapeKeyBack = true; }

    void OnOpen() override;
    // Also the close button: the click, the result screen 0.5 s later, the tune stopped.
    void OnClose() override;
    // The download button.
    void OnClickDownload();

    static FormDownload& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    PromptTune tune_;
};
