/*
 * Builds interface elements by calling the platform's makers and then adjusting what they return,
 * so the screens get the same input and text settings everywhere. Label and Picture give up
 * raycasts, ActionButton styles the button's text child, and IconBeside puts a Picture inside such
 * a button. The remaining helpers work on elements that already exist and skip a target that is
 * gone.
 */
#include "screens/road_ui.hpp"

#include "core/list_sound.hpp"
#include "platform/anim/slide_in_out.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace RoadUi {

// The background is made first, so it precedes whatever a builder adds to the form later. The form
// is returned inactive and has to be activated to appear.
plat::GameObject& MakeFormObject(plat::Scene& scene, plat::GameObject& canvas, const std::string& name,
                                 plat::Color background) {
    plat::GameObject& form = plat::ui::MakeRect(scene, &canvas, name, RectSpec::Stretch());
    form.AddComponent<plat::CanvasGroup>();
    if (background.a > 0) plat::ui::MakeImage(scene, &form, "imgBackground", RectSpec::Stretch(), "", background);
    form.SetActive(false);
    return form;
}

plat::Text& Label(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place,
                  const std::string& text, int fontSize, plat::Color color) {
    plat::Text& label = plat::ui::MakeText(scene, parent, name, place, text, fontSize);
    label.raycastTarget = false;
    label.color = color;
    return label;
}

// With raycasts off, a picture laid over a button, as in IconBeside, does not take the button's
// taps.
plat::Image& Picture(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place,
                     const std::string& sprite, plat::Color color) {
    plat::Image& image = plat::ui::MakeImage(scene, parent, name, place, sprite, color);
    image.raycastTarget = false;
    return image;
}

plat::Button& ActionButton(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place,
                           const std::string& label, const std::string& sprite, std::function<void()> action,
                           int fontSize) {
    plat::Button& button = plat::ui::MakeButton(scene, parent, name, place, label, sprite);
    if (plat::GameObject* text = button.gameObject().ChildByName("Text"))
        if (auto* t = text->GetComponent<plat::Text>()) {
            t->fontSize = fontSize;
            t->bold = true;
        }
    // An empty action is not registered, since calling an empty std::function throws.
    if (action) button.onClick.AddListener(std::move(action));
    return button;
}

plat::Image& IconBeside(plat::Scene& scene, plat::Button& button, const std::string& sprite, float size) {
    plat::Image& icon = Picture(scene, &button.gameObject(), "icon", RectSpec::At(plat::ui::Anchor::Left, 8, 0, size, size), sprite);
    if (plat::GameObject* text = button.gameObject().ChildByName("Text"))
        if (auto* label = text->GetComponent<plat::RectTransform>()) {
            // At size 34 the centre moves 19 right and the width delta is -38. For a text
            // stretched over the button with a centred pivot, the left edge moves in by 38 and the
            // right edge stays where it was.
            label->anchoredPosition = {(size + 4) / 2, 0};
            label->sizeDelta = {-(size + 4), 0};
        }
    return icon;
}

// The values are copied, so the timing need not outlive the call. Each call adds another slide
// component, so call it once per element.
plat::SlideInOut& AddSlide(plat::GameObject& element, const ScreenContent::FormTiming& timing) {
    auto& s = element.AddComponent<plat::SlideInOut>();
    s.direction = timing.slideFrom;
    s.distance = timing.slideDistance;
    s.time = timing.slideTime;
    return s;
}

// Without a sound bank instance the click is silent.
void PlayClick() {
    if (ListSound* sounds = ListSound::Instance()) sounds->PlayClick();
}

void SetShown(const plat::Ref<plat::GameObject>& object, bool shown) {
    if (plat::GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (plat::Text* t = text.get()) t->text = value;
}

} // namespace RoadUi
