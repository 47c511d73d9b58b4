// The core tools that touch the scene, the screen and the network: the first child's text,
// sprites by path, objects made from registered templates (and their timed copies), the sizes
// and font scaled to the screen, and the connection check against a loopback server.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/utils.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/template.hpp"
#include "platform/net/http_client.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/world.hpp"

namespace {

using Core::Util::Utils;

TEST(UtilsSceneTest, SetTextWritesTheFirstChildsTextOnly) {
    testing_support::World world;
    plat::GameObject& row = world.Create("row");
    // The order of creation matters here: this object becomes the row's first child and is the one
    // SetText writes to.
    auto& first = world.Create("first", &row).AddComponent<plat::Text>();
    auto& second = world.Create("second", &row).AddComponent<plat::Text>();
    Utils::SetText(&row, "12");
    EXPECT_EQ(first.text, "12");
    EXPECT_EQ(second.text, "");
    // The next three calls have nowhere to write: a first child without a text, an object without
    // children, and a null object. Each must pass without effect.
    plat::GameObject& bare = world.Create("bare");
    world.Create("child", &bare); // no text component
    Utils::SetText(&bare, "x");
    Utils::SetText(&first.gameObject(), "x"); // no children
    Utils::SetText(nullptr, "x");
    // The object given to the childless call carries a text of its own. It still reads 12, so
    // SetText does not fall back to the object itself.
    EXPECT_EQ(first.text, "12");
}

TEST(UtilsSceneTest, SpritesByPathAndByFolder) {
    plat::Sprites::Register({"icons/coin", 64, 64, 100});
    plat::Sprites::Register({"icons/gem", 48, 48, 100});
    // This name starts with the folder's letters but has no slash after them, so the folder
    // listing has to leave it out.
    plat::Sprites::Register({"iconsX", 10, 10, 100});
    plat::Sprites::Register({"bg/menu", 1280, 720, 100});
    EXPECT_EQ(Utils::LoadSprite("icons/coin").width, 64);
    EXPECT_EQ(Utils::LoadSprite("icons/none").name, "icons/none") << "drawn from its name";
    const auto icons = Utils::LoadListSprite("icons");
    // Stops the test here on a wrong count, since the next lines index the list.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].name, "icons/coin");
    EXPECT_EQ(icons[1].name, "icons/gem");
    EXPECT_TRUE(Utils::LoadListSprite("sounds").empty());
    // The sprite registry is static and outlasts the test, so it is emptied for the tests that run
    // after this one.
    plat::Sprites::Clear();
}

// An empty marker component, which lets FindSpark recognise a spark by type instead of by name.
struct SparkMark : plat::Behaviour {};

// The builder's return type is written out because a lambda without it would return the object by
// value instead of a reference to the one in the scene.
plat::Template Spark() {
    return {"spark", [](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& o = scene.CreateObject("spark");
                o.AddComponent<SparkMark>();
                return o;
            }};
}

// Gives null when no spark exists. It finds one mark and does not tell how many there are.
plat::GameObject* FindSpark(plat::Scene& scene) {
    SparkMark* mark = scene.find<SparkMark>();
    return mark ? &mark->gameObject() : nullptr;
}

TEST(UtilsSceneTest, ObjectsFromRegisteredTemplates) {
    testing_support::World world;
    // The library belongs to the scene, so the registration goes with this world. The path is the
    // lookup key, while the object made gets the builder's own name, spark.
    world.scene().Extension<plat::TemplateLibrary>().Register("effects/spark", Spark());
    plat::GameObject* made = Utils::CreateObjectFromResource("effects/spark", {1, 2, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "spark");
    EXPECT_EQ(made->transform().position(), plat::Vec3(1, 2, 3));
    EXPECT_EQ(Utils::CreateObjectFromResource("effects/none", {}), nullptr);
    EXPECT_TRUE(world.log().Contains("no object at 'effects/none'"));

    // This overload takes the template itself and needs no registration. It sets x and y and
    // leaves z at 0.
    plat::GameObject* twin = Utils::CreateObjectFromResource(Spark(), 4, 5);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->transform().position(), plat::Vec3(4, 5, 0));
    // An empty template has no builder to call, and the result is null.
    EXPECT_EQ(Utils::CreateObjectFromResource(plat::Template{}, 0, 0), nullptr);
}

TEST(UtilsSceneTest, ATimedCopyAppearsAfterItsWaitAndGoesAfterItsTime) {
    testing_support::World world;
    plat::GameObject& owner = world.Create("owner");
    auto& carrier = owner.AddComponent<plat::Behaviour>();
    world.Load();
    // Wait 0.5 s, then live 1 s. The steps below look at 0.49 s (nothing yet), 0.51 s (there),
    // 1.49 s (still there) and 1.52 s (gone).
    carrier.StartCoroutine(Utils::InsObject(0.5f, Spark(), {2, 3, 0}, 1.0f));
    world.Advance(0.49);
    EXPECT_EQ(FindSpark(world.scene()), nullptr);
    world.Advance(0.02);
    plat::GameObject* copy = FindSpark(world.scene());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), plat::Vec3(2, 3, 0));
    world.Advance(0.98);
    // The scene is searched again instead of using copy, because that pointer is not valid once
    // the object has been destroyed.
    EXPECT_NE(FindSpark(world.scene()), nullptr);
    world.Advance(0.03);
    EXPECT_EQ(FindSpark(world.scene()), nullptr);
}

