/*
 * Builds a full-screen card from a canvas, a panel, two texts and a button, and hands back
 * references to the parts that change later. Both texts start empty and the canvas starts
 * inactive, so the caller fills them in and activates the root to show the card. Taps come back
 * through the two callbacks, which the buttons own from then on.
 */
#include "platform/services/ad_card.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace plat {

using ui::Anchor;
using ui::RectSpec;

AdCard BuildAdCard(Scene& scene, int sortingOrder, std::function<void()> onClose, std::function<void()> onPanel) {
    GameObject& canvas = ui::MakeCanvas(scene, "AdCard", sortingOrder);
    Image& panel = ui::MakeImage(scene, &canvas, "panel", RectSpec::Stretch(), "", {0.07f, 0.08f, 0.12f, 1});
    panel.gameObject().AddComponent<Button>().onClick.AddListener(std::move(onPanel));
    Text& title = ui::MakeText(scene, &canvas, "txtTitle", RectSpec::Centered(0, 90, 1000, 100), "", 60);
    title.bold = true;
    Text& countdown = ui::MakeText(scene, &canvas, "txtCountdown", RectSpec::Centered(0, -40, 1000, 90), "", 44);
    Button& close = ui::MakeButton(scene, &canvas, "btnClose", RectSpec::At(Anchor::TopRight, -24, -24, 96, 96), "X");
    // The tint is applied only if the button's object carries an Image.
    if (auto* look = close.gameObject().GetComponent<Image>()) look->color = {0.75f, 0.75f, 0.78f, 1};
    close.onClick.AddListener(std::move(onClose));
    canvas.SetActive(false);
    return {canvas.ref(), title.ref<Text>(), countdown.ref<Text>()};
}

} // namespace plat
