/*
 * Runs the main menu: it dresses the preview character, shows the notification badges, resumes the
 * tutorial and sends a boss walking across now and then. A walk goes from OpenBoss, called by name
 * from a timer, to TurnOffBoss at its end, whose return walk hides the boss again. idBossShow
 * names the boss on show and is shared by these steps and by PutAwayBoss, which cuts a walk short.
 * The lucky wheel pauses and resumes the walks through DisableEnemy, PutAwayBoss and SpawnEnemy.
 * Delayed callbacks hold a handle to the menu and check it before use.
 */
#include "screens/form_menu.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/daily_reward.hpp"
#include "core/data_scriptable.hpp"
#include "core/stored_keys.hpp"
#include "match/character_item.hpp"
#include "match/enemy_in_menu.hpp"
#include "match/preview_dressing.hpp"
#include "match/screen_ratio.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/dialog_handler.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_infor.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"

namespace {
using RoadUi::SetShown;

// Registering, scheduling and cancelling all go by this one name; a different spelling in any of
// them would miss the others.
constexpr const char* kOpenBoss = "OpenBoss";
constexpr int kSpecialMissionsTab = 3;


// The float's shortest decimal text: 20 -> "20", 12.5 -> "12.5".
std::string ShortestDecimal(float value) {
    // to_chars writes no terminating zero, so the string is cut at result.ptr. The shortest form
    // of a float fits well within 32 characters, so the error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// True at the first row that is revealed but unclaimed; null rows are skipped.
template <class Rows> bool SomeRevealedNotClaimed(const Rows& rows) {
    for (const auto& row : rows)
        if (row && row->IsRevaled() == 1 && row->IsClaimed() == 0) return true;
    return false;
}

// The daily rows name their methods differently, IsReveal and IsClaim, so the template above
// cannot serve them.
bool SomeDailyRevealedNotClaimed(const DailyRewardList& rows) {
    for (const auto& row : rows)
        if (row && row->IsReveal() == 1 && row->IsClaim() == 0) return true;
    return false;
}

} // namespace

FormMenu::FormMenu() {
    // Done in the constructor so that the name is known before OnOpen or SpawnEnemy schedules it.
    RegisterMethod(kOpenBoss, [this] { OpenBoss(); });
}

// The form's own reference comes first, then the global instance. Both may be missing, so callers
// test for null.
ConfigManager* FormMenu::Store() const {
    if (ConfigManager* c = configManger.get()) return c;
    return ConfigManager::instance;
}

// Null for an index past the list. A negative idBossShow cast to size_t becomes huge and ends up
// here as well.
plat::RectTransform* FormMenu::Boss(size_t index) const { return index < objBoss.size() ? objBoss[index].get() : nullptr; }

void FormMenu::OnOpen() {
    FormBase::OnOpen();
    if (CC_Interface* services = CC_Interface::Current) {
        // A failure to set the icon is only logged, so the rest of the menu still opens.
        try {
            services->RandomIconMoregame(imgMoregame.get());
        } catch (const std::exception& e) {
            plat::Log::Info("more games icon: ", e.what());
        }
    }
    if (plat::SkeletonGraphic* logo = skeletonLogo.get()) {
        logo->AnimationState().SetAnimation(0, "idle", false);
        // The menu opens many times with the same logo. Adding the handler at each opening would
        // run OnLogoComplete several times per animation.
        if (!logoHandlerAdded_) {
            plat::Ref<FormMenu> self = ref<FormMenu>();
            logo->AnimationState().Complete.Add([self](plat::TrackEntry&) {
                if (FormMenu* menu = self.get()) menu->OnLogoComplete();
            });
            logoHandlerAdded_ = true;
        }
    }
    DressPreview();
    // The gun is put on once more after a short wait; the clothes are put on just once, in
    // DressPreview.
    StartCoroutine(RedressGunLater());
    CheckNotify();
    CheckShowSpecialMission();

    FormTutorial* tutorial = Screens::Find<FormTutorial>(scene());
    const std::string& stepKey = tutorial ? tutorial->keySave : StoredKeys::TutorialStep;
    const int stored = plat::PlayerPrefs::GetInt(stepKey, 0);
    // Resume maps the stored step to the one to continue from. The store is written only when the
    // two differ.
    const int step = TutorialSteps::Resume(stored);
    if (step != stored) {
        plat::Log::Info("tutorial: stored step ", stored, " resumes at ", step);
        plat::PlayerPrefs::SetInt(stepKey, step);
    }
    if (tutorial) tutorial->idTut = step;
    // OpenBoss gives up while either of these two is active, so one left showing would block later
    // walks.
    for (size_t i = 0; i < 2; ++i)
        if (plat::RectTransform* boss = Boss(i)) boss->gameObject().SetActive(false);

    GameManager* hub = GameManager::instance;
    // Boss walks and the daily reward wait until the tutorial is done. The isOpenedDaily flag
    // lives on the hub, not on this form, so reopening the menu does not bring the daily reward up
    // again.
    if (step >= TutorialSteps::kDone) {
        InvokeRepeating(kOpenBoss, RoadContent::kBossFirstWalk, RoadContent::kBossInterval);
        FormDailyReward* daily = Screens::Find<FormDailyReward>(scene());
        if (hub && !hub->isOpenedDaily && daily && !daily->hasGifted) {
            daily->Open();
            hub->isOpenedDaily = true;
        }
    } else if (TutorialSteps::OpensOnMenu(step)) {
        SetShown(effLogo, false);
        Group().blocksRaycasts = false; // the end of the base fade-in switches it on again
        StartCoroutine(OpenTutorialLater());
    }

    const ConfigManager* store = Store();
    SetShown(notifyPack, store && !store->AllPacksBought()); // while some pack is still for sale
    // Without the service hub the id is 0, which hides the sale.
    CheckSale(CC_Interface::Current ? CC_Interface::Current->saleEnable : 0);
    // For screen classes 5 and 6 the special entry is moved. The position goes to the parent of
    // the image, so whatever else hangs there moves along.
    if (const SetAspectRatio* ratio = SetAspectRatio::current; ratio && (ratio->indexScreen == 5 || ratio->indexScreen == 6))
        if (plat::Image* special = imgSpecial.get())
            if (plat::GameObject* parent = special->gameObject().parent())
                if (auto* rect = parent->GetComponent<plat::RectTransform>())
                    rect->anchoredPosition = {RoadContent::kSpecialEntryX, RoadContent::kSpecialEntryY};
}

// Turns the one-shot idle into the endless idle_1. The handler also fires when idle_1 finishes a
// loop on track 1, but track 0 is empty by then, so it returns at the second check.
void FormMenu::OnLogoComplete() {
    plat::SkeletonGraphic* logo = skeletonLogo.get();
    if (!logo) return;
    const plat::TrackEntry* current = logo->AnimationState().GetCurrent(0);
    if (!current || current->animationName.find("idle") == std::string::npos) return;
    logo->AnimationState().SetAnimation(1, "idle_1", true);
    logo->AnimationState().ClearTrack(0);
}

void FormMenu::DressPreview() {
    CharacterItem* preview = charItem.get();
    const ConfigManager* store = Store();
    if (!preview || !store) return;
    DressGunFromStore(*preview, *store);
    DressClothesFromStore(*preview, *store);
}

// Both lookups are made after the wait, since the preview or the store may have gone in the
// meantime.
plat::Routine FormMenu::RedressGunLater() {
    co_await plat::Wait(RoadContent::kPreviewRedress);
    CharacterItem* preview = charItem.get();
    const ConfigManager* store = Store();
    if (preview && store) DressGunFromStore(*preview, *store);
}

plat::Routine FormMenu::OpenTutorialLater() {
    co_await plat::Wait(RoadContent::kTutorialDelay);
    if (FormTutorial* tutorial = Screens::Find<FormTutorial>(scene())) {
        tutorial->Open();
        tutorial->RenderItem();
    }
}

void FormMenu::OnApplicationFocus(bool focused) {
    if (!focused) {
        plat::Log::Info("oay");
        return;
    }
    // Getting the focus back dresses the preview again, but only while the menu is active in the
    // scene.
    if (gameObject().activeInHierarchy()) DressPreview();
}

void FormMenu::OnClose() {
    // Without a name this cancels everything scheduled on the form, including the repeating boss
    // walk.
    CancelInvoke();
    // CheckNotify only ever switches the mission and lucky box badges on, so this reset is what
    // lets them go dark before the next opening.
    SetShown(notifyDaily, false);
    SetShown(notifyLuckyBox, false);
    SetShown(notifyMission, false);
    SetShown(effLogo, false);
    PutAwayBoss({RoadContent::kBossStartX, RoadContent::kBossHiddenY});
    FormBase::OnClose();
}

void FormMenu::PutAwayBoss(plat::Vec2 at) {
    plat::RectTransform* boss = Boss(static_cast<size_t>(idBossShow));
    if (!boss || !boss->gameObject().activeSelf()) return;
    // The tween has to stop first, or it would go on moving the boss after it is placed at its new
    // spot.
    plat::Tweens::Kill(boss->gameObject());
    if (auto* enemy = boss->gameObject().GetComponent<EnemyInMenu>()) SetShown(enemy->effIcon, false);
    boss->anchoredPosition = at;
    boss->gameObject().SetActive(false);
    // A boss caught on its way back is mirrored, and the callback that would turn it round was
    // dropped with the tween. Without this it would start its next walk facing the wrong way.
    if (auto* figure = boss->gameObject().GetComponent<plat::SkeletonGraphic>()) figure->skeleton().flipX = false;
    idBossShow = 0;
}

void FormMenu::SpawnEnemy() { Invoke(kOpenBoss, RoadContent::kBossRespawn); }

// Cancels by name, so it stops both the repeating walk from OnOpen and the single one from
// SpawnEnemy.
void FormMenu::DisableEnemy() { CancelInvoke(kOpenBoss); }

void FormMenu::CheckNotify() {
    FormDailyReward* daily = Screens::Find<FormDailyReward>(scene());
    if (daily) {
        // CheckDaily runs before hasGifted is read, so the badge follows its latest result.
        daily->CheckDaily();
        SetShown(notifyDaily, !daily->hasGifted);
    }
    if (const AchievementData* achievements = AchievementData::instance; achievements && SomeRevealedNotClaimed(achievements->lst))
        SetShown(notifyMission, true);
    if (DailyrewardData* tasks = DailyrewardData::instance) {
        FormMission* mission = Screens::Find<FormMission>(scene());
        // Checking the badges also redraws the mission form's daily task list.
        if (mission) mission->RenderItemDailyTask(tasks->lst);
        if (SomeDailyRevealedNotClaimed(tasks->lst)) SetShown(notifyMission, true);
    }
    if (const ConfigManager* store = Store(); store && (store->CountBoxEpic() >= 1 || store->CountBoxNormal() >= 1))
        SetShown(notifyLuckyBox, true);
}

void FormMenu::CheckShowSpecialMission() {
    const GameManager* hub = GameManager::instance;
    const DataScriptable* data = hub ? hub->dataItem.get() : nullptr;
    // Without item data this starts false and the entry is shown. A flag list too short for a
    // costume counts as not owned, so only four flags equal to 1, at indexes 3 to 6, hide it.
    bool allOwned = data != nullptr;
    for (size_t costume : {3u, 4u, 5u, 6u})
        allOwned = allOwned && costume < data->lst_IdCheckFullCostume.size() && data->lst_IdCheckFullCostume[costume] == 1;
    SetShown(objSpecialMission, !allOwned);
}

// An id of 0 hides picture and text; other ids show them. A propo_sale of 12.5 gives "Sale" with
// "12.5%" on the line beneath.
void FormMenu::CheckSale(int id) {
    const bool shown = id != 0;
    if (plat::Image* image = img_Sale.get()) image->gameObject().SetActive(shown);
    plat::Text* text = txt_Sale.get();
    if (!text) return;
    text->gameObject().SetActive(shown);
    if (shown) text->text = "Sale\n" + ShortestDecimal(CC_Interface::Current ? CC_Interface::Current->propo_sale : 0) + "%";
}

void FormMenu::OpenBoss() {
    // In the kStoredAsDone step the third boss, index 2, is chosen. Otherwise it is 0 or 1 at
    // random, as the upper bound is not drawn.
    idBossShow = TutorialSteps::Current(scene()) == TutorialSteps::kStoredAsDone ? 2 : plat::Random::Range(0, 2);
    try {
        for (size_t i = 0; i < 2; ++i)
            if (plat::RectTransform* boss = Boss(i); boss && boss->gameObject().activeSelf()) return;
        plat::RectTransform* boss = Boss(static_cast<size_t>(idBossShow));
        // Caught below, so a missing boss ends in a log line and the menu carries on.
        if (!boss) throw std::out_of_range("no boss " + std::to_string(idBossShow));
        boss->gameObject().SetActive(true);
        boss->anchoredPosition = {RoadContent::kBossStartX, RoadContent::kBossStartY};
        // Ends tweens left on this boss, so that they do not pull against the new walk.
        plat::Tweens::Kill(boss->gameObject());
        plat::Ref<FormMenu> self = ref<FormMenu>();
        Core::Dialog::DialogHandler::RunAnimationXObject(*boss, RoadContent::kBossEndX, RoadContent::kBossWalkIn, [self] {
            if (FormMenu* menu = self.get()) menu->TurnOffBoss();
        });
    } catch (const std::exception& e) {
        plat::Log::Error("failed Open boss: ", e.what());
    }
}

void FormMenu::TurnOffBoss() {
    const int step = TutorialSteps::Current(scene());
    // In these two tutorial steps the boss stays where its walk ended.
    if (step == TutorialSteps::kStoredAsDone || step == TutorialSteps::kMenuBoss) return;
    for (size_t i = 0; i < 2; ++i) {
        plat::RectTransform* boss = Boss(i);
        if (!boss || !boss->gameObject().activeSelf()) continue;
        auto* figure = boss->gameObject().GetComponent<plat::SkeletonGraphic>();
        // Mirrors the figure so that it faces the way it walks back.
        if (figure) figure->skeleton().flipX = true;
        if (auto* enemy = boss->gameObject().GetComponent<EnemyInMenu>()) enemy->isMoveBack = true;
        plat::Ref<FormMenu> self = ref<FormMenu>();
        plat::Ref<plat::RectTransform> bossRef = boss->ref<plat::RectTransform>();
        const bool first = i == 0;
        plat::DOAnchorPosX(*boss, RoadContent::kBossStartX, first ? RoadContent::kBossWalkBack0 : RoadContent::kBossWalkBack1)
            .SetEase(plat::Ease::Linear)
            .SetId(idBossShow)
            .OnComplete([self, bossRef, first] {
                // Boss and menu are checked separately: the boss is still turned round and hidden
                // when the menu itself is gone.
                plat::RectTransform* b = bossRef.get();
                if (!b) return;
                if (auto* f = b->gameObject().GetComponent<plat::SkeletonGraphic>()) f->skeleton().flipX = false;
                b->gameObject().SetActive(false);
                if (first)
                    if (plat::GameObject* child = b->gameObject().Child(0)) child->SetActive(false);
                if (FormMenu* menu = self.get()) menu->idBossShow = 0;
            });
        // One walk back is started per call, for the first active boss found.
        return;
    }
}

void FormMenu::RandomScaleIcon() {
    if (lstBtnInMenu.empty()) return;
    const int pick = plat::Random::Range(0, static_cast<int>(lstBtnInMenu.size()));
    plat::RectTransform* button = lstBtnInMenu[static_cast<size_t>(pick)].get();
    if (!button) return;
    // Buttons past index 3 rest at a negative x scale, so the pulse must keep that sign. For pick
    // 5, x goes from -1 to -1.1 and back to -1; using 1.1 would flip the icon over.
    const bool mirrored = pick > 3;
    const plat::Vec3 up = mirrored ? plat::Vec3{-1.1f, 1.1f, 1} : plat::Vec3{1.1f, 1.1f, 1};
    const plat::Vec3 rest = mirrored ? plat::Vec3{-1, 1, 1} : plat::Vec3{1, 1, 1};
    // The second tween starts half a second later, when the button may be gone, so the callback
    // keeps a handle.
    plat::Ref<plat::GameObject> target = button->gameObject().ref();
    plat::DOScale(button->transform(), up, 0.5f).SetEase(plat::Ease::Linear).OnComplete([target, rest] {
        if (plat::GameObject* o = target.get()) plat::DOScale(o->transform(), rest, 0.4f).SetEase(plat::Ease::Linear);
    });
}

void FormMenu::OnclickMoregame() {
    CC_Interface* services = CC_Interface::Current;
    if (services && !services->UrlMoreGame.empty()) {
        services->clickMoreGame();
        return;
    }
    if (services) services->clickMoreGame(); // logs that there is nothing to open
    // Reached with no address to open or no service hub at all; the player gets a message instead.
    if (PopupInfor* message = Screens::Find<PopupInfor>(scene())) {
        RoadUi::SetText(message->txtInfor, kNoMoreGames);
        message->Open();
    }
}

void FormMenu::ShowSpecialMission() {
    FormMission* mission = Screens::Find<FormMission>(scene());
    if (mission) {
        mission->Open();
        // The tab is chosen after Open, so the form's own opening cannot override the choice.
        mission->SelectTab(kSpecialMissionsTab);
    }
    // The menu closes even when the scene has no mission form.
    Close();
}
