#pragma once
// Small builders shared by the screens of the match road (menu, map selection, HUD, pause,
// result screen): a form's root object, buttons whose action reaches a component through a weak
// handle, labels that catch no input, and the click sound every screen button plays.
#include <functional>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/road_content.hpp"
#include "screens/screen_content.hpp"

namespace plat {
class Button;
class GameObject;
class Image;
class Scene;
class SlideInOut;
class Text;
} // namespace plat

namespace RoadUi {

using plat::ui::RectSpec;

// A hidden full-screen form object under `canvas` with its canvas group. A background colour with
// alpha above 0 adds a raycast-target image that blocks taps on whatever lies beneath the form.
plat::GameObject& MakeFormObject(plat::Scene& scene, plat::GameObject& canvas, const std::string& name,
                                 plat::Color background = {0, 0, 0, 0});

// A label that catches no input.
plat::Text& Label(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place,
                  const std::string& text, int fontSize, plat::Color color = {1, 1, 1, 1});

// An image that catches no input.
plat::Image& Picture(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place,
                     const std::string& sprite, plat::Color color = {1, 1, 1, 1});

// A button with a label; `action` runs on every click.
plat::Button& ActionButton(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const RectSpec& place,
                           const std::string& label, const std::string& sprite, std::function<void()> action,
                           int fontSize = 28);

// A picture at the left inside a button, its label moved beside it (the settings and ranking
// buttons' icons); returns the picture.
plat::Image& IconBeside(plat::Scene& scene, plat::Button& button, const std::string& sprite, float size = 34);

// `fn(component)` while the component lives (for button actions bound in the scene).
template <class T, class F> std::function<void()> Bind(plat::Ref<T> target, F fn) {
    return [target, fn] {
        if (T* t = target.get()) fn(*t);
    };
}

// Adds the form's slide (from the timings table) to one of its decorated elements.
plat::SlideInOut& AddSlide(plat::GameObject& element, const ScreenContent::FormTiming& timing);

// The click of every screen button: the first clip of the sound bank's gun list.
void PlayClick();

// Shows or hides the object when it is still there.
void SetShown(const plat::Ref<plat::GameObject>& object, bool shown);
// Shows or hides the object of a component when it is still there.
template <class T> void SetObjectShown(const plat::Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->gameObject().SetActive(shown);
}
// Writes the label when it is still there.
void SetText(const plat::Ref<plat::Text>& text, const std::string& value);

} // namespace RoadUi
