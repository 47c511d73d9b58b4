/*
 * Runs the map screen from opening to the start of a match. OnOpen turns the stored unlock flags
 * into lock icons and into lstMapOpen, the pool the random choice draws from. A map button leads
 * to SelectMap or UnlockMap; the second stores its id in idSelectUnlock, which
 * CallBackVideoSuccess reads when the video is granted. Play resolves idMap to a background,
 * starts the intro and leaves the closing to a coroutine. Throughout, a map id is also the index
 * of its button in lstTransMap, so the builder has to add the buttons in id order.
 */
#include "screens/form_select_map.hpp"

#include "core/stored_keys.hpp"
#include "core/video_rewards.hpp"
#include "match/game_controller.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_unlock_map.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"

namespace {
constexpr int kVideoMapUnlock = VideoRewards::kMapUnlock;
constexpr const char* kPulse = "PulseIcon";
} // namespace

// InvokeRepeating in OnOpen finds the pulse by this string, so the name has to be registered
// before the first opening.
FormSelectMap::FormSelectMap() {
    RegisterMethod(kPulse, [this] { PulseIcon(); });
}

// Map 0 is answered without reading the store. For the others a missing key reads as 0, which
// means locked.
bool FormSelectMap::IsMapUnlocked(int id) { return id == 0 || plat::PlayerPrefs::GetInt(MapKey(id), 0) == 1; }
std::string FormSelectMap::MapKey(int id) { return StoredKeys::PatternKey(StoredKeys::MapUnlocked, id); }
// Ids count from 0 and pictures from 1, so map 2 gives "BG/bg3". The random choice has no picture
// of its own: Play replaces it by a real map before calling this.
std::string FormSelectMap::MapSprite(int id) { return RoadContent::kMapSpritePrefix + std::to_string(id + 1); }

// Entries are appended to lstMapOpen, which relies on OnClose having emptied it. Lock icons are
// only switched on here; they start hidden and CallBackVideoSuccess hides them one by one.
void FormSelectMap::OnOpen() {
    FormBase::OnOpen();
    InvokeRepeating(kPulse, RoadContent::kMapPulseFirst, RoadContent::kMapPulsePeriod);
    PutFrameOn(idMap);
    lstMapOpen.push_back(0);
    for (int n = 1; n < RoadContent::kMapCount; ++n) {
        if (plat::PlayerPrefs::GetInt(MapKey(n), 0) == 1) lstMapOpen.push_back(n);
        else ShowLock(n, true);
    }
}

void FormSelectMap::OnClose() {
    if (auto* frame = transSelected.get()) frame->gameObject().SetActive(false);
    lstMapOpen.clear();
    idMap = 0;
    CancelInvoke();
    FormBase::OnClose();
}

// Does not check the lock itself: the callers pass an id that needs no unlock or has just been
// found or made unlocked. Id 8 is kept as it is and becomes a real map only in Play.
void FormSelectMap::SelectMap(int id) {
    PutFrameOn(id);
    RoadUi::PlayClick();
    idMap = id;
}

void FormSelectMap::UnlockMap(int id) {
    if (plat::PlayerPrefs::GetInt(MapKey(id), 0) == 1) {
        SelectMap(id);
        return;
    }
    // The video's grant carries no map id, so the id is stored before the advert is requested.
    // Without a service object nothing is shown and the map stays locked.
    idSelectUnlock = id;
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(kVideoMapUnlock);
}

void FormSelectMap::CallBackVideoSuccess() {
    plat::PlayerPrefs::SetInt(MapKey(idSelectUnlock), 1);
    if (PopupUnlockMap* popup = popupUnlockMap.get()) popup->Close();
    SelectMap(idSelectUnlock);
    idMap = idSelectUnlock;
    // Adding the map here lets the random choice draw it at once, without waiting for the next
    // opening to rebuild the list.
    lstMapOpen.push_back(idSelectUnlock);
    ShowLock(idSelectUnlock, false);
}

