#include "platform/core/file_text.hpp"

#include <fstream>
#include <system_error>

#include "platform/core/file_write.hpp"

namespace plat {

FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) return {std::nullopt, "no such file"};
    if (std::filesystem::is_directory(status)) return {std::nullopt, "is a folder, not a file"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read the file"};
    // Read at most one byte past the cap: the size on disk may change while we read.
    std::string text(static_cast<size_t>(maxBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return {std::nullopt, "cannot read the file"};
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > maxBytes) return {std::nullopt, "bigger than " + std::to_string(maxBytes) + " bytes"};
    return {std::move(text), ""};
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    return WriteFileNew(file, text, problem);
}

} // namespace plat
