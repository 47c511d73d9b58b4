/*
 * Plays the pooled effects. Enabling an instance starts its coroutine, after any reset of alpha or
 * placement that the effect needs; tweens then do the fading and moving, and the end of the
 * sequence hands the instance back through Recycle. Instances are reused, so what one run changes
 * must be set again in OnEnable.
 */
#include "match/match_effects.hpp"

#include "platform/anim/tween.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"

namespace {

// Call this last: once despawned, the instance may be handed out again.
void Recycle(plat::Behaviour& effect) { effect.scene().pool().Despawn(effect.gameObject()); }

template <class G> void SetAlpha(G& graphic, float alpha) { graphic.color.a = alpha; }

} // namespace

// An amount larger than the distance crosses the centre (x 1, amount 2 gives -1), and a negative
// one moves outward.
float TowardCentre(float x, float amount) { return x < 0 ? x + amount : x - amount; }

// --- Miss mark ---

void EffMiss::OnEnable() {
    if (plat::Image* image = img.get()) plat::DOFade(*image, 1, 0.01f);
    if (plat::RectTransform* rect = rec.get()) {
        rect->SyncTransform();
        // Starts from the position held on enabling, so the mark must be placed before that.
        rect->anchoredPosition.x = TowardCentre(rect->anchoredPosition.x, 2);
        rect->SyncTransform();
    }
    StartCoroutine(IEStartFade());
}

// Without an image there is no tween to wait for, so the mark is recycled directly.
plat::Routine EffMiss::IEStartFade() {
    co_await plat::Wait(0.2f);
    if (plat::Image* image = img.get()) plat::DOFade(*image, 0, 0.8f).OnComplete([this] { Recycle(*this); });
    else Recycle(*this);
}

// --- Paint splash ---

void EffPaint::OnEnable() {
    plat::GameObject* moved = trans ? trans.get() : &gameObject();
    plat::Transform& t = moved->transform();
    plat::Vec3 p = t.position();
    // The amount may be negative: from x 2 a splash lands between 2.5 and -2.
    p.x = TowardCentre(p.x, plat::Random::Range(-0.5f, 4.f));
    p.y += plat::Random::Range(-0.5f, 2.f);
    t.SetPosition(p);
    t.localRotation = plat::Random::Range(0.f, 360.f);
    if (plat::SpriteRenderer* sprite = imgPaint.get()) {
        // With an empty list the sprite set before is kept.
        if (!lstSprPaints.empty())
            sprite->sprite = lstSprPaints[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(lstSprPaints.size())))];
        plat::DOFade(*sprite, 1, 0.01f);
    }
    StartCoroutine(IEStartFade());
}

plat::Routine EffPaint::IEStartFade() {
    co_await plat::Wait(1);
    if (plat::SpriteRenderer* sprite = imgPaint.get())
        plat::DOFade(*sprite, 0, 20).SetEase(plat::Ease::Linear).OnComplete([this] { Recycle(*this); });
    else Recycle(*this);
}

// --- Point text ---

void EffectTextFlyIngame::OnEnable() {
    // The previous run left the text faded.
    if (plat::Text* text = txt.get()) SetAlpha(*text, 1);
    plat::RectTransform* rect = rec.get();
    if (!rect) return; // a template without its rectangle: nothing to animate
    rect->SyncTransform();
    rect->anchoredPosition.x = TowardCentre(rect->anchoredPosition.x, 2);
    rect->SyncTransform();
    plat::DOAnchorPosY(*rect, rect->anchoredPosition.y + 1, 1).OnComplete([this] {
        if (plat::Text* text = txt.get()) plat::DOFade(*text, 1, 0.01f);
        Recycle(*this);
    });
    StartCoroutine(IEStartFade());
}

plat::Routine EffectTextFlyIngame::IEStartFade() {
    co_await plat::Wait(0.2f);
    if (plat::Text* text = txt.get()) plat::DOFade(*text, 0, 1);
}

// --- Coin text ---

void effTextGetCoin::OnEnable() {
    if (plat::Text* text = txt.get()) SetAlpha(*text, 1);
    StartCoroutine(IEStartShow());
}

plat::Routine effTextGetCoin::IEStartShow() {
    co_await plat::Wait(0.5f);
    if (plat::Text* text = txt.get()) plat::DOFade(*text, 0, 4);
    // The target height is absolute, unlike the point text's relative rise. Recycling hangs on
    // this move, so it works without a text too.
    if (plat::RectTransform* rect = rec.get()) plat::DOAnchorPosY(*rect, -144, 4).OnComplete([this] { Recycle(*this); });
    else Recycle(*this);
}

// --- Menu coin burst ---

void EffectCoin::OnEnable() { StartCoroutine(IERecycle()); }

plat::Routine EffectCoin::IERecycle() {
    co_await plat::Wait(1);
    Recycle(*this);
}
