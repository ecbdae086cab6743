// SPDX-License-Identifier: MIT
#include "storage/settings_file_format.h"

#include <charconv>

namespace numora {
namespace {

// Turns the text of a key's file into a list of entries and such a list back into text, and
// decides which value names and key parts are acceptable. Reading goes line by line: the part
// before the first '=' is checked as a name, the part after it is tried as a quoted string, then
// as a number, and otherwise kept raw. Writing mirrors this, so a value that could not be read
// survives a rewrite, while comments and lines without a valid name do not. The functions share no
// state.
constexpr std::size_t name_length_limit = 255;

// A CR counts as a blank, so a file mended with CR LF line ends reads the same.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Narrows the view without copying, so the result points into the caller's text. Text of blanks
// alone becomes empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads `word` at the start of text followed by at least one blank; leaves the rest in text.
bool take_word(std::string_view& text, std::string_view word) {
    // The length test comes first because it guards the index below. A blank must follow the word,
    // so "number" and "number5" both fail, while "number  5" leaves "5". On failure text is
    // unchanged.
    if (text.size() <= word.size() || text.substr(0, word.size()) != word ||
        !is_blank(text[word.size()])) {
        return false;
    }
    text = trim(text.substr(word.size()));
    return true;
}

bool parse_quoted(std::string_view text, std::string& out) {
    // Two characters are the least, or a lone quote would count as both the opening and the
    // closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    text = text.substr(1, text.size() - 2);
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A quote inside must be escaped. A failure here may leave out partly filled, which
        // parse_value makes good by overwriting it.
        if (c == '"' || c == '\0') {
            return false;
        }
        if (c == '\\') {
            // A backslash at the end has escaped the closing quote, as in "abc\", so the string is
            // not closed.
            if (++i == text.size()) {
                return false;
            }
            switch (text[i]) {
                case '\\':
                    c = '\\';
                    break;
                case '"':
                    c = '"';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'x': {
                    // Exactly two digits must follow the x; \x4 at the end of the string is
                    // refused.
                    if (i + 2 >= text.size()) {
                        return false;
                    }
                    const int high = hex_digit(text[i + 1]);
                    const int low = hex_digit(text[i + 2]);
                    // \x00 is refused like a bare zero byte, so no spelling brings one into a
                    // string.
                    if (high < 0 || low < 0 || (high == 0 && low == 0)) {
                        return false;
                    }
                    // \x1B gives 1 * 16 + 11 = 27. Both digits are skipped here; the loop's own
                    // step then moves past the last one.
                    c = static_cast<char>(high * 16 + low);
                    i += 2;
                    break;
                }
                default:
                    return false;
            }
        }
        out += c;
    }
    return true;
}

bool parse_number(std::string_view text, std::uint32_t& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out, 10);
    // All of the text must be used, so "12abc" fails, and so does 4294967296, one more than 32
    // bits hold.
    return error == std::errc() && stop == end;
}

SettingsEntry parse_value(std::string name, std::string_view value) {
    SettingsEntry entry;
    entry.name = std::move(name);
    std::string_view rest = value;
    if (take_word(rest, "string") && parse_quoted(rest, entry.text)) {
        entry.kind = SettingsEntry::Kind::string;
        return entry;
    }
    // Starts again from the whole value, because take_word has already cut rest when the word
    // matched but the quoted text did not.
    rest = value;
    if (take_word(rest, "number") && parse_number(rest, entry.number)) {
        entry.kind = SettingsEntry::Kind::number;
        return entry;
    }
    entry.kind = SettingsEntry::Kind::unreadable;
    // The raw text replaces whatever a failed parse_quoted left behind.
    entry.text = std::string(value);
    return entry;
}

// The inverse of parse_quoted. Line ends are escaped, which keeps each value on one line. A zero
// byte would come out as \x00, which cannot be read back, so write_string refuses it beforehand.
void append_quoted(std::string& out, std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += '"';
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes
        // below; as unsigned they are written unchanged, which keeps UTF-8 text readable.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\x";
                    out += digits[byte >> 4];
                    out += digits[byte & 0x0F];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

bool is_valid_value_name(std::string_view name) {
    if (name.empty() || name.size() > name_length_limit) {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // '=' would split the line too early and a leading '#' would make it a comment. The byte
        // range leaves out blanks, control bytes and everything beyond ASCII.
        if (byte <= 0x20 || byte >= 0x7F || c == '=' || c == '"' || c == '#' || c == '\\') {
            return false;
        }
    }
    return true;
}

bool is_valid_key_part(std::string_view part) {
    // Refusing a leading '.' rules out "." and "..". Refusing ".key" keeps a folder from taking
    // the name of a key's file, as a part "Settings.key" would beside the key "Settings".
    if (part.empty() || part.size() > name_length_limit || part.front() == '.' ||
        part.front() == ' ' || part.find(".key") != std::string_view::npos) {
        return false;
    }
    for (const char c : part) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ' ';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool same_value_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<SettingsEntry> parse_settings_text(std::string_view text) {
    std::vector<SettingsEntry> entries;
    // Some editors begin a UTF-8 file with a byte-order mark; it is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its line end. That case needs its own branch: npos + 1 wraps to
        // 0, and the loop would read the same text for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = trim(line);
        // The first '=' splits the line, so later ones belong to the value, as in Path = string
        // "a=b".
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = trim(line.substr(0, equals));
        if (is_valid_value_name(name)) {
            // Repeated names each get an entry; choosing between them is left to the caller.
            entries.push_back(parse_value(std::string(name), trim(line.substr(equals + 1))));
        }
    }
    return entries;
}

std::string format_settings_text(const std::vector<SettingsEntry>& entries) {
    // The parser skips this line as a comment, so repeated rewrites do not pile up copies of it.
    std::string out =
        "# Numora settings: one value a line, name = string \"text\" or name = number 0\n";
    for (const SettingsEntry& entry : entries) {
        out += entry.name;
        out += " = ";
        switch (entry.kind) {
            case SettingsEntry::Kind::string:
                out += "string ";
                append_quoted(out, entry.text);
                break;
            case SettingsEntry::Kind::number:
                out += "number ";
                out += std::to_string(entry.number);
                break;
            case SettingsEntry::Kind::unreadable:
                out += entry.text;
                break;
        }
        out += '\n';
    }
    return out;
}

}  // namespace numora
