// SPDX-License-Identifier: MIT
#include "cli/catalog_name_match.h"

#include <charconv>

#include "cli/ignoring_case.h"
#include "units/unit_catalog.h"

namespace numora::cli {
namespace {

// Turns what was typed for a category or unit into a catalog index. The argument is trimmed and
// tried as a number first; failing that, a list of name rules runs from strictest to loosest, each
// over the whole list of names, until one of them fits something. Both public functions share this
// search and differ in their rule list and in where the names come from. Nothing is kept between
// calls: counts and names are read from the catalog each time.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool is_word_char(char c) {
    return is_ascii_letter(c) || is_ascii_digit(c);
}

// A rule that a name (trimmed) and the argument (trimmed, not empty) fit.
using NameRule = bool (*)(std::string_view name, std::string_view wanted);

bool same_name(std::string_view name, std::string_view wanted) {
    return name == wanted;
}

// "dist" fits "Length or Distance": the D at index 10 follows a blank, so it begins a word. The
// comparison gets the rest of the name from there, so an argument may span several words.
bool starts_a_word(std::string_view name, std::string_view wanted) {
    for (std::size_t index = 0; index < name.size(); ++index) {
        const bool word_start =
            is_word_char(name[index]) && (index == 0 || !is_word_char(name[index - 1]));
        if (word_start && starts_with_ignoring_case(name.substr(index), wanted)) {
            return true;
        }
    }
    return false;
}

// "m (meter)": "m" and "meter"; both empty for a name without such a parenthesis.
struct Symbols {
    std::string_view before;
    std::string_view inside;
};

Symbols symbols_of(std::string_view name) {
    const std::size_t open = name.find(" (");
    // The search for " (" comes first, so back() is not reached for an empty name.
    if (open == std::string_view::npos || name.back() != ')') {
        return {};
    }
    // For "m (meter)" open is 1 and the size 9: the inside starts at 3 and has 9 - 1 - 3 = 5
    // characters.
    return {trimmed(name.substr(0, open)), trimmed(name.substr(open + 2, name.size() - open - 3))};
}

bool is_symbol(std::string_view name, std::string_view wanted) {
    const Symbols symbols = symbols_of(name);
    return symbols.before == wanted || symbols.inside == wanted;
}

bool is_symbol_ignoring_case(std::string_view name, std::string_view wanted) {
    const Symbols symbols = symbols_of(name);
    return same_ignoring_case(symbols.before, wanted) || same_ignoring_case(symbols.inside, wanted);
}

bool starts_name_or_symbol(std::string_view name, std::string_view wanted) {
    return starts_with_ignoring_case(name, wanted) ||
           starts_with_ignoring_case(symbols_of(name).inside, wanted);
}

template <typename NameOf, std::size_t rule_count>
NameMatch match(std::string_view argument, int count, NameOf name_of,
                const NameRule (&rules)[rule_count]) {
    NameMatch found;
    const std::string_view wanted = trimmed(argument);
    if (wanted.empty()) {
        return found;
    }
    int index = 0;
    const auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
    // The whole argument must parse as a number to be an index, so "12 in" goes on to the names. A
    // number outside the list ends the search with nothing found.
    if (error == std::errc() && end == wanted.data() + wanted.size()) {
        found.index = (index >= 0 && index < count) ? index : -1;
        return found;
    }
    for (const NameRule rule : rules) {
        for (int candidate = 0; candidate < count; ++candidate) {
            if (rule(trimmed(name_of(candidate)), wanted)) {
                found.candidates.push_back(candidate);
            }
        }
        // One fit becomes the index and empties the list; several stay as candidates. Either way
        // the looser rules are not tried, so they cannot blur a stricter fit.
        if (found.candidates.size() == 1) {
            found.index = found.candidates.front();
            found.candidates.clear();
        }
        if (found.index >= 0 || !found.candidates.empty()) {
            break;
        }
    }
    return found;
}

constexpr NameRule category_rules[] = {same_name, same_ignoring_case, starts_with_ignoring_case,
                                       starts_a_word};
constexpr NameRule unit_rules[] = {same_name, same_ignoring_case, is_symbol,
                                   is_symbol_ignoring_case, starts_name_or_symbol};

}  // namespace

NameMatch match_category(std::string_view argument) {
    return match(argument, category_count(), category_name, category_rules);
}

NameMatch match_unit(int category, std::string_view argument) {
    return match(
        argument, unit_count(category), [category](int unit) { return unit_name(category, unit); },
        unit_rules);
}

}  // namespace numora::cli
