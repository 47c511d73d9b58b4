// Figure work of one frame in a match: 8 stick figures (six enemies walking, aiming and shooting
// with queued shots and event handlers, the player idling) advanced by the figure runner, and
// the poses the renderer asks for.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/scene.hpp"

namespace {

constexpr plat::Micros kFrame = 16667;
constexpr int kFigures = 8;

struct Field {
    plat::Scene scene;
    std::vector<plat::SkeletonAnimation*> figures;
    int shots = 0;

    Field() {
        for (int i = 0; i < kFigures; ++i) {
            auto& o = scene.CreateObject("figure" + std::to_string(i));
            o.transform().localPosition = {static_cast<float>(i) - 4, 0, 0};
            auto& f = o.AddComponent<plat::SkeletonAnimation>("stickman");
            f.AnimationState().Event += [this](plat::TrackEntry&, const plat::AnimationEvent&) { ++shots; };
            // An enemy walks in, aims and shoots, and then walks again.
            f.AnimationState().Complete += [&f](plat::TrackEntry& e) {
                if (e.animationName == "shoot") f.AnimationState().SetAnimation(0, "walk", true);
                else if (e.animationName == "walk") {
                    f.AnimationState().SetAnimation(0, "aim", false);
                    f.AnimationState().AddAnimation(0, "shoot", false, 0.4f);
                }
            };
            figures.push_back(&f);
        }
        scene.Load();
        for (int i = 0; i < kFigures; ++i) {
            auto& state = figures[i]->AnimationState();
            if (i == 0) {
                state.SetAnimation(0, "idle", true);
                figures[i]->afterimage = true;
            } else {
                state.SetAnimation(0, "walk", true);
            }
        }
    }
};

void BM_FigureUpdate(benchmark::State& state) {
    Field field;
    for (auto _ : state) field.scene.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kFigures);
    state.counters["shots"] = field.shots;
}
BENCHMARK(BM_FigureUpdate);

void BM_FigurePoses(benchmark::State& state) {
    Field field;
    field.scene.Step(kFrame);
    for (auto _ : state)
        for (auto* f : field.figures) benchmark::DoNotOptimize(f->skeleton().Pose());
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_FigurePoses);

} // namespace
