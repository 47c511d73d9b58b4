/*
 * Each function walks from the object up through its parents and combines the enabled CanvasGroups
 * it meets. Nothing is cached, so a changed group or parent counts at the next call.
 */
#include "platform/ui/canvas_group.hpp"

#include "platform/core/game_object.hpp"

namespace plat {

float EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // Alphas of 0.5 on the object and 0.5 on its parent give 0.25.
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) alpha *= g->alpha;
    return alpha;
}

bool GroupsAllowInteraction(const GameObject& object) {
    // An inner group with interactable on cannot undo an outer one that has it off.
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace plat
