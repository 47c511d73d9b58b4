#pragma once
// Weighted choice of an index: the sum of the weights times a uniform number in [0, 1] is walked
// down the weights, subtracting each, and the last index is the fallback (also for weights that
// sum to 0, or when rounding carries past every weight). An empty list gives -1.
#include <vector>

#include "platform/core/behaviour.hpp"

class RandomByWeight : public plat::Behaviour {
public:
    // The weights the fixed-arity operations built last.
    std::vector<float> arrayOfRandom;
    std::vector<float> Example;
    int randomObjectIndex = 0; // nothing sets it

    static int Choose(const std::vector<float>& probs);
    static int Choose2(const std::vector<float>& probs) { return Choose(probs); }

    int SpawnByWeight(const std::vector<float>& prob) { return Choose(prob); }
    int SpawnByWeightFollowList(const std::vector<float>& prob) { return Choose2(prob); }

    int RandomTwoElement(int value1);
    int RandomTwoSetElement(float value1, float value2);
    int RandomThreeSetElement(float value1, float value2, float value3);
    int RandomFourElement(float value1, float value2, float value3, float value4);
    int RandomFiveElement(float value1, float value2, float value3, float value4, float value5);
    int RandomSixElement(float vl_1, float vl_2, float vl_3, float vl_4, float vl_5, float vl_6);
    int RandomHitState();
    int RandomWheel();
    void ExampleRandom();
    void arrayCreate(const std::vector<float>& newPro, int numOfElm);

private:
    int ChooseBuilt(std::vector<float> weights);
};
