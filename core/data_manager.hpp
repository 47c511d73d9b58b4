#pragma once
// The maker's framework settings on the preference store. Only IsSound has a caller (the scene
// base, which nothing derives from). Booleans are stored as "True" / "False" and read back
// case-insensitively (a text that is neither reads false). Every write but SetLevelCharacter and
// SetUnlockTrans asks the store to flush at once.
#include <functional>
#include <string>

#include "core/stored_keys.hpp"

namespace Core::Model {

class DataManager {
public:
    static inline const std::string& KEY_SOUND = StoredKeys::FrameworkSound;
    static inline const std::string& KEY_MUSIC = StoredKeys::FrameworkMusic;
    static inline const std::string& KEY_VIBRATE = StoredKeys::FrameworkVibrate;
    static inline const std::string& KEY_CURRENT_LEVEL = StoredKeys::FrameworkCurrentLevel;
    static inline const std::string& KEY_UNLOCK_LEVEL = StoredKeys::FrameworkUnlockLevel;

    // How a write asks the store to flush (the store's Save; tests count the calls).
    static inline std::function<void()> Flush;

    static bool IsSound();
    static void SaveSound(bool isSound);
    static bool GetMusic();
    static void SaveMusic(bool isMusic);
    static bool IsVibrate();
    static void SaveVibrate(bool isVibrate);
    static int GetBackMenu();
    static void SaveBackMenu(int isBackMenu);
    static int GetCurrentLevel();
    static void SaveCurrentLevel(int currentLevel);
    static int GetGameLevel();
    static void SaveGameLevel(int gameLevel);
    static int GetFishSum();
    static void SaveFishSum(int fishSum);
    static int GetUnlockLevel();
    static void SaveUnlockLevel(int unlockLevel);
    // "Skill" + id; SaveChangeSkill stores the id itself.
    static int GetSkill(int id);
    static void SaveChangeSkill(int id);
    static int GetLevelCharacter(int idCharacter);
    static void SetLevelCharacter(int idCharacter, int level);
    static int GetUnlockTransform(int idChar);
    static void SetUnlockTrans(int idChar, int unlock);
    // SaveShopEvent stores the text under itself as its key.
    static std::string GetShopEvent(const std::string& key);
    static void SaveShopEvent(const std::string& value);
    // Stars only rise: a value not above the stored one (3 when none) is not written.
    static int LoadStar(const std::string& key);
    static void SaveStar(const std::string& key, int value);
    static int GetIndexHero(const std::string& key);
    static void SetIndexHero(const std::string& key, int idHero);
    static bool CheckHasKeyObject(const std::string& key);
};

} // namespace Core::Model