TEST(UtilsSceneTest, SizesAndFontFollowTheScreen) {
    testing_support::World world;
    plat::Screen::SetSize(1600, 960);
    // At 1600 by 960 both sizes double, which puts the unscaled screen at 800 by 480.
    EXPECT_FLOAT_EQ(Utils::ResizeWidth(100), 200);
    EXPECT_FLOAT_EQ(Utils::ResizeHeight(48), 96);
    // The results fit a whole-number scale: the width divided by 800 without remainder, times half
    // the font size. 2400 gives 3, and 3 * 31 / 2 is 46 after truncation; 1280 gives 1 and so 15;
    // 700 gives 0, which leaves no font size at all.
    const struct {
        int screenWidth, fontSize, result;
    } fonts[] = {{1600, 30, 30}, {1280, 30, 15}, {2400, 31, 46}, {700, 30, 0}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.screenWidth);
        // The height stays at 720 for all rows, so only the width can explain the differences.
        plat::Screen::SetSize(f.screenWidth, 720);
        plat::Text text;
        text.fontSize = f.fontSize;
        Utils::SetReSizeFont(text);
        EXPECT_EQ(text.fontSize, f.result);
    }
    // The screen size is static too and is set back for later tests.
    plat::Screen::SetSize(1280, 720);
}

TEST(UtilsSceneTest, TheConnectionCheckTellsWhetherTheAddressAnswers) {
    testing_support::LoopbackServer server; // outlives the client, which closes its connections first
    testing_support::World world;
    server.Serve("/ok", 200, "hello", "text/plain");
    server.Serve("/gone", 404, "", "text/plain");
    plat::HttpClient& client = world.scene().Extension<plat::HttpClient>();
    // Being reachable is not enough: a 404 counts as not connected. The empty address and the file
    // address also report false, through the same callback.
    const struct {
        std::string address;
        bool connected;
    } cases[] = {{server.Url("/ok"), true}, {server.Url("/gone"), false}, {"", false}, {"file:///etc/passwd", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The optional keeps an answer of false apart from no answer yet.
        std::optional<bool> answer;
        Utils::IsConnection(client, c.address, [&](bool connected) { answer = connected; });
        EXPECT_FALSE(answer.has_value()) << "told in a later frame";
        // The callback comes while the world is being stepped. The assertion stops the test before
        // an empty optional would be read below.
        ASSERT_TRUE(testing_support::StepUntil(world, [&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.connected);
    }
}

} // namespace
