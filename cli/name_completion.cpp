// SPDX-License-Identifier: MIT
#include "cli/name_completion.h"

#include <algorithm>

#include "cli/function_list.h"
#include "cli/ignoring_case.h"
#include "engine/text_chars.h"
#include "engine/user_variables.h"

namespace numora::cli {
namespace {

// Works out what can be added to the name being typed. complete_name cuts the last word out of the
// text, names_starting_with gathers the matching names in sorted order without repeats, and
// common_length measures how far they agree. The agreed part beyond the word becomes the insert;
// if there is none and several names fit, they become the choices. The variables are read anew on
// each call, so a newly defined one is offered at once.
std::vector<std::string> names_starting_with(std::string_view word) {
    std::vector<std::string> names;
    auto offer = [&](std::string name) {
        if (starts_with_ignoring_case(name, word)) {
            names.push_back(std::move(name));
        }
    };
    for (const FunctionEntry& function : function_list()) {
        offer(std::string(function.name) + "(");
    }
    offer("PI");
    offer("e");
    for (const auto& name : user_variables.names) {
        if (name[0] != '\0') {
            offer(name);
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// How many characters all names share from the start, without regard to letter case.
std::size_t common_length(const std::vector<std::string>& names) {
    // The length can only shrink from name to name: sin( and sinh( leave 3. names must not be
    // empty, since front() is read first.
    std::size_t length = names.front().size();
    for (const std::string& name : names) {
        std::size_t same = 0;
        while (same < length && same < name.size() &&
               lower_ascii(name[same]) == lower_ascii(names.front()[same])) {
            ++same;
        }
        length = same;
    }
    return length;
}

}  // namespace

Completion complete_name(std::string_view before) {
    std::size_t start = before.size();
    while (start > 0 && is_name_char(before[start - 1])) {
        --start;
    }
    Completion completion;
    if (start > 0 && (before[start - 1] == '@' || is_ascii_digit(before[start - 1]) ||
                      before[start - 1] == '.')) {
        return completion;
    }
    const std::string_view word = before.substr(start);
    if (!word.empty() && is_ascii_digit(word.front())) {
        return completion;
    }
    std::vector<std::string> names = names_starting_with(word);
    if (names.empty()) {
        return completion;
    }
    const std::size_t common = common_length(names);
    // The typed letters keep their case, since only what follows them is inserted. A word that is
    // already its only match leaves both fields empty.
    if (common > word.size()) {
        completion.insert = names.front().substr(word.size(), common - word.size());
    } else if (names.size() > 1) {
        completion.choices = std::move(names);
    }
    return completion;
}

}  // namespace numora::cli
