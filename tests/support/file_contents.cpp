/*
 * Reads a file into a string in binary mode, so line endings and zero bytes stay unchanged.
 */
#include "tests/support/file_contents.hpp"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support
