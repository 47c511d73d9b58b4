/*
 * One table pairs each owned-flag list with its key prefix, and loading and saving both walk it,
 * so a flag is read from the key it was written to.
 */
#include "core/data_scriptable.hpp"

#include <array>
#include <utility>

#include "core/stored_keys.hpp"
#include "platform/store/preference_store.hpp"

namespace {

// Categories in the order they are loaded and saved.
template <class Table> auto Lists(Table& t) {
    using List = decltype(&t.id_CheckedGun);
    // The pairs point into `t`, so they must not outlive it; for a const table they become
    // pointers to const lists.
    return std::array<std::pair<List, const std::string*>, 10>{{
        {&t.id_CheckedGun, &DataScriptable::keyGun},
        {&t.lst_IdCheckShirt, &DataScriptable::keyShirt},
        {&t.lst_IdCheckTrous, &DataScriptable::keyTrous},
        {&t.lst_IdCheckShoes, &DataScriptable::keyShoes},
        {&t.lst_IdCheckFace, &DataScriptable::keyFace},
        {&t.lst_IdCheckHair, &DataScriptable::keyHair},
        {&t.lst_IdCheckAcc, &DataScriptable::keyAcc},
        {&t.lst_IdCheckGlass, &DataScriptable::keyGlass},
        {&t.lst_IdCheckHat, &DataScriptable::keyHat},
        {&t.lst_IdCheckFullCostume, &DataScriptable::keyFullCostume},
    }};
}

} // namespace

// Gun index 1 gives 1, while shirt index 1 falls through to 0.
int DataScriptable::DefaultOwned(const std::string& prefix, int index) {
    if (index == 0) return 1;
    if (prefix == keyGun && index == 1) return 1;
    if (prefix == keyHair && index == 15) return 1;
    return 0;
}

// Lists are never resized here, so an empty one loads nothing.
void DataScriptable::GetData() {
    for (auto& [list, prefix] : Lists(*this))
        for (size_t i = 0; i < list->size(); ++i) {
            const int index = static_cast<int>(i);
            (*list)[i] = plat::PlayerPrefs::GetInt(StoredKeys::PatternKey(*prefix, index), DefaultOwned(*prefix, index));
        }
}

// Zeros are written too, so defaults no longer apply to saved positions.
void DataScriptable::SetData() const {
    // Named so that it lives until both loops finish.
    const plat::PlayerPrefs::Batch batch; // every owned flag in one commit
    for (const auto& [list, prefix] : Lists(*this))
        for (size_t i = 0; i < list->size(); ++i)
            plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(*prefix, static_cast<int>(i)), (*list)[i]);
}
