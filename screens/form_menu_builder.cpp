// The main menu's scene: what it holds and where each part sits. Balances and settings are pinned
// to the top corners, the title hangs from the top centre, the two button columns run along the
// side edges, and the preview, the bosses, the special-missions entry and PLAY stand on the bottom
// centre, so wider or taller screens only add room between the groups.
#include <functional>
#include <string>

#include "match/character_item.hpp"
#include "match/enemy_in_menu.hpp"
#include "match/menu_gallery.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/slide_in_out.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_watch_video.hpp"
#include "screens/road_ui.hpp"

namespace {

using plat::ui::Anchor;
using RoadUi::RectSpec;

// Measures of the menu, in reference-canvas units.
namespace Layout {
constexpr float kEdge = 18;                           // balances and settings from the top corners
// With the edge and the gap the coin bar covers x 18 to 298 and the gem bar 316 to 596.
constexpr float kBarWidth = 280, kBarHeight = 58;     // a balance bar: icon, number, "+"
constexpr float kBarGap = 18;
// Inside a bar the icon covers 8 to 52, the number 58 to 222 and the "+" 228 to 274, which leaves
// 6 units on both sides of the number. A wider number needs a wider bar.
constexpr float kNumberLeft = 58, kNumberWidth = 164; // room for "9.999.999" between the icon and the "+"
// The balance bars end at 18 + 58 = 76, so the title starts 16 units below them.
constexpr float kTitleDrop = 92;                      // the title's top below the canvas's top
// A column covers 20 to 220 from its edge, and a button of 196 leaves 2 units on either side.
constexpr float kColumnCentre = 120, kColumnWidth = 200; // from the side edges
// The four rows are centred at 470, 370, 270 and 170. With buttons 78 high, 22 units stay free
// between neighbours; a height above 100 would make them overlap.
constexpr float kColumnTop = 470, kColumnStep = 100;  // button centres above the bottom
constexpr float kMenuButtonWidth = 196, kMenuButtonHeight = 78;
// PLAY reaches from 36 to 140 above the bottom, so both heights keep the figures' feet just above
// it.
constexpr float kPreviewFeet = 150, kBossesFeet = 142; // above the bottom centre
constexpr float kPlayBottom = 36;
} // namespace Layout

// A red dot on a button's top-right corner (hidden).
plat::Ref<plat::GameObject> Badge(plat::Scene& scene, plat::GameObject& button) {
    // The centre lies 4 units inside the corner and the dot is 28 wide, so it sticks out 10 units
    // past the button's top and right edges.
    plat::Image& dot = RoadUi::Picture(scene, &button, "notify", RectSpec::CentredOn(Anchor::TopRight, -4, -4, 28, 28), "icon_notify",
                                       {0.92f, 0.2f, 0.2f, 1});
    RoadUi::Label(scene, &dot.gameObject(), "txt", RectSpec::Stretch(), "!", 20).bold = true;
    // Starts hidden; the menu shows it through the returned handle, which the caller stores in one
    // of the notify fields.
    dot.gameObject().SetActive(false);
    return dot.gameObject().ref();
}

// A balance bar hanging from the top-left: icon, number and a "+" to the coin store. The number's
// object name ("CoinLabel", "GemLabel") makes it one of the hub's balance labels.
plat::Text& BalanceBar(plat::Scene& scene, plat::GameObject& form, const std::string& name, const std::string& labelName, float x,
                       const std::string& icon) {
    using namespace Layout;
    // The icon, number and "+" are children of the bar and placed relative to it, so x alone moves
    // the whole balance.
    plat::GameObject& bar =
        RoadUi::Picture(scene, &form, name, RectSpec::At(Anchor::TopLeft, x, -kEdge, kBarWidth, kBarHeight), "", {0, 0, 0, 0.45f})
            .gameObject();
    RoadUi::Picture(scene, &bar, "icon", RectSpec::At(Anchor::Left, 8, 0, 44, 44), icon);
    // "0" is only the starting text. The object's name has to stay as passed in, because the hub
    // knows its labels by it.
    plat::Text& label = RoadUi::Label(scene, &bar, labelName, RectSpec::At(Anchor::Left, kNumberLeft, 0, kNumberWidth, 50), "0", 28);
    label.alignment = plat::Text::Alignment::MiddleLeft;
    label.bold = true;
    // The hub is looked up at the press, so the bar can be built before a hub exists; without one
    // the press does nothing.
    RoadUi::ActionButton(scene, &bar, "btnAdd", RectSpec::At(Anchor::Right, -6, 0, 46, 46), "+", "btn_add", [] {
        if (GameManager* hub = GameManager::instance) hub->OpenShopCoin();
    }, 30);
    return label;
}

// Turns a hub method into a button callback. It keeps the method pointer and not the hub, so each
// press reaches the current instance, or nothing if there is none.
std::function<void()> HubAction(void (GameManager::*action)()) {
    return [action] {
        if (GameManager* hub = GameManager::instance) (hub->*action)();
    };
}

void BuildTitle(plat::Scene& scene, plat::GameObject& form, FormMenu& menu, const ScreenContent::FormTiming& timing) {
    plat::GameObject& title = plat::ui::MakeRect(scene, &form, "Title", RectSpec::At(Anchor::Top, 0, -Layout::kTitleDrop, 800, 110));
    menu.lst_ObjAnim.push_back(RoadUi::AddSlide(title, timing).ref<plat::SlideInOut>());
    // The title effect: shown and hidden with the screens over the menu; it draws nothing of its
    // own (a plain band here read as a dark bar left behind the title).
    menu.effLogo = plat::ui::MakeRect(scene, &title, "effLogo", RectSpec::Centered(0, 0, 780, 100)).ref();
    plat::GameObject& logo = plat::ui::MakeRect(scene, &title, "skeletonLogo", RectSpec::Centered(-320, 0, 10, 10));
    menu.skeletonLogo = logo.AddComponent<plat::SkeletonGraphic>(RoadContent::kMenuLogoFigure).ref<plat::SkeletonGraphic>();
    RoadUi::Label(scene, &title, "txtTitleShadow", RectSpec::Centered(54, -4, 620, 90), RoadContent::kGameTitle, 60, {0, 0, 0, 0.6f})
        .bold = true;
    RoadUi::Label(scene, &title, "txtTitle", RectSpec::Centered(50, 0, 620, 90), RoadContent::kGameTitle, 60, {1, 0.88f, 0.3f, 1}).bold =
        true;
}

// The dressed preview in the middle, and the bosses that walk past it.
void BuildFigures(plat::Scene& scene, plat::GameObject& form, FormMenu& menu) {
    plat::GameObject& preview = plat::ui::MakeRect(scene, &form, "charItem", RectSpec::At(Anchor::Bottom, 0, Layout::kPreviewFeet, 10, 10));
    preview.AddComponent<plat::SkeletonGraphic>("player_ui").scale = 1.6f;
    // This is the object that FormMenu dresses from the store, both on opening and when the game
    // regains focus.
    menu.charItem = preview.AddComponent<CharacterItem>().ref<CharacterItem>();
    // The sound source has to be attached to the menu before this function runs; otherwise the
    // clip is left unset without any message.
    if (plat::AudioSource* enemySound = menu.audioEnemy.get()) enemySound->clip = plat::AudioClips::Get(MenuGallery::kBossArrivalClip);
    // Made after the preview, so the walking bosses pass in front of it.
    plat::GameObject& bosses = plat::ui::MakeRect(scene, &form, "Bosses", RectSpec::At(Anchor::Bottom, 0, Layout::kBossesFeet, 10, 10));
    const MenuGallery::BossKind kinds[] = {MenuGallery::BossKind::Gold, MenuGallery::BossKind::Runner};
    for (int i = 0; i < 2; ++i) {
        EnemyInMenu& boss = MenuGallery::BuildBoss(scene, bosses, i, kinds[i], bosses, nullptr);
        // The position in objBoss is the boss's number: these two become 0 and 1, the pair from
        // which OpenBoss draws.
        menu.objBoss.push_back(boss.rect);
    }
}

// The tutorial's boss, above the tutorial's masks so that it alone takes taps in its lesson.
void BuildTutorialBoss(plat::Scene& scene, plat::GameObject& form, FormMenu& menu) {
    // The parent's name comes from EnemyInMenu, so both sides use the same constant.
    plat::GameObject& shadow =
        plat::ui::MakeRect(scene, &form, EnemyInMenu::kTutorialParent, RectSpec::At(Anchor::Bottom, 0, Layout::kBossesFeet, 10, 10));
    // Has to be the third entry, because OpenBoss asks for index 2 in the tutorial step.
    // BuildFigures must therefore have added its two bosses already.
    menu.objBoss.push_back(MenuGallery::BuildBoss(scene, shadow, 2, MenuGallery::BossKind::Runner, shadow, nullptr).rect);
}

// Two columns of navigation buttons along the side edges, each with its badge where it has one.
void BuildColumns(plat::Scene& scene, plat::GameObject& form, FormMenu& menu, const ScreenContent::FormTiming& timing) {
    using namespace Layout;
    // One row of a column as plain data. The action is a hub method, and the badge points to the
    // FormMenu field that receives the badge's handle, or is null for a button without one.
    struct Entry {
        const char* name;
        const char* label;
        void (GameManager::*action)();
        plat::Ref<plat::GameObject> FormMenu::*badge;
    };
    // The order in the table is the order on screen, from the top row down.
    const Entry left[] = {{"btnDaily", "DAILY GIFT", &GameManager::OpenDaily, &FormMenu::notifyDaily},
                          {"btnMission", "MISSIONS", &GameManager::OpenMission, &FormMenu::notifyMission},
                          {"btnLuckyWheel", "LUCKY WHEEL", &GameManager::OpenLuckyWheel, nullptr},
                          {"btnFreeCoin", "FREE COINS", &GameManager::OpenFreeCoin, nullptr}};
    const Entry right[] = {{"btnShop", "SHOP", &GameManager::OpenShop, nullptr},
                           {"btnBox", "BOXES", &GameManager::OpenBox, &FormMenu::notifyLuckyBox},
                           {"btnPack", "PACKS", &GameManager::OpenSelectPack, &FormMenu::notifyPack}};
    // Row 0 is centred at 470 and row 3 at 470 - 3 * 100 = 170 above the bottom.
    auto row = [](int i) { return RectSpec::CentredOn(Anchor::Bottom, 0, kColumnTop - kColumnStep * static_cast<float>(i), kMenuButtonWidth,
                                                      kMenuButtonHeight); };
    for (int side = 0; side < 2; ++side) {
        const bool isLeft = side == 0;
        // The right column uses the negative offset, so both keep the same distance from their own
        // edge on every screen width.
        plat::GameObject& column = plat::ui::MakeRect(scene, &form, isLeft ? "ColumnLeft" : "ColumnRight",
                                                      isLeft ? RectSpec::Band(Anchor::Left, kColumnCentre, kColumnWidth)
                                                             : RectSpec::Band(Anchor::Right, -kColumnCentre, kColumnWidth));
        // The whole column slides, and its buttons take their badges with them.
        menu.lst_ObjAnim.push_back(RoadUi::AddSlide(column, timing).ref<plat::SlideInOut>());
        const Entry* entries = isLeft ? left : right;
        // The pointer above no longer knows the length of its table, so these counts must be
        // changed together with the rows.
        const int count = isLeft ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            const Entry& e = entries[i];
            plat::Button& button = RoadUi::ActionButton(scene, &column, e.name, row(i), e.label, isLeft ? "btn_menu_left" : "btn_menu_right",
                                                        HubAction(e.action), 22);
            // The left buttons take indices 0 to 3 and the right ones follow from 4, with MORE
            // GAMES last at 7.
            menu.lstBtnInMenu.push_back(button.gameObject().GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
            // Writes the new badge into whichever menu field the row names.
            if (e.badge) menu.*(e.badge) = Badge(scene, button.gameObject());
            // The conversion to a string makes this compare the characters; two plain pointers
            // would be compared by address.
            if (std::string(e.name) == "btnShop") {
                // Picture and text share this spot on the top-left corner, and the text is made
                // second so that it lies over the picture. Centred 8 units in and 76 wide, it
                // covers -30 to 46 across.
                const RectSpec saleSpot = RectSpec::CentredOn(Anchor::TopLeft, 8, 8, 76, 56);
                plat::Image& sale = RoadUi::Picture(scene, &button.gameObject(), "img_Sale", saleSpot, "icon_sale", {0.9f, 0.15f, 0.2f, 1});
                plat::Text& saleText = RoadUi::Label(scene, &button.gameObject(), "txt_Sale", saleSpot, "", 18);
                // Both parts stay hidden until CheckSale receives a nonzero id.
                sale.gameObject().SetActive(false);
                saleText.gameObject().SetActive(false);
                menu.img_Sale = sale.ref<plat::Image>();
                menu.txt_Sale = saleText.ref<plat::Text>();
            }
        }
        // MORE GAMES takes the free fourth row on the right. It is not in the table because it
        // calls the menu itself, while the table's actions are hub methods.
        if (!isLeft) {
            plat::Ref<FormMenu> self = menu.ref<FormMenu>();
            plat::Button& more = RoadUi::ActionButton(scene, &column, "btnMoreGame", row(3), "MORE GAMES", "btn_menu_right",
                                                      RoadUi::Bind(self, [](FormMenu& m) { m.OnclickMoregame(); }), 22);
            // Open passes this picture to the services, which choose the icon in it.
            menu.imgMoregame = RoadUi::Picture(scene, &more.gameObject(), "imgMoregame", RectSpec::CentredOn(Anchor::TopRight, -4, -4, 30, 30),
                                               "icon_moregame")
                                   .ref<plat::Image>();
            menu.lstBtnInMenu.push_back(more.gameObject().GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
        }
    }
}

// The special-missions entry, on the bottom centre: right of the left column, and on 2:1 screens
// (where the open moves it) between the preview and the right column, above the bosses' walk.
void BuildSpecialEntry(plat::Scene& scene, plat::GameObject& form, FormMenu& menu) {
    plat::Ref<FormMenu> self = menu.ref<FormMenu>();
    plat::Button& special = RoadUi::ActionButton(
        scene, &form, "btnSpecialMission",
        RectSpec::CentredOn(Anchor::Bottom, RoadContent::kSpecialEntryHomeX, RoadContent::kSpecialEntryHomeY, 170, 78), "", "btn_special",
        RoadUi::Bind(self, [](FormMenu& m) { m.ShowSpecialMission(); }));
    // The handle is the whole button, so hiding it removes the icon, the caption and the tap area
    // together.
    menu.objSpecialMission = special.gameObject().ref();
    // Has to remain a direct child of the button: on some screens FormMenu moves this picture's
    // parent to shift the entry.
    menu.imgSpecial = RoadUi::Picture(scene, &special.gameObject(), "imgSpecial", RectSpec::At(Anchor::Left, 10, 0, 46, 46), "icon_star_burst")
                          .ref<plat::Image>();
    // The button is 170 wide, so the caption covers 60 to 170 and begins right of the icon, which
    // ends at 56.
    RoadUi::Label(scene, &special.gameObject(), "txt", RectSpec::Centered(30, 0, 110, 70), "SPECIAL\nMISSIONS", 18).bold = true;
}

} // namespace

// The parent is dereferenced at once and must not be null.
FormMenu& FormMenu::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormMenu(scene, *parent); }

