/*
 * Reads and writes single settings in the preference store. The class caches nothing, so each
 * getter asks the store again and supplies the value to use when the key is missing. Flags go
 * through ReadFlag and WriteFlag, integers mostly through WriteInt, and both writers end in
 * Flushed, which chooses between the Flush hook and the store's own Save. A key is either a fixed
 * text from StoredKeys, a StoredKeys prefix combined with an id by PatternKey, or a whole key
 * passed in by the caller.
 */
#include "core/data_manager.hpp"

#include "core/stored_keys.hpp"
#include "core/utils.hpp"
#include "platform/store/preference_store.hpp"

namespace Core::Model {
namespace {

using Prefs = plat::PlayerPrefs;

// An installed hook replaces Save instead of running before it, so a hook that should still flush
// the store has to call Save itself.
void Flushed() {
    if (DataManager::Flush) DataManager::Flush();
    else Prefs::Save();
}
// The default is a text because it passes through the same IsBool parse as a stored value.
bool ReadFlag(const std::string& key, const char* def) { return Util::Utils::IsBool(Prefs::GetString(key, def)); }
void WriteFlag(const std::string& key, bool value) {
    Prefs::SetString(key, value ? "True" : "False");
    Flushed();
}
void WriteInt(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Flushed();
}

const std::string& kBackMenu = StoredKeys::FrameworkBackMenu;
const std::string& kGameLevel = StoredKeys::FrameworkGameLevel;
const std::string& kFishSum = StoredKeys::FrameworkFishSum;
const std::string& kSkill = StoredKeys::FrameworkSkill;
const std::string& kCharacterLevel = StoredKeys::FrameworkCharacterLevel;
const std::string& kUnlockTrans = StoredKeys::FrameworkUnlockTrans;
constexpr int kDefaultStars = 3;

} // namespace

bool DataManager::IsSound() { return ReadFlag(KEY_SOUND, "true"); }
void DataManager::SaveSound(bool isSound) { WriteFlag(KEY_SOUND, isSound); }
bool DataManager::GetMusic() { return ReadFlag(KEY_MUSIC, "true"); }
void DataManager::SaveMusic(bool isMusic) { WriteFlag(KEY_MUSIC, isMusic); }
bool DataManager::IsVibrate() { return ReadFlag(KEY_VIBRATE, "false"); }
void DataManager::SaveVibrate(bool isVibrate) { WriteFlag(KEY_VIBRATE, isVibrate); }
int DataManager::GetBackMenu() { return Prefs::GetInt(kBackMenu, 0); }
void DataManager::SaveBackMenu(int isBackMenu) { WriteInt(kBackMenu, isBackMenu); }
// Current and unlocked level default to 1, whereas game level, fish sum and back menu default to
// 0.
int DataManager::GetCurrentLevel() { return Prefs::GetInt(KEY_CURRENT_LEVEL, 1); }
void DataManager::SaveCurrentLevel(int currentLevel) { WriteInt(KEY_CURRENT_LEVEL, currentLevel); }
int DataManager::GetGameLevel() { return Prefs::GetInt(kGameLevel, 0); }
void DataManager::SaveGameLevel(int gameLevel) { WriteInt(kGameLevel, gameLevel); }
int DataManager::GetFishSum() { return Prefs::GetInt(kFishSum, 0); }
void DataManager::SaveFishSum(int fishSum) { WriteInt(kFishSum, fishSum); }
int DataManager::GetUnlockLevel() { return Prefs::GetInt(KEY_UNLOCK_LEVEL, 1); }
void DataManager::SaveUnlockLevel(int unlockLevel) { WriteInt(KEY_UNLOCK_LEVEL, unlockLevel); }
// -1 means nothing was saved for this id: after SaveChangeSkill(4), GetSkill(4) returns 4 while
// GetSkill(5) still returns -1.
int DataManager::GetSkill(int id) { return Prefs::GetInt(StoredKeys::PatternKey(kSkill, id), -1); }
void DataManager::SaveChangeSkill(int id) { WriteInt(StoredKeys::PatternKey(kSkill, id), id); }
int DataManager::GetLevelCharacter(int idCharacter) {
    return Prefs::GetInt(StoredKeys::PatternKey(kCharacterLevel, idCharacter), 0);
}
// Goes straight to SetInt, so setting many characters in a row does not cause a flush for each.
void DataManager::SetLevelCharacter(int idCharacter, int level) {
    Prefs::SetInt(StoredKeys::PatternKey(kCharacterLevel, idCharacter), level);
}
int DataManager::GetUnlockTransform(int idChar) { return Prefs::GetInt(StoredKeys::PatternKey(kUnlockTrans, idChar), 0); }
void DataManager::SetUnlockTrans(int idChar, int unlock) { Prefs::SetInt(StoredKeys::PatternKey(kUnlockTrans, idChar), unlock); }
std::string DataManager::GetShopEvent(const std::string& key) { return Prefs::GetString(key, ""); }
// The text is both key and content, so saving it twice still leaves one entry.
void DataManager::SaveShopEvent(const std::string& value) {
    Prefs::SetString(value, value);
    Flushed();
}
int DataManager::LoadStar(const std::string& key) { return Prefs::GetInt(key, kDefaultStars); }
// LoadStar supplies 3 for a new key, so a first value of 2 or 3 is skipped and 4 is written; a
// second 4 is skipped, since 4 < 4 is false.
void DataManager::SaveStar(const std::string& key, int value) {
    if (LoadStar(key) < value) WriteInt(key, value);
}
int DataManager::GetIndexHero(const std::string& key) { return Prefs::GetInt(key, 0); }
void DataManager::SetIndexHero(const std::string& key, int idHero) { WriteInt(key, idHero); }
// Tells a missing key from one holding a default: GetIndexHero returns 0 in both cases.
bool DataManager::CheckHasKeyObject(const std::string& key) { return Prefs::HasKey(key); }

} // namespace Core::Model
