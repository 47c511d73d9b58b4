#pragma once
// Owned flags of every item (1 = owned), one list per item category, position = item index.
//
// One instance is shared by every screen that shows or sells items. The lists live in memory:
// GetData loads them from the saved keys once the game opens, and callers that change a flag
// call SetData, which saves every flag of every category.
#include <string>
#include <vector>

#include "core/stored_keys.hpp"

class DataScriptable {
public:
    std::vector<int> id_CheckedGun;
    std::vector<int> lst_IdCheckShirt;
    std::vector<int> lst_IdCheckTrous;
    std::vector<int> lst_IdCheckHair;
    std::vector<int> lst_IdCheckFace;
    std::vector<int> lst_IdCheckShoes;
    std::vector<int> lst_IdCheckHat;
    std::vector<int> lst_IdCheckGlass;
    std::vector<int> lst_IdCheckAcc;
    std::vector<int> lst_IdCheckFullCostume;
    // Rewarded videos that unlock each gun (0: the gun has no video unlock). Never saved.
    std::vector<int> lstTimesWatchVideoUnlockGun;

    // Saved-key prefixes; the item index follows.
    static inline const std::string& keyGun = StoredKeys::OwnedGun;
    static inline const std::string& keyShirt = StoredKeys::OwnedShirt;
    static inline const std::string& keyTrous = StoredKeys::OwnedTrous;
    static inline const std::string& keyShoes = StoredKeys::OwnedShoes;
    static inline const std::string& keyFace = StoredKeys::OwnedFace;
    static inline const std::string& keyHair = StoredKeys::OwnedHair;
    static inline const std::string& keyAcc = StoredKeys::OwnedAcc;
    static inline const std::string& keyGlass = StoredKeys::OwnedGlass;
    static inline const std::string& keyHat = StoredKeys::OwnedHat;
    static inline const std::string& keyFullCostume = StoredKeys::OwnedFullCostume;

    // The table as the game ships it (core/item_assets.cpp).
    static DataScriptable Authored();

    // A new player owns the first item of every category, gun 1 and hair 15.
    static int DefaultOwned(const std::string& prefix, int index);

    // Every flag from its saved key (default: DefaultOwned), over the lists' own lengths.
    void GetData();
    // Every flag of every category to its saved key.
    void SetData() const;
};
