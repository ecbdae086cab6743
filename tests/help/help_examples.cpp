// SPDX-License-Identifier: MIT
#include "tests/help/help_examples.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace numora::testing {
namespace {

// Reads the worked examples out of help sources into one TopicExamples, from either an HTML topic
// or a roff manual page. Both readers load the file as lines first, so an index plus one is the
// line number that every example and every malformed entry carries. The HTML reader is a small
// state machine: an opening table tag picks the block, and each later row goes to that block's
// reader, which adds to the newest example of its kind. Rows that do not fit are collected in the
// malformed list instead of being dropped, so a caller can fail on them. A file that cannot be
// opened gives no lines and therefore an empty result.
std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Returns the text without blanks and tabs at both ends; " ab " has first 1 and last 2, so two
// characters are kept. A text of blanks alone returns early, because npos is no usable start for
// substr.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The entities an example may use; any other stays as written, so the comparison shows it.
std::string decoded(const std::string& html) {
    // The ampersand comes last on purpose: "&amp;lt;" must become the text "&lt;", and decoding
    // "&amp;" first would turn it into "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    std::string text = html;
    for (const auto& [entity, character] : entities) {
        // The search resumes one past the replacement, so an ampersand just produced is not
        // decoded again: "&amp;amp;" ends as "&amp;".
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), character);
        }
    }
    return text;
}

// A missing attribute and an empty one both give an empty string, so callers cannot tell them
// apart. The leading space in the pattern makes the name match whole: "trig" does not match inside
// "data-trig".
std::string attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern(" " + name + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(tag, match, pattern) ? decoded(match[1].str()) : std::string();
}

// Each attribute is optional. Without data-precision the default of SessionSettings stays, and any
// data-trig other than "radians" means degrees. A precision that is not a number makes std::stoi
// throw.
SessionSettings settings_of(const std::string& tag) {
    SessionSettings settings;
    settings.radians = attribute(tag, "data-trig") == "radians";
    if (const std::string precision = attribute(tag, "data-precision"); !precision.empty()) {
        settings.precision = std::stoi(precision);
    }
    settings.e_format = attribute(tag, "data-e-format") == "on";
    return settings;
}

// The lazy ".*?" ends each match at the nearest closing tag, so a row with two code elements gives
// two texts rather than one that spans both. An empty element gives an empty string and still
// counts, which matters to callers that check the size.
std::vector<std::string> codes_in(const std::string& line) {
    static const std::regex code("<code>(.*?)</code>");
    std::vector<std::string> found;
    for (std::sregex_iterator it(line.begin(), line.end(), code), end; it != end; ++it) {
        found.push_back(decoded((*it)[1].str()));
    }
    return found;
}