void FormSelectMap::Play() {
    RoadUi::PlayClick();
    int map = idMap;
    // The draw covers unlocked maps only. With maps 0, 2 and 5 open the list is {0, 2, 5}, and a
    // drawn index of 1 plays map 2. The result stays in a local, so idMap still holds 8
    // afterwards.
    if (map == RoadContent::kRandomMap)
        map = lstMapOpen.empty() ? 0 : lstMapOpen[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(lstMapOpen.size())))];
    const std::string sprite = MapSprite(map);
    plat::Log::Info(sprite);
    // The background may be a sprite in the world or an image on a canvas, so each component is
    // set if it is present.
    if (plat::GameObject* bg = bgMap.get()) {
        if (auto* renderer = bg->GetComponent<plat::SpriteRenderer>()) renderer->sprite = sprite;
        if (auto* image = bg->GetComponent<plat::Image>()) image->sprite = sprite;
    }
    GameManager* hub = GameManager::instance;
    if (hub)
        if (plat::GameObject* menuBg = hub->bg.get()) menuBg->SetActive(false);
    if (GameController* controller = Controller()) controller->StartIntro();
    if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), TutorialSteps::kMapPlay, TutorialSteps::kIntroEnemy))
        tutorial->Close();
    if (hub)
        if (plat::GameObject* cover = hub->hudLoadingTry.get()) cover->SetActive(true);
    StartCoroutine(HideCoverAndClose());
}

// The hub is looked up again after the wait, because a pointer taken in Play could have gone stale
// by then. The cover is lifted before the form closes.
plat::Routine FormSelectMap::HideCoverAndClose() {
    co_await plat::Wait(RoadContent::kLoadingCoverSeconds);
    if (GameManager* hub = GameManager::instance)
        if (plat::GameObject* cover = hub->hudLoadingTry.get()) cover->SetActive(false);
    Close();
}

// Picks any of the nine buttons, locked ones and the random choice included, grows it and then
// brings it back to scale 1.
void FormSelectMap::PulseIcon() {
    if (lstTransMap.empty()) return;
    const int pick = plat::Random::Range(0, static_cast<int>(lstTransMap.size()));
    plat::RectTransform* button = lstTransMap[static_cast<size_t>(pick)].get();
    if (!button) return;
    // The completion runs later, when the button may be gone, so it holds a handle and checks it
    // instead of keeping a pointer.
    plat::Ref<plat::GameObject> target = button->gameObject().ref();
    plat::DOScale(button->transform(), RoadContent::kMapPulseScale, RoadContent::kMapPulseUp)
        .SetEase(plat::Ease::Linear)
        .OnComplete([target] {
            if (plat::GameObject* o = target.get())
                plat::DOScale(o->transform(), 1.0f, RoadContent::kMapPulseDown).SetEase(plat::Ease::Linear);
        });
}

// An id outside the button list is ignored. Child 1 is the lock because the builder adds the name
// strip first and the lock second.
void FormSelectMap::ShowLock(int id, bool shown) {
    if (id < 0 || id >= static_cast<int>(lstTransMap.size())) return;
    if (plat::RectTransform* button = lstTransMap[static_cast<size_t>(id)].get())
        if (plat::GameObject* lock = button->gameObject().Child(1)) lock->SetActive(shown);
}

// The frame becomes a child of the chosen button, so it follows that button's pulse. All checks
// come before the first change: a bad id leaves the frame where it was.
void FormSelectMap::PutFrameOn(int id) {
    plat::RectTransform* frame = transSelected.get();
    if (!frame || id < 0 || id >= static_cast<int>(lstTransMap.size())) return;
    plat::RectTransform* button = lstTransMap[static_cast<size_t>(id)].get();
    if (!button) return;
    frame->gameObject().SetParent(&button->gameObject());
    frame->gameObject().SetActive(true);
    // A new parent does not by itself centre the frame, so its offset is cleared.
    frame->anchoredPosition = {0, 0};
    frame->transform().localPosition = {0, 0, 0};
}

// A controller linked in the field wins over the global one; the result can be null, which Play
// checks.
GameController* FormSelectMap::Controller() const {
    if (GameController* c = gameController.get()) return c;
    return GameController::instance;
}

FormSelectMap& FormSelectMap::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormSelectMap(scene, *parent); }

