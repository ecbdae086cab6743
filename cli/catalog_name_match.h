// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

namespace numora::cli {

// How a name given to `convert` found its category or unit.
struct NameMatch {
    int index = -1;               // the one meant; -1 when none or several fit
    std::vector<int> candidates;  // when several fit equally well, all of them
};

// A category by its index, its name, or the start of its name or of one of its words
// ("Length", "Distance" and "len" for "Length or Distance"). Each rule is tried in this order;
// the first that fits one category chooses it, the first that fits several makes the name
// ambiguous: the exact name; the name without regard to letter case; the start of the name;
// the start of a word. Blanks around the argument and the names do not count.
[[nodiscard]] NameMatch match_category(std::string_view argument);

// A unit of the category by its index, its name, its symbol or the start of its name. The
// symbol of "m (meter)" is "m" or "meter": the text before a trailing parenthesis or inside it,
// the parenthesis set off by a blank. The rules in order, as for categories: the exact name;
// the name without regard to letter case; a symbol; a symbol without regard to letter case
// ("mJ" and "MJ" differ only in it); the start of the name or of the text in its parenthesis,
// without regard to letter case.
[[nodiscard]] NameMatch match_unit(int category, std::string_view argument);

}  // namespace numora::cli
