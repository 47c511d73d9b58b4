/*
 * Queues picture requests and carries them out in one pass through the writer callback, moving
 * each finished picture to its final name and going on to the next request when one fails.
 */
#include "platform/services/screen_capture.hpp"

#include "platform/core/log.hpp"

namespace plat {

void ScreenCapture::Request(std::filesystem::path file) { pending_.push_back(std::move(file)); }

void ScreenCapture::WritePending() {
    if (!writer_ || pending_.empty()) return;
    // Taking the list first lets a request made by the writer wait for the next call instead of
    // changing the vector being walked.
    const std::vector<std::filesystem::path> requests = std::move(pending_);
    pending_.clear();
    for (const std::filesystem::path& file : requests) {
        std::filesystem::path temporary = file;
        temporary += ".writing";
        std::string error;
        std::error_code ec;
        if (!writer_(temporary.string(), error)) {
            Log::Error("screen capture: cannot write ", file.string(), ": ", error);
            std::filesystem::remove(temporary, ec);
            continue;
        }
        std::filesystem::rename(temporary, file, ec);
        if (ec) {
            Log::Error("screen capture: cannot move the picture to ", file.string(), ": ", ec.message());
            std::filesystem::remove(temporary, ec);
        }
    }
}

} // namespace plat