FormSelectMap& BuildFormSelectMap(plat::Scene& scene, plat::GameObject& canvas) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormSelectMap");
    using RoadUi::RectSpec;
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormSelectMap", {0.1f, 0.13f, 0.22f, 1});
    FormSelectMap& select = form.AddComponent<FormSelectMap>();
    plat::Ref<FormSelectMap> self = select.ref<FormSelectMap>();

    plat::Text& title = RoadUi::Label(scene, &form, "txtTitle", {{0, -24}, {600, 70}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
                                      "SELECT MAP", 50, {1, 0.85f, 0.3f, 1});
    title.bold = true;
    select.lst_ObjAnim.push_back(RoadUi::AddSlide(title.gameObject(), kTiming).ref<plat::SlideInOut>());
    RoadUi::ActionButton(scene, &form, "btnBack", {{24, -24}, {150, 70}, {0, 1}, {0, 1}, {0, 1}}, "BACK", "btn_back", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(6);
    });

    // Nine buttons: maps 0..4 on the top row, maps 5..7 and the random choice below.
    plat::GameObject& grid = plat::ui::MakeRect(scene, &form, "Maps", RectSpec::Centered(0, 20, 1200, 420));
    select.lst_ObjAnim.push_back(RoadUi::AddSlide(grid, kTiming).ref<plat::SlideInOut>());
    constexpr float kW = 210, kH = 150, kStepX = 232, kRowY = 98;
    // One button is added per pass, in id order, which keeps lstTransMap[id] the button of map id.
    for (int id = 0; id <= RoadContent::kRandomMap; ++id) {
        const bool top = id < 5;
        // Ids 0 to 4 give x from -464 to 464 in steps of 232. Ids 5 to 8 give -348, -116, 116 and
        // 348, so the row of four is centred too.
        const float x = top ? kStepX * static_cast<float>(id - 2) : kStepX * (static_cast<float>(id - 5) - 1.5f);
        const std::string sprite = id == RoadContent::kRandomMap ? "" : FormSelectMap::MapSprite(id);
        plat::Button& button = RoadUi::ActionButton(scene, &grid, "btnMap" + std::to_string(id),
                                                    RectSpec::Centered(x, top ? kRowY : -kRowY, kW, kH), "", sprite, {});
        // Map 0 and the random choice need no unlock and select directly. The rest go through
        // UnlockMap, which checks the stored flag at each click.
        if (id == 0 || id == RoadContent::kRandomMap)
            button.onClick.AddListener(RoadUi::Bind(self, [id](FormSelectMap& f) { f.SelectMap(id); }));
        else
            button.onClick.AddListener(RoadUi::Bind(self, [id](FormSelectMap& f) { f.UnlockMap(id); }));
        plat::GameObject* b = &button.gameObject();
        // Child 0: the name strip; child 1: the lock icon.
        plat::Image& strip = RoadUi::Picture(scene, b, "imgName", {{0, 0}, {0, 36}, {0, 0}, {1, 0}, {0.5f, 0}}, "",
                                             {0, 0, 0, 0.55f});
        RoadUi::Label(scene, &strip.gameObject(), "txtName", RectSpec::Stretch(), RoadContent::kMapNames[static_cast<size_t>(id)], 22);
        // Must stay the second child, since ShowLock finds it by position; the "?" label of the
        // random choice is therefore added after it.
        plat::Image& lock = RoadUi::Picture(scene, b, "imgLock", RectSpec::Centered(0, 14, 64, 64), "icon_lock");
        lock.gameObject().SetActive(false);
        if (id == RoadContent::kRandomMap) {
            button.gameObject().GetComponent<plat::Image>()->color = {0.32f, 0.22f, 0.5f, 1};
            RoadUi::Label(scene, b, "txtAnyMap", RectSpec::Centered(0, 18, kW, 100), "?", 84, {1, 0.85f, 0.3f, 1}).bold = true;
        }
        select.lstTransMap.push_back(b->GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
    }

    // The selection frame: four bars around a button.
    plat::GameObject& frame = plat::ui::MakeRect(scene, &grid, "transSelected", RectSpec::Centered(0, 0, kW + 16, kH + 16));
    const plat::Color gold{1, 0.82f, 0.2f, 1};
    RoadUi::Picture(scene, &frame, "barTop", {{0, 0}, {0, 8}, {0, 1}, {1, 1}, {0.5f, 1}}, "", gold);
    RoadUi::Picture(scene, &frame, "barBottom", {{0, 0}, {0, 8}, {0, 0}, {1, 0}, {0.5f, 0}}, "", gold);
    RoadUi::Picture(scene, &frame, "barLeft", {{0, 0}, {8, 0}, {0, 0}, {0, 1}, {0, 0.5f}}, "", gold);
    RoadUi::Picture(scene, &frame, "barRight", {{0, 0}, {8, 0}, {1, 0}, {1, 1}, {1, 0.5f}}, "", gold);
    frame.SetActive(false);
    select.transSelected = frame.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();

    plat::Button& play = RoadUi::ActionButton(scene, &form, "btnPlay", {{0, 40}, {320, 100}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
                                              "PLAY", "btn_play", RoadUi::Bind(self, [](FormSelectMap& f) { f.Play(); }), 44);
    select.lst_ObjAnim.push_back(RoadUi::AddSlide(play.gameObject(), kTiming).ref<plat::SlideInOut>());
    select.popupUnlockMap = BuildPopupUnlockMap(scene, canvas).ref<PopupUnlockMap>();
    return select;
}
