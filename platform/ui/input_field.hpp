#pragma once
// A one-line text entry: its text, a change event whenever the text changes and a submit event
// when the entry is finished. The window does not route typing to it (nothing of the game takes
// typed text); code sets the text and submits, as a keyboard would.
#include <string>

#include "platform/ui/button.hpp"

namespace plat {

class Text;

class InputField : public Selectable {
public:
    // Distinct types, so listeners can be attached by event kind.
    struct OnChangeEvent : Event<std::string> {};
    struct SubmitEvent : Event<std::string> {};

    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;
    Text* textComponent = nullptr; // shows the text when set
    int characterLimit = 0;        // characters; 0: no limit

    const std::string& text() const { return text_; }
    // Fires onValueChanged when the (limited) text differs.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    // Fires onEndEdit with the text.
    void Submit();

private:
    bool Set(const std::string& value);
    std::string text_;
};

} // namespace plat
