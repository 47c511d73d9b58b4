#include "screens/autoplay_screens.hpp"

#include "match/autoplay.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"
#include "screens/form_base.hpp"
#include "screens/game_scene.hpp"

namespace {
// The result screen's sequence: results at 1 s, then the prompts and offers 0.3 s later.
constexpr float kResultSequenceSeconds = 1.3f;
} // namespace

void ScreensAutoplay::Update() {
    // One tap at a time: the last one (this player's or the match's) is pressed and released first.
    if (scene().Extension<plat::InputSystem>().pendingEvents() > 0) return;
    const std::vector<std::string> forms = OpenForms(Forms());
    const std::string top = forms.empty() ? std::string() : forms.back();
    if (top != top_) {
        top_ = top;
        onTopFor_ = 0;
        if (top != "FormSelectMap") mapPicked_ = false;
    }
    onTopFor_ += plat::Time::unscaledDeltaTime();
    // The playfield belongs to the match autoplayer.
    if (top.empty() || top == "FormGamePlay" || onTopFor_ < thinkSeconds) return;
    // The last form opened first; when another screen covers its button, the one below it.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (PressScreenButton(*it)) return;
}

std::vector<FormBase*> ScreensAutoplay::Forms() {
    if (forms_.empty())
        for (FormBase* form : scene().findAll<FormBase>()) forms_.push_back(form->ref<FormBase>());
    std::vector<FormBase*> live;
    for (const auto& form : forms_)
        if (FormBase* f = form.get()) live.push_back(f);
    return live;
}

bool ScreensAutoplay::PressScreenButton(const std::string& form) {
    const std::string path = ScreenButton(form);
    if (path.empty() || !Click(path)) return false;
    onTopFor_ = 0; // the next press waits as long again
    if (form == "FormSelectMap") mapPicked_ = true;
    if (form == "FormGameOver") ++resultsLeft_;
    return true;
}

std::string ScreensAutoplay::ScreenButton(const std::string& top) {
    if (top == "FormMenu") return "Canvas/FormMenu/btnPlay";
    if (top == "FormSelectGun") return "Canvas/FormSelectGun/btnPlay";
    if (top == "FormSelectMap")
        return mapPicked_ ? "Canvas/FormSelectMap/btnPlay" : "Canvas/FormSelectMap/Maps/btnMap8"; // the random choice
    if (top == "FormPause") return "Canvas/FormPause/panel/btnResume";
    if (top == "FormGameOver") {
        // After the whole result sequence, which may open a prompt or an offer over the screen.
        if (onTopFor_ < kResultSequenceSeconds + thinkSeconds) return {};
        return resultsLeft_ % 2 == 0 ? "Canvas/FormGameOver/obj_Data/btnPlayAgain" : "Canvas/FormGameOver/obj_Data/btnMenu";
    }
    // Screens that open over the road (the tutorial, the login reward, prompts and offers) are
    // left by their one button.
    return "Canvas/" + top + "/btnClose";
}

bool ScreensAutoplay::Click(const std::string& path) {
    const plat::ClickCheck check = plat::CheckClick(scene(), path);
    if (!check.ok) return false;
    auto& input = scene().Extension<plat::InputSystem>();
    input.PointerDown(check.screenPoint);
    input.PointerUp(check.screenPoint);
    actions.push_back("click " + path);
    plat::Log::Info("autoplay at ", plat::Time::unscaledTime(), " s: ", actions.back());
    return true;
}

ScreensAutoplay& AddScreensAutoplay(plat::Scene& scene) {
    return scene.CreateObject("ScreensAutoplay").AddComponent<ScreensAutoplay>();
}

void AddAutoplay(plat::Scene& scene, std::uint32_t seed) {
    AddScreensAutoplay(scene);
    AddMatchAutoplay(scene, seed);
}
