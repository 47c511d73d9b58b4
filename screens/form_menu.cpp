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
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_watch_video.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"

namespace {

constexpr const char* kOpenBoss = "OpenBoss";
constexpr int kSpecialMissionsTab = 3;

void SetShown(const plat::Ref<plat::GameObject>& object, bool shown) {
    if (plat::GameObject* o = object.get()) o->SetActive(shown);
}

// The float's shortest decimal text: 20 -> "20", 12.5 -> "12.5".
std::string ShortestDecimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class Rows> bool SomeRevealedNotClaimed(const Rows& rows) {
    for (const auto& row : rows)
        if (row && row->IsRevaled() == 1 && row->IsClaimed() == 0) return true;
    return false;
}

bool SomeDailyRevealedNotClaimed(const DailyRewardList& rows) {
    for (const auto& row : rows)
        if (row && row->IsReveal() == 1 && row->IsClaim() == 0) return true;
    return false;
}

} // namespace

FormMenu::FormMenu() {
    timeMoveOut = ScreenContent::TimingOf("FormMenu").timeMoveOut;
    RegisterMethod(kOpenBoss, [this] { OpenBoss(); });
}

ConfigManager* FormMenu::Store() const {
    if (ConfigManager* c = configManger.get()) return c;
    return ConfigManager::instance;
}

plat::RectTransform* FormMenu::Boss(size_t index) const { return index < objBoss.size() ? objBoss[index].get() : nullptr; }

void FormMenu::Open() {
    if (isOpened) return; // already open: opening again changes nothing
    FormBase::Open();
    if (CC_Interface* services = CC_Interface::Current) {
        try {
            services->RandomIconMoregame(imgMoregame.get());
        } catch (const std::exception& e) {
            plat::Log::Info("more games icon: ", e.what());
        }
    }
    if (plat::SkeletonGraphic* logo = skeletonLogo.get()) {
        logo->AnimationState().SetAnimation(0, "idle", false);
        if (!logoHandlerAdded_) {
            plat::Ref<FormMenu> self = ref<FormMenu>();
            logo->AnimationState().Complete.Add([self](plat::TrackEntry&) {
                if (FormMenu* menu = self.get()) menu->OnLogoComplete();
            });
            logoHandlerAdded_ = true;
        }
    }
    DressPreview();
    StartCoroutine(RedressGunLater());
    CheckNotify();
    CheckShowSpecialMission();

    FormTutorial* tutorial = Screens::Find<FormTutorial>(scene());
    const int step = plat::PlayerPrefs::GetInt(tutorial ? tutorial->keySave : StoredKeys::TutorialStep, 0);
    if (tutorial) tutorial->idTut = step;
    for (size_t i = 0; i < 2; ++i)
        if (plat::RectTransform* boss = Boss(i)) boss->gameObject().SetActive(false);

    GameManager* hub = GameManager::instance;
    if (step >= TutorialSteps::kDone) {
        InvokeRepeating(kOpenBoss, RoadContent::kBossFirstWalk, RoadContent::kBossInterval);
        FormDailyReward* daily = Screens::Find<FormDailyReward>(scene());
        if (hub && !hub->isOpenedDaily && daily && !daily->hasGifted) {
            daily->Open();
            hub->isOpenedDaily = true;
        }
    } else if (TutorialSteps::IsMenuLesson(step)) {
        SetShown(effLogo, false);
        Group().blocksRaycasts = false; // the end of the base fade-in switches it on again
        StartCoroutine(OpenTutorialLater());
    } else {
        TutorialSteps::Advance(scene(), TutorialSteps::kStoredAsDone, TutorialSteps::kDone, TutorialSteps::Save::InMemoryOnly);
    }

    const ConfigManager* store = Store();
    SetShown(notifyPack, store && !store->AllPacksBought()); // while some pack is still for sale
    CheckSale(CC_Interface::Current ? CC_Interface::Current->saleEnable : 0);
    if (const SetAspectRatio* ratio = SetAspectRatio::current; ratio && (ratio->indexScreen == 5 || ratio->indexScreen == 6))
        if (plat::Image* special = imgSpecial.get())
            if (plat::GameObject* parent = special->gameObject().parent())
                if (auto* rect = parent->GetComponent<plat::RectTransform>())
                    rect->anchoredPosition = {RoadContent::kSpecialEntryX, RoadContent::kSpecialEntryY};
}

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
    if (gameObject().activeInHierarchy()) DressPreview();
}

