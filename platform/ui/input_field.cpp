/*
 * Keeps the text within its limit and copies it to the attached Text. Set reports whether anything
 * changed, which decides if SetText notifies.
 */
#include "platform/ui/input_field.hpp"

#include <algorithm>

#include "platform/core/utf8.hpp"
#include "platform/ui/text.hpp"

namespace plat {

bool InputField::Set(const std::string& value) {
    std::string limited = value;
    if (characterLimit > 0) {
        size_t at = 0;
        for (int n = 0; n < characterLimit && at < limited.size(); ++n) at += std::max<size_t>(1, Utf8SequenceLength(limited, at)); // a malformed byte counts as one
        limited.resize(std::min(at, limited.size()));
    }
    // Compared after limiting: with a limit of 3, setting "abcd" over "abc" changes nothing and
    // fires no event.
    if (limited == text_) return false;
    text_ = std::move(limited);
    if (textComponent) textComponent->text = text_;
    return true;
}

void InputField::SetText(const std::string& value) {
    if (Set(value)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) { Set(value); }

void InputField::Submit() { onEndEdit.Invoke(text_); }

} // namespace plat
