// The pack picker: one button per unbought pack, each opening the pack form on its pack, reached
// by closing the pack form; the picker's pulse of a random shown button every 2 s and the pack
// form's pulse of its items one after another, both stopped by closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "screens/form_menu.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_pack.hpp"
#include "tests/game/screens/road_world.hpp"

namespace shop_test {
namespace {

using Prefs = plat::PlayerPrefs;
using Rects = std::vector<plat::Ref<plat::RectTransform>>;

// The game after start-up with the menu open; `bought` packs already bought.
struct PickerWorld : road_test::RoadWorld {
    explicit PickerWorld(std::vector<int> bought = {})
        : RoadWorld([bought] {
              Prefs::SetInt("TutorialStep", 25);
              Prefs::SetInt("hasGiftDaily", 1);
              for (int p : bought) Prefs::SetInt("BoughtPack" + std::to_string(p + 1), 1);
          }) {
        StartUp();
    }
    FormPack& pack() { return *hub().formPack; }
    FormSelectPack& picker() { return *hub().formSelectPack; }
    std::string Button(int p) { return "Canvas/FormSelectPack/Packs/btnPack" + std::to_string(p); }
};

// One pulse of a rectangle: when it began to grow and when it was back at 1 (seconds after the
// watch began; -1 while it is up), and how far it grew.
struct Pulse {
    double from, to;
    int index;
    float peak;
};

// Steps `seconds`, recording every pulse of `rects` frame by frame.
std::vector<Pulse> WatchPulses(PickerWorld& w, const Rects& rects, double seconds) {
    const plat::Micros start = plat::Time::NowMicros();
    std::vector<Pulse> pulses;
    std::vector<int> up(rects.size(), -1); // the running pulse of each rectangle
    while (plat::Time::NowMicros() - start < plat::SecondsToMicros(seconds)) {
        w.Step();
        const double at = static_cast<double>(plat::Time::NowMicros() - start) / 1e6;
        for (size_t i = 0; i < rects.size(); ++i) {
            const float scale = rects[i]->transform().localScale.x;
            if (scale > 1 && up[i] < 0) {
                up[i] = static_cast<int>(pulses.size());
                pulses.push_back({at, -1, static_cast<int>(i), scale});
            } else if (up[i] >= 0) {
                Pulse& p = pulses[static_cast<size_t>(up[i])];
                p.peak = std::max(p.peak, scale);
                if (scale == 1) {
                    p.to = at;
                    up[i] = -1;
                }
            }
        }
    }
    return pulses;
}

// Each pulse seen to its end grew to 1.05 and was back at 1 0.9 s after it began.
void ExpectPulseShape(const std::vector<Pulse>& pulses) {
    for (const Pulse& p : pulses) {
        if (p.to < 0) continue;
        SCOPED_TRACE(testing::Message() << "pulse of " << p.index << " at " << p.from << " s");
        EXPECT_FLOAT_EQ(p.peak, 1.05f);
        EXPECT_NEAR(p.to - p.from, 0.9, 0.025);
    }
}

TEST(PackPicker, ClosingThePackFormShowsAButtonPerUnboughtPackAndEachOpensItsPack) {
    const struct {
        std::vector<int> bought;
        int chosen;
    } cases[] = {{{}, 0}, {{}, 2}, {{0}, 1}, {{0, 2}, 1}, {{1}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bought " << testing::PrintToString(c.bought) << ", choosing " << c.chosen);
        PickerWorld w(c.bought);
        ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnPack"));
        w.Advance(0.4);
        ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose"));
        w.Advance(0.65);
        ASSERT_TRUE(w.IsOpen("FormSelectPack"));
        EXPECT_FALSE(w.IsOpen("FormPack"));
        EXPECT_FALSE(w.Reachable("Canvas/FormMenu/btnPlay")) << "the picker blocks the menu";
        for (int p = 0; p < 3; ++p) {
            const bool bought = std::find(c.bought.begin(), c.bought.end(), p) != c.bought.end();
            EXPECT_EQ(w.picker().lstBtSelectPack[static_cast<size_t>(p)]->gameObject().activeSelf(), !bought) << p;
            EXPECT_EQ(w.Reachable(w.Button(p)), !bought) << p;
        }
        ASSERT_TRUE(w.Click(w.Button(c.chosen)));
        w.Advance(0.65);
        EXPECT_TRUE(w.IsOpen("FormPack"));
        EXPECT_FALSE(w.IsOpen("FormSelectPack"));
        EXPECT_EQ(w.pack().idPack, c.chosen);
    }
}

TEST(PackPicker, ARandomShownButtonPulsesEveryTwoSecondsFromOneSecondUntilThePickerCloses) {
    for (const std::vector<int>& bought : {std::vector<int>{}, std::vector<int>{0, 2}}) {
        SCOPED_TRACE(testing::PrintToString(bought));
        PickerWorld w(bought);
        w.hub().formMenu->Close();
        w.Advance(0.35);
        w.picker().Open();
        const std::vector<Pulse> pulses = WatchPulses(w, w.picker().lstBtSelectPack, 30.5); // 15 choices
        ExpectPulseShape(pulses);
        for (const Pulse& p : pulses) {
            const double k = (p.from - 1) / 2;
            EXPECT_NEAR(k, std::round(k), 0.015) << "a pulse at " << p.from << " s";
            EXPECT_TRUE(std::find(bought.begin(), bought.end(), p.index) == bought.end()) << "a hidden button pulsed";
        }
        if (bought.empty()) {
            EXPECT_EQ(pulses.size(), 15u) << "every choice is shown";
        } else {
            EXPECT_GT(pulses.size(), 0u);
            EXPECT_LT(pulses.size(), 15u) << "a hidden choice does nothing that time";
        }
        w.picker().Close();
        EXPECT_TRUE(WatchPulses(w, w.picker().lstBtSelectPack, 5).size() <= 1) << "a pulse under way ends; no new one";
    }
}

TEST(PackForm, ItsItemsPulseInTurnFromTwoSecondsUntilTheFormCloses) {
    PickerWorld w;
    w.hub().formMenu->Close();
    w.Advance(0.35);
    w.pack().Open();
    const std::vector<Pulse> pulses = WatchPulses(w, w.pack().lstItems, 6.1);
    ExpectPulseShape(pulses);
    ASSERT_EQ(pulses.size(), 6u);
    for (size_t n = 0; n < pulses.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(pulses[n].from, 2 + 0.8 * static_cast<double>(n), 0.015);
        EXPECT_EQ(pulses[n].index, static_cast<int>(n % 5)) << "items 0 to 4, then 0 again";
    }
    w.pack().Close();
    w.Advance(1); // the form fades out; a pulse under way ends
    EXPECT_TRUE(WatchPulses(w, w.pack().lstItems, 4).empty());
}

} // namespace
} // namespace shop_test
