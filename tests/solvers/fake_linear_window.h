#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "solvers/linear_solve.h"

namespace numora::testing {

// A linear-system window made of strings; remembers what the Solve did to it.
class FakeLinearWindow final : public LinearSystemWindow {
  public:
    std::string a[6][6];
    std::string b[6];

    std::size_t read_cell(int row, int column, char* slot) override {
        const std::string& text = column == vector_b_column ? b[row] : a[row][column];
        const std::size_t length = std::min<std::size_t>(text.size(), 255);
        std::memcpy(slot, text.data(), length);
        slot[length] = '\0';
        ++cells_read;
        return text.size();
    }
    void focus_cell(int row, int column) override {
        focused_row = row;
        focused_column = column;
        ++focus_calls;
    }
    void enable_debug(bool enabled) override { debug_enabled = enabled; }
    WindowId owner() const override { return 42; }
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
    void (*on_new_format)() = nullptr;
    int cells_read = 0;
    int focused_row = -9;
    int focused_column = -9;
    int focus_calls = 0;
    bool debug_enabled = false;
};

}  // namespace numora::testing
