#pragma once
// The folder where game code may keep files of its own (the screenshots it shares, the share
// folder): the folder of the preference file in use. Empty when the preferences live in memory
// with no file (then nothing should be written).
#include <filesystem>

namespace plat {

std::filesystem::path DataFolderPath();

} // namespace plat
