// Weighted choice of an index and random picks of distinct elements.
#include <gtest/gtest.h>

#include <set>

#include "core/random_by_weight.hpp"
#include "core/random_tools.hpp"
#include "platform/core/random.hpp"
#include "tests/support/process_state.hpp"

namespace {

// Feeds fixed draws to the random sources, so that each choice can be worked out by hand. The
// weighted choices read one source and the distinct picks another, and both are shared by the
// whole process. The destructor therefore resets that state after each test, or leftover scripted
// draws would reach the next one.
struct Scripted : testing::Test {
    ~Scripted() override { testing_support::ResetProcessState(); }
};

TEST_F(Scripted, ChooseWalksTheWeightsWithTheLastIndexAsFallback) {
    struct Case {
        std::vector<float> weights;
        double u;
        int index;
    };
    // The draw is scaled by the sum of the weights, and the first index whose running sum is above
    // it wins. With a sum of 100, 0.599 gives 59.9, below 60, so index 0; 0.6 gives 60, which is
    // not below 60, so index 1. A draw of 1 passes every sum and falls back to the last index, and
    // an empty list gives -1.
    const Case cases[] = {
        {{60, 10, 10, 20, 0}, 0, 0},        {{60, 10, 10, 20, 0}, 0.599, 0},  {{60, 10, 10, 20, 0}, 0.6, 1},
        {{60, 10, 10, 20, 0}, 0.85, 3},     {{60, 10, 10, 20, 0}, 0.9999, 3}, {{60, 10, 10, 20, 0}, 1, 4},
        {{0, 0, 0}, 0.5, 2},                {{0, 1, 2, 3, 4, 5}, 0, 1},       {{1.5f, 2.5f}, 0.5, 1},
        {{}, 0.3, -1},
    };
    for (const Case& c : cases) {
        plat::Random::Script({c.u});
        EXPECT_EQ(RandomByWeight::Choose(c.weights), c.index) << "u = " << c.u << " over " << c.weights.size();
        // Scripted again because the first call used up the draw.
        plat::Random::Script({c.u});
        EXPECT_EQ(RandomByWeight::Choose2(c.weights), c.index);
    }
}

TEST_F(Scripted, FixedArityChoicesKeepTheWeightsTheyBuilt) {
    RandomByWeight r;
    plat::Random::Script({0.29, 0.31});
    EXPECT_EQ(r.RandomTwoElement(30), 0);
    EXPECT_EQ(r.RandomTwoElement(30), 1);
    // The second weight is what remains of 100.
    EXPECT_EQ(r.arrayOfRandom, (std::vector<float>{30, 70}));
    plat::Random::Script({0.5});
    EXPECT_EQ(r.RandomFourElement(1, 1, 1, 1), 2);
    EXPECT_EQ(r.arrayOfRandom.size(), 4u);
    plat::Random::Script({0.99});
    EXPECT_EQ(r.RandomFiveElement(1, 1, 1, 1, 1), 4);
    plat::Random::Script({0.7});
    // 0.7 of 100 is 70, past 50 and 65 but below 80: index 2.
    EXPECT_EQ(r.RandomHitState(), 2);
    EXPECT_EQ(r.arrayOfRandom, (std::vector<float>{50, 15, 15, 20}));
    plat::Random::Script({0});
    EXPECT_EQ(r.RandomWheel(), 0);
    EXPECT_EQ(r.arrayOfRandom.size(), 10u);
    plat::Random::Script({0.5});
    EXPECT_EQ(r.RandomSixElement(0, 0, 0, 0, 0, 1), 5);
}

TEST_F(Scripted, PickRandomIsAPartialShuffleOfAtMostLengthMinusOne) {
    const std::vector<int> positions{0, 1, 2, 3, 4, 5};
    // k = 0 swaps with 5, k = 1 with 5 (holding 0 now), k = 2 keeps its own.
    plat::GameRandom::Shared().Script({5, 5, 2});
    EXPECT_EQ(RandomTools::PickRandom(positions, 3), (std::vector<int>{5, 0, 2}));
    // The scripted draws are used up, so these picks are checked only by count and distinctness.
    // Six elements allow five at most, so requests for 6 and 9 both give 5.
    for (int requested : {0, 1, 2, 5, 6, 9}) {
        const auto picked = RandomTools::PickRandom(positions, requested);
        EXPECT_EQ(static_cast<int>(picked.size()), std::min(requested, 5)) << requested;
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size()) << "distinct";
    }
    EXPECT_TRUE(RandomTools::PickRandom(std::vector<int>{}, 3).empty());
    plat::GameRandom::Shared().Script({2});
    EXPECT_EQ(RandomTools::PickRandom(std::vector<std::string>{"a", "b", "c"}), "c");
}

} // namespace
