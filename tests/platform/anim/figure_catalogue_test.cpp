// Loading figures (broken files and members) and unknown names, loose and strict.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <unistd.h>

#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/resources.hpp"
#include "tests/platform/anim/figure_test_support.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

namespace fs = std::filesystem;

// Points the resource folder at a temporary one for the test's lifetime.
class TemporaryResources {
public:
    // The old root is read in the initialiser, before SetRoot replaces it, so the destructor can
    // put it back.
    TemporaryResources() : previous_(plat::Resources::Root()) {
        // The process id and test name keep test programs running side by side out of each other's
        // folder. current_test_info() is null when no test is running, so create this object only
        // inside a test body.
        root_ = fs::temp_directory_path() / ("figure-resources-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The path is the same for every object made in one test, so a loop over cases starts each
        // round by emptying it.
        fs::remove_all(root_);
        fs::create_directories(root_ / "figures");
        plat::Resources::SetRoot(root_.string());
        // Figures are kept by name across tests, so without this a figure loaded earlier under the
        // same name would be returned instead of the file written here.
        plat::FigureCatalogue::Clear();
    }
    ~TemporaryResources() {
        plat::Resources::SetRoot(previous_);
        plat::FigureCatalogue::Clear();
        // With an error code, remove_all reports a failed deletion without throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The figure is named without its extension. The temporary stream closes at the end of the
    // statement, so the text is in the file before the next Get, and a second Write replaces the
    // first.
    void Write(const std::string& figure, const std::string& text) {
        std::ofstream(root_ / "figures" / (figure + ".json")) << text;
    }

private:
    std::string previous_;
    fs::path root_;
};

TEST(FigureCatalogue, LoadsAFigureOnceFromTheResourceFolder) {
    testing_support::World world;
    TemporaryResources resources;
    resources.Write("arm", figure_test::kFigureJson);
    const plat::SkeletonData* data = plat::FigureCatalogue::Get("arm");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name, "arm");
    EXPECT_EQ(data->bones.size(), 3u);
    // On the data, FindBone gives an index: root is 0, arm 1, hand 2. On a skeleton, the same name
    // gives a pointer instead.
    EXPECT_EQ(data->FindBone("hand"), 2);
    EXPECT_EQ(data->slots[0].attachment, "fist");
    ASSERT_NE(data->FindAnimation("shot"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("shot")->duration, 0.4f);
    EXPECT_EQ(data->FindAnimation("shot")->events[0].name, "attack_1");
    resources.Write("arm", "{}"); // already loaded: the catalogue does not read it again
    // Comparing addresses shows that the second Get returned the very same data, although the file
    // now holds an empty object.
    EXPECT_EQ(plat::FigureCatalogue::Get("arm"), data);
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST(FigureCatalogue, ABrokenOrMissingFileIsLoggedOnceAndGivesNoFigure) {
    struct Case {
        const char* what;
        const char* text; // null: no file
        const char* logged;
        bool loggedOnce; // a missing file is an unknown name on every use
    };
    const Case cases[] = {
        {"not JSON", "{\"bones\": [", "JSON error", true},
        {"not an object", "[1, 2]", "not an object", true},
        {"no bones", "{\"bones\": []}", "no bones", true},
        {"no file", nullptr, "unknown figure", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::World world;
        TemporaryResources resources;
        // For the null case the figures folder exists but holds no file.
        if (c.text) resources.Write("broken", c.text);
        EXPECT_EQ(plat::FigureCatalogue::Get("broken"), nullptr);
        EXPECT_TRUE(world.log().Contains(c.logged));
        const size_t errors = world.log().CountErrors();
        EXPECT_EQ(plat::FigureCatalogue::Get("broken"), nullptr);
        // If the first Get logged one error, the count stays at 1 for a broken file and goes to 2
        // for a missing one.
        EXPECT_EQ(world.log().CountErrors(), c.loggedOnce ? errors : errors + 1);

        // A figure component on it logs and does nothing, without crashing.
        auto& object = world.Create("figure");
        auto& figure = object.AddComponent<plat::SkeletonAnimation>("broken");
        world.Load();
        EXPECT_FALSE(figure.valid());
        EXPECT_EQ(figure.AnimationState().SetAnimation(0, "idle", true), nullptr);
        EXPECT_EQ(figure.skeleton().FindBone("hip"), nullptr);
        // Stepping runs the component's updates without a figure behind it, and the pose must
        // still have no bones afterwards.
        world.Step(10);
        EXPECT_TRUE(figure.skeleton().Pose().bones.empty());
    }
}

TEST(FigureCatalogue, MalformedMembersAreSkippedWithALogLine) {
    testing_support::World world;
    const char* json = R"({
      "bones": [
        {"name": "root"},
        {"x": 3},
        {"name": "root"},
        {"name": "orphan", "parent": "nowhere"},
        {"name": "arm", "parent": "root", "length": "long"}
      ],
      "slots": [
        {"name": "hand", "bone": "arm", "attachment": "fist"},
        {"name": "lost", "bone": "nowhere"},
        {"name": "glove", "bone": "arm", "attachment": "missing"}
      ],
      "attachments": {
        "fist": {"kind": "circle", "radius": 1},
        "blob": {"kind": "cloud"},
        "ink": {"kind": "rect", "size": [1, 1], "color": "#zz0000"},
        "crop": {"kind": "rect", "size": [1, 1], "sprite": "box", "uv": [0, 0.5, 1.5, 1]},
        "flip": {"kind": "rect", "size": [1, 1], "sprite": "box", "uv": [0, 1, 1, 0]}
      },
      "skins": {"default": {"hand": ["fist", "blob"], "nowhere": ["fist"]}},
      "animations": {
        "good": {"duration": 1, "events": [{"name": "hit", "time": 0.5}, {"time": 0.2}],
                 "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": "late", "angle": 5}]},
                           "ghost": {"rotate": [{"time": 0, "angle": 1}]}}},
        "backwards": {"duration": -1},
        "odd": 7
      }
    })";
    // Register takes the JSON text directly, so this test needs no temporary folder. One bad
    // member must not cost the whole figure, hence data that is not null.
    const plat::SkeletonData* data = plat::FigureCatalogue::Register("malformed", json);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bones.size(), 2u); // root, arm (its bad length read as 0)
    EXPECT_EQ(data->bones[1].length, 0);
    // The slot "lost" goes because its bone is unknown, which moves "glove" to index 1. The check
    // is an ASSERT because the next line reads that index.
    ASSERT_EQ(data->slots.size(), 2u); // hand, glove (without its missing setup attachment)
    EXPECT_EQ(data->slots[1].attachment, "");
    // Only "fist" is left: "cloud" is no known kind, "zz" is not hexadecimal, "crop" has a uv
    // value of 1.5, beyond 1, and the uv of "flip" runs from 1 back to 0.
    EXPECT_EQ(data->attachments.size(), 1u);
    ASSERT_NE(data->FindAnimation("good"), nullptr);
    // "hit" stays and the event without a name goes.
    EXPECT_EQ(data->FindAnimation("good")->events.size(), 1u);
    ASSERT_EQ(data->FindAnimation("good")->bones.size(), 1u);
    // The key at time 0 stays; the one whose time is the text "late" goes, but its track and bone
    // remain.
    EXPECT_EQ(data->FindAnimation("good")->bones[0].rotate.size(), 1u);
    EXPECT_EQ(data->FindAnimation("backwards"), nullptr);
    EXPECT_EQ(data->FindAnimation("odd"), nullptr);

    // Each text is a fragment of the line expected for one kind of broken member, so a member
    // dropped silently fails here even when the counts above are right.
    for (const char* logged : {"a bone without a name", "a second bone \"root\"", "unknown parent",
                               "bad number of bone \"arm\"", "unknown bone \"nowhere\"", "which the default skin lacks",
                               "unknown kind \"cloud\"", "attachment \"ink\"", "attachment \"crop\"", "attachment \"flip\"", "unknown attachment \"blob\"",
                               "unknown slot \"nowhere\"", "a key of animation \"good\"", "unknown bone \"ghost\"",
                               "bad duration", "animation \"odd\""})
        EXPECT_TRUE(world.log().Contains(logged)) << logged;
}