void FormMenu::Close() {
    CancelInvoke();
    SetShown(notifyDaily, false);
    SetShown(notifyLuckyBox, false);
    SetShown(notifyMission, false);
    SetShown(effLogo, false);
    if (plat::RectTransform* boss = Boss(static_cast<size_t>(idBossShow)); boss && boss->gameObject().activeSelf()) {
        plat::Tweens::Kill(boss->gameObject());
        if (auto* enemy = boss->gameObject().GetComponent<EnemyInMenu>()) SetShown(enemy->effIcon, false);
        boss->anchoredPosition = {RoadContent::kBossStartX, RoadContent::kBossHiddenY};
        boss->gameObject().SetActive(false);
        if (auto* figure = boss->gameObject().GetComponent<plat::SkeletonGraphic>()) figure->skeleton().flipX = false;
        idBossShow = 0;
    }
    FormBase::Close();
}

void FormMenu::SpawnEnemy() { Invoke(kOpenBoss, RoadContent::kBossRespawn); }

void FormMenu::DisableEnemy() { CancelInvoke(kOpenBoss); }

void FormMenu::CheckNotify() {
    FormDailyReward* daily = Screens::Find<FormDailyReward>(scene());
    if (daily) {
        daily->CheckDaily();
        SetShown(notifyDaily, !daily->hasGifted);
    }
    if (const AchievementData* achievements = AchievementData::instance; achievements && SomeRevealedNotClaimed(achievements->lst))
        SetShown(notifyMission, true);
    if (DailyrewardData* tasks = DailyrewardData::instance) {
        FormMission* mission = Screens::Find<FormMission>(scene());
        if (mission) mission->RenderItemDailyTask(tasks->lst);
        if (SomeDailyRevealedNotClaimed(tasks->lst)) SetShown(notifyMission, true);
    }
    if (const ConfigManager* store = Store(); store && (store->CountBoxEpic() >= 1 || store->CountBoxNormal() >= 1))
        SetShown(notifyLuckyBox, true);
}

void FormMenu::CheckShowSpecialMission() {
    const GameManager* hub = GameManager::instance;
    const DataScriptable* data = hub ? hub->dataItem.get() : nullptr;
    bool allOwned = data != nullptr;
    for (size_t costume : {3u, 4u, 5u, 6u})
        allOwned = allOwned && costume < data->lst_IdCheckFullCostume.size() && data->lst_IdCheckFullCostume[costume] == 1;
    SetShown(objSpecialMission, !allOwned);
}

void FormMenu::CheckSale(int id) {
    const bool shown = id != 0;
    if (plat::Image* image = img_Sale.get()) image->gameObject().SetActive(shown);
    plat::Text* text = txt_Sale.get();
    if (!text) return;
    text->gameObject().SetActive(shown);
    if (shown) text->text = "Sale\n" + ShortestDecimal(CC_Interface::Current ? CC_Interface::Current->propo_sale : 0) + "%";
}

