/*
 * Pays coins for liking a page and joining a community, asks for a rating, and requests a rewarded
 * video that a cool-down holds back. What has been done is kept in the preference store: OnOpen
 * reads it back and sets the buttons to match, and the like, join and rate actions store their own
 * flags. The video's waiting time lives in `cooldown_`, ticked by Update, and the form's timer
 * fields are copies of it. `isShowInGame` has to be set before Open to get the in-game variant,
 * and OnClose resets it.
 */
#include "screens/form_free_coin.hpp"

#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "core/video_rewards.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/social_pages.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_save_me.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"

namespace FC = FreeCoinContent;
using RoadUi::SetShown;

// Shared by the like and the join button. Done changes label, sprite and badge; not done puts back
// just the sprite and leaves label and badge as they are. Each index into spr_SttBtn is guarded by
// its size, so a short list keeps the current picture.
void FormFreeCoin::ShowDone(const plat::Ref<plat::Text>& label, const plat::Ref<plat::Image>& look,
                            const plat::Ref<plat::GameObject>& badge, bool done, const std::string& doneText) {
    plat::Image* image = look.get();
    if (!done) {
        if (image && !spr_SttBtn.empty()) image->sprite = spr_SttBtn[0];
        return;
    }
    RoadUi::SetText(label, doneText);
    if (image && spr_SttBtn.size() > 1) image->sprite = spr_SttBtn[1];
    SetShown(badge, false);
}

void FormFreeCoin::SetisLiked(bool liked) {
    // Field, store and look are set in one place so that they agree. OnOpen passes the value it
    // has just read, so a stored number other than 1 is written back as 0.
    _isLiked = liked;
    plat::PlayerPrefs::SetInt(FC::kKeyLiked, liked ? 1 : 0);
    ShowDone(txt_LikePage, btnLikePage, obj_Coin, liked, FC::kLiked);
}

void FormFreeCoin::SetIsJoinGroup(bool joined) {
    isJoinGroup = joined;
    plat::PlayerPrefs::SetInt(FC::kKeyJoined, joined ? 1 : 0);
    ShowDone(txtJoin, btnJoin, obj_CoinJoinGr, joined, FC::kJoined);
}

void FormFreeCoin::ShowRated() {
    RoadUi::SetText(txtRate, FC::kRated);
    if (plat::Button* button = btnRate.get()) {
        // LikePage and JoinCommunity test their own flags; Rate does not, and relies on the button
        // being disabled here to stop a second tap.
        button->interactable = false;
        if (auto* image = button->GetComponent<plat::Image>(); image && spr_SttBtn.size() > 1) image->sprite = spr_SttBtn[1];
    }
}

void FormFreeCoin::OnOpen() {
    const plat::SocialPages& pages = scene().Extension<plat::SocialPages>();
    strPageFb = pages.likePage;
    str_linkGrJoin = pages.community;
    SetisLiked(plat::PlayerPrefs::GetInt(FC::kKeyLiked, 0) == 1);
    SetIsJoinGroup(plat::PlayerPrefs::GetInt(FC::kKeyJoined, 0) == 1);
    // Without a community address the join button would do nothing: it is not shown.
    if (plat::Image* join = btnJoin.get()) join->gameObject().SetActive(!str_linkGrJoin.empty());
    // The badge is a child of the card and not of the button, so hiding the button does not hide
    // it.
    if (str_linkGrJoin.empty()) SetShown(obj_CoinJoinGr, false);
    isRated = plat::PlayerPrefs::GetInt(GameConstaint::KeyDataGame::key_Rated, 0) == 1;
    if (isRated) ShowRated();
    InitTimer();
    // The in-game variant brings its own background and offers the close button in place of back.
    // The swap is made here, so setting the flag on an open form changes nothing on screen.
    if (isShowInGame) {
        SetShown(btnClose, true);
        SetShown(btnBack, false);
        SetShown(bg, true);
    }
    FormBase::OnOpen();
    if (!gameManager && GameManager::instance) gameManager = GameManager::instance->ref<GameManager>();
}

