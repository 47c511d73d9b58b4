#include "screens/autoplay_screens.hpp"

#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"
#include "screens/game_scene.hpp"

namespace {
// The result screen's sequence: results at 1 s, then the prompts and offers 0.3 s later.
constexpr float kResultSequenceSeconds = 1.3f;
} // namespace

void ScreensAutoplay::Update() {
    if (busyFrames_ > 0) {
        --busyFrames_;
        return;
    }
    const std::vector<std::string> forms = OpenForms(scene());
    const std::string top = forms.empty() ? std::string() : forms.back();
    if (top != top_) {
        top_ = top;
        onTopFor_ = 0;
        if (top != "FormSelectMap") mapPicked_ = false;
    }
    onTopFor_ += plat::Time::unscaledDeltaTime();
    if (top == "FormGamePlay") {
        PlayMatch();
        return;
    }
    if (top.empty() || onTopFor_ < thinkSeconds) return;
    // The last form opened first; when another screen covers its button, the one below it.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (PressScreenButton(*it)) return;
}

bool ScreensAutoplay::PressScreenButton(const std::string& form) {
    const std::string path = ScreenButton(form);
    if (path.empty() || !Tap(path, "click")) return false;
    onTopFor_ = 0; // the next press waits as long again
    if (form == "FormSelectMap") mapPicked_ = true;
    if (form == "FormGameOver") ++resultsLeft_;
    return true;
}

std::string ScreensAutoplay::ScreenButton(const std::string& top) {
    if (top == "FormMenu") return "Canvas/FormMenu/btnPlay";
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

void ScreensAutoplay::PlayMatch() {
    GameController* controller = GameController::instance;
    if (!controller) return;
    const float dt = plat::Time::deltaTime();
    for (int p = 0; p < 6; ++p) {
        const EnemySpawner* spawner = controller->SpawnerAt(p);
        const bool stands = spawner && spawner->OnActive;
        standing_[p] = stands ? standing_[p] + dt : 0;
    }
    const bool shooting = !controller->isIntroed || killsLeft_ > 0;
    if (!shooting || controller->isGameOver) return;
    for (int p = 0; p < 6; ++p) {
        if (standing_[p] < reactionSeconds) continue;
        const size_t index = static_cast<size_t>(p);
        if (index >= controller->lst_BtnPos.size() || !controller->lst_BtnPos[index]) continue;
        if (!Tap(controller->lst_BtnPos[index]->gameObject().Path(), "tap")) continue;
        standing_[p] = 0;
        if (!controller->isIntroed) {
            killsLeft_ = std::uniform_int_distribution<int>(minKills, maxKills)(rng_);
            plat::Log::Info("autoplay: this match ends after ", killsLeft_, " more shots");
        } else {
            --killsLeft_;
        }
        return;
    }
}

bool ScreensAutoplay::Tap(const std::string& path, const char* kind) {
    const plat::ClickCheck check = plat::CheckClick(scene(), path);
    if (!check.ok) return false;
    auto& input = scene().Extension<plat::InputSystem>();
    input.PointerDown(check.screenPoint);
    input.PointerUp(check.screenPoint);
    busyFrames_ = 2; // the press and the release each take a frame
    actions.push_back(std::string(kind) + " " + path);
    plat::Log::Info("autoplay at ", plat::Time::unscaledTime(), " s: ", actions.back());
    return true;
}

ScreensAutoplay& AddScreensAutoplay(plat::Scene& scene) {
    return scene.CreateObject("ScreensAutoplay").AddComponent<ScreensAutoplay>();
}