// With position 0, rfind can match only at the start, so the rest of the line is not scanned.
bool starts_with(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool is_example_row(const std::string& line) {
    return starts_with(line, "<tr") && line.find("<th") == std::string::npos;
}

class TopicReader {
  public:
    explicit TopicReader(const std::string& path) : path_(path) {}

    TopicExamples read() {
        const std::vector<std::string> lines = lines_of(path_);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            // Set before the line is read, since both new examples and malformed entries copy it.
            where_ = path_ + ":" + std::to_string(index + 1);
            read_line(trimmed(lines[index]));
        }
        // Moving out of a member leaves the reader without its examples, so read() is good for one
        // call per reader.
        return std::move(examples_);
    }

  private:
    // The value none means outside any example table; the others name the row reader in charge. A
    // linear system has two blocks because its cells and its results stand in separate tables.
    enum class Block { none, lines, linear, linear_results, nonlinear, base };

    void read_line(const std::string& line) {
        if (block_ == Block::none) {
            start_block(line);
            return;
        }
        // Rows are read line by line, so the closing tag ends the block only where it begins a
        // line.
        if (starts_with(line, "</table>")) {
            block_ = Block::none;
            return;
        }
        // Result rows name their value in a header cell; every other header row is skipped.
        if (block_ == Block::linear_results ? !starts_with(line, "<tr data-result")
                                            : !is_example_row(line)) {
            return;
        }
        switch (block_) {
            case Block::lines:
                read_line_row(line);
                break;
            case Block::linear:
                read_linear_row(line);
                break;
            case Block::linear_results:
                read_linear_result(line);
                break;
            case Block::nonlinear:
                read_nonlinear_row(line);
                break;
            case Block::base:
                read_base_row(line);
                break;
            // Not reached, since none has returned above; it is listed so that the switch names
            // every enumerator.
            case Block::none:
                break;
        }
    }

    void start_block(const std::string& line) {
        // The prefix includes the closing quote, so class must be the first attribute and hold
        // this one name. The settings attributes follow it in the same tag.
        if (starts_with(line, "<table class=\"examples\"")) {
            examples_.sessions.push_back({settings_of(line), {}, where_});
            block_ = Block::lines;
        } else if (starts_with(line, "<table class=\"linear-example\"")) {
            LinearExample example;
            example.settings = settings_of(line);
            // The attribute is required here: std::stoi throws on the empty string that a missing
            // one gives.
            example.unknowns = std::stoi(attribute(line, "data-unknowns"));
            example.where = where_;
            examples_.linear.push_back(example);
            block_ = Block::linear;
        } else if (starts_with(line, "<table class=\"linear-results\"")) {
            // Results belong to the newest linear example. With none before it the table is
            // recorded as malformed and the block stays none, so its rows are passed over.
            block_ = examples_.linear.empty() ? malformed(line) : Block::linear_results;
        } else if (starts_with(line, "<table class=\"nonlinear-example\"")) {
            examples_.nonlinear.push_back({settings_of(line), {}, {}, where_});
            block_ = Block::nonlinear;
        } else if (starts_with(line, "<table class=\"base-examples\"")) {
            block_ = Block::base;
        } else if (starts_with(line, "<p class=\"linear-message\"")) {
            // The message stands in a paragraph outside the table, so it is attached to the newest
            // example and opens no block.
            set_message(line, examples_.linear);
        } else if (starts_with(line, "<p class=\"nonlinear-message\"")) {
            set_message(line, examples_.nonlinear);
        }
    }

    template <typename Example>
    void set_message(const std::string& line, std::vector<Example>& examples) {
        const std::vector<std::string> codes = codes_in(line);
        if (examples.empty() || codes.size() != 1) {
            malformed(line);
            return;
        }
        examples.back().message = codes.front();
    }

    void read_line_row(const std::string& line) {
        // Groups 2, 3 and 6 hold the conversion, the typed text and the answer.
        // "<tr><td><code>2+2</code></td><td><code>4</code></td></tr>" gives "2+2" and "4", and an
        // empty conversion because group 2 took no part. Further cells are accepted and ignored.
        static const std::regex row(
            "<tr( data-convert=\"([^\"]*)\")?><td><code>(.*?)</code></td>"
            "<td( class=\"error\")?>(Error: )?<code>(.*?)</code></td>.*</tr>");
        std::smatch match;
        if (!std::regex_match(line, match, row)) {
            malformed(line);
            return;
        }
        LineExample example;
        example.convert = decoded(match[2].str());
        example.typed = decoded(match[3].str());
        // The class on the cell decides, not the "Error: " text, which is only kept out of the
        // answer.
        example.error = match[4].matched;
        example.answer = decoded(match[6].str());
        example.where = where_;
        examples_.sessions.back().lines.push_back(example);
    }

    void read_linear_row(const std::string& line) {
        static const std::regex cell("<td( class=\"b\")?><code>(.*?)</code></td>");
        LinearExample& example = examples_.linear.back();
        std::vector<std::string> row;
        // Cells marked as b go to the right-hand side and the others to this row of the matrix, so
        // a row of 2, 1 and b 5 adds {"2", "1"} to a and "5" to b.
        for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) {
            ((*it)[1].matched ? example.b : row).push_back(decoded((*it)[2].str()));
        }
        if (row.empty()) {
            malformed(line);
            return;
        }
        example.a.push_back(row);
    }

    void read_linear_result(const std::string& line) {
        LinearExample& example = examples_.linear.back();
        const std::string kind = attribute(line, "data-result");
        const std::vector<std::string> codes = codes_in(line);
        if (kind == "x") {
            example.x = codes;
        } else if (kind == "inverse") {
            // Each table row brings one row of the inverse, so rows are appended, while x arrives
            // complete in a single row.
            example.inverse.insert(example.inverse.end(), codes.begin(), codes.end());
        } else if ((kind == "det" || kind == "cond") && codes.size() == 1) {
            (kind == "det" ? example.determinant : example.condition) = codes.front();
        } else {
            malformed(line);
        }
    }

    void read_nonlinear_row(const std::string& line) {
        const std::vector<std::string> codes = codes_in(line);
        if (codes.size() != 4) {
            malformed(line);
            return;
        }
        // The codes fill NonlinearRow by position: equation, unknown, guess, result.
        examples_.nonlinear.back().rows.push_back({codes[0], codes[1], codes[2], codes[3]});
    }

    void read_base_row(const std::string& line) {
        const std::vector<std::string> codes = codes_in(line);
        const std::string field = attribute(line, "data-field");
        if (codes.size() != 4 || field.empty()) {
            malformed(line);
            return;
        }
        examples_.base.push_back({field, codes[0], codes[1], codes[2], codes[3], where_});
    }

    // Returns none only for the caller that assigns it to block_. The others ignore the value, so
    // their table stays open and its later rows are still read.
    Block malformed(const std::string& line) {
        examples_.malformed.push_back(where_ + ": " + line);
        return Block::none;
    }

    std::string path_;
    std::string where_;
    Block block_ = Block::none;
    TopicExamples examples_;
};

