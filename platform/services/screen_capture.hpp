#pragma once
// Screen capture for game code: asks for the frame being drawn to be written as a PNG file. The
// request is carried out after the frame is drawn (the run loop calls WritePending after drawing;
// tests call it themselves), so the file appears at the end of the frame or later. The picture is
// written under a temporary name in the file's folder and renamed to its own, so a file that
// exists under the requested name is complete. Without a writer (nothing draws) requests stay
// pending. One per scene (scene.Extension<ScreenCapture>()); main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Scene;

class ScreenCapture {
public:
    // Draws the frame if it needs to and writes it as a PNG at `path`; false with `error` set.
    using Writer = std::function<bool(const std::string& path, std::string& error)>;

    explicit ScreenCapture(Scene&) {}

    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    bool hasWriter() const { return static_cast<bool>(writer_); }

    void Request(std::filesystem::path file);
    bool pending() const { return !pending_.empty(); }

    // Writes every pending request (one drawing serves them all); a failure is logged and the
    // request dropped.
    void WritePending();

private:
    Writer writer_;
    std::vector<std::filesystem::path> pending_;
};

} // namespace plat
