/*
 * Starts move and scale tweens on UI rectangles and attaches what should run when they complete.
 * The static functions take their rectangle from the caller; the others use rectTransform, which
 * Awake fills in if it is unset. The RunAni variants take a handler name, which is looked up in
 * listHandler only when the tween ends, so a handler added or removed during the slide still makes
 * a difference.
 */
#include "screens/dialog_handler.hpp"

#include "platform/anim/tween_transform.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Core::Dialog {
namespace {

// An empty action is not attached at all, so completion never calls an empty function.
plat::Tween Finish(plat::Tween tween, DialogHandler::Action action) {
    if (action) tween.OnComplete(std::move(action));
    return tween;
}

} // namespace

void DialogHandler::Awake() {
    if (!rectTransform.get())
        if (auto* own = GetComponent<plat::RectTransform>()) rectTransform = own->ref<plat::RectTransform>();
}

plat::Tween DialogHandler::RunAnimationYObject(plat::RectTransform& rec, float end, float duration, Action action) {
    return Finish(plat::DOAnchorPosY(rec, end, duration), std::move(action));
}

plat::Tween DialogHandler::RunAnimationXObject(plat::RectTransform& rec, float end, float duration, Action action) {
    return Finish(plat::DOAnchorPosX(rec, end, duration).SetEase(plat::Ease::Linear), std::move(action));
}

plat::Tween DialogHandler::RunScaleXObject(plat::RectTransform& rec, float end, float duration, Action action) {
    return Finish(plat::DOScaleX(rec.transform(), end, duration), std::move(action));
}

plat::Tween DialogHandler::RunScaleY(float end, float duration, Action action) {
    plat::RectTransform* rec = rectTransform.get();
    // Without a rectangle the action is dropped, not run at once, so callers can't rely on it to
    // continue their flow.
    return rec ? Finish(plat::DOScaleY(rec->transform(), end, duration), std::move(action)) : plat::Tween();
}

plat::Tween DialogHandler::RunAnimation(plat::Vec2 end, float duration, Action action) {
    plat::RectTransform* rec = rectTransform.get();
    return rec ? Finish(plat::DOAnchorPos(*rec, end, duration), std::move(action)) : plat::Tween();
}

plat::Tween DialogHandler::RunAnimationX(float end, float duration, Action action) {
    plat::RectTransform* rec = rectTransform.get();
    return rec ? Finish(plat::DOAnchorPosX(*rec, end, duration), std::move(action)) : plat::Tween();
}

plat::Tween DialogHandler::RunAnimationY(float end, float duration, Action action) {
    plat::RectTransform* rec = rectTransform.get();
    return rec ? Finish(plat::DOAnchorPosY(*rec, end, duration), std::move(action)) : plat::Tween();
}

plat::Tween DialogHandler::RunAni(plat::Vec2 end, float duration, std::string key) {
    return RunAnimation(end, duration, RunLater(std::move(key)));
}

plat::Tween DialogHandler::RunAniX(float end, float duration, std::string key) {
    return RunAnimationX(end, duration, RunLater(std::move(key)));
}

plat::Tween DialogHandler::RunAniY(float end, float duration, std::string key) {
    return RunAnimationY(end, duration, key.empty() ? Action() : RunLater(std::move(key)));
}

DialogHandler::Action DialogHandler::RunLater(std::string key) {
    // The tween may complete after this component is gone; the Ref then gives null and nothing
    // runs.
    plat::Ref<DialogHandler> self = ref<DialogHandler>();
    return [self, key] {
        if (DialogHandler* handler = self.get()) handler->Run(key);
    };
}

void DialogHandler::AddAction(std::string name, HandlerEvent evt) {
    if (listHandler.contains(name)) {
        plat::Log::Error("DialogHandler: a handler named \"", name, "\" is already added; the first one stays");
        return;
    }
    listHandler.emplace(std::move(name), std::move(evt));
}

void DialogHandler::RemoveAction(std::string_view name) {
    // The map's std::less<> lets find take a string_view without building a string. Erasing goes
    // through the iterator because erasing by such a key needs C++23.
    if (auto it = listHandler.find(name); it != listHandler.end()) listHandler.erase(it);
}

void DialogHandler::Run(std::string_view key) {
    auto it = listHandler.find(key);
    if (it == listHandler.end() || !it->second) return;
    // Erasing the map entry would destroy the function in the middle of its own call, so a copy is
    // run.
    HandlerEvent handler = it->second; // a handler may remove itself
    handler();
}

} // namespace Core::Dialog
