/*
 * Draws an index by weight, every draw ending in the static Choose, which takes one random number
 * and touches no member. The fixed-arity methods pass through ChooseBuilt, which leaves their
 * weights in arrayOfRandom. Weights are relative and needn't sum to 100.
 */
#include "core/random_by_weight.hpp"

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

int RandomByWeight::Choose(const std::vector<float>& probs) {
    float total = 0;
    for (float w : probs) total += w;
    float r = total * plat::Random::value();
    for (size_t i = 0; i < probs.size(); ++i) {
        // With weights 50, 15, 15, 20 and a random value of 0.6, r starts at 60, drops to 10 after
        // the first, and 10 < 15 picks index 1. The strict comparison keeps a leading zero weight
        // from winning when r is 0.
        if (r < probs[i]) return static_cast<int>(i);
        r -= probs[i];
    }
    return static_cast<int>(probs.size()) - 1;
}

int RandomByWeight::ChooseBuilt(std::vector<float> weights) {
    arrayOfRandom = std::move(weights);
    return Choose(arrayOfRandom);
}

// value1 is a percentage: 30 builds weights 30 and 70.
int RandomByWeight::RandomTwoElement(int value1) {
    return ChooseBuilt({static_cast<float>(value1), static_cast<float>(100 - value1)});
}

int RandomByWeight::RandomTwoSetElement(float value1, float value2) { return ChooseBuilt({value1, value2}); }

int RandomByWeight::RandomThreeSetElement(float value1, float value2, float value3) {
    return ChooseBuilt({value1, value2, value3});
}

int RandomByWeight::RandomFourElement(float value1, float value2, float value3, float value4) {
    return ChooseBuilt({value1, value2, value3, value4});
}

int RandomByWeight::RandomFiveElement(float value1, float value2, float value3, float value4, float value5) {
    return ChooseBuilt({value1, value2, value3, value4, value5});
}

int RandomByWeight::RandomSixElement(float vl_1, float vl_2, float vl_3, float vl_4, float vl_5, float vl_6) {
    return ChooseBuilt({vl_1, vl_2, vl_3, vl_4, vl_5, vl_6});
}

int RandomByWeight::RandomHitState() { return ChooseBuilt({50, 15, 15, 20}); }

// These weights sum to 99, so index 0 has a chance of 1 in 99.
int RandomByWeight::RandomWheel() { return ChooseBuilt({1, 4, 10, 5, 7, 7, 8, 7, 25, 25}); }

void RandomByWeight::ExampleRandom() {
    Example = {10, 20, 30, 40};
    Choose(Example);
    plat::Log::Info(randomObjectIndex);
}

void RandomByWeight::arrayCreate(const std::vector<float>& /*newPro*/, int numOfElm) {
    std::vector<float> dropped(numOfElm > 0 ? static_cast<size_t>(numOfElm) : 0);
    (void)dropped;
}
