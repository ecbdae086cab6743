// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "solvers/linear_solve.h"

namespace numora::testing {

// A linear-system window and its results window, made of strings; remembers what it was shown.
class FakeLinearWindow final : public LinearSystemWindow, public LinearResultsWindow {
  public:
    // Cell texts by row and column, counted from 0. A cell that a test leaves alone is empty and
    // so reads as blank.
    std::string a[6][6];
    std::string b[6];

    // Copies at most 255 characters and a terminator, so slot needs 256 bytes. The full length is
    // returned, which lets the caller notice a cut: 300 characters give 255 in slot and a result
    // of 300.
    std::size_t read_cell(int row, int column, char* slot) override {
        const std::string& text = column == vector_b_column ? b[row] : a[row][column];
        const std::size_t length = std::min<std::size_t>(text.size(), 255);
        std::memcpy(slot, text.data(), length);
        slot[length] = '\0';
        ++cells_read;
        return text.size();
    }
    // Answers with the queued codes in turn, then with 1, which ends the caller's loop. The format
    // hook runs before the return, so the next texts are built with the changed format.
    int show_results(const LinearResultTexts& texts, const LinearSolution& solution) override {
        shown.push_back({texts.x, texts.determinant, texts.condition, texts.a, texts.b,
                         texts.inverse, solution.complex});
        const int code = next_codes.empty() ? 1 : next_codes.front();
        if (!next_codes.empty()) {
            next_codes.erase(next_codes.begin());
        }
        if (code == results_new_format && on_new_format) {
            on_new_format();
        }
        return code;
    }

    struct Shown {
        std::string x, determinant, condition, a, b, inverse;
        bool complex;
    };
    std::vector<Shown> shown;
    std::vector<int> next_codes;
    std::function<void()> on_new_format;
    int cells_read = 0;
};

}  // namespace numora::testing
