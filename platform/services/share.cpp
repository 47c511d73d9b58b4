/*
 * Stands in for a share sheet by copying the file and its text into the share folder and
 * remembering the request. Open goes from folder to copy to text, and a failure before the text
 * ends it with nothing recorded.
 */
#include "platform/services/share.hpp"

#include "platform/core/file_text.hpp"
#include "platform/core/file_write.hpp"
#include "platform/core/log.hpp"
#include "platform/store/data_folder.hpp"

namespace plat {
namespace {

// 64 shifted left by 20 is 67108864 bytes, or 64 MiB.
constexpr std::uintmax_t MaxSharedBytes = 64u << 20; // far above any screenshot

} // namespace

std::filesystem::path ShareSheet::Folder() {
    const std::filesystem::path data = DataFolderPath();
    return data.empty() ? data : data / kFolder;
}

bool ShareSheet::Open(const ShareRequest& request) {
    const std::filesystem::path folder = Folder();
    const std::filesystem::path source(request.file);
    std::error_code ec;
    // A path ending in a slash, such as "shots/", has no file name and so nothing to name the copy
    // after.
    if (folder.empty() || source.filename().empty()) {
        Log::Error("share: nowhere to keep the shared file ", request.file);
        return false;
    }
    std::filesystem::create_directories(folder, ec);
    // symlink_status looks at the link itself rather than its target. create_directories accepts a
    // link to an existing directory, so its success would not reveal one.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, ec))) {
        Log::Error("share: ", folder.string(), " is a link; nothing is written through it");
        return false;
    }
    const std::filesystem::path copy = folder / source.filename();
    const FileText bytes = ReadFileText(source, MaxSharedBytes);
    std::string problem = bytes.problem;
    if (!bytes.text || !WriteFileNew(copy, *bytes.text, problem)) {
        Log::Error("share: cannot copy ", request.file, " to ", copy.string(), ": ", problem);
        return false;
    }
    std::filesystem::path textFile = copy;
    // "shot.png" gets its text in "shot.txt". Failing to write the text is only logged; the share
    // still counts and Open returns true.
    textFile.replace_extension(".txt");
    if (!WriteFileNew(textFile, request.body, problem)) Log::Error("share: cannot write ", textFile.string(), ": ", problem);
    opened_.push_back(request);
    Log::Info("share: ", copy.string(), " (", request.mimeType, ") shared with the text in ", textFile.string());
    return true;
}

} // namespace plat
