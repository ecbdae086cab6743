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

// Sorted by id, so a lookup is a binary search over plain data. Each file holds {id, text} rows;
// the error catalog's rows also name their codes, which this table leaves aside.
#define NUMORA_ERROR(code, name, text) {code, text},
// The files stand in the order of their ids.
// clang-format off
constexpr StringEntry string_table[] = {
#include "resources/progress_captions.inc"
#include "resources/error_catalog.inc"
};
// clang-format on
#undef NUMORA_ERROR

constexpr bool sorted_by_id() {
    for (std::size_t i = 1; i < std::size(string_table); ++i) {
        if (string_table[i - 1].id >= string_table[i].id) {
            return false;
        }
    }
    return true;
}
static_assert(sorted_by_id(), "string table ids must be unique and ascending");

}  // namespace

const char* string_resource(std::int32_t id) {
    const auto* end = std::end(string_table);
    const auto* found = std::lower_bound(
        std::begin(string_table), end, id,
        [](const StringEntry& entry, std::int32_t wanted) { return entry.id < wanted; });
    return found != end && found->id == id ? found->text : "";
}

}  // namespace numora
