#pragma once
// Alpha and input switches for a whole subtree. Groups nest: alphas multiply, and any group with
// interactable off (or blocksRaycasts off) switches that off below it.
#include "platform/core/behaviour.hpp"

namespace plat {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    // Off: buttons, toggles and sliders below still catch taps but do nothing.
    bool interactable = true;
    // Off: the subtree is transparent to hit tests; taps reach what lies beneath.
    bool blocksRaycasts = true;
};

// Product of the alphas of the enabled groups on the object and its ancestors.
float EffectiveAlpha(const GameObject& object);
// False when an enabled group on the object or an ancestor has interactable off.
bool GroupsAllowInteraction(const GameObject& object);
// False when an enabled group on the object or an ancestor has blocksRaycasts off.
bool GroupsBlockRaycasts(const GameObject& object);

} // namespace plat
