/*
 * Runs the game once, from reading the input script and settings to the exit code. RunGame goes
 * through the checks that can refuse the run, opens the store and hands over to a Run, whose Go
 * fills the scene and drives it with the window loop or the headless loop. Both loops keep one
 * order per frame: queue the input, step the scene, write pending captures, take due screenshots.
 * A failure on the way sets failed_, which ends the loop and turns into exit code 1. The
 * process-wide pointers to the store are set before the Run exists and cleared after it is gone.
 */
#include "app/run_loop.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/input_player.hpp"
#include "app/outside_services.hpp"
#include "app/readable_text.hpp"
#include "app/required_content.hpp"
#include "app/scene_assembly.hpp"
#include "app/state_dump.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/file_write.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/utf8.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/window_events.hpp"
#include "platform/services/screen_capture.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/services/share.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/data_folder_lock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/screen.hpp"
#include "screens/icon_table.hpp"
#include "screens/platform_names.hpp"
#include "shop/item_icons.hpp"

namespace app {
namespace {

constexpr plat::Micros kMaxWindowStep = 100000;   // a long stall still advances at most 0.1 s
// Caps the window loop at about 250 frames per second.
constexpr auto kMinWindowFrame = std::chrono::milliseconds(4); // when vsync does not hold frames back

// No file name gives an empty script, which is a valid run without input. None means the problem
// is already on standard error, so the caller only has to return its exit code.
std::optional<std::vector<InputEvent>> LoadInput(const std::string& file) {
    if (file.empty()) return std::vector<InputEvent>{};
    const std::string option = "--input " + Readable(file);
    std::error_code ec;
    // Tested before opening, because on some systems a folder opens as a stream without an error.
    // With `ec` a missing path gives false instead of throwing, and the open below then reports
    // it.
    if (std::filesystem::is_directory(file, ec)) {
        std::fprintf(stderr, "%s: is a folder, not a file\n", option.c_str());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the file\n", option.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts no characters, which sets failbit on `text`, but str() still returns
    // an empty string for the parser.
    text << in.rdbuf();
    std::string error;
    auto events = ParseInputScript(text.str(), error);
    if (!events) std::fprintf(stderr, "%s: %s\n", option.c_str(), error.c_str());
    return events;
}

// The screenshots still to take, in time order.
class ScreenshotQueue {
public:
    explicit ScreenshotQueue(std::vector<Screenshot> shots) : shots_(std::move(shots)) {
        // Due and Next look only at the front of the queue, so the list must be sorted. The stable
        // sort keeps screenshots of the same time in the order they were given.
        std::stable_sort(shots_.begin(), shots_.end(), [](auto& a, auto& b) { return a.atSeconds < b.atSeconds; });
    }
    bool Due(plat::Micros now) const { return next_ < shots_.size() && plat::SecondsToMicros(shots_[next_].atSeconds) <= now; }
    // Valid only while empty() is false; the callers test Due or empty first.
    const Screenshot& Next() const { return shots_[next_]; }
    void Pop() { ++next_; }
    bool empty() const { return next_ >= shots_.size(); }
    // Reads the whole sorted list, taken screenshots included, so Pop does not change the answer.
    double lastSeconds() const { return shots_.empty() ? 0 : shots_.back().atSeconds; }

private:
    std::vector<Screenshot> shots_;
    size_t next_ = 0;
};

// Keeps references to the options, seams and settings, so the caller must hold all three until the
// Run is destroyed.
class Run {
public:
    Run(const Options& options, const WindowTestSeams& seams, std::vector<InputEvent> input,
        const plat::ServiceSettings& settings, std::filesystem::path dataDir)
        : options_(options), seams_(seams), input_(std::move(input)), shots_(options.screenshots), settings_(settings),
          dataDir_(std::move(dataDir)) {}

    int Go() {
        // The display comes first because it decides the screen size, which has to be set before
        // the scene is filled and loaded.
        OpenDisplay();
        ConfigureServices(scene_, settings_, dataDir_, dump_);
        InstallScreenCapture();
        AssembleScene(scene_, options_, dump_);
        dump_.Add("frames", [] { return plat::Json(plat::Time::frameCount()); });
        dump_.Add("time", [] { return plat::Json(static_cast<double>(plat::Time::UnscaledNowMicros()) / 1e6); });
        scene_.Load();
        if (display_ && display_->windowed()) WindowLoop();
        else HeadlessLoop();

        // Quit handlers run and the trusted clock is saved before RunGame calls prefs.Save(), so
        // what they put in the store is still written.
        scene_.RaiseApplicationQuit();
        plat::Clocks::Trusted().Save();
        // A run of 2 s with a screenshot asked for at 5 s ends here with code 1. Only the earliest
        // one left is named, and none if the run had already failed.
        if (!failed_ && !shots_.empty()) {
            plat::Log::Error("screenshot ", Readable(shots_.Next().file), " at ", shots_.Next().atSeconds, " s was not taken: the run ended at ",
                             plat::Time::unscaledTime(), " s");
            failed_ = true;
        }
        renderer_.reset();
        return failed_ ? 1 : 0;
    }

    // Call this while the Run is alive: the sections are computed now and read objects of the
    // scene.
    plat::Json Dump() const { return dump_.Build(); }

private:
    void OpenDisplay() {
        if (!options_.headless) {
            std::string why;
            display_ = plat::Display::Window("Stick Shooter", options_.size.width, options_.size.height, why,
                                             seams_.onScreenlessDriver);
            // A window that cannot open is no failure: display_ stays null and Go takes the
            // headless loop.
            if (!display_) plat::Log::Info(why, ": running headless");
        }
        if (display_) {
            // Uses the size the display reports, not the size asked for.
            plat::Screen::SetSize(display_->width(), display_->height());
            renderer_ = std::make_unique<plat::SceneRenderer>(*display_, ItemIcons::Shapes);
            events_ = std::make_unique<plat::WindowEvents>(*display_);
            plat::AudioOutput::Instance().Open();
            if (display_->windowed()) plat::UrlOpener::UseSystemOpener();
        } else {
            plat::Screen::SetSize(options_.size.width, options_.size.height);
        }
    }

    // Draws offscreen the first time a screenshot needs it.
    void EnsureOffscreen() {
        // Does nothing once there is a display. Creating one can fail, so callers test renderer_
        // afterwards.
        if (display_) return;
        display_ = plat::Display::Offscreen(options_.size.width, options_.size.height);
        if (display_) renderer_ = std::make_unique<plat::SceneRenderer>(*display_, ItemIcons::Shapes);
    }

    // Game code's screen captures: the frame just drawn (headless: drawn offscreen for them).
    void InstallScreenCapture() {
        // The scene's extension keeps this lambda with its `this` pointer, which holds because
        // scene_ is a member and is destroyed before the others.
        scene_.Extension<plat::ScreenCapture>().SetWriter([this](std::string& error) -> plat::ScreenCapture::Encoder {
            const bool windowed = display_ && display_->windowed();
            if (!windowed) {
                EnsureOffscreen();
                if (!renderer_) {
                    error = "no offscreen picture to draw on";
                    return {};
                }
                renderer_->Draw(scene_);
            }
            // The picture is read now, while the frame is current, and moved into the encoder,
            // which then needs neither the display nor the scene.
            return [frame = display_->Read()](std::string& png, std::string& problem) {
                return plat::EncodePng(frame, png, problem);
            };
        });
    }

    // Queues this frame's input; false stops the run.
    bool FeedInput(plat::Micros frameTime) {
        std::string error;
        if (input_.QueueDue(scene_, frameTime, error)) return true;
        plat::Log::Error(error);
        failed_ = true;
        return false;
    }

    void TakeDueScreenshots(bool drawn) {
        const plat::Micros now = plat::Time::UnscaledNowMicros();
        if (!shots_.Due(now)) return;
        if (!drawn) {
            // Headless frames are drawn only at this point, so a run without due screenshots costs
            // no drawing. All screenshots due now share the one picture.
            EnsureOffscreen();
            if (!renderer_) {
                failed_ = true;
                return;
            }
            renderer_->Draw(scene_);
        }
        while (shots_.Due(now)) {
            std::string error;
            if (display_->SavePng(shots_.Next().file, error)) {
                plat::Log::Info("screenshot ", Readable(shots_.Next().file), " at ", plat::Time::unscaledTime(), " s");
            } else {
                // The reason names the file again (SDL's own words): cut to a longer length.
                plat::Log::Error("screenshot ", Readable(shots_.Next().file), ": ", Readable(error, 3 * kEchoChars));
                failed_ = true;
            }
            // A failed screenshot is removed too, so the others due in this frame are still tried
            // before failed_ ends the loop.
            shots_.Pop();
        }
    }

    void HeadlessLoop() {
        // At 50 fps the step is 20000 microseconds. The lower bound of 1 matters for a huge fps:
        // with a step of 0 the clock would never reach `end`.
        const plat::Micros step = std::max<plat::Micros>(1, plat::SecondsToMicros(1.0 / options_.fps));
        // Without --seconds the run lasts until its last screenshot and input event, and at least 1 s.
        const double seconds = options_.seconds.value_or(std::max({1.0, shots_.lastSeconds(), input_.lastSeconds() + 0.1}));
        // With the last screenshot at 2.0 s and the last input event at 2.5 s, `seconds` is 2.6,
        // which leaves some frames after the event.
        const plat::Micros end = plat::SecondsToMicros(seconds);
        while (plat::Time::UnscaledNowMicros() < end && !failed_) {
            // The time passed is the end of the coming step, so an event that falls inside the
            // step is queued before the scene takes it.
            if (!FeedInput(plat::Time::UnscaledNowMicros() + step)) break;
            scene_.Step(step);
            scene_.Extension<plat::ScreenCapture>().WritePending();
            TakeDueScreenshots(false);
        }
    }

    void WindowLoop() {
        using Clock = std::chrono::steady_clock;
        // Without --seconds the window stays until it is closed.
        const plat::Micros end = options_.seconds ? plat::SecondsToMicros(*options_.seconds) : INT64_MAX;
        // Measured from here, the first frame does not count the time spent loading.
        auto last = Clock::now();
        bool paused = false;
        while (!failed_) {
            if (seams_.beforeFrame) seams_.beforeFrame(scene_);
            events_->Pump(scene_);
            if (events_->quitRequested()) break;
            if (events_->minimised()) { // game time stands still, as on a phone in the background
                // Saved once on entering the minimised state, not on each pass of the wait below.
                if (!paused) plat::Clocks::Trusted().Save();
                paused = true;
                events_->Wait(100);
                // Leaves the minimised time out of the next `elapsed`; otherwise the first frame
                // after restoring could jump by the full 0.1 s.
                last = Clock::now();
                continue;
            }
            paused = false;
            const auto now = Clock::now();
            if (now - last < kMinWindowFrame) std::this_thread::sleep_for(kMinWindowFrame - (now - last));
            // Read again because the sleep may overrun; `elapsed` then includes the real length of
            // the sleep.
            const auto frameStart = Clock::now();
            const plat::Micros elapsed = std::chrono::duration_cast<std::chrono::microseconds>(frameStart - last).count();
            last = frameStart;
            // After a stall of 0.35 s, delta is 100000 and the other 0.25 s is dropped, not caught
            // up, since `last` has already moved on.
            const plat::Micros delta = std::min(elapsed, kMaxWindowStep);
            if (!FeedInput(plat::Time::UnscaledNowMicros() + delta)) break;
            scene_.Step(delta);
            renderer_->Draw(scene_);
            // Captures and screenshots read the drawn picture back, so they must come before
            // Present, after which the back buffer need not keep its contents.
            scene_.Extension<plat::ScreenCapture>().WritePending();
            TakeDueScreenshots(true);
            display_->Present();
            if (plat::Time::UnscaledNowMicros() >= end) break;
        }
    }

    const Options& options_;
    const WindowTestSeams& seams_;
    InputPlayer input_;
    ScreenshotQueue shots_;
    StateDump dump_;
    const plat::ServiceSettings& settings_;
    const std::filesystem::path dataDir_;
    // Declared before the renderer and the events, which are built on it, so that it is destroyed
    // after them.
    std::unique_ptr<plat::Display> display_;
    std::unique_ptr<plat::SceneRenderer> renderer_;
    std::unique_ptr<plat::WindowEvents> events_;
    bool failed_ = false;
    plat::Scene scene_; // last: torn down first, while the display still exists
};

// Files a run stopped while writing them left under their temporary names (ours alone: the
// folder is locked).
void RemoveHalfWrittenFiles(const std::filesystem::path& dataDir) {
    std::string names;
    for (const auto& folder : {dataDir, dataDir / plat::ShareSheet::kFolder})
        for (const auto& file : plat::RemoveStaleTemporaries(folder)) names += (names.empty() ? "" : ", ") + file.string();
    if (!names.empty()) plat::Log::Info("removed what an earlier run left half-written: ", plat::EscapeForLog(names));
}

} // namespace

int RunGame(const Options& options, const WindowTestSeams& seams) {
    // Input and settings are read before the data folder is touched, so a bad argument leaves
    // nothing behind on disk.
    auto input = LoadInput(options.inputFile);
    if (!input) return 2;
    const auto settings = LoadServiceSettings(options.configFile);
    if (!settings) return 2;

    PlatformNames::Register();
    IconTable::Use();
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? plat::DefaultDataDir(PlatformNames::kDataFolder) : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A second game on this folder would write the first one's save (and turn over its log).
    const plat::DataFolderLock folderLock(dataDir.string());
    if (folderLock.state() == plat::DataFolderLock::State::HeldElsewhere) {
        plat::Log::Error("another game is running on the data folder ", dataDir.string(), "; leaving it alone");
        return 1;
    }
    if (folderLock.state() == plat::DataFolderLock::State::Unavailable) {
        // Without the lock a second game would go unnoticed and write over this one's save.
        plat::Log::Error("cannot lock the data folder (", folderLock.problem(), "); leaving it alone");
        return 1;
    }
    plat::Log::SetFile((dataDir / "game.log").string());
    // A game without its figures or goal tables cannot be played: stop before the save is opened.
    if (const auto problem = CheckRequiredContent()) {
        plat::Log::Error(*problem);
        plat::Log::SetFile("");
        return 1;
    }
    // Must stay after the lock and before this run writes files of its own, or it could remove one
    // in use.
    RemoveHalfWrittenFiles(dataDir);
    // Declared outside the block that holds the Run, so the store outlives the scene.
    plat::PreferenceStore prefs((dataDir / "prefs.sqlite3").string());
    plat::PlayerPrefs::Use(&prefs);
    plat::Clocks::SetTrustedSource(nullptr, &prefs);
    // Seeded before the scene is built, so random draws made while building it repeat as well.
    if (options.seed) {
        plat::Random::InitState(*options.seed);
        plat::GameRandom::Seed(*options.seed);
    }

    int code = 0;
    plat::Json dump;
    {
        Run run(options, seams, std::move(*input), *settings, dataDir);
        code = run.Go();
        prefs.Save();
        // Taken while the scene exists but printed after teardown. A failed run is dumped too.
        if (options.dumpState) dump = run.Dump();
    }
    // Cleared before `prefs` goes out of scope, so a later RunGame in the same process, as in a
    // test, finds no pointer to a dead store.
    plat::Clocks::SetTrustedSource(nullptr, nullptr);
    plat::PlayerPrefs::Use(nullptr);
    plat::AudioOutput::Instance().Close();
    if (options.dumpState) std::printf("%s\n", StateDump::Text(dump).c_str());
    plat::Log::SetFile("");
    return code;
}

} // namespace app
