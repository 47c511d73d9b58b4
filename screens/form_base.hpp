#pragma once
// Stand-in for the screen base classes until the screens are written: a form is shown and hidden
// at once (no fade), and every operation a form receives is recorded in `calls` so that tests
// can assert what the match asked of it. The real bases replace this file.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace plat {
class GameObject;
class Scene;
class Button;
} // namespace plat

class BaseGameObject : public plat::Behaviour {
public:
    virtual bool ProcessKey(int /*key*/) { return false; }
};

class FormBase : public BaseGameObject {
public:
    bool closeOtherForms = false;
    bool escapeKeyBack = true;
    bool requireBackButton = false;
    float timeMoveOut = 0.3f;
    float timeMoveIn = 0.3f;
    bool isOpened = false;

    // Stand-in record: the operations received, in order ("Open", "Close", ...).
    std::vector<std::string> calls;
    int CountCalls(const std::string& call) const;

    virtual void Open();  // shows the form
    virtual void Close(); // hides it at once
    virtual void OnFinishClosing() {}

protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

namespace StandIn {

// A stand-in form's object under `parent` (hidden): a label with the form's name and one button
// that takes the form's exit. Neither the panel nor the label catches input.
plat::GameObject& BuildFormObject(plat::Scene& scene, plat::GameObject* parent, const std::string& name,
                                  const std::string& buttonLabel, std::function<void()> onButton = {});
// The stand-in's button (null when it has none).
plat::Button* CloseButton(plat::GameObject& panel);

} // namespace StandIn
