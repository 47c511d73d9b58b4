// The settings form's scene: the main panel (two sliders, statistics, credits, ranking and close)
// in the centre, and the statistics and credits panels waiting above the canvas at y 717.
#include <string>

#include "platform/anim/tween_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_setting.hpp"
#include "screens/icon_table.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_content.hpp"
#include "services/game_services.hpp"

namespace {

using plat::ui::Anchor;
using RoadUi::RectSpec;

namespace Layout {
// The main panel and both sliding panels share this size. Waiting at y 717, a sliding panel has
// its lower edge at 717 - 260 = 457.
constexpr float kPanelWidth = 720, kPanelHeight = 520;
constexpr float kSliderX = 90, kSliderWidth = 400, kSliderHeight = 36;
constexpr float kCreditsScroll = 900; // the credits text rises this far, then starts again
constexpr float kCreditsSeconds = 12;
} // namespace Layout

// One name for each entry of txtStats, in the order SetValueStats fills them. BuildStats indexes
// this array by the size of txtStats, so a new statistic needs a name here as well.
constexpr const char* kStatNames[] = {"BEST SCORE", "ENEMIES KILLED", "MATCHES PLAYED", "DEATHS", "COINS EARNED"};
constexpr const char* kCredits =
    "STICK SHOOTER\n\nA game by Stick Studio\n\nDesign\nStick Studio\n\nProgramming\nStick Studio\n\n"
    "Art and sound\nStick Studio\n\n";
// Kept apart from kCredits because the icon credits are inserted between the two.
constexpr const char* kCreditsEnd = "\n\nThank you for playing!";
const plat::Color kPanelColour{0.14f, 0.18f, 0.28f, 0.97f};
const plat::Color kGold{1, 0.85f, 0.3f, 1};

// Builds one row: icon, caption and a track that carries the slider component, with the fill and
// the knob as its children. The caller adds the change listener after this returns, so setting the
// range here cannot reach an audio source.
plat::Slider& VolumeSlider(plat::Scene& scene, plat::GameObject& panel, const std::string& name, const std::string& caption,
                           const std::string& sprite, float y, float maxValue) {
    using namespace Layout;
    RoadUi::Label(scene, &panel, "lbl" + caption, RectSpec::Centered(-215, y, 170, 44), caption, 30);
    RoadUi::Picture(scene, &panel, "icon" + caption, RectSpec::Centered(-315, y, 40, 40), sprite);
    plat::Image& track = plat::ui::MakeImage(scene, &panel, name, RectSpec::Centered(kSliderX, y, kSliderWidth, kSliderHeight), "slider_track",
                                             {0.08f, 0.1f, 0.16f, 1});
    plat::Image& fill = RoadUi::Picture(scene, &track.gameObject(), "Fill", RectSpec::Stretch(), "slider_fill", {0.3f, 0.75f, 1, 1});
    plat::Image& knob = RoadUi::Picture(scene, &track.gameObject(), "Handle", RectSpec::Centered(0, 0, 30, 52), "slider_handle", kGold);
    plat::Slider& slider = track.gameObject().AddComponent<plat::Slider>();
    // The music row passes 2.5, which SetVolumeMusic divides back to a volume of at most 1. The
    // sound row passes 1, because its position is the volume itself.
    slider.maxValue = maxValue;
    slider.fillRect = fill.rectTransform();
    slider.handleRect = knob.rectTransform();
    return slider;
}

// A panel waiting above the canvas (hidden), with its title and close button.
plat::RectTransform& SlidingPanel(plat::Scene& scene, plat::GameObject& form, const std::string& name, const std::string& title,
                                  std::function<void()> close) {
    using namespace Layout;
    // Starts at the same y that SlideOut moves a panel to, so the first slide-in looks like all
    // later ones.
    plat::Image& panel =
        RoadUi::Picture(scene, &form, name, RectSpec::Centered(0, SettingContent::kPanelHiddenY, kPanelWidth, kPanelHeight), "panel_dialog",
                        kPanelColour);
    // The panel takes pointer hits itself, so a click beside its button does not fall through to
    // what lies behind.
    panel.raycastTarget = true;
    RoadUi::Label(scene, &panel.gameObject(), "txtTitle", RectSpec::Centered(0, 210, 600, 60), title, 40, kGold).bold = true;
    RoadUi::ActionButton(scene, &panel.gameObject(), "btnClose", RectSpec::Centered(0, -205, 220, 70), "BACK", "btn_blue", std::move(close));
    // SlideIn activates the panel and BackToMain hides it again after the slide-out.
    panel.gameObject().SetActive(false);
    return *panel.rectTransform();
}

void BuildStats(plat::Scene& scene, plat::GameObject& form, FormSetting& setting) {
    const plat::Ref<FormSetting> self = setting.ref<FormSetting>();
    plat::RectTransform& stats = SlidingPanel(scene, form, "pn_Stats", "STATISTICS", RoadUi::Bind(self, [](FormSetting& f) { f.CloseStats(); }));
    // Rows are 60 apart: i = 0 to 4 gives y 120, 60, 0, -60 and -120, between the title at 210 and
    // BACK at -205.
    for (size_t i = 0; i < setting.txtStats.size(); ++i) {
        const float y = 120 - 60 * static_cast<float>(i);
        plat::Text& name = RoadUi::Label(scene, &stats.gameObject(), "lblStat", RectSpec::Centered(-120, y, 360, 44), kStatNames[i], 28);
        name.alignment = plat::Text::Alignment::MiddleLeft;
        plat::Text& value = RoadUi::Label(scene, &stats.gameObject(), "txtStats", RectSpec::Centered(200, y, 220, 44), "0", 30, kGold);
        value.alignment = plat::Text::Alignment::MiddleRight;
        // Index i ties this text to kStatNames[i] and to the value SetValueStats puts there. Until
        // the first fill it shows "0".
        setting.txtStats[i] = value.ref<plat::Text>();
    }
    setting.pn_Stats = stats.ref<plat::RectTransform>();
}

void BuildCredits(plat::Scene& scene, plat::GameObject& form, FormSetting& setting) {
    const plat::Ref<FormSetting> self = setting.ref<FormSetting>();
    plat::RectTransform& credits =
        SlidingPanel(scene, form, "pn_Credits", "CREDITS", RoadUi::Bind(self, [](FormSetting& f) { f.CloseCredits(); }));
    // The text rolls through a window between the title and BACK that clips it.
    plat::GameObject& view = plat::ui::MakeRect(scene, &credits.gameObject(), "viewCredits", RectSpec::Centered(0, 5, 640, 330));
    view.AddComponent<plat::RectMask2D>();
    // The text starts at y -450 and ends at 450, relative to a window that reaches from -165 to
    // 165. Its box, 360 high, has its top at -270 at the start and its bottom at 270 at the end,
    // so it is outside the window both times and the jump back is not seen. Credits taller than
    // 570 would need a larger kCreditsScroll.
    plat::Text& text = RoadUi::Label(scene, &view, "txtCredits", RectSpec::Centered(0, -Layout::kCreditsScroll / 2, 600, 360),
                                     kCredits + IconTable::CreditLines() + kCreditsEnd, 26);
    auto& scroll = text.gameObject().AddComponent<plat::TweenAnimation>();
    scroll.kind = plat::TweenAnimation::Kind::AnchorPos;
    scroll.endValueV3 = {0, Layout::kCreditsScroll / 2, 0};
    // 900 units in 12 s is a steady 75 units per second; a longer scroll needs a longer duration
    // to stay as readable.
    scroll.duration = Layout::kCreditsSeconds;
    scroll.easeType = plat::Ease::Linear;
    // Repeats without end, until BackToMain pauses it.
    scroll.loops = -1;
    // Nothing rolls until OpenCredits restarts the tween.
    scroll.autoPlay = false;
    // The tween has to outlive a pause, because the next opening restarts this same one.
    scroll.autoKill = false;
    setting.animation_Credits = scroll.ref<plat::TweenAnimation>();
    setting.pn_Credits = credits.ref<plat::RectTransform>();
}

// Builds the centre panel and links both sliders and the panel itself into the form. SlideIn and
// BackToMain use that last link to hide and show everything on it at once.
void BuildMain(plat::Scene& scene, plat::GameObject& form, FormSetting& setting) {
    const plat::Ref<FormSetting> self = setting.ref<FormSetting>();
    plat::GameObject& main =
        RoadUi::Picture(scene, &form, "obj_MainPopup", RectSpec::Centered(0, 0, Layout::kPanelWidth, Layout::kPanelHeight), "panel_dialog",
                        kPanelColour)
            .gameObject();
    setting.lst_ObjAnim.push_back(RoadUi::AddSlide(main, ScreenContent::TimingOf("FormSetting")).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &main, "txtTitle", RectSpec::Centered(0, 210, 600, 60), "SETTINGS", 44, kGold).bold = true;
    plat::Slider& music = VolumeSlider(scene, main, "sliderMusic", "MUSIC", "icon_music", 110, SettingContent::kMusicScale);
    // The new value is ignored because SetVolumeMusic reads the slider through the form. The
    // handle is checked at each event, so a change that arrives after the form is gone does
    // nothing.
    music.onValueChanged.AddListener([self](float) {
        if (FormSetting* f = self.get()) f->SetVolumeMusic();
    });
    setting.sliderMusic = music.ref<plat::Slider>();
    plat::Slider& sound = VolumeSlider(scene, main, "sliderSound", "SOUND", "icon_sound", 30, 1);
    sound.onValueChanged.AddListener([self](float) {
        if (FormSetting* f = self.get()) f->SetVolumeSound();
    });
    setting.sliderSound = sound.ref<plat::Slider>();

    // Buttons 200 wide at x -220, 0 and 220 leave gaps of 20 between them.
    RoadUi::ActionButton(scene, &main, "btnStats", RectSpec::Centered(-220, -80, 200, 70), "STATS", "btn_blue",
                         RoadUi::Bind(self, [](FormSetting& f) { f.OpenStats(); }));
    RoadUi::ActionButton(scene, &main, "btnCredits", RectSpec::Centered(0, -80, 200, 70), "CREDITS", "btn_blue",
                         RoadUi::Bind(self, [](FormSetting& f) { f.OpenCredits(); }));
    // Ranking goes straight to the leaderboard service and leaves this form open; without a
    // service the click does nothing.
    plat::Button& ranking = RoadUi::ActionButton(scene, &main, "btnRanking", RectSpec::Centered(220, -80, 200, 70), "RANKING", "btn_orange", [] {
        if (GameServices* leaderboard = GameServices::current) leaderboard->OnClickRankOnSetting();
    }, 24);
    RoadUi::IconBeside(scene, ranking, "icon_ranking");
    RoadUi::ActionButton(scene, &main, "btnClose", RectSpec::Centered(0, -190, 220, 70), "CLOSE", "btn_green",
                         RoadUi::Bind(self, [](FormSetting& f) { f.OnClickClose(); }));
    setting.obj_MainPopup = main.ref();
}

} // namespace

// The parent is dereferenced at once, so it must not be null. The three build steps fill the
// form's links, and the code that uses them checks each for null.
FormSetting& FormSetting::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormSetting", ScreenContent::kFormBackdrop);
    FormSetting& setting = form.AddComponent<FormSetting>();
    BuildMain(scene, form, setting);
    BuildStats(scene, form, setting);
    BuildCredits(scene, form, setting);
    return setting;
}
