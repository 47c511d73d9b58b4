#pragma once
// Screen capture for game code: asks for the frame being drawn to be written as a PNG file. The
// request is carried out after the frame is drawn (the run loop calls WritePending after drawing;
// tests call it themselves): the frame is read back then, on the main thread, and turned into PNG
// bytes and written on a worker thread, so the frame loop never waits for the encoding and the
// file appears some time after the frame. The picture is written under a temporary name in the
// file's folder, created new, and renamed to its own (file_write.hpp), so a file that exists
// under the requested name is complete. Without a writer (nothing draws) requests stay pending.
// One per scene (scene.Extension<ScreenCapture>()); its calls on the main thread only; it waits
// for the writes under way when it goes.
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace plat {

class Scene;

class ScreenCapture {
public:
    // Turns the frame it was made from into PNG bytes; runs on a worker thread, so it owns
    // everything it reads. False with `error` set.
    using Encoder = std::function<bool(std::string& png, std::string& error)>;
    // Draws the frame if it needs to, reads it back and returns its encoder; an empty one with
    // `error` set when there is no frame.
    using Writer = std::function<Encoder(std::string& error)>;

    explicit ScreenCapture(Scene&) {}
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    bool hasWriter() const { return static_cast<bool>(writer_); }

    void Request(std::filesystem::path file);
    bool pending() const { return !pending_.empty(); }

    // Reads the frame back for every pending request (one drawing and one encoding serve them
    // all) and starts writing them; a failure is logged and the request dropped.
    void WritePending();
    // Waits until every write started has ended.
    void Finish();

private:
    Writer writer_;
    std::vector<std::filesystem::path> pending_;
    std::vector<std::future<void>> writing_;
};

} // namespace plat
