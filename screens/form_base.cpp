/*
 * Opens and closes forms by fading a CanvasGroup, sliding the listed panels and ordering the form
 * among its siblings. Open and Close only guard against repeats; the work is in the virtual OnOpen
 * and OnClose. isOpened changes as soon as a fade starts, while the object stays active until
 * OnFinishClosing, so a form can be closed and still on screen.
 */
#include "screens/form_base.hpp"

#include <algorithm>
#include <string>

#include "core/config_manager.hpp"
#include "core/utils.hpp"
#include "platform/anim/slide_in_out.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"

bool BaseGameObject::ProcessKey(int /*key*/) { return false; }

// Finds or adds the group on first use and keeps it in cgForm, so callers always get a valid one.
plat::CanvasGroup& FormBase::Group() {
    if (plat::CanvasGroup* group = cgForm.get()) return *group;
    plat::CanvasGroup* group = GetComponent<plat::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<plat::CanvasGroup>();
    cgForm = group->ref<plat::CanvasGroup>();
    return *group;
}

int FormBase::CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

ScreenKind FormBase::KindNow() const {
    return kind == ScreenKind::FullScreen && OverTheScreenBeneath() ? ScreenKind::Overlay : kind;
}

// Must run before OnOpen renumbers the form. Popups and forms without a parent keep their place;
// only full screens go on to record cameFrom.
void FormBase::TakePlace() {
    const ScreenKind mine = KindNow();
    plat::GameObject* parent = gameObject().parent();
    if (mine == ScreenKind::Popup || !parent) return;
    int front = -1;
    std::vector<FormBase*> covered;
    FormBase* fading = nullptr;
    for (plat::GameObject* sibling : parent->children()) {
        FormBase* other = sibling->GetComponent<FormBase>();
        if (!other || other == this) continue;
        // An overlay opens in front of whatever is shown beneath the top layer: open overlays too.
        if (mine == ScreenKind::Overlay && other->isOpened && other->KindNow() == ScreenKind::Overlay && !other->StaysOnTop())
            front = std::max(front, sibling->SiblingIndex());
        if (other->KindNow() != ScreenKind::FullScreen) continue;
        if (other->isOpened) {
            front = std::max(front, sibling->SiblingIndex());
            covered.push_back(other);
        } else if (sibling->activeInHierarchy() && (!fading || other->openNumber_ > fading->openNumber_)) {
            fading = other;
        }
    }
    // Only moves the form forward; one already past that index stays where it is.
    if (front > gameObject().SiblingIndex()) gameObject().SetSiblingIndex(front);
    if (mine != ScreenKind::FullScreen) return;
    FormBase* from = fading;
    // An open screen beats the fading one, and the latest opened wins: open numbers 3 and 7 with a
    // fading 9 give 7.
    for (FormBase* other : covered)
        if (!from || from == fading || other->openNumber_ > from->openNumber_) from = other;
    cameFrom = from ? from->ref<FormBase>() : plat::Ref<FormBase>();
}

void FormBase::Open() {
    if (isOpened) return;
    OnOpen();
}

void FormBase::Close() {
    if (!isOpened) return;
    OnClose();
}

void FormBase::OnOpen() {
    TakePlace();
    Record("Open");
    openNumber_ = ++openCounter_;
    plat::CanvasGroup& group = Group();
    // The group takes no taps until the fade-in completes.
    group.blocksRaycasts = false;
    for (auto& slide : lst_ObjAnim)
        if (plat::SlideInOut* s = slide.get()) s->SlideIn(plat::SlideInOut::Scope::SelfAndChildren);
    gameObject().SetActive(true);
    group.alpha = 0;
    plat::Ref<plat::CanvasGroup> groupRef = group.ref<plat::CanvasGroup>();
    // Stops a fade-out still running from an earlier close, whose completion would otherwise call
    // OnFinishClosing on the reopened form.
    fade_.Kill();
    fade_ = plat::DOFade(group, 1, kFadeInSeconds).SetEase(plat::Ease::Linear).OnComplete([groupRef] {
        if (plat::CanvasGroup* g = groupRef.get()) g->blocksRaycasts = true;
    });
    isOpened = true;
}

void FormBase::OnClose() {
    Record("Close");
    plat::CanvasGroup& group = Group();
    group.blocksRaycasts = false;
    for (auto& slide : lst_ObjAnim)
        if (plat::SlideInOut* s = slide.get()) s->SlideOut(plat::SlideInOut::Scope::SelfAndChildren);
    // The form may be destroyed during the fade, so the callback holds a Ref and checks it.
    plat::Ref<FormBase> self = ref<FormBase>();
    fade_.Kill();
    fade_ = plat::DOFade(group, 0, timeMoveOut).SetEase(plat::Ease::Linear).OnComplete([self] {
        if (FormBase* form = self.get()) form->OnFinishClosing();
    });
    isOpened = false;
}

// Without a store the text shows the amount 0.
void FormBase::GetCoins(plat::Text& txtCoin) {
    const int coins = ConfigManager::instance ? ConfigManager::instance->Coin() : 0;
    txtCoin.text = Core::Util::Utils::ConvertToMoneyString(std::to_string(coins));
}

void FormBase::OnFinishClosing() {
    plat::CanvasGroup& group = Group();
    // A group that is still visible is not deactivated.
    if (group.alpha > 0) return;
    group.blocksRaycasts = true;
    gameObject().SetActive(false);
}
