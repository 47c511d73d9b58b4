/*
 * Checks how work posted to a scene's main-thread queue is run by the frame loop. Work goes in
 * through Post, from the test's thread or from workers, and waits until World::Step drains it,
 * ahead of that frame's Start and Update. The tests observe this through journals, counters and
 * shared-pointer counts that the posted closures touch. Worker threads are joined before the step,
 * so what a step should run is settled before it starts. The queue can outlive its scene through a
 * shared pointer, and then it refuses work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/core/behaviour.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "tests/support/world.hpp"

using testing::ElementsAre;
using testing_support::World;

namespace {

using Journal = std::vector<std::string>;

// Notes the frame in which its Start and Update run, to place the drain in the frame order.
struct FrameNotes : plat::Behaviour {
    // Has to be set before the first step, as Start and Update write through it unchecked.
    Journal* journal = nullptr;
    void Start() override { journal->push_back("start"); }
    void Update() override { journal->push_back("update"); }
};

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInTheNextStepBeforeStartAndUpdate) {
    Journal journal;
    World world;
    world.Create("notes").AddComponent<FrameNotes>().journal = &journal;
    world.Load();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> ranOnMain{false};
    // The worker holds its own shared pointer to the queue, while the journal, flag and thread id
    // are borrowed by reference and stay valid because of the join below.
    std::thread worker([&, queue = world.scene().mainQueueShared()] {
        for (int i = 0; i < 3; ++i)
            queue->Post([&, i] {
                journal.push_back("work " + std::to_string(i));
                ranOnMain = std::this_thread::get_id() == mainThread;
            });
    });
    // Joining first means all three posts are complete, so the empty journal proves that posting
    // alone runs nothing.
    worker.join();
    EXPECT_TRUE(journal.empty()) << "nothing runs before the frame loop drains the queue";
    world.Step();
    EXPECT_THAT(journal, ElementsAre("work 0", "work 1", "work 2", "start", "update"));
    EXPECT_TRUE(ranOnMain);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    World world;
    world.Load();
    plat::MainThreadQueue& queue = world.scene().mainQueue();
    int runs = 0;
    // This work posts itself again each time it runs. A drain that carried on until the queue was
    // empty would never return, so one run per step shows that new work is left for the next
    // frame.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    world.Step();
    EXPECT_EQ(runs, 1);
    world.Step();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, AThrowingPieceOfWorkIsLoggedAndTheRestRuns) {
    World world;
    world.Load();
    Journal journal;
    // The throwing piece is posted first, so the later journal entry proves that the drain went on
    // past it.
    world.scene().mainQueue().Post([] { throw std::runtime_error("bad answer"); });
    world.scene().mainQueue().Post([&] { journal.push_back("after"); });
    world.Step();
    EXPECT_THAT(journal, ElementsAre("after"));
    EXPECT_TRUE(world.log().Contains("bad answer"));
}

TEST(MainThreadQueueTest, PostsAfterTheSceneHasGoneAreDroppedAndReleased) {
    std::shared_ptr<plat::MainThreadQueue> queue;
    // Serves as a probe for closures being released: each one holding a copy raises the count, and
    // 1 means that only this pointer is left.
    auto held = std::make_shared<int>(7);
    {
        World world;
        queue = world.scene().mainQueueShared();
        queue->Post([held] {}); // waiting when the scene goes
    }
    EXPECT_EQ(held.use_count(), 1) << "work still waiting when the scene went is released";
    bool ran = false;
    // Post reports the refusal with false, and the refused closure has let go of its copy by the
    // time the count is read.
    EXPECT_FALSE(queue->Post([&ran, held] { ran = true; }));
    EXPECT_EQ(held.use_count(), 1);
    queue->Drain();
    EXPECT_FALSE(ran);
}

TEST(MainThreadQueueTest, ManyThreadsPostingAtOnceLoseNothing) {
    World world;
    world.Load();
    // A plain int is enough, because the increments run inside Step on this thread and not on the
    // workers: 4 threads times 500 posts gives 2000.
    int total = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([queue = world.scene().mainQueueShared(), &total] {
            for (int i = 0; i < 500; ++i) queue->Post([&total] { ++total; });
        });
    for (auto& w : workers) w.join();
    world.Step();
    EXPECT_EQ(total, 2000);
}

} // namespace
