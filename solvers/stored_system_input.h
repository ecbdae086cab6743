// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/linear_solve.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora {

// The input window of a linear system whose cells hold the texts of a LinearSystemCells, such as
// one read from a linear-system file.
class StoredLinearCells final : public LinearSystemWindow {
  public:
    explicit StoredLinearCells(const LinearSystemCells& cells) : cells_(cells) {}

    std::size_t read_cell(int row, int column, char* slot) override;

  private:
    const LinearSystemCells& cells_;
};

// The fields of a nonlinear-system window that hold the texts of a NonlinearSystemTexts, such as
// one read from a nonlinear-system file; owner of no window.
class StoredNonlinearFields final : public NonlinearSystemFields {
  public:
    explicit StoredNonlinearFields(const NonlinearSystemTexts& texts) : texts_(texts) {}

    std::size_t read_field(NonlinearField kind, int row, char* out, std::size_t capacity) override;
    [[nodiscard]] WindowId owner() const override { return no_window; }

  private:
    const NonlinearSystemTexts& texts_;
};

}  // namespace numora
