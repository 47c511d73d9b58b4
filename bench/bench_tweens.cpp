// The tween phase of a busy screen: 300 running tweens (moves, UI moves and fades) per frame,
// and a churn of short tweens made and completed every frame.
#include <benchmark/benchmark.h>

#include "platform/anim/tween_transform.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builders.hpp"

namespace {

constexpr plat::Micros kFrame = 16667;

// 100 rounds of three tweens give the 300. They all loop without end, so the load stays the same
// however many iterations run.
void BM_Update300Tweens(benchmark::State& state) {
    plat::Scene scene;
    auto& canvas = plat::ui::MakeCanvas(scene);
    for (int i = 0; i < 100; ++i) {
        auto& world = scene.CreateObject("mover" + std::to_string(i));
        // Durations run from 1.00 to 1.99 seconds, which spreads the turning points over different
        // frames instead of bunching them into one.
        plat::DOLocalMove(world.transform(), {5, 3, 0}, 1.0f + i * 0.01f).SetLoops(-1, plat::LoopType::Yoyo);
        auto& img = plat::ui::MakeImage(scene, &canvas, "icon" + std::to_string(i));
        plat::DOFade(img, 0, 0.8f).SetLoops(-1, plat::LoopType::Yoyo).SetEase(plat::Ease::Linear);
        plat::DOAnchorPosY(*img.rectTransform(), 200, 2).SetLoops(-1, plat::LoopType::Restart);
    }
    scene.Load();
    for (auto _ : state) scene.Step(kFrame);
    // Reported so that a run shows whether the intended number of tweens was really active.
    state.counters["tweens"] = static_cast<double>(plat::Tweens::CountActive());
}
BENCHMARK(BM_Update300Tweens);

void BM_ShortTweenChurn(benchmark::State& state) {
    plat::Scene scene;
    std::vector<plat::GameObject*> objects;
    for (int i = 0; i < 30; ++i) objects.push_back(&scene.CreateObject("fx" + std::to_string(i)));
    scene.Load();
    int completed = 0;
    for (auto _ : state) {
        // 0.05 seconds is about three steps of 16,667 microseconds, so each frame starts 30 tweens
        // while those of the frames just before are still running. The callback holds a reference
        // to the counter, which therefore lives outside the loop.
        for (auto* o : objects) plat::DOScale(o->transform(), 1.1f, 0.05f).OnComplete([&completed] { ++completed; });
        scene.Step(kFrame);
    }
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_ShortTweenChurn);

} // namespace