// The escapes a manual page uses for characters that roff would otherwise change.
std::string unescaped_roff(std::string text) {
    static const std::pair<const char*, const char*> escapes[] = {
        {"\\-", "-"},   {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\(ha", "^"},
        {"\\(ti", "~"}, {"\\&", ""},    {"\\e", "\\"}};
    for (const auto& [escape, character] : escapes) {
        // The search resumes behind the replacement. For an escape that becomes nothing this is
        // the same position, which finds the second of two adjacent ones.
        for (auto at = text.find(escape); at != std::string::npos;
             at = text.find(escape, at + std::char_traits<char>::length(character))) {
            text.replace(at, std::char_traits<char>::length(escape), character);
        }
    }
    return text;
}

// Expects a macro line with a space after the macro name: .B "2 + 2" gives 2 + 2. The quotes go
// before the escapes are resolved, so a quote written as an escape at either end survives.
std::string macro_argument(const std::string& line) {
    std::string argument = trimmed(line.substr(line.find(' ') + 1));
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    return unescaped_roff(argument);
}

}  // namespace

TopicExamples read_topic_examples(const std::string& path) {
    return TopicReader(path).read();
}

TopicExamples read_manual_examples(const std::string& path) {
    const std::vector<std::string> lines = lines_of(path);
    TopicExamples examples;
    bool in_examples = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (starts_with(line, ".SH")) {
            // Any other section heading ends the examples. The heading must match exactly.
            in_examples = line == ".SH EXAMPLES";
            if (in_examples) {
                // The whole section is one session with default settings, so its lines run one
                // after the other.
                examples.sessions.push_back({{}, {}, path + ":" + std::to_string(index + 1)});
            }
            continue;
        }
        if (!in_examples || line != ".TP") {
            continue;
        }
        const std::string where = path + ":" + std::to_string(index + 1);
        if (index + 2 >= lines.size() || !starts_with(lines[index + 1], ".B ")) {
            // Only the .TP line is consumed, so a proper example starting on the next line is
            // still found.
            examples.malformed.push_back(where + ": .TP without .B and an answer");
            continue;
        }
        LineExample example;
        example.typed = macro_argument(lines[index + 1]);
        example.answer = unescaped_roff(lines[index + 2]);
        example.where = where;
        examples.sessions.back().lines.push_back(example);
        // Skips the typed line and the answer; with .TP at index 10 the loop goes on at 13.
        index += 2;
    }
    return examples;
}

}  // namespace numora::testing
