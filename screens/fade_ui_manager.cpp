/*
 * Switches the component's own object inactive when its fade-out ends.
 */
#include "screens/fade_ui_manager.hpp"

#include "platform/core/game_object.hpp"

void FadeUIManager::EndFadeOut() { gameObject().SetActive(false); }
