/*
 * Copies the shared file and then its text into the share folder, each through a temporary file
 * and a rename, and adds the request to the record once the copy is in place. The copy decides the
 * result: a text that cannot be written is logged, yet the share still counts.
 */
#include "platform/services/share.hpp"

#include <fstream>

#include "platform/core/log.hpp"
#include "platform/store/data_folder.hpp"

namespace plat {
namespace {

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    temporary += ".writing";
    {
        // The inner block closes the stream before the rename, and the flush brings buffered write
        // errors to light while the old file is still untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

} // namespace

std::filesystem::path ShareSheet::Folder() {
    const std::filesystem::path data = DataFolderPath();
    return data.empty() ? data : data / kFolder;
}

bool ShareSheet::Open(const ShareRequest& request) {
    const std::filesystem::path folder = Folder();
    const std::filesystem::path source(request.file);
    std::error_code ec;
    if (folder.empty() || source.filename().empty()) {
        Log::Error("share: nowhere to keep the shared file ", request.file);
        return false;
    }
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path copy = folder / source.filename();
    std::filesystem::path temporary = copy;
    temporary += ".writing";
    // copy_file resets ec, so a folder that could not be created shows up here as a failed copy.
    std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename(temporary, copy, ec);
    if (ec) {
        Log::Error("share: cannot copy ", request.file, " to ", copy.string(), ": ", ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::path textFile = copy;
    textFile.replace_extension(".txt");
    if (!WriteText(textFile, request.body)) Log::Error("share: cannot write ", textFile.string());
    opened_.push_back(request);
    Log::Info("share: ", copy.string(), " (", request.mimeType, ") shared with the text in ", textFile.string());
    return true;
}

} // namespace plat