// A loaded figure, with the strict mode off.
struct LooseRig {
    // The figure is registered before the component that asks for "test" is added, and the world
    // is loaded last, so callers get a figure that is ready to play.
    LooseRig() {
        figure_test::RegisterTestFigure();
        object = &world.Create("enemy");
        figure = &object->AddComponent<plat::SkeletonAnimation>("test");
        world.Load();
    }
    testing_support::World world;
    // Both pointers refer to objects made through the world member, so they are only good while
    // this rig lives.
    plat::GameObject* object;
    plat::SkeletonAnimation* figure;
};

// One misuse of the API, shared by the loose and the strict test, so a new row is checked in both
// modes.
struct UnknownName {
    const char* what;
    std::function<bool(plat::SkeletonAnimation&)> call; // true when the call was refused
    const char* logged;
};

// Each call turns its own sign of refusal, a null pointer, false or an empty string, into true.
// "cap" does exist, but the default skin gives it to the hat slot, so putting it in the hand must
// fail too.
const UnknownName kUnknownNames[] = {
    {"animation set", [](auto& f) { return f.AnimationState().SetAnimation(0, "dance", true) == nullptr; }, "\"dance\""},
    {"animation added", [](auto& f) { return f.AnimationState().AddAnimation(0, "dance", true, 0) == nullptr; },
     "\"dance\""},
    {"track", [](auto& f) { return f.AnimationState().SetAnimation(9, "loop", true) == nullptr; }, "no track 9"},
    {"skin", [](auto& f) { return !f.skeleton().SetSkin("gold"); }, "unknown skin \"gold\""},
    {"slot set", [](auto& f) { return !f.skeleton().SetAttachment("wing", "fist"); }, "unknown slot \"wing\""},
    {"slot read", [](auto& f) { return f.skeleton().GetAttachment("wing").empty(); }, "unknown slot \"wing\""},
    {"attachment", [](auto& f) { return !f.skeleton().SetAttachment("hand", "claw"); }, "no attachment \"claw\""},
    {"attachment of another slot", [](auto& f) { return !f.skeleton().SetAttachment("hand", "cap"); },
     "no attachment \"cap\""},
    {"bone", [](auto& f) { return f.skeleton().FindBone("tail") == nullptr; }, "unknown bone \"tail\""},
    {"figure", [](auto& f) { return !f.Initialize("dragon"); }, "unknown figure \"dragon\""},
};

