/*
 * Reads and moves the tutorial step held by the overlay, which is looked up in the scene on each
 * call.
 */
#include "screens/tutorial_steps.hpp"

#include "screens/screen_lookup.hpp"
#include "screens/form_tutorial.hpp"

namespace TutorialSteps {

int Current(const plat::Scene& scene) {
    const FormTutorial* tutorial = Screens::Find<FormTutorial>(scene);
    return tutorial ? tutorial->idTut : kDone;
}

FormTutorial* Advance(const plat::Scene& scene, int from, int to, Save save) {
    FormTutorial* tutorial = Screens::Find<FormTutorial>(scene);
    // A repeated call does nothing: with idTut already 11, a move from 6 to 11 returns null.
    if (!tutorial || tutorial->idTut != from) return nullptr;
    tutorial->idTut = to;
    if (save == Save::Now) tutorial->SaveID();
    return tutorial;
}

} // namespace TutorialSteps
