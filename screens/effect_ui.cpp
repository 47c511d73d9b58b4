/*
 * Runs scale and fade tweens on images, texts and sprites, with Finish attaching the caller's
 * action. Where both effects run, the fade is started on its own and only the scale tween is
 * returned, so the caller has no handle on the fade.
 */
#include "screens/effect_ui.hpp"

#include "platform/anim/tween_transform.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"

namespace Core::Dialog {
namespace {

plat::Tween Finish(plat::Tween tween, EffectUI::Action action) {
    if (action) tween.OnComplete(std::move(action));
    return tween;
}

// Takes the base class so that images, texts and sprites share it: the scale belongs to the
// transform, while a fade needs the concrete type.
plat::Tween ScaleOf(plat::Behaviour& element, float value, float time) { return plat::DOScale(element.transform(), value, time); }

} // namespace

plat::Tween EffectUI::EffImageManager::Scale(plat::Image& img, float value, float time, Action action) {
    return Finish(ScaleOf(img, value, time), std::move(action));
}

plat::Tween EffectUI::EffImageManager::Fade(plat::Image& img, float value, float time, Action action) {
    return Finish(plat::DOFade(img, value, time), std::move(action));
}

plat::Tween EffectUI::EffImageManager::ScaleAndFade(plat::Image& img, float valueScale, float timeScale, float valueFade,
                                                    float timeFade, Action action) {
    // The two times are independent. With timeScale 0.3 and timeFade 1, the action runs after 0.3
    // while the fade still has 0.7 to go.
    plat::DOFade(img, valueFade, timeFade);
    return Finish(ScaleOf(img, valueScale, timeScale), std::move(action));
}

plat::Tween EffectUI::EffImageManager::ScaleAndFadeAndLoop(plat::Image& img, float valueScale, float timeScale, float valueFade,
                                                           float timeFade, int loop, Action action) {
    // Both tweens get the same number of passes but keep their own length. With loop 3, timeScale
    // 0.5 and timeFade 1, the scale and the action finish at 1.5 and the fade at 3; equal times
    // keep the passes in step.
    plat::DOFade(img, valueFade, timeFade).SetEase(plat::Ease::Linear).SetLoops(loop, plat::LoopType::Restart);
    plat::Tween scale = ScaleOf(img, valueScale, timeScale).SetEase(plat::Ease::Linear).SetLoops(loop, plat::LoopType::Restart);
    return Finish(scale, std::move(action));
}

plat::Tween EffectUI::EffTextManager::Fade(plat::Text& text, float value, float time, Action action) {
    return Finish(plat::DOFade(text, value, time), std::move(action));
}

plat::Tween EffectUI::EffTextManager::ScaleAndFade(plat::Text& txt, float valueScale, float timeScale, float valueFade,
                                                   float timeFade, Action action) {
    plat::DOFade(txt, valueFade, timeFade);
    return Finish(ScaleOf(txt, valueScale, timeScale), std::move(action));
}

plat::Tween EffectUI::EFFSpriteManager::ScaleAndFade(plat::SpriteRenderer& img, float valueScale, float timeScale,
                                                     float valueFade, float timeFade, Action action) {
    plat::DOFade(img, valueFade, timeFade);
    return Finish(ScaleOf(img, valueScale, timeScale), std::move(action));
}

} // namespace Core::Dialog
