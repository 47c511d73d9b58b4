/*
 * Loads the item name lists from JSON once and shares them, read-only, with whoever asks. Shared()
 * loads the text, Parse() walks the nine lists through ReadList, and Stem() looks a name up with a
 * bounds check. Bad content is logged and yields shorter or empty lists, so callers get an object
 * either way.
 */
#include "match/figure_data.hpp"

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/net/json.hpp"

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other statics.
std::shared_ptr<const FigureData>& SharedSlot() {
    static std::shared_ptr<const FigureData> shared;
    return shared;
}

// False (with a log line) when the list is missing or cut short.
bool ReadList(const plat::Json& doc, const char* field, std::vector<std::string>& out, std::string_view what) {
    const plat::Json* list = plat::JsonMember(doc, field);
    if (!list || !list->is_array()) {
        plat::Log::Error("FigureData ", what, ": no list ", field);
        return false;
    }
    for (const auto& entry : *list) {
        if (!entry.is_string()) {
            plat::Log::Error("FigureData ", what, ": ", field, " holds a value that is not a text; list cut there");
            // Entries read so far stay: ["a", 5, "b"] leaves only "a".
            return false;
        }
        out.push_back(entry.get<std::string>());
    }
    return true;
}

} // namespace

std::shared_ptr<FigureData> FigureData::Parse(std::string_view jsonText, std::string_view what) {
    auto data = std::make_shared<FigureData>();
    const auto doc = plat::ParseJson(jsonText, what);
    if (!doc) return data;
    // &= still makes each call after a failure, where && would skip the remaining lists.
    bool complete = true;
    complete &= ReadList(*doc, "lst_NameGun", data->lst_NameGun, what);
    complete &= ReadList(*doc, "lst_NameShirt", data->lst_NameShirt, what);
    complete &= ReadList(*doc, "lst_NameTrous", data->lst_NameTrous, what);
    complete &= ReadList(*doc, "lst_NameShoes", data->lst_NameShoes, what);
    complete &= ReadList(*doc, "lst_NameHair", data->lst_NameHair, what);
    complete &= ReadList(*doc, "lst_NameFace", data->lst_NameFace, what);
    complete &= ReadList(*doc, "lst_NameAcc", data->lst_NameAcc, what);
    complete &= ReadList(*doc, "lst_NameGlass", data->lst_NameGlass, what);
    complete &= ReadList(*doc, "lst_NameHat", data->lst_NameHat, what);
    data->complete = complete;
    return data;
}

std::shared_ptr<const FigureData> FigureData::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        const auto text = plat::Resources::LoadText(kResource);
        // A missing resource also fills the slot, so the load is not tried again before
        // ResetShared().
        shared = text ? Parse(*text, kResource) : std::make_shared<FigureData>();
    }
    return shared;
}

// Holders of the old pointer keep their data alive.
void FigureData::ResetShared() { SharedSlot().reset(); }

const std::string* FigureData::Stem(const std::vector<std::string>& names, int index, const char* list) {
    if (index < 0 || static_cast<size_t>(index) >= names.size()) {
        plat::Log::Error("FigureData: ", list, " has no entry ", index, " (", names.size(), " entries); nothing worn");
        return nullptr;
    }
    return &names[static_cast<size_t>(index)];
}

// "gun_01" becomes "gun_", and "ab" becomes empty.
std::string FigureData::DropLastTwo(const std::string& stem) {
    return stem.size() < 2 ? stem : stem.substr(0, stem.size() - 2);
}
