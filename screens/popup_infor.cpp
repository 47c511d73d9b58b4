/*
 * Puts a one-shot action on the OK button of the base popup: id chooses it, OnClickOk runs it, and
 * Close clears it so that the next message starts with a plain OK.
 */
#include "screens/popup_infor.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_layout.hpp"
#include "screens/screen_content.hpp"

void PopupInfor::OnClickOk() {
    // Tested before Close, which sets id to 0; the other way round the game would not reopen.
    if (id == 1)
        if (GameManager* hub = GameManager::instance) hub->OpenGame();
    Close();
}

void PopupInfor::Close() {
    id = 0;
    PopupBase::Close();
}

void PopupInfor::Open() { PopupBase::Open(); }

PopupInfor& PopupInfor::Build(plat::Scene& scene, plat::GameObject* parent) {
    const PopupLayout::Frame frame = PopupLayout::Build(scene, parent, "PopupInfor", ScreenContent::kInforPanelSize, "OK");
    PopupInfor& popup = frame.root->AddComponent<PopupInfor>();
    PopupLayout::Bind(popup, frame);
    // Centred and 60 narrower than the panel, which leaves 30 free on each side.
    plat::Text& message = plat::ui::MakeText(scene, frame.panel, "txtInfor",
                                             plat::ui::RectSpec::Centered(0, 50, ScreenContent::kInforPanelSize.x - 60, 200),
                                             "", 30);
    popup.txtInfor = message.ref<plat::Text>();
    return popup;
}
