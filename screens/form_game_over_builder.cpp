// The result screen's scene: the banner hangs from the top centre, the dressed preview with the
// double-coins offer stands on the bottom centre's left, and the results block sits right of the
// centre, so wider or taller screens only add room around the groups.
#include <string>

#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/slide_in_out.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/road_ui.hpp"
#include "services/game_services.hpp"

namespace {

using plat::ui::Anchor;
using RoadUi::RectSpec;

// Measures of the result screen, in reference-canvas units.
namespace Layout {
constexpr float kPreviewX = -380;                         // from the bottom centre, the preview and its offer
constexpr float kPreviewFeet = 110, kOfferCentre = 470;   // above the bottom
constexpr float kResultsX = 190, kResultsY = -70;         // the results block's centre from the canvas centre
// Everything inside the block is placed from its centre, so these two bound the child offsets
// below: 320 units to each side and 235 up or down. The exits row, for example, is 70 high and
// centred on -190, so it ends at -225, 10 units inside the lower edge.
constexpr float kResultsWidth = 640, kResultsHeight = 470;
constexpr float kColumnX = 150;                           // score left, best right of the block's centre
// The x2 button is 170 wide, so centred on 220 it ends at 305, within the block's 320.
constexpr float kCoinRowY = 45, kOfferX = 220;            // the coins line, with the x2 button or certificate at its end
// The exits are 180 wide, so a step of 200 leaves 20 units between them, and the row reaches from
// -290 to 290.
constexpr float kExitRowY = -190, kExitStep = 200;        // MENU, SHOP, SHARE
} // namespace Layout

// The slide sits on the Top object, so the figure, the title and the stars, as its children, move
// with it as one group. The handles stored in the form are how later code reaches these parts.
void BuildBanner(plat::Scene& scene, plat::GameObject& form, FormGameOver& over, const ScreenContent::FormTiming& timing) {
    plat::GameObject& top = plat::ui::MakeRect(scene, &form, "Top", RectSpec::At(Anchor::Top, 0, 0, 900, 150));
    over.lst_ObjAnim.push_back(RoadUi::AddSlide(top, timing).ref<plat::SlideInOut>());
    plat::GameObject& bannerObject = plat::ui::MakeRect(scene, &top, "skeletonPopup", RectSpec::Centered(0, 0, 10, 10));
    over.skeletonPopup = bannerObject.AddComponent<plat::SkeletonGraphic>(RoadContent::kResultBannerFigure).ref<plat::SkeletonGraphic>();
    plat::Text& title = RoadUi::Label(scene, &top, "txtTitle", RectSpec::Centered(0, 0, 700, 90), RoadContent::kGameOverTitle, 66,
                                      {1, 0.35f, 0.25f, 1});
    title.bold = true;
    const plat::Vec2 effectSpots[] = {{-400, 10}, {400, 10}, {-320, -50}, {320, -50}}; // from the banner's centre
    // Pointers to the four separate fields let one loop fill them: index 0 goes to eff1 and index
    // 3 to eff4. The order must match effectSpots.
    plat::Ref<plat::GameObject>* effects[] = {&over.eff1, &over.eff2, &over.eff3, &over.eff4};
    for (int i = 0; i < 4; ++i) {
        plat::Image& star = RoadUi::Picture(scene, &top, "eff" + std::to_string(i + 1),
                                            RectSpec::Centered(effectSpots[i].x, effectSpots[i].y, 56, 56), "icon_star_burst");
        auto& spin = star.gameObject().AddComponent<plat::TweenAnimation>();
        spin.kind = plat::TweenAnimation::Kind::Rotate;
        // Each spot pair lists its left star first, so the left stars turn by 360 and the right
        // ones by -360, mirroring each other.
        spin.endValueFloat = i % 2 == 0 ? 360.f : -360.f;
        spin.duration = 2;
        // A full turn ends in the pose it began in, and a linear ease keeps the speed even, so
        // repeated turns join without a visible jump.
        spin.easeType = plat::Ease::Linear;
        spin.loops = -1;
        star.gameObject().SetActive(false);
        *effects[i] = star.gameObject().ref();
    }
}

// The dressed preview, with the double-coins offer on it.
void BuildPreview(plat::Scene& scene, plat::GameObject& form, FormGameOver& over) {
    using namespace Layout;
    // The 10 by 10 rect serves as a position for the figure rather than as its size, which comes
    // from the skeleton and its 1.5 scale.
    plat::GameObject& preview = plat::ui::MakeRect(scene, &form, "charItem", RectSpec::At(Anchor::Bottom, kPreviewX, kPreviewFeet, 10, 10));
    preview.AddComponent<plat::SkeletonGraphic>("player_ui").scale = 1.5f;
    over.charItem = preview.AddComponent<CharacterItem>().ref<CharacterItem>();
    plat::Ref<FormGameOver> self = over.ref<FormGameOver>();
    // The offer is a child of the form, not of the preview, so it has to repeat kPreviewX to stay
    // above the figure; its position is 470 - 110 = 360 units higher than the preview's. It calls
    // the same method as the x2 button in the results block, so both offers lead to one reward
    // path.
    plat::Button& offer = RoadUi::ActionButton(scene, &form, "btnClickInChar", RectSpec::At(Anchor::Bottom, kPreviewX, kOfferCentre, 250, 76),
                                               RoadContent::kDoubleOffer, "btn_video",
                                               RoadUi::Bind(self, [](FormGameOver& f) { f.WatchVideoToX2Coin(); }), 30);
    offer.gameObject().SetActive(false);
    over.btnClickInChar = offer.ref<plat::Button>();
}

// The doubled-coins certificate at the end of the coins line, with its punch (hidden).
void BuildCertificate(plat::Scene& scene, plat::GameObject& data, FormGameOver& over) {
    // This takes the same spot as the x2 button in BuildResults. Both start hidden, and showing
    // them together would draw one over the other.
    plat::Image& certificate = RoadUi::Picture(scene, &data, "img_Certificate", RectSpec::Centered(Layout::kOfferX, Layout::kCoinRowY, 150, 70),
                                               "certificate_x2", {0.3f, 0.8f, 0.35f, 1});
    RoadUi::Label(scene, &certificate.gameObject(), "txtX2", RectSpec::Stretch(), "x2!", 40).bold = true;
    auto& punch = certificate.gameObject().AddComponent<plat::TweenAnimation>();
    punch.kind = plat::TweenAnimation::Kind::Scale;
    // At its peak the 150 by 70 certificate measures 180 by 84. Its right edge then lies at 220 +
    // 90 = 310, still inside the block's 320.
    punch.endValueV3 = {1.2f, 1.2f, 1};
    punch.duration = 0.25f;
    // Two yoyo legs go up to 1.2 and back, so the certificate ends at the scale it started from.
    // An odd number of legs would leave it enlarged.
    punch.loops = 2;
    punch.loopType = plat::LoopType::Yoyo;
    punch.id = "0";
    // Keeping the finished tween lets the same punch be played again without building a new one.
    punch.autoKill = false;
    certificate.gameObject().SetActive(false);
    over.img_Certificate = certificate.gameObject().ref();
}

// The results block (hidden): score and best, the coins line, the rank, and the exits.
void BuildResults(plat::Scene& scene, plat::GameObject& form, FormGameOver& over) {
    using namespace Layout;
    plat::Ref<FormGameOver> self = over.ref<FormGameOver>();
    // Turns a member function of the form into a button callback. The handle and the member
    // pointer are captured by value because the callbacks outlive this function and its locals.
    auto bind = [self](void (FormGameOver::*action)()) {
        return RoadUi::Bind(self, [action](FormGameOver& f) { (f.*action)(); });
    };
    // Every part built below is a child of this object, so switching it on or off shows or hides
    // the whole result at once.
    plat::GameObject& data = RoadUi::Picture(scene, &form, "obj_Data", RectSpec::Centered(kResultsX, kResultsY, kResultsWidth, kResultsHeight),
                                             "panel_result", {0.12f, 0.15f, 0.25f, 0.95f})
                                 .gameObject();
    const plat::Color caption{0.75f, 0.8f, 0.9f, 1};
    RoadUi::Label(scene, &data, "lblScore", RectSpec::Centered(-kColumnX, 185, 260, 40), "SCORE", 30, caption);
    plat::Text& score = RoadUi::Label(scene, &data, "txtScore", RectSpec::Centered(-kColumnX, 130, 280, 72), "0", 64);
    score.bold = true;
    over.txtScore = score.ref<plat::Text>();
    RoadUi::Label(scene, &data, "lblBest", RectSpec::Centered(kColumnX, 185, 260, 40), "BEST", 30, caption);
    plat::Text& best = RoadUi::Label(scene, &data, "txtBestScore", RectSpec::Centered(kColumnX, 130, 280, 72), "0", 64, {1, 0.85f, 0.3f, 1});
    best.bold = true;
    over.txtBestScore = best.ref<plat::Text>();

    // The coins line is laid out by hand: the icon ends at -228, the text runs from -210 to 110
    // and the button starts at 135. A wider text would run under the button.
    RoadUi::Picture(scene, &data, "imgCoin", RectSpec::Centered(-250, kCoinRowY, 44, 44), "icon_coin");
    over.txtEarnCoin = RoadUi::Label(scene, &data, "txtEarnCoin", RectSpec::Centered(-50, kCoinRowY, 320, 50), RoadContent::kEarnPrefix + "0",
                                     34, {1, 0.9f, 0.4f, 1})
                           .ref<plat::Text>();
    plat::Button& doubleCoin = RoadUi::ActionButton(scene, &data, "btnDoubleCoin", RectSpec::Centered(kOfferX, kCoinRowY, 170, 60), "x2 VIDEO",
                                                    "btn_video", bind(&FormGameOver::WatchVideoToX2Coin), 24);
    doubleCoin.gameObject().SetActive(false);
    // The form keeps the game object here, not the button component as it does for btnClickInChar.
    over.btnDoubleCoin = doubleCoin.gameObject().ref();
    BuildCertificate(scene, data, over);
    // The rank and the sign-in button below share the centre (0, -15), so the text starts empty
    // and the button hidden.
    over.txtRank = RoadUi::Label(scene, &data, "txtRank", RectSpec::Centered(0, -15, 560, 36), "", 24, {0.7f, 0.75f, 0.85f, 1})
                       .ref<plat::Text>();
    // Where the rank shows once signed in: the leaderboard's sign-in button (hidden until it asks).
    RoadUi::ActionButton(scene, &data, "btnSignIn", RectSpec::Centered(0, -15, 240, 44), "SIGN IN", "btn_green", [] {
        // The service hub is looked up at the tap, not while building, so the scene can be built
        // before the hub exists. Without a hub the tap does nothing.
        if (GameServices* leaderboard = GameServices::current) leaderboard->SignInGPS();
    }, 22).gameObject().SetActive(false);

    RoadUi::ActionButton(scene, &data, "btnPlayAgain", RectSpec::Centered(0, -95, 380, 92), "PLAY AGAIN", "btn_play",
                         bind(&FormGameOver::PlayAgain), 40);
    RoadUi::ActionButton(scene, &data, "btnMenu", RectSpec::Centered(-kExitStep, kExitRowY, 180, 70), "MENU", "btn_blue",
                         bind(&FormGameOver::BackMenu));
    RoadUi::ActionButton(scene, &data, "btnShop", RectSpec::Centered(0, kExitRowY, 180, 70), "SHOP", "btn_orange", bind(&FormGameOver::BackShop));
    plat::Button& share = RoadUi::ActionButton(scene, &data, "btnShare", RectSpec::Centered(kExitStep, kExitRowY, 180, 70), "SHARE", "btn_share",
                                               bind(&FormGameOver::OnClickShare));
    over.imgShare = RoadUi::Picture(scene, &share.gameObject(), "imgShare", RectSpec::At(Anchor::Left, 10, 0, 34, 34), "").ref<plat::Image>();
    plat::GameObject* shareLabel = share.gameObject().ChildByName("Text");
    // The label is looked up by the child name "Text"; if that child or its rect is not found, the
    // label keeps its default place.
    if (auto* label = shareLabel ? shareLabel->GetComponent<plat::RectTransform>() : nullptr) {
        label->anchoredPosition = {20, 0}; // beside the picture
        // On a rect stretched over the 180 wide button, -40 leaves a width of 140, and the shift
        // by 20 makes it run from 40 to 180, which frees the left end for the picture.
        label->sizeDelta = {-40, 0};
    }
    over.sprShares = {"icon_share"};
    // The block is hidden only after it is complete; the handle stored next is what later code
    // uses to show it.
    data.SetActive(false);
    over.obj_Data = data.ref();
}

} // namespace

// The parent is dereferenced here, so it must not be null.
FormGameOver& FormGameOver::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormGameOver(scene, *parent); }

// The component is added before the groups are built, since each of the three builders writes its
// handles into it.
FormGameOver& BuildFormGameOver(plat::Scene& scene, plat::GameObject& canvas) {
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormGameOver", {0.02f, 0.03f, 0.08f, 0.72f});
    FormGameOver& over = form.AddComponent<FormGameOver>();
    BuildBanner(scene, form, over, ScreenContent::TimingOf("FormGameOver"));
    BuildPreview(scene, form, over);
    BuildResults(scene, form, over);
    return over;
}
