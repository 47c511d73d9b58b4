// A busy screen at 1280 x 720 in the software renderer, offscreen: 150 UI elements (a background,
// panels, buttons, icons, bars), 40 texts (some with rich-text tags) and 8 stick figures in the
// world. BM_RenderFullFrame draws it, still (/0) and with everything but the background under a
// fading canvas group (/1: the software blitter then modulates every pixel's alpha);
// /2: still, with the icons drawn from the icon cache's pictures (as the game draws coins and stars);
// BM_TweenAndFigureUpdate steps the frame that animates it (tweens on 60 elements, the figures
// walking and idling).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/anim/skeleton_animation.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/display.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace {

using plat::ui::RectSpec;

constexpr plat::Micros kFrame = 16667;

struct BusyScreen {
    plat::Scene scene;
    int uiElements = 0, texts = 0;

    explicit BusyScreen(float hudAlpha = 1) {
        plat::Screen::SetSize(1280, 720);
        auto& cam = scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<plat::Camera>();
        for (int i = 0; i < 8; ++i) {
            auto& enemy = scene.CreateObject("enemy" + std::to_string(i));
            enemy.transform().localPosition = {-7.f + 2.f * static_cast<float>(i), -3.5f, 0};
            enemy.AddComponent<plat::SkeletonAnimation>("stickman");
        }
        auto& canvas = plat::ui::MakeCanvas(scene);
        Image(canvas, "bg", RectSpec::Stretch(), "BG/bg6");
        auto& hud = plat::ui::MakeRect(scene, &canvas, "hud", RectSpec::Stretch());
        hud.AddComponent<plat::CanvasGroup>().alpha = hudAlpha;
        // A 7 x 7 grid of cards, each a panel with an icon and a fill bar: 147 elements with the background,
        // plus three buttons.
        for (int i = 0; i < 49; ++i) {
            const float x = -540.f + 180.f * static_cast<float>(i % 7), y = 260.f - 75.f * static_cast<float>(i / 7);
            auto& card = Image(hud, "card" + std::to_string(i), RectSpec::Centered(x, y, 160, 64), "panel_card");
            Image(card.gameObject(), "icon", RectSpec::Centered(-55, 0, 40, 40), i % 2 ? "icon_coin" : "icon_star");
            auto& bar = Image(card.gameObject(), "bar", RectSpec::Centered(20, -18, 100, 10), "", {0.2f, 0.9f, 0.3f, 1});
            bar.type = plat::Image::Type::Filled;
            bar.fillAmount = static_cast<float>(i % 10) / 10.f;
            if (i < 37) Text(card.gameObject(), i % 3 ? "Level " + std::to_string(i + 1) : "<color=#ffd040>+" + std::to_string(i * 5) + "</color> <b>coins</b>", 20);
        }
        for (int i = 0; i < 3; ++i) {
            auto& b = plat::ui::MakeButton(scene, &hud, "btn" + std::to_string(i), RectSpec::Centered(-300.f + 300.f * static_cast<float>(i), -320, 240, 60),
                                           i == 0 ? "PLAY" : i == 1 ? "SHOP" : "GIFTS", "btnMenu");
            (void)b;
            ++uiElements;
            ++texts;
        }
        scene.Load();
        scene.Step(kFrame);
    }

    plat::Image& Image(plat::GameObject& parent, const std::string& name, const RectSpec& place, const std::string& sprite,
                       plat::Color color = {}) {
        ++uiElements;
        return plat::ui::MakeImage(scene, &parent, name, place, sprite, color);
    }
    void Text(plat::GameObject& parent, const std::string& text, int size) {
        ++texts;
        plat::ui::MakeText(scene, &parent, "label", RectSpec::Centered(20, 6, 110, 30), text, size);
    }
};

void BM_RenderFullFrame(benchmark::State& state) {
    if (state.range(0) == 2) {
        plat::IconPictures pictures;
        pictures.cacheDir = plat::DefaultIconCacheDir();
        pictures.fullColourSets = {"fluent-emoji-flat"};
        pictures.pictures = {{"icon_coin", {"fluent-emoji-flat", "coin", {}}}, {"icon_star", {"fluent-emoji-flat", "star", {}}}};
        plat::UseIconPictures(pictures);
        if (!plat::MissingIconSets().empty()) {
            state.SkipWithError("the icon cache lacks fluent-emoji-flat (run scripts/deps.sh)");
            return;
        }
    }
    BusyScreen screen(state.range(0) == 1 ? 0.95f : 1.f);
    auto display = plat::Display::Offscreen(1280, 720);
    plat::SceneRenderer renderer(*display);
    // The first frames paint the procedural looks and lay out the texts.
    for (int i = 0; i < 3; ++i) {
        renderer.Draw(screen.scene);
        display->Present();
    }
    for (auto _ : state) {
        renderer.Draw(screen.scene);
        display->Present();
    }
    const plat::RenderStats& s = renderer.lastStats();
    state.counters["images"] = s.images;
    state.counters["texts"] = s.texts;
    state.counters["figures"] = s.figures;
    plat::UseIconPictures({});
}
BENCHMARK(BM_RenderFullFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TweenAndFigureUpdate(benchmark::State& state) {
    BusyScreen screen;
    int i = 0;
    for (auto* image : screen.scene.findAll<plat::Image>()) {
        if (i++ % 2 == 0 || i > 120) continue;
        plat::DOFade(*image, 0.5f, 0.8f).SetLoops(-1, plat::LoopType::Yoyo);
        plat::DOScale(image->transform(), 1.1f, 0.6f).SetLoops(-1, plat::LoopType::Yoyo);
    }
    i = 0;
    for (auto* figure : screen.scene.findAll<plat::SkeletonAnimation>())
        figure->AnimationState().SetAnimation(0, i++ % 2 ? "walk" : "idle", true);
    for (auto _ : state) screen.scene.Step(kFrame);
}
BENCHMARK(BM_TweenAndFigureUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