void FormFreeCoin::OnClose() {
    // Reads the flag, so it has to come before the next line clears it.
    if (isShowInGame) RoadUi::PlayClick();
    isShowInGame = false;
    // Puts back the state Build left, so the next opening is the plain screen unless the flag is
    // set anew.
    SetShown(bg, false);
    SetShown(btnClose, false);
    SetShown(btnBack, true);
    // Clears the pause flag of a FormSaveMe that is open; one that is closed is left alone.
    if (FormSaveMe* revive = Screens::Find<FormSaveMe>(scene()); revive && revive->isOpened) revive->isPauseRun = false;
    FormBase::OnClose();
}

void FormFreeCoin::Update() {
    cooldown_.Tick(plat::Time::deltaTime());
    // A frame can be longer than the time left: 0.01 s less a frame of 0.016 s is -0.006, which is
    // kept here as 0. These fields are overwritten on each update, so a change made to them does
    // not reach the cool-down.
    countdowntime_Video = cooldown_.countdown > 0 ? cooldown_.countdown : 0;
    minute = cooldown_.minutes;
    second = cooldown_.seconds;
    isWaitingForRestore = cooldown_.Showing();
}

void FormFreeCoin::OnApplicationPause(bool paused) {
    if (paused) InitTimer();
}

void FormFreeCoin::InitTimer() {
    cooldown_.Init();
    countdowntime_Video = cooldown_.countdown;
}

void FormFreeCoin::AddTime() {
    Record("AddTime");
    const CC_Interface* services = CC_Interface::Current;
    // The service hub gives the length of the wait; without a hub 60 is used.
    cooldown_.Start(services ? services->timeWatchVideoFreeCoin : 60);
    countdowntime_Video = cooldown_.countdown;
}

// Pays nothing itself: it hands the reward id to the cool-down, which asks for the video.
void FormFreeCoin::Watchvideo() { cooldown_.AskForVideo(VideoRewards::kFreeCoins); }

// The payment does not depend on the popup: without the hub or its popup the coins are still
// added, just not announced.
void FormFreeCoin::Pay(int coins) {
    if (GameManager* hub = GameManager::instance)
        if (PopupGift* gift = hub->popUpGift.get()) {
            gift->id = 0;
            RoadUi::SetText(gift->txt_Coin, "+" + std::to_string(coins));
            gift->Open();
        }
    if (ConfigManager* store = ConfigManager::instance) store->SetCoin(store->Coin() + coins); // the balance only
}

void FormFreeCoin::LikePage() {
    const plat::PlayerPrefs::Batch batch; // the reward and what earned it are saved together
    // A second tap ends here, as SetisLiked below has set the flag; without this test each tap
    // would pay again.
    if (isLiked()) return;
    plat::UrlOpener::Open(strPageFb);
    if (CC_Interface* services = CC_Interface::Current) services->LogEventCustom(FC::kEventLike);
    SetisLiked(true);
    Pay(FC::kLikeCoins);
}

void FormFreeCoin::JoinCommunity() {
    const plat::PlayerPrefs::Batch batch; // the reward and what earned it are saved together
    // The button is hidden when there is no address, so the first test covers calls that do not
    // come from it; the second keeps the reward to one payment.
    if (str_linkGrJoin.empty() || IsJoinGroup()) return;
    plat::UrlOpener::Open(str_linkGrJoin);
    SetIsJoinGroup(true);
    Pay(FC::kJoinCoins);
}

void FormFreeCoin::Rate() {
    const std::string& store = scene().Extension<plat::ServiceAddresses>().storePage;
    // Just the opening of the page depends on the address: the flag, the event, the new look and
    // the thanks follow either way. No coins are paid for a rating.
    if (store.empty()) plat::Log::Info("free coins: no store page configured; the rating is kept");
    else plat::UrlOpener::Open(plat::ServiceAddresses::Join(store, FC::kStorePagePath + FC::kRatedApp));
    plat::PlayerPrefs::SetInt(GameConstaint::KeyDataGame::key_Rated, 1);
    isRated = true;
    if (CC_Interface* services = CC_Interface::Current) services->LogEventCustom(FC::kEventRate);
    ShowRated();
    if (GameManager* hub = GameManager::instance)
        if (PopupInfor* popup = hub->popUpInfor.get()) {
            RoadUi::SetText(popup->txtInfor, FC::kThanks);
            popup->Open();
        }
}

