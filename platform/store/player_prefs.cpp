/*
 * Keeps the pointer to the preference store in use and picks the folder for saved data from the
 * environment.
 */
#include <cstdlib>

#include "platform/store/preference_store.hpp"

namespace plat {
namespace {

// Not owned: the store must outlive its use here, or be replaced through Use first.
PreferenceStore* current = nullptr;

// Built on first use, and shared by callers whenever no store is set.
PreferenceStore& InMemoryStore() {
    static PreferenceStore store(PreferenceStore::InMemory);
    return store;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

void PlayerPrefs::Use(PreferenceStore* store) { current = store; }

PreferenceStore& PlayerPrefs::Current() { return current ? *current : InMemoryStore(); }

std::string DefaultDataDir(std::string_view folderName) {
    const std::string folder(folderName);
    // Used as given, without folderName; the other two variables get it appended.
    if (const char* dir = NonEmptyEnv("GAME_DATA_DIR")) return dir;
    if (const char* dir = NonEmptyEnv("XDG_DATA_HOME")) return std::string(dir) + "/" + folder;
    if (const char* home = NonEmptyEnv("HOME")) return std::string(home) + "/.local/share/" + folder;
    return folder;
}

} // namespace plat
