#include "storage/system_files.h"

#include "storage/line_end_translation.h"

namespace numora {
namespace {

// Names are read through a buffer with room for one character more than a name may have, so
// an overlong one is recognised and refused instead of being cut to something else.
void read_unknown_name(TranslatedReader& reader, char (&name)[unknown_name_capacity]) {
    char line[unknown_name_capacity + 1];
    const LineRead read = read_line(reader, line, sizeof line);
    name[0] = '\0';
    if (read.cut || read.length >= unknown_name_capacity) {
        return;
    }
    for (std::size_t i = 0; i <= read.length; ++i) {
        name[i] = line[i];
    }
}

}  // namespace

void read_linear_system_file(std::istream& in, LinearSystemCells& cells) {
    TranslatedReader reader(in);
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            read_line(reader, cells.a[row][column], cell_text_capacity);
        }
        read_line(reader, cells.b[row], cell_text_capacity);
    }
}

bool write_linear_system_file(std::ostream& out, const LinearSystemCells& cells) {
    TranslatingWriter writer(out);
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            writer.write_line(cells.a[row][column], cell_text_capacity - 1);
        }
        writer.write_line(cells.b[row], cell_text_capacity - 1);
    }
    out.flush();
    return writer.ok();
}

void read_nonlinear_system_file(std::istream& in, NonlinearSystemTexts& texts) {
    TranslatedReader reader(in);
    for (NonlinearSystemRow& row : texts.rows) {
        read_line(reader, row.equation, cell_text_capacity);
        read_unknown_name(reader, row.unknown_name);
        read_line(reader, row.guess, cell_text_capacity);
    }
}

bool write_nonlinear_system_file(std::ostream& out, const NonlinearSystemTexts& texts) {
    TranslatingWriter writer(out);
    for (const NonlinearSystemRow& row : texts.rows) {
        writer.write_line(row.equation, cell_text_capacity - 1);
        writer.write_line(row.unknown_name, unknown_name_capacity - 1);
        writer.write_line(row.guess, cell_text_capacity - 1);
    }
    out.flush();
    return writer.ok();
}

}  // namespace numora