namespace {

using RoadUi::RectSpec;
using plat::ui::Anchor;

// Four cards, 280 apart and 250 wide, span 3 * 280 + 250 = 1090, inside the 1120 wide row, with 30
// between neighbours.
constexpr float kCardWidth = 250, kCardHeight = 320, kCardStep = 280;

// What Build needs from a new card to fill the form's Refs. The pointers own nothing and are not
// kept after Build.
struct Card {
    plat::GameObject* root;
    plat::Button* button;
    plat::Text* label;
};

Card MakeCard(plat::Scene& scene, plat::GameObject& row, int index, const std::string& name, const std::string& title,
              const std::string& icon, const std::string& buttonText, std::function<void()> action) {
    // 1.5 is the middle of the indices 0 to 3, so the cards lie at -420, -140, 140 and 420.
    const float x = (static_cast<float>(index) - 1.5f) * kCardStep;
    plat::GameObject& card =
        RoadUi::Picture(scene, &row, name, RectSpec::Centered(x, 0, kCardWidth, kCardHeight), "panel_card", {0.2f, 0.25f, 0.38f, 1})
            .gameObject();
    RoadUi::Label(scene, &card, "txtTitle", RectSpec::Centered(0, 120, kCardWidth - 20, 50), title, 30).bold = true;
    RoadUi::Picture(scene, &card, "imgIcon", RectSpec::Centered(0, 30, 100, 100), icon);
    plat::Button& button = RoadUi::ActionButton(scene, &card, "btn", RectSpec::Centered(0, -110, 200, 70), buttonText,
                                                FreeCoinContent::kButtonOpen, std::move(action), 26);
    // Relies on ActionButton naming its label child "Text"; a change of that name there has to be
    // followed here.
    plat::Text* label = button.gameObject().ChildByName("Text")->GetComponent<plat::Text>();
    return {&card, &button, label};
}

plat::GameObject& Badge(plat::Scene& scene, plat::GameObject& card, const std::string& name, int coins) {
    // Fits between the icon, whose lower edge is at -20, and the button, whose upper edge is at
    // -75: the badge spans -30 to -70.
    plat::GameObject& badge = plat::ui::MakeRect(scene, &card, name, RectSpec::Centered(0, -50, 200, 40));
    RoadUi::Picture(scene, &badge, "imgCoin", RectSpec::Centered(-40, 0, 34, 34), "icon_coin");
    RoadUi::Label(scene, &badge, "txtCoin", RectSpec::Centered(30, 0, 120, 40), "+" + std::to_string(coins), 28, {1, 0.85f, 0.3f, 1});
    return badge;
}

} // namespace

