#pragma once
// Reading the goal tables' JSON: every value is taken in its text form and numbers are then
// parsed leniently, so 7 and "7" read alike while 1.5, true or a word read as 0. A row that
// lacks a member stops the whole load.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/json.hpp"

namespace GoalJson {

struct MissingMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text form of a value: a string as it is, a number as written, true / false, else "".
std::string Text(const plat::Json& value);
// The member of a row object; throws MissingMember when it is not there.
const plat::Json& Member(const plat::Json& row, std::string_view name);
std::string TextOf(const plat::Json& row, std::string_view name);
int IntOf(const plat::Json& row, std::string_view name);

// A row's stored flag: the value stored under the pattern key `prefix` + `position`, or the
// row's `member` when nothing is stored.
int StoredFlag(std::string_view prefix, int position, const plat::Json& row, std::string_view member);
// Stores a row's flag under the pattern key `prefix` + `id`.
void StoreFlag(std::string_view prefix, int id, int value);

// Row `id` of a loaded table, or null, logged as "<factory>::<call>: no <rowName> <id> (table
// holds <n>)", when the table has no such row.
template <class Row>
Row* CheckedRow(const std::vector<std::shared_ptr<Row>>& rows, int id, std::string_view factory, std::string_view call,
                std::string_view rowName);
void LogMissingRow(std::string_view factory, std::string_view call, std::string_view rowName, int id, size_t size);

// The text resource by name, or "" (with the resource's log line) when it is missing.
std::string LoadResource(const std::string& name);

// Parses `jsonString`, takes the array under `rootMember` and builds one row per element with
// `readRow(element, position)`. Any failure is logged and gives an empty list.
template <class Row>
std::vector<std::shared_ptr<Row>> LoadRows(const std::string& jsonString, std::string_view rootMember,
                                           const std::function<std::shared_ptr<Row>(const plat::Json&, int)>& readRow);

// The element `index` of the array under `member` of `parent`, or null with one log line naming
// `what` when the member is missing, not an array, or too short.
const plat::Json* IndexedElement(const plat::Json& parent, std::string_view member, int index, std::string_view what);
// The lenient number of a member's text form; 0 when the member is missing.
int IntOrZero(const plat::Json& row, std::string_view name);
float FloatOrZero(const plat::Json& row, std::string_view name);

// The array under the root member, or null with a log line.
const plat::Json* RootArray(const std::optional<plat::Json>& doc, std::string_view rootMember);
void LogLoadError(std::string_view rootMember, std::string_view problem);

template <class Row>
Row* CheckedRow(const std::vector<std::shared_ptr<Row>>& rows, int id, std::string_view factory, std::string_view call,
                std::string_view rowName) {
    if (id < 0 || static_cast<size_t>(id) >= rows.size() || !rows[static_cast<size_t>(id)]) {
        LogMissingRow(factory, call, rowName, id, rows.size());
        return nullptr;
    }
    return rows[static_cast<size_t>(id)].get();
}

template <class Row>
std::vector<std::shared_ptr<Row>> LoadRows(const std::string& jsonString, std::string_view rootMember,
                                           const std::function<std::shared_ptr<Row>(const plat::Json&, int)>& readRow) {
    const auto doc = plat::ParseJson(jsonString, rootMember);
    const plat::Json* rows = RootArray(doc, rootMember);
    if (rows == nullptr) return {};
    std::vector<std::shared_ptr<Row>> list;
    try {
        for (size_t p = 0; p < rows->size(); ++p) list.push_back(readRow((*rows)[p], static_cast<int>(p)));
    } catch (const std::exception& e) {
        LogLoadError(rootMember, e.what());
        return {};
    }
    return list;
}

} // namespace GoalJson