TEST(FigureUnknownNames, AreLoggedAsErrorsAndIgnored) {
    for (const auto& c : kUnknownNames) {
        SCOPED_TRACE(c.what);
        // A new rig for each case gives a new log, so the exact count of one error below belongs
        // to this call alone.
        LooseRig rig;
        // A known animation is started first, so that the checks below can tell whether the
        // refused call disturbed it.
        rig.figure->AnimationState().SetAnimation(0, "loop", true);
        EXPECT_TRUE(c.call(*rig.figure));
        EXPECT_TRUE(rig.world.log().Contains(c.logged));
        EXPECT_EQ(rig.world.log().CountErrors(), 1u);
        // The "figure" case asks to replace the whole figure, so the old animation and attachment
        // are not checked after it.
        if (std::string(c.what) != "figure") {
            EXPECT_EQ(rig.figure->AnimationState().CurrentAnimationName(0), "loop");
            EXPECT_EQ(rig.figure->skeleton().GetAttachment("hand"), "fist");
        }
    }
}

TEST(FigureUnknownNames, FailInStrictMode) {
    for (const auto& c : kUnknownNames) {
        SCOPED_TRACE(c.what);
        LooseRig rig;
        std::vector<std::string> failures;
        plat::FigureCatalogue::SetStrict(true);
        // With a handler set, strict mode passes the message to it and the call returns. The
        // handler refers to the local vector, so it must be taken off before the vector goes.
        plat::FigureCatalogue::SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
        c.call(*rig.figure);
        plat::FigureCatalogue::SetFailureHandler(nullptr);
        EXPECT_THROW(c.call(*rig.figure), std::logic_error); // no handler: strict mode throws
        // Strict mode is shared by all tests. It is switched off before the ASSERT below, which
        // would leave the function on failure and keep it on for later tests.
        plat::FigureCatalogue::SetStrict(false);
        // Two calls were made but only the first had a handler, so one message is recorded.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.logged), std::string::npos) << failures[0];
    }
}

