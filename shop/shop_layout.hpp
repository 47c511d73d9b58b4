#pragma once
// Where the shop screens' shared elements sit (the costume shop and gun selection look alike):
// the top bar, the tabs, the list area, the preview on the left with its buttons beneath, the
// free-coins video with its cool-down badge, and the selection frame.
#include <functional>
#include <string>

#include "platform/core/math.hpp"
#include "platform/ui/ui_builders.hpp"

namespace plat {
class Button;
class GameObject;
class Scene;
class Text;
} // namespace plat

class CharacterItem;
class VideoCooldown;

namespace ShopLayout {

using plat::ui::RectSpec;

inline constexpr plat::Color kBackground{0.1f, 0.12f, 0.2f, 1};
// Tabs in a row over the list area on the right; the list area beneath them.
inline const RectSpec kTabsPlace = RectSpec::BottomLeft(440, 566, 820, 64);
inline const RectSpec kListPlace = RectSpec::BottomLeft(450, 110, 800, 446);
// The buttons under the preview on the left, bottom up.
inline const RectSpec kLeftButton0 = RectSpec::BottomLeft(24, 24, 196, 64);
inline const RectSpec kLeftButton1 = RectSpec::BottomLeft(232, 24, 196, 64);
inline const RectSpec kLeftButton2 = RectSpec::BottomLeft(24, 100, 196, 56);

struct TopBar {
    plat::Text* coins = nullptr; // "CoinLabel": the hub refreshes it with every coin label
};
// Back button (top left), title and coin balance (top right).
TopBar BuildTopBar(plat::Scene& scene, plat::GameObject& form, const std::string& title, std::function<void()> back);
// Tab button `tab` (child 0 its caption, child 1 its icon).
plat::Button& TabButton(plat::Scene& scene, plat::GameObject& tabs, int tab, std::function<void()> action);
// The frame put on the selected row (hidden until then; it catches no input).
plat::GameObject& SelectionFrame(plat::Scene& scene, plat::GameObject& parent);
// Sizes the frame, at the scale and offset it has on its row, to lie exactly on the whole row.
void FitFrameToRow(plat::RectTransform& frame);
// The dressed preview figure on the left.
CharacterItem& Preview(plat::Scene& scene, plat::GameObject& form);
// The free-coins video button (kLeftButton1) with its cool-down badge, bound into `cooldown`.
plat::Button& VideoCoinButton(plat::Scene& scene, plat::GameObject& form, VideoCooldown& cooldown, std::function<void()> action);

} // namespace ShopLayout
