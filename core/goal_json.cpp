/*
 * Reads goal-table JSON by lenient conversion: the integer readers and FloatOrZero first turn a
 * member into text with Text and then parse that text. Member throws on an absent member, while
 * the OrZero readers and the pointer-returning lookups report absence to the caller instead. The
 * row flags live in the player preferences and take precedence over the value in the table.
 */
#include "core/goal_json.hpp"

#include "core/stored_keys.hpp"
#include "core/utils.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/store/preference_store.hpp"

namespace GoalJson {

std::string Text(const plat::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return {};
}

// The exception unwinds through readRow to LoadRows, which logs its text and returns no rows at
// all, so one incomplete row empties the table.
const plat::Json& Member(const plat::Json& row, std::string_view name) {
    const plat::Json* member = plat::JsonMember(row, name);
    if (member == nullptr) throw MissingMember("a row has no \"" + std::string(name) + "\"");
    return *member;
}

std::string TextOf(const plat::Json& row, std::string_view name) { return Text(Member(row, name)); }

int IntOf(const plat::Json& row, std::string_view name) { return Core::Util::Utils::GetInt(TextOf(row, name)); }

int IntOrZero(const plat::Json& row, std::string_view name) {
    const plat::Json* member = plat::JsonMember(row, name);
    return member ? Core::Util::Utils::GetInt(Text(*member)) : 0;
}

float FloatOrZero(const plat::Json& row, std::string_view name) {
    const plat::Json* member = plat::JsonMember(row, name);
    return member ? Core::Util::Utils::GetFloat(Text(*member)) : 0.f;
}

const plat::Json* IndexedElement(const plat::Json& parent, std::string_view member, int index, std::string_view what) {
    const plat::Json* list = plat::JsonMember(parent, member);
    if (list == nullptr || !list->is_array()) {
        plat::Log::Error(what, ": no list \"", member, "\"");
        return nullptr;
    }
    // A list of 3 accepts 0 to 2; testing for a negative first keeps the cast to size_t
    // meaningful.
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        plat::Log::Error(what, ": \"", member, "\" has no element ", index, " (it holds ", list->size(), ")");
        return nullptr;
    }
    return &(*list)[static_cast<size_t>(index)];
}

// IntOf runs as an argument, before the lookup, so a row lacking the member throws even when a
// flag is already stored.
int StoredFlag(std::string_view prefix, int position, const plat::Json& row, std::string_view member) {
    return plat::PlayerPrefs::GetInt(StoredKeys::PatternKey(prefix, position), IntOf(row, member));
}

// StoredFlag finds this value again only if id equals the row's position and the prefix is the
// same.
void StoreFlag(std::string_view prefix, int id, int value) { plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(prefix, id), value); }

void LogMissingRow(std::string_view factory, std::string_view call, std::string_view rowName, int id, size_t size) {
    plat::Log::Error(factory, "::", call, ": no ", rowName, " ", id, " (table holds ", size, ")");
}

std::string LoadResource(const std::string& name) { return plat::Resources::LoadText(name).value_or(""); }

// The result points into doc, so doc must outlive it; LoadRows keeps the parsed document in a
// local while it walks the rows.
const plat::Json* RootArray(const std::optional<plat::Json>& doc, std::string_view rootMember) {
    if (!doc) {
        LogLoadError(rootMember, "the text is not JSON");
        return nullptr;
    }
    const plat::Json* rows = plat::JsonMember(*doc, rootMember);
    if (rows == nullptr || !rows->is_array()) {
        LogLoadError(rootMember, "no array under \"" + std::string(rootMember) + "\"");
        return nullptr;
    }
    return rows;
}

void LogLoadError(std::string_view rootMember, std::string_view problem) {
    plat::Log::Error("goal table \"", rootMember, "\" not loaded: ", problem);
}

} // namespace GoalJson
