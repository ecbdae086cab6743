// SPDX-License-Identifier: MIT
#include "storage/line_end_translation.h"

#include <cstring>

namespace numora {
namespace {

// Carries bytes, little-endian numbers and text lines through the line end translation. Reading
// goes in layers: fill() loads the buffer, peek() and take() hand out stored bytes and apply the
// limit, next() folds CR LF into LF, and the typed reads and read_line build on next(). Writing
// funnels through put(), which expands LF. Numbers pass through it too, so both directions must be
// used as a pair: the int32 10 is stored as 0D 0A 00 00 00 and reads back as 10.
constexpr int line_feed = 0x0A;
constexpr int carriage_return = 0x0D;

std::uint64_t from_little_endian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t bits = 0;
    // Runs from the last byte down, so that the first ends lowest: 01 02 00 00 gives 0x0201, which
    // is 513.
    for (std::size_t i = count; i > 0; --i) {
        bits = (bits << 8) | bytes[i - 1];
    }
    return bits;
}

void to_little_endian(std::uint64_t bits, unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
}

}  // namespace

bool TranslatedReader::fill() {
    if (ended_) {
        return false;
    }
    const SourceRead got = source_.read(buffer_, sizeof buffer_);
    // An error is recorded even when bytes came with it; those bytes are still handed out.
    if (got.error_number != 0) {
        result_ = {ReadStatus::read_error, got.error_number};
    }
    if (got.count == 0) {
        ended_ = true;
        return false;
    }
    start_ = 0;
    end_ = got.count;
    return true;
}

int TranslatedReader::peek() {
    if (start_ == end_ && !fill()) {
        return -1;
    }
    // Tested only once a further byte is in the buffer, so a source of exactly byte_limit_ bytes
    // ends normally and is not too long.
    if (taken_ == byte_limit_) {
        // There is a byte past the limit: no valid file of this kind gets here.
        result_ = {ReadStatus::too_long, 0};
        ended_ = true;
        start_ = end_;
        return -1;
    }
    return buffer_[start_];
}

int TranslatedReader::take() {
    const int byte = peek();
    if (byte >= 0) {
        ++start_;
        // Counts stored bytes, so a CR LF pair uses up two of the limit.
        ++taken_;
    }
    return byte;
}

int TranslatedReader::next() {
    const int byte = take();
    // Peeking leaves a byte other than LF for the next call. The data 0D 0A is stored as 0D 0D 0A:
    // the first CR comes back alone, the second merges with the LF.
    if (byte == carriage_return && peek() == line_feed) {
        return take();
    }
    return byte;
}

bool TranslatedReader::read_bytes(unsigned char* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const int byte = next();
        if (byte < 0) {
            return false;
        }
        out[i] = static_cast<unsigned char>(byte);
    }
    return true;
}

bool TranslatedReader::read_double(double& value) {
    unsigned char bytes[8];
    if (!read_bytes(bytes, sizeof bytes)) {
        return false;
    }
    const std::uint64_t bits = from_little_endian(bytes, sizeof bytes);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool TranslatedReader::read_int32(std::int32_t& value) {
    unsigned char bytes[4];
    if (!read_bytes(bytes, sizeof bytes)) {
        return false;
    }
    value = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(from_little_endian(bytes, sizeof bytes)));
    return true;
}

LineRead read_line(TranslatedReader& reader, char* out, std::size_t capacity) {
    LineRead line;
    out[0] = '\0';
    int byte = reader.next();
    if (byte < 0) {
        return line;
    }
    line.found = true;
    for (; byte >= 0 && byte != line_feed && byte != carriage_return; byte = reader.next()) {
        // One place stays free for the terminator: with capacity 4 the line abcdef keeps abc and
        // sets cut.
        if (line.length + 1 < capacity) {
            out[line.length++] = static_cast<char>(byte);
        } else {
            line.cut = true;
        }
    }
    out[line.length] = '\0';
    return line;
}

void TranslatingWriter::put(unsigned char byte) {
    if (byte == line_feed) {
        out_.put(static_cast<char>(carriage_return));
    }
    out_.put(static_cast<char>(byte));
}

void TranslatingWriter::write_bytes(const unsigned char* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        put(data[i]);
    }
}

void TranslatingWriter::write_double(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[8];
    to_little_endian(bits, bytes, sizeof bytes);
    write_bytes(bytes, sizeof bytes);
}

void TranslatingWriter::write_int32(std::int32_t value) {
    unsigned char bytes[4];
    to_little_endian(static_cast<std::uint32_t>(value), bytes, sizeof bytes);
    write_bytes(bytes, sizeof bytes);
}

void TranslatingWriter::write_line(const char* text, std::size_t max_length) {
    // The length is tested before text[i] is read, so a text of max_length bytes needs no
    // terminator.
    for (std::size_t i = 0; i < max_length && text[i] != '\0'; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        put(byte == line_feed || byte == carriage_return ? ' ' : byte);
    }
    put(line_feed);
}

}  // namespace numora