void SetAnUnknownAnimationUnderTheTestGuard() {
    LooseRig rig;
    // The guard comes after the rig, so the figure loads in loose mode, and it is destroyed first,
    // before the rig is taken down.
    testing_support::StrictFigures strict;
    rig.figure->AnimationState().SetAnimation(0, "moonwalk", true);
}

TEST(FigureUnknownNames, TheTestGuardFailsTheRunningTest) {
    // The macro catches the failure that the guard raises and passes only if there is exactly one,
    // containing this text.
    EXPECT_NONFATAL_FAILURE(SetAnUnknownAnimationUnderTheTestGuard(), "unknown animation \"moonwalk\"");
    // The guard went out of scope when the function returned, so strict mode must be off again.
    EXPECT_FALSE(plat::FigureCatalogue::strict());
}

TEST(FigureUnknownNames, AStrictFailureInsideAHandlerIsCaughtAndLogged) {
    LooseRig rig;
    plat::FigureCatalogue::SetStrict(true);
    // The unknown name is used from inside an event handler, where the exception of strict mode
    // would otherwise travel up through the world's step.
    rig.figure->AnimationState().Complete += [&](plat::TrackEntry&) {
        rig.figure->AnimationState().SetAnimation(0, "moonwalk", true);
    };
    rig.figure->AnimationState().SetAnimation(0, "shot", false);
    // The steps must carry "shot" past its 0.4 s end, or Complete is not raised and nothing is
    // logged.
    rig.world.Step(50);
    plat::FigureCatalogue::SetStrict(false);
    EXPECT_TRUE(rig.world.log().Contains("moonwalk"));
    EXPECT_EQ(rig.figure->AnimationState().CurrentAnimationName(0), "shot");
}

} // namespace

namespace {

// Every figure shipped in resources/figures loads without a single error (other files there,
// such as name lists, have no "bones").
TEST(FigureCatalogue, EveryShippedFigureLoadsCleanly) {
    testing_support::World world;
    // Figures loaded earlier are dropped so that Get below reads the shipped files and logs their
    // errors in this test.
    plat::FigureCatalogue::Clear();
    int figures = 0;
    for (const auto& file : fs::directory_iterator(fs::path(plat::Resources::Root()) / "figures")) {
        if (file.path().extension() != ".json") continue;
        const auto name = file.path().stem().string();
        const auto text = plat::Resources::LoadText("figures/" + name);
        ASSERT_TRUE(text.has_value()) << name;
        const auto document = plat::ParseJson(*text, name);
        if (!document || !document->contains("bones")) continue;
        SCOPED_TRACE(name);
        ++figures;
        const plat::SkeletonData* data = plat::FigureCatalogue::Get(name);
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->animations.empty());
        for (const auto& entry : world.log().Entries())
            if (entry.level == plat::LogLevel::Error) ADD_FAILURE() << entry.text;
        // Emptying the log after each figure keeps its errors from being reported again under the
        // next figure's name.
        world.log().Clear();
    }
    // Without this, a folder holding no figures would pass, since the loop would check nothing.
    EXPECT_GE(figures, 1);
}

} // namespace
