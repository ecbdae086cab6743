// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <vector>

#include "bench/interleaved_timing.h"

namespace numora::bench {

// Prints a timed comparison as a table: for each cell the minimum and the median over the
// repetitions; for each ratio column the minimum and the median of the ratios taken repetition
// by repetition, their geometric means over the rows, and how they stand against the goals
// (the medians count).
void print_comparison(const Comparison& comparison, const std::vector<RowTimes>& times,
                      int repetitions, std::FILE* out);

}  // namespace numora::bench