void FormMenu::OpenBoss() {
    idBossShow = TutorialSteps::Current(scene()) == TutorialSteps::kStoredAsDone ? 2 : plat::Random::Range(0, 2);
    try {
        for (size_t i = 0; i < 2; ++i)
            if (plat::RectTransform* boss = Boss(i); boss && boss->gameObject().activeSelf()) return;
        plat::RectTransform* boss = Boss(static_cast<size_t>(idBossShow));
        if (!boss) throw std::out_of_range("no boss " + std::to_string(idBossShow));
        boss->gameObject().SetActive(true);
        boss->anchoredPosition = {RoadContent::kBossStartX, RoadContent::kBossStartY};
        plat::Tweens::Kill(boss->gameObject());
        plat::Ref<FormMenu> self = ref<FormMenu>();
        plat::DOAnchorPosX(*boss, RoadContent::kBossEndX, RoadContent::kBossWalkIn).SetEase(plat::Ease::Linear).OnComplete([self] {
            if (FormMenu* menu = self.get()) menu->TurnOffBoss();
        });
    } catch (const std::exception& e) {
        plat::Log::Error("failed Open boss: ", e.what());
    }
}

void FormMenu::TurnOffBoss() {
    const int step = TutorialSteps::Current(scene());
    if (step == TutorialSteps::kStoredAsDone || step == TutorialSteps::kMenuBoss) return;
    for (size_t i = 0; i < 2; ++i) {
        plat::RectTransform* boss = Boss(i);
        if (!boss || !boss->gameObject().activeSelf()) continue;
        auto* figure = boss->gameObject().GetComponent<plat::SkeletonGraphic>();
        if (figure) figure->skeleton().flipX = true;
        if (auto* enemy = boss->gameObject().GetComponent<EnemyInMenu>()) enemy->isMoveBack = true;
        plat::Ref<FormMenu> self = ref<FormMenu>();
        plat::Ref<plat::RectTransform> bossRef = boss->ref<plat::RectTransform>();
        const bool first = i == 0;
        plat::DOAnchorPosX(*boss, RoadContent::kBossStartX, first ? RoadContent::kBossWalkBack0 : RoadContent::kBossWalkBack1)
            .SetEase(plat::Ease::Linear)
            .SetId(idBossShow)
            .OnComplete([self, bossRef, first] {
                plat::RectTransform* b = bossRef.get();
                if (!b) return;
                if (auto* f = b->gameObject().GetComponent<plat::SkeletonGraphic>()) f->skeleton().flipX = false;
                b->gameObject().SetActive(false);
                if (first)
                    if (plat::GameObject* child = b->gameObject().Child(0)) child->SetActive(false);
                if (FormMenu* menu = self.get()) menu->idBossShow = 0;
            });
        return;
    }
}

void FormMenu::RandomScaleIcon() {
    if (lstBtnInMenu.empty()) return;
    const int pick = plat::Random::Range(0, static_cast<int>(lstBtnInMenu.size()));
    plat::RectTransform* button = lstBtnInMenu[static_cast<size_t>(pick)].get();
    if (!button) return;
    const bool mirrored = pick > 3;
    const plat::Vec3 up = mirrored ? plat::Vec3{-1.1f, 1.1f, 1} : plat::Vec3{1.1f, 1.1f, 1};
    const plat::Vec3 rest = mirrored ? plat::Vec3{-1, 1, 1} : plat::Vec3{1, 1, 1};
    plat::Ref<plat::GameObject> target = button->gameObject().ref();
    plat::DOScale(button->transform(), up, 0.5f).SetEase(plat::Ease::Linear).OnComplete([target, rest] {
        if (plat::GameObject* o = target.get()) plat::DOScale(o->transform(), rest, 0.4f).SetEase(plat::Ease::Linear);
    });
}

void FormMenu::OnclickMoregame() {
    if (CC_Interface* services = CC_Interface::Current) services->clickMoreGame();
}

void FormMenu::ShowSpecialMission() {
    FormMission* mission = Screens::Find<FormMission>(scene());
    if (mission) {
        mission->Open();
        mission->SelectTab(kSpecialMissionsTab);
    }
    Close();
}

FormMenu& FormMenu::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormMenu(scene, *parent); }