FormFreeCoin& FormFreeCoin::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "FormFreeCoin", {0.1f, 0.12f, 0.2f, 1});
    FormFreeCoin& form = root.AddComponent<FormFreeCoin>();
    const plat::Ref<FormFreeCoin> self = form.ref<FormFreeCoin>();
    // Index 0 is the open look and index 1 the done look; ShowDone and ShowRated rely on these
    // positions.
    form.spr_SttBtn = {FC::kButtonOpen, FC::kButtonDone};
    plat::GameObject& ownBackground =
        RoadUi::Picture(scene, &root, "bg", RectSpec::Stretch(), "bg_free_coin", {0.08f, 0.1f, 0.16f, 1}).gameObject();
    ownBackground.SetActive(false);
    form.bg = ownBackground.ref();
    RoadUi::Label(scene, &root, "txtTitle", RectSpec::At(Anchor::Top, 0, -30, 600, 80), FC::kTitle, 56, {1, 0.85f, 0.3f, 1}).bold = true;

    plat::GameObject& row = plat::ui::MakeRect(scene, &root, "Cards", RectSpec::Centered(0, -30, 4 * kCardStep, kCardHeight));
    // The cards slide as one row; the title and the two exit buttons hang on the root and do not
    // move with it.
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(row, ScreenContent::TimingOf("FormFreeCoin")).ref<plat::SlideInOut>());
    const Card like = MakeCard(scene, row, 0, "Like", "LIKE US", "icon_like", FC::kLike, RoadUi::Bind(self, [](FormFreeCoin& f) { f.LikePage(); }));
    // The like and join cards keep the button's image, whose sprite ShowDone swaps; the rating
    // card keeps the button itself, because ShowRated also disables it.
    form.btnLikePage = like.button->GetComponent<plat::Image>()->ref<plat::Image>();
    form.txt_LikePage = like.label->ref<plat::Text>();
    form.obj_Coin = Badge(scene, *like.root, "obj_Coin", FC::kLikeCoins).ref();
    const Card join = MakeCard(scene, row, 1, "Join", "COMMUNITY", "icon_group", FC::kJoin,
                               RoadUi::Bind(self, [](FormFreeCoin& f) { f.JoinCommunity(); }));
    form.btnJoin = join.button->GetComponent<plat::Image>()->ref<plat::Image>();
    form.txtJoin = join.label->ref<plat::Text>();
    form.obj_CoinJoinGr = Badge(scene, *join.root, "obj_CoinJoinGr", FC::kJoinCoins).ref();
    const Card rate = MakeCard(scene, row, 2, "Rate", "RATE US", "icon_star", FC::kRate, RoadUi::Bind(self, [](FormFreeCoin& f) { f.Rate(); }));
    form.btnRate = rate.button->ref<plat::Button>();
    form.txtRate = rate.label->ref<plat::Text>();
    const Card video = MakeCard(scene, row, 3, "Video", "FREE VIDEO", "icon_video", FC::kWatch,
                                RoadUi::Bind(self, [](FormFreeCoin& f) { f.Watchvideo(); }));
    // Not kept in a field, unlike the like and join badges: the form does not hide this one, as
    // the video has no done state.
    Badge(scene, *video.root, "obj_CoinVideo", VideoRewards::kFreeCoinsVideoCoins);
    // The cover blocks the video button while the cool-down runs.
    plat::Image& cover = plat::ui::MakeImage(scene, &video.button->gameObject(), "img_BlackTime", RectSpec::Stretch(), "",
                                             {0.05f, 0.05f, 0.1f, 0.9f});
    // A child of the cover, so the remaining time comes and goes with it.
    form.txt_TimeCoin = RoadUi::Label(scene, &cover.gameObject(), "txt_TimeCoin", RectSpec::Stretch(), "0:00:00", 26).ref<plat::Text>();
    cover.gameObject().SetActive(false);
    form.img_BlackTime = cover.gameObject().ref();
    // The cool-down works on the same cover and label that the form holds; they are handed over
    // here, before the first Update ticks it.
    form.cooldown_.badge = form.img_BlackTime;
    form.cooldown_.label = form.txt_TimeCoin;
    form.cooldown_.zeroHours = true;

    // Back goes through the hub, while the close button below calls Close directly. One of the two
    // is shown at a time: Build leaves back visible, an in-game opening swaps them and OnClose
    // swaps them again.
    plat::Button& back = RoadUi::ActionButton(scene, &root, "btnBack", RectSpec::At(Anchor::TopLeft, 24, -24, 150, 70), "BACK", "btn_back", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(FC::kFormId);
    });
    form.btnBack = back.gameObject().ref();
    plat::Button& close = RoadUi::ActionButton(scene, &root, "btnClose", {{-20, -20}, {80, 80}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                                               RoadUi::Bind(self, [](FormFreeCoin& f) { f.Close(); }));
    close.gameObject().SetActive(false);
    form.btnClose = close.gameObject().ref();
    return form;
}
