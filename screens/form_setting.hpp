#pragma once
// The settings form, opened over the menu: the music and sound sliders, a statistics panel with
// five lifetime values and a scrolling credits panel. The sliders act on the hub's audio sources
// at once; the volumes are stored only when the form closes (a run that ends before then keeps
// the old ones). The music slider shows the music volume times 2.5, so the start-up volume 0.4
// puts it at 1.
//
// A panel slides in from anchored y 717 to 0 over 0.8 s and out again (the toolkit's vertical
// move); the main panel comes back 1 s after a slide-out starts. Each slide kills the panel's
// previous one, and opening a panel cancels a return of the main panel still pending.
#include <array>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class RectTransform;
class Slider;
class Text;
class TweenAnimation;
} // namespace plat

class GameManager;

namespace SettingContent {
inline constexpr float kMusicScale = 2.5f; // music slider = music volume x 2.5
inline constexpr float kPanelShownY = 0, kPanelHiddenY = 717;
inline constexpr float kSlideSeconds = 0.8f, kBackToMainSeconds = 1;
} // namespace SettingContent

class FormSetting : public FormBase {
public:
    plat::Ref<plat::Slider> sliderMusic, sliderSound;
    plat::Ref<GameManager> gameManager; // null: GameManager::instance
    plat::Ref<plat::GameObject> obj_MainPopup;
    plat::Ref<plat::RectTransform> pn_Credits;
    plat::Ref<plat::TweenAnimation> animation_Credits;
    plat::Ref<plat::RectTransform> pn_Stats;
    std::array<plat::Ref<plat::Text>, 5> txtStats;

    void OnOpen() override;
    void OnClose() override;

    // Fills the statistics: best score, enemies killed, matches played, deaths, coins earned.
    void SetValueStats();
    // The sliders' change handlers.
    void SetVolumeSound();
    void SetVolumeMusic();

    void OpenStats();
    void CloseStats();
    void OpenCredits();
    void CloseCredits();
    void RestartCredits();
    // The close button: the menu's logo glow comes back, then Close.
    void OnClickClose();

    static FormSetting& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    GameManager* Hub() const;
    void SlideIn(const plat::Ref<plat::RectTransform>& panel);
    void SlideOut(const plat::Ref<plat::RectTransform>& panel, bool pauseCredits);
    plat::Routine BackToMain(plat::Ref<plat::RectTransform> panel, bool pauseCredits);
    void ShowMenuLogo(bool shown);

    plat::RoutineHandle backToMain_;
};
