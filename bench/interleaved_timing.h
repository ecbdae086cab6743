// SPDX-License-Identifier: MIT
#pragma once

// Timings of comparisons whose columns alternate repetition by repetition in one process:
// A B C D, A B C D, ... A ratio is then taken between two cells of the same repetition, a few
// milliseconds apart, so that a change of clock speed or of the machine's load in the meantime
// falls on both of its columns alike.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace numora::bench {

// The work of one cell: does its task `count` times and returns nullptr, or stops and returns
// what went wrong.
using CellWork = std::function<const char*(std::int64_t count)>;

struct ComparisonRow {
    std::string name;
    std::vector<CellWork> cells;  // one for each column
};

// A ratio column: the numerator's time over the denominator's, repetition by repetition, and
// what the geometric mean over the rows and each row should stay at or under (0: no goal).
struct RatioColumn {
    int numerator = 0;
    int denominator = 1;
    double mean_goal = 0.0;
    double each_goal = 0.0;
};

struct Comparison {
    std::string title;
    std::string unit;           // of the printed times, e.g. "ns per point"
    double unit_seconds = 1.0;  // what one printed unit is in seconds
    std::vector<std::string> columns;
    std::vector<ComparisonRow> rows;
    std::vector<RatioColumn> ratios;
};

struct TimingOptions {
    int repetitions = 31;
    double batch_seconds = 0.001;  // how long one timed batch of a cell lasts
};

// Seconds per call of every cell: seconds[row][column][repetition]. A row whose work failed
// has no seconds, and `failure` says why.
struct RowTimes {
    std::vector<std::vector<double>> seconds;
    std::string failure;
};

// Calibrates each cell's batch to about options.batch_seconds (which warms it up too), then
// runs the repetitions: in each one, every row's cells one after the other, each a batch timed
// with the steady clock.
[[nodiscard]] std::vector<RowTimes> time_interleaved(const Comparison& comparison,
                                                     const TimingOptions& options);

}  // namespace numora::bench
