// SPDX-License-Identifier: MIT
#include "cli/system_table.h"

#include <string>
#include <string_view>

namespace numora::cli {
namespace {

constexpr int max_rows = max_unknowns;
constexpr std::size_t max_cell_length = cell_text_capacity - 1;
// Lines per row of the system files, which number the texts that first_cut_line names.
constexpr int linear_file_lines_per_row = max_unknowns + 1;
constexpr int nonlinear_file_lines_per_row = 3;

// What a table of 6 full rows holds: its cells, the tabs between them and CR LF.
constexpr std::size_t table_byte_limit(int cells_per_row) {
    return max_rows * (cells_per_row * max_cell_length + (cells_per_row - 1) + 2);
}

// The rows of a table, without their line ends; empty lines after the last row are no rows.
// False when there are more rows than a table has.
bool split_rows(std::string_view text, std::string_view (&rows)[max_rows], int& count) {
    const std::size_t last = text.find_last_not_of("\r\n");
    text = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
    count = 0;
    while (!text.empty()) {
        if (count == max_rows) {
            return false;
        }
        const std::size_t end = text.find_first_of("\r\n");
        rows[count++] = text.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return true;
}

int count_cells(std::string_view row) {
    int cells = 1;
    for (char c : row) {
        cells += c == '\t' ? 1 : 0;
    }
    return cells;
}

// Copies a cell into its text, cut to 255 characters; true when it had to be cut.
bool store_cell(std::string_view cell, char (&text)[cell_text_capacity]) {
    const std::size_t length = cell.size() < max_cell_length ? cell.size() : max_cell_length;
    cell.copy(text, length);
    text[length] = '\0';
    return cell.size() > max_cell_length;
}

// Reads a table whose rows must hold cells_per_row(rows) cells each and hands every cell to
// store(row, cell, rows, text), which returns the system-file line of the text when it had to
// be cut, -1 otherwise.
template <typename CellsPerRow, typename Store>
TableRead read_table(ByteSource& in, std::size_t byte_limit, CellsPerRow cells_per_row,
                     Store store) {
    TableRead read;
    std::string text;
    read.result = read_all(in, byte_limit, text);
    std::string_view rows[max_rows];
    if (read.result.ok() && !split_rows(text, rows, read.rows)) {
        read.result = {ReadStatus::too_long, 0};
    }
    if (!read.result.ok()) {
        read.rows = 0;
        return read;
    }
    read.cells_per_row = cells_per_row(read.rows);
    for (int row = 0; row < read.rows; ++row) {
        if (const int cells = count_cells(rows[row]); cells != read.cells_per_row) {
            read.wrong_line = row;
            read.wrong_line_cells = cells;
            return read;
        }
    }
    for (int row = 0; row < read.rows; ++row) {
        std::string_view rest = rows[row];
        for (int cell = 0; cell < read.cells_per_row; ++cell) {
            const std::size_t tab = rest.find('\t');
            const int cut_line = store(row, cell, read.rows, rest.substr(0, tab));
            if (cut_line >= 0 && read.first_cut_line < 0) {
                read.first_cut_line = cut_line;
            }
            rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
        }
    }
    return read;
}

}  // namespace

TableRead read_linear_table(ByteSource& in, LinearSystemCells& cells) {
    cells = LinearSystemCells{};
    return read_table(
        in, table_byte_limit(max_unknowns + 1), [](int rows) { return rows + 1; },
        [&cells](int row, int cell, int rows, std::string_view text) {
            const bool is_b = cell == rows;
            const int line = row * linear_file_lines_per_row + (is_b ? max_unknowns : cell);
            return store_cell(text, is_b ? cells.b[row] : cells.a[row][cell]) ? line : -1;
        });
}

TableRead read_nonlinear_table(ByteSource& in, NonlinearSystemTexts& texts) {
    texts = NonlinearSystemTexts{};
    return read_table(
        in, table_byte_limit(nonlinear_file_lines_per_row),
        [](int) { return nonlinear_file_lines_per_row; },
        [&texts](int row, int cell, int, std::string_view text) {
            NonlinearSystemRow& r = texts.rows[row];
            char(&field)[cell_text_capacity] = cell == 0   ? r.equation
                                               : cell == 1 ? r.unknown_name
                                                           : r.guess;
            return store_cell(text, field) ? row * nonlinear_file_lines_per_row + cell : -1;
        });
}

}  // namespace numora::cli
