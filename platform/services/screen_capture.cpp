/*
 * Collects file requests and serves them all from a single frame: WritePending obtains one encoder
 * from the writer on the calling thread, then a worker encodes once and writes the same bytes to
 * each file. The futures in writing_ track those workers until a later WritePending drops the
 * ended ones or Finish waits for them.
 */
#include "platform/services/screen_capture.hpp"

#include <chrono>

#include "platform/core/file_write.hpp"
#include "platform/core/log.hpp"

namespace plat {
namespace {

// On the worker thread.
void EncodeAndWrite(const ScreenCapture::Encoder& encode, const std::vector<std::filesystem::path>& files) {
    std::string png, error;
    if (!encode(png, error)) {
        for (const auto& file : files) Log::Error("screen capture: cannot write ", file.string(), ": ", error);
        return;
    }
    for (const auto& file : files)
        if (!WriteFileNew(file, png, error)) Log::Error("screen capture: cannot write ", file.string(), ": ", error);
}

} // namespace

ScreenCapture::~ScreenCapture() { Finish(); }

void ScreenCapture::Request(std::filesystem::path file) { pending_.push_back(std::move(file)); }

void ScreenCapture::WritePending() {
    // Writes that have ended are let go.
    std::erase_if(writing_, [](const std::future<void>& w) {
        // Only ended writes may be erased: destroying a std::async future blocks until its task is
        // done, which would stall the frame loop.
        return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!writer_ || pending_.empty()) return;
    std::vector<std::filesystem::path> requests = std::move(pending_);
    pending_.clear();
    std::string error;
    Encoder encode = writer_(error);
    if (!encode) {
        for (const auto& file : requests) Log::Error("screen capture: cannot write ", file.string(), ": ", error);
        return;
    }
    // The async policy is needed: a deferred task would not start until waited on, and the
    // zero-second poll above would never see it as ready.
    writing_.push_back(std::async(std::launch::async, [encode = std::move(encode), files = std::move(requests)] {
        EncodeAndWrite(encode, files);
    }));
}

void ScreenCapture::Finish() {
    for (auto& w : writing_) w.wait();
    writing_.clear();
}

} // namespace plat