namespace {

using RoadUi::RectSpec;

// A red dot on a button's top-right corner (hidden).
plat::Ref<plat::GameObject> Badge(plat::Scene& scene, plat::GameObject& button) {
    plat::Image& dot = RoadUi::Picture(scene, &button, "notify", {{-4, -4}, {28, 28}, {1, 1}, {1, 1}, {0.5f, 0.5f}}, "icon_notify",
                                       {0.92f, 0.2f, 0.2f, 1});
    RoadUi::Label(scene, &dot.gameObject(), "txt", RectSpec::Stretch(), "!", 20).bold = true;
    dot.gameObject().SetActive(false);
    return dot.gameObject().ref();
}

// A balance panel at the top-left: icon, label and a "+" to the coin store. The label's object name
// ("CoinLabel", "GemLabel") makes it one of the hub's balance labels.
plat::Text& BalancePanel(plat::Scene& scene, plat::GameObject& form, const std::string& name, const std::string& labelName, float x,
                         const std::string& icon) {
    plat::GameObject& panel =
        RoadUi::Picture(scene, &form, name, {{x, -18}, {280, 58}, {0, 1}, {0, 1}, {0, 1}}, "", {0, 0, 0, 0.45f}).gameObject();
    RoadUi::Picture(scene, &panel, "icon", {{8, 0}, {44, 44}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, icon);
    // Room for "9.999.999" between the icon and the "+".
    plat::Text& label = RoadUi::Label(scene, &panel, labelName, {{58, 0}, {164, 50}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, "0", 28);
    label.alignment = plat::Text::Alignment::MiddleLeft;
    label.bold = true;
    RoadUi::ActionButton(scene, &panel, "btnAdd", {{-6, 0}, {46, 46}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, "+", "btn_add", [] {
        if (GameManager* hub = GameManager::instance) hub->OpenShopCoin();
    }, 30);
    return label;
}

} // namespace

FormMenu& BuildFormMenu(plat::Scene& scene, plat::GameObject& canvas) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormMenu");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormMenu");
    FormMenu& menu = form.AddComponent<FormMenu>();
    plat::Ref<FormMenu> self = menu.ref<FormMenu>();
    menu.audioEnemy = form.AddComponent<plat::AudioSource>().ref<plat::AudioSource>();
    auto hubAction = [](void (GameManager::*action)()) {
        return [action] {
            if (GameManager* hub = GameManager::instance) (hub->*action)();
        };
    };

    // Balances and settings.
    menu.txtCoin = BalancePanel(scene, form, "CoinBar", "CoinLabel", 18, "icon_coin").ref<plat::Text>();
    menu.txtGem = BalancePanel(scene, form, "GemBar", "GemLabel", 316, "icon_gem").ref<plat::Text>();
    RoadUi::ActionButton(scene, &form, "btnSetting", {{-18, -18}, {150, 58}, {1, 1}, {1, 1}, {1, 1}}, "SETTINGS", "btn_setting",
                         hubAction(&GameManager::OpenSetting), 22);

    // Title.
    plat::GameObject& title = plat::ui::MakeRect(scene, &form, "Title", {{0, -92}, {800, 110}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
    menu.lst_ObjAnim.push_back(RoadUi::AddSlide(title, kTiming).ref<plat::SlideInOut>());
    plat::Image& glow = RoadUi::Picture(scene, &title, "effLogo", RectSpec::Centered(0, 0, 780, 100), "", {0.05f, 0.08f, 0.2f, 0.45f});
    menu.effLogo = glow.gameObject().ref();
    plat::GameObject& logo = plat::ui::MakeRect(scene, &title, "skeletonLogo", RectSpec::Centered(-320, 0, 10, 10));
    menu.skeletonLogo = logo.AddComponent<plat::SkeletonGraphic>(RoadContent::kMenuLogoFigure).ref<plat::SkeletonGraphic>();
    RoadUi::Label(scene, &title, "txtTitleShadow", RectSpec::Centered(54, -4, 620, 90), RoadContent::kGameTitle, 60, {0, 0, 0, 0.6f})
        .bold = true;
    plat::Text& name = RoadUi::Label(scene, &title, "txtTitle", RectSpec::Centered(50, 0, 620, 90), RoadContent::kGameTitle, 60,
                                     {1, 0.88f, 0.3f, 1});
    name.bold = true;

    // The dressed preview in the middle, and the bosses that walk past it.
    plat::GameObject& preview = plat::ui::MakeRect(scene, &form, "charItem", {{0, 150}, {10, 10}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
    preview.AddComponent<plat::SkeletonGraphic>("player_ui").scale = 1.6f;
    menu.charItem = preview.AddComponent<CharacterItem>().ref<CharacterItem>();
    plat::GameObject& bosses = plat::ui::MakeRect(scene, &form, "Bosses", {{0, 142}, {10, 10}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
    for (int i = 0; i < 3; ++i) {
        plat::GameObject& boss = plat::ui::MakeRect(scene, &bosses, "objBoss" + std::to_string(i),
                                                    {{RoadContent::kBossStartX, RoadContent::kBossStartY}, {10, 10}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
        auto& figure = boss.AddComponent<plat::SkeletonGraphic>("enemy");
        figure.scale = 1.2f;
        plat::Image& warning = RoadUi::Picture(scene, &boss, "effIcon", RectSpec::Centered(0, 290, 48, 48), "icon_warning",
                                               {1, 0.3f, 0.2f, 1});
        warning.gameObject().SetActive(false);
        auto& enemy = boss.AddComponent<EnemyInMenu>();
        enemy.rect = boss.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();
        enemy.skeletonGraphic = figure.ref<plat::SkeletonGraphic>();
        enemy.effIcon = warning.gameObject().ref();
        enemy.isBoss1 = i != 1;
        enemy.isBoss2 = i == 1;
        boss.SetActive(false);
        menu.objBoss.push_back(boss.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
    }

    // Two columns of navigation buttons, each with its badge where it has one.
    struct Entry {
        const char* name;
        const char* label;
        void (GameManager::*action)();
        plat::Ref<plat::GameObject> FormMenu::*badge;
    };
    const Entry left[] = {{"btnDaily", "DAILY GIFT", &GameManager::OpenDaily, &FormMenu::notifyDaily},
                          {"btnMission", "MISSIONS", &GameManager::OpenMission, &FormMenu::notifyMission},
                          {"btnLuckyWheel", "LUCKY WHEEL", &GameManager::OpenLuckyWheel, nullptr},
                          {"btnFreeCoin", "FREE COINS", &GameManager::OpenFreeCoin, nullptr}};
    const Entry right[] = {{"btnShop", "SHOP", &GameManager::OpenShop, nullptr},
                           {"btnBox", "BOXES", &GameManager::OpenBox, &FormMenu::notifyLuckyBox},
                           {"btnPack", "PACKS", &GameManager::OpenSelectPack, &FormMenu::notifyPack}};
    constexpr float kColumnTop = 470, kColumnStep = 100;
    for (int side = 0; side < 2; ++side) {
        const bool isLeft = side == 0;
        plat::GameObject& column = plat::ui::MakeRect(scene, &form, isLeft ? "ColumnLeft" : "ColumnRight",
                                                      {{isLeft ? 120.f : -120.f, 0}, {200, 0}, {isLeft ? 0.f : 1.f, 0},
                                                       {isLeft ? 0.f : 1.f, 1}, {0.5f, 0.5f}});
        menu.lst_ObjAnim.push_back(RoadUi::AddSlide(column, kTiming).ref<plat::SlideInOut>());
        const Entry* entries = isLeft ? left : right;
        const int count = isLeft ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            const Entry& e = entries[i];
            plat::Button& button = RoadUi::ActionButton(scene, &column, e.name,
                                                        {{0, kColumnTop - kColumnStep * static_cast<float>(i)}, {196, 78},
                                                         {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}},
                                                        e.label, isLeft ? "btn_menu_left" : "btn_menu_right", hubAction(e.action), 22);
            menu.lstBtnInMenu.push_back(button.gameObject().GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
            if (e.badge) menu.*(e.badge) = Badge(scene, button.gameObject());
            if (std::string(e.name) == "btnShop") {
                plat::Image& sale = RoadUi::Picture(scene, &button.gameObject(), "img_Sale", {{8, 8}, {76, 56}, {0, 1}, {0, 1}, {0.5f, 0.5f}},
                                                    "icon_sale", {0.9f, 0.15f, 0.2f, 1});
                plat::Text& saleText = RoadUi::Label(scene, &button.gameObject(), "txt_Sale", {{8, 8}, {76, 56}, {0, 1}, {0, 1}, {0.5f, 0.5f}},
                                                     "", 18);
                sale.gameObject().SetActive(false);
                saleText.gameObject().SetActive(false);
                menu.img_Sale = sale.ref<plat::Image>();
                menu.txt_Sale = saleText.ref<plat::Text>();
            }
        }
        if (!isLeft) {
            plat::Button& more = RoadUi::ActionButton(scene, &column, "btnMoreGame",
                                                      {{0, kColumnTop - kColumnStep * 3}, {196, 78}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}},
                                                      "MORE GAMES", "btn_menu_right",
                                                      RoadUi::Bind(self, [](FormMenu& m) { m.OnclickMoregame(); }), 22);
            menu.imgMoregame = RoadUi::Picture(scene, &more.gameObject(), "imgMoregame", {{-4, -4}, {30, 30}, {1, 1}, {1, 1}, {0.5f, 0.5f}}, "icon_moregame")
                                   .ref<plat::Image>();
            menu.lstBtnInMenu.push_back(more.gameObject().GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
        }
    }

    // The special-missions entry, pinned to the bottom centre: right of the left column, and on
    // 2:1 screens (where the open moves it) between the preview and the right column.
    plat::Button& special = RoadUi::ActionButton(scene, &form, "btnSpecialMission",
                                                 {{RoadContent::kSpecialEntryHomeX, RoadContent::kSpecialEntryHomeY}, {170, 78},
                                                  {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}},
                                                 "", "btn_special", RoadUi::Bind(self, [](FormMenu& m) { m.ShowSpecialMission(); }));
    menu.objSpecialMission = special.gameObject().ref();
    menu.imgSpecial = RoadUi::Picture(scene, &special.gameObject(), "imgSpecial", {{10, 0}, {46, 46}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
                                      "icon_star_burst")
                          .ref<plat::Image>();
    RoadUi::Label(scene, &special.gameObject(), "txt", {{30, 0}, {110, 70}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}, "SPECIAL\nMISSIONS", 18)
        .bold = true;

    // Play.
    plat::Button& play = RoadUi::ActionButton(scene, &form, "btnPlay", {{0, 36}, {340, 104}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, "PLAY",
                                              "btn_play", hubAction(&GameManager::OnClickPlay), 52);
    menu.lst_ObjAnim.push_back(RoadUi::AddSlide(play.gameObject(), kTiming).ref<plat::SlideInOut>());

    // The tutorial's masks (hidden).
    plat::Image& black = RoadUi::Picture(scene, &form, "frameBlack", RectSpec::Stretch(), "", {0, 0, 0, 0.7f});
    black.gameObject().SetActive(false);
    menu.frameBlack = black.gameObject().ref();
    plat::Image& blocker = plat::ui::MakeImage(scene, &form, "frameBlockRaycast", RectSpec::Stretch(), "", {0, 0, 0, 0});
    blocker.gameObject().SetActive(false);
    menu.frameBlockRaycast = blocker.gameObject().ref();
    BuildPopupWatchVideo(scene, canvas);
    return menu;
}
