// One frame step of a busy scene: 1,000 updating behaviours, 200 live routines, a bus of 100;
// a frame that destroys 300 objects with their routines and subscriptions in such a scene; and a
// frame of the whole game scene with the menu standing open and nobody touching it.
#include <benchmark/benchmark.h>

#include "bench/menu_game.hpp"
#include "platform/core/participant.hpp"
#include "platform/core/scene.hpp"

namespace {

struct Mover : plat::Behaviour {
    float t = 0;
    void Update() override {
        t += plat::Time::deltaTime();
        transform().localPosition.x = t;
    }
};

struct Waiter : plat::Behaviour {
    plat::Routine Loop() {
        for (;;) co_await plat::Wait(0.05f);
    }
};

struct Listener : plat::Participant {
    int heard = 0;
    void Awake() override {
        Subscribe("pauseGame", [this] { ++heard; });
    }
};

struct Sender : plat::Behaviour {
    void Update() override { scene().bus().Send("pauseGame"); }
};

void BM_FrameStep(benchmark::State& state) {
    plat::Scene scene;
    for (int i = 0; i < 1000; ++i) scene.CreateObject("mover").AddComponent<Mover>();
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 200; ++i) waiters.push_back(&scene.CreateObject("waiter").AddComponent<Waiter>());
    for (int i = 0; i < 100; ++i) scene.CreateObject("listener").AddComponent<Listener>();
    scene.CreateObject("sender").AddComponent<Sender>();
    scene.Load();
    for (auto* w : waiters) w->StartCoroutine(w->Loop());
    for (auto _ : state) scene.Step(16667);
}
BENCHMARK(BM_FrameStep);

// A burst of short-lived objects, each with a waiting routine and a subscription, all destroyed
// in one frame among 2,000 objects that stay.
struct Burst : plat::Participant {
    void Awake() override {
        Subscribe("pauseGame", [] {});
        StartCoroutine(Loop());
    }
    plat::Routine Loop() {
        for (;;) co_await plat::Wait(0.05f);
    }
};

void BM_DestroyBurst(benchmark::State& state) {
    plat::Scene scene;
    for (int i = 0; i < 1800; ++i) scene.CreateObject("mover").AddComponent<Mover>();
    for (int i = 0; i < 200; ++i) scene.CreateObject("listener").AddComponent<Listener>();
    scene.Load();
    std::vector<plat::GameObject*> burst;
    for (auto _ : state) {
        state.PauseTiming();
        burst.clear();
        for (int i = 0; i < 300; ++i) {
            plat::GameObject& o = scene.CreateObject("burst");
            o.AddComponent<Burst>();
            burst.push_back(&o);
        }
        scene.Step(16667);
        state.ResumeTiming();
        for (auto* o : burst) scene.Destroy(*o);
        scene.Step(16667);
    }
}
BENCHMARK(BM_DestroyBurst);

// Every form, popup and pool is in the scene, nearly all of them switched off: the frame should
// cost what the open menu does, not what the scene holds. Ten minutes of the standing menu.
void BM_IdleMenuFrame(benchmark::State& state) {
    bench::MenuGame g;
    for (auto _ : state) g.scene.Step(bench::kStep);
    state.counters["objects"] = static_cast<double>(g.scene.objectCount());
}
BENCHMARK(BM_IdleMenuFrame)->Iterations(36000);

} // namespace
