// SPDX-License-Identifier: MIT
#include "resources/string_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace numora {
namespace {

struct StringEntry {
    std::int32_t id;
    const char* text;
};

// Each file lists its own range of numbers; the table is sorted by id when compiled, so a
// lookup is a binary search over plain data. Each file holds {id, text} rows; the error
// catalog's rows also name their codes, which this table leaves aside.
#define NUMORA_ERROR(code, name, text) {code, text},
constexpr StringEntry string_entries[] = {
#include "resources/error_catalog.inc"
#include "resources/progress_captions.inc"
#include "resources/window_tooltips.inc"
};
#undef NUMORA_ERROR

constexpr auto string_table = [] {
    std::array<StringEntry, std::size(string_entries)> table{};
    std::copy(std::begin(string_entries), std::end(string_entries), table.begin());
    std::sort(table.begin(), table.end(),
              [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
    return table;
}();

constexpr bool unique_ids() {
    for (std::size_t i = 1; i < string_table.size(); ++i) {
        if (string_table[i - 1].id == string_table[i].id) {
            return false;
        }
    }
    return true;
}
static_assert(unique_ids(), "string table ids must be unique");

}  // namespace

const char* string_resource(std::int32_t id) {
    const auto end = string_table.end();
    const auto found = std::lower_bound(
        string_table.begin(), end, id,
        [](const StringEntry& entry, std::int32_t wanted) { return entry.id < wanted; });
    return found != end && found->id == id ? found->text : "";
}

}  // namespace numora
