// SPDX-License-Identifier: MIT
#include "solvers/linear_result_texts.h"

#include <cstring>

namespace numora {
namespace {

// Appends to a fixed buffer, cutting what does not fit.
class TextBuilder {
  public:
    // Terminates the buffer at once, so a builder that appends nothing leaves an empty text;
    // capacity must be at least 1.
    TextBuilder(char* out, int capacity) : out_(out), capacity_(capacity) { out_[0] = '\0'; }

    void append(const char* text, int length) {
        // One byte stays reserved for the terminator: with capacity 512 and length_ 500 the room
        // is 11, so a 20-character text is cut to 11. Once the buffer is full the room is 0 and
        // further appends add nothing.
        const int room = capacity_ - 1 - length_;
        if (length > room) {
            length = room;
        }
        std::memcpy(out_ + length_, text, static_cast<std::size_t>(length));
        length_ += length;
        out_[length_] = '\0';
    }
    void append(const char* text) { append(text, static_cast<int>(std::strlen(text))); }

  private:
    // The caller's buffer, not owned; it must outlive the builder.
    char* out_;
    int capacity_;
    int length_ = 0;
};

constexpr char line_end[] = "\r\n";

// The real part has to be written first, because append_imaginary_part extends the text already in
// out. For a real system im is ignored.
void format_value(double re, double im, bool complex, const AnswerFormat& format, bool trimmed,
                  char* out) {
    format_number(re, format, trimmed, out);
    if (complex) {
        append_imaginary_part(im, format, out, trimmed);
    }
}

void build_vector(const LinearSolution& s, const SolutionPlane& re, const SolutionPlane& im,
                  const AnswerFormat& format, char* out) {
    TextBuilder text(out, vector_text_capacity);
    char value[value_text_capacity];
    for (int i = 0; i < s.n; ++i) {
        if (i > 0) {
            text.append(line_end);
        }
        format_value(re[i][s.n], im[i][s.n], s.complex, format, true, value);
        text.append(value);
    }
}

// Cells are formatted untrimmed, padded on the right and then cut to width, which lines the
// columns up as long as number and padding together reach that width. blanks must not exceed 26,
// the length of blank_run.
void build_grid(const LinearSolution& s, const SolutionPlane& re, const SolutionPlane& im,
                const AnswerFormat& format, int blanks, int width, char* out) {
    static constexpr char blank_run[] = "                          ";  // 26 blanks
    TextBuilder text(out, matrix_text_capacity);
    char cell[value_text_capacity + sizeof blank_run];
    for (int i = 0; i < s.n; ++i) {
        if (i > 0) {
            text.append(line_end);
        }
        for (int j = 0; j < s.n; ++j) {
            if (j > 0) {
                text.append("\t");
            }
            format_value(re[i][j], im[i][j], s.complex, format, false, cell);
            const std::size_t length = std::strlen(cell);
            // The padding overwrites the terminator of the number, so a new one has to be set
            // before strlen runs again.
            std::memcpy(cell + length, blank_run, static_cast<std::size_t>(blanks));
            cell[length + static_cast<std::size_t>(blanks)] = '\0';
            // A 12-character number with 20 blanks is 32 long; at width 14 it keeps two of the
            // blanks. A number longer than width loses its last characters.
            if (std::strlen(cell) > static_cast<std::size_t>(width)) {
                cell[width] = '\0';
            }
            text.append(cell);
        }
    }
}

}  // namespace

// At precision 4 a real cell is 12 wide, or 17 in E format; a complex one is 20, or 30 in E
// format.
int matrix_cell_width(int precision, bool e_format, bool complex) {
    if (complex) {
        return e_format ? 2 * precision + 22 : 2 * precision + 12;
    }
    return e_format ? precision + 13 : precision + 8;
}

// Differs from matrix_cell_width only for real values in E format, where it is 5 wider: 22 against
// 17 at precision 4.
int inverse_cell_width(int precision, bool e_format, bool complex) {
    if (complex) {
        return e_format ? 2 * precision + 22 : 2 * precision + 12;
    }
    return e_format ? precision + 18 : precision + 8;
}

// Each text is written from its start, so the same solution can be built again into the same texts
// after a change of format.
void build_linear_result_texts(const LinearSolution& s, const AnswerFormat& format,
                               LinearResultTexts& texts) {
    const int p = format.precision;
    const bool e = format.e_format;
    build_vector(s, s.working_re, s.working_im, format, texts.x);
    format_value(s.determinant.re, s.determinant.im, s.complex, format, true, texts.determinant);
    // The condition number is real even for a complex system, so it skips format_value.
    format_number(s.condition, format, true, texts.condition);
    build_grid(s, s.entered_re, s.entered_im, format, 20, matrix_cell_width(p, e, s.complex),
               texts.a);
    build_vector(s, s.entered_re, s.entered_im, format, texts.b);
    build_grid(s, s.working_re, s.working_im, format, 26, inverse_cell_width(p, e, s.complex),
               texts.inverse);
}

}  // namespace numora
