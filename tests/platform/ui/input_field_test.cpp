// The text entry: change events only for a changed text, the character limit (whole UTF-8
// characters), the shown text and the submit event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/world.hpp"

namespace {

TEST(InputFieldTest, ChangesAreToldOnceAndSubmitsCarryTheText) {
    testing_support::World world;
    plat::GameObject& o = world.Create("input");
    auto& input = o.AddComponent<plat::InputField>();
    input.textComponent = &world.Create("text", &o).AddComponent<plat::Text>();
    std::vector<std::string> changes, submits;
    input.onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    input.onEndEdit.AddListener([&](std::string t) { submits.push_back(t); });

    input.SetText("abc");
    input.SetText("abc");
    input.SetTextWithoutNotify("quiet");
    input.Submit();
    EXPECT_EQ(changes, std::vector<std::string>{"abc"});
    EXPECT_EQ(submits, std::vector<std::string>{"quiet"});
    EXPECT_EQ(input.textComponent->text, "quiet");

    input.characterLimit = 3;
    input.SetText("\xC3\xA9t\xC3\xA9s"); // "étés": three characters are five bytes
    EXPECT_EQ(input.text(), "\xC3\xA9t\xC3\xA9");
    input.SetText("\xFF\xFF\xFF\xFF"); // malformed bytes count one each
    EXPECT_EQ(input.text(), "\xFF\xFF\xFF");
}

} // namespace
