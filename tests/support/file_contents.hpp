#pragma once
// The whole of a file as bytes, for tests that check what the game wrote (empty when it is missing).
#include <filesystem>
#include <string>

namespace testing_support {

std::string ReadAll(const std::filesystem::path& file);

} // namespace testing_support
