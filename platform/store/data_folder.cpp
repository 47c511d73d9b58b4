/*
 * Derives the game's data folder from the path of the current preference store.
 */
#include "platform/store/data_folder.hpp"

#include "platform/store/preference_store.hpp"

namespace plat {

std::filesystem::path DataFolderPath() {
    const std::string& path = PlayerPrefs::Current().Path();
    if (path == PreferenceStore::InMemory) return {};
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent; "." keeps that apart from the empty in-memory result.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace plat