FormMenu& BuildFormMenu(plat::Scene& scene, plat::GameObject& canvas) {
    using namespace Layout;
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormMenu");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormMenu");
    FormMenu& menu = form.AddComponent<FormMenu>();
    menu.audioEnemy = form.AddComponent<plat::AudioSource>().ref<plat::AudioSource>();

    menu.txtCoin = BalanceBar(scene, form, "CoinBar", "CoinLabel", kEdge, "icon_coin").ref<plat::Text>();
    menu.txtGem = BalanceBar(scene, form, "GemBar", "GemLabel", kEdge + kBarWidth + kBarGap, "icon_gem").ref<plat::Text>();
    RoadUi::IconBeside(scene,
                       RoadUi::ActionButton(scene, &form, "btnSetting", RectSpec::At(Anchor::TopRight, -kEdge, -kEdge, 150, kBarHeight),
                                            "SETTINGS", "btn_setting", HubAction(&GameManager::OpenSetting), 18),
                       "icon_setting", 28);
    BuildTitle(scene, form, menu, kTiming);
    BuildFigures(scene, form, menu);
    BuildColumns(scene, form, menu, kTiming);
    BuildSpecialEntry(scene, form, menu);

    plat::Button& play = RoadUi::ActionButton(scene, &form, "btnPlay", RectSpec::At(Anchor::Bottom, 0, kPlayBottom, 340, 104), "PLAY",
                                              "btn_play", HubAction(&GameManager::OnClickPlay), 52);
    menu.lst_ObjAnim.push_back(RoadUi::AddSlide(play.gameObject(), kTiming).ref<plat::SlideInOut>());

    // The tutorial's masks (hidden).
    plat::Image& black = RoadUi::Picture(scene, &form, "frameBlack", RectSpec::Stretch(), "", {0, 0, 0, 0.7f});
    black.gameObject().SetActive(false);
    menu.frameBlack = black.gameObject().ref();
    plat::Image& blocker = plat::ui::MakeImage(scene, &form, "frameBlockRaycast", RectSpec::Stretch(), "", {0, 0, 0, 0});
    blocker.gameObject().SetActive(false);
    menu.frameBlockRaycast = blocker.gameObject().ref();
    BuildTutorialBoss(scene, form, menu);
    PopupWatchVideo& bossVideo = BuildPopupWatchVideo(scene, canvas);
    for (const auto& boss : menu.objBoss)
        if (auto* enemy = boss ? boss->gameObject().GetComponent<EnemyInMenu>() : nullptr) enemy->popupWatchVideo = bossVideo.ref<PopupWatchVideo>();
    return menu;
}
