// SPDX-License-Identifier: MIT
#include "bench/interleaved_timing.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace numora::bench {
namespace {

// Seconds one batch of `count` calls takes; failure is set when the work failed.
double time_batch(const CellWork& work, std::int64_t count, const char*& failure) {
    const auto start = std::chrono::steady_clock::now();
    // The loop over count is inside the work, so the cost of calling through std::function is
    // spread over the whole batch.
    failure = work(count);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

// The count of calls that lasts about batch_seconds, found by growing a batch tenfold until it
// lasts a tenth of that.
std::int64_t calibrated_count(const CellWork& work, double batch_seconds, const char*& failure) {
    std::int64_t count = 1;
    for (;;) {
        const double seconds = time_batch(work, count, failure);
        if (failure != nullptr) {
            return 0;
        }
        // With batch_seconds 0.001, a batch of 1000 calls that lasts 0.0002 seconds is long
        // enough, and the count becomes 1000 * 0.001 / 0.0002 = 5000. Work whose single call lasts
        // 0.01 seconds would round to 0, so at least one call is kept.
        if (seconds >= batch_seconds / 10.0) {
            return std::max<std::int64_t>(1, std::llround(count * batch_seconds / seconds));
        }
        count *= 10;
    }
}

}  // namespace

std::vector<RowTimes> time_interleaved(const Comparison& comparison, const TimingOptions& options) {
    std::vector<RowTimes> times(comparison.rows.size());
    std::vector<std::vector<std::int64_t>> counts(comparison.rows.size());
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        for (const CellWork& work : comparison.rows[r].cells) {
            const char* failure = nullptr;
            counts[r].push_back(calibrated_count(work, options.batch_seconds, failure));
            if (failure != nullptr) {
                times[r].failure = failure;
                // The row's remaining cells get no count. That does no harm, because its seconds
                // stay empty and the counts are not read.
                break;
            }
        }
        if (times[r].failure.empty()) {
            // Only good rows get a list for each cell. The repetitions below run over the size of
            // seconds, so a failed row is passed over.
            times[r].seconds.resize(comparison.rows[r].cells.size());
        }
    }
    // Repetitions are the outermost loop, which is what makes the columns alternate; timing one
    // cell to its end first would let a drift in speed fall on one column.
    for (int repetition = 0; repetition < options.repetitions; ++repetition) {
        for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
            RowTimes& row = times[r];
            for (std::size_t c = 0; c < row.seconds.size() && row.failure.empty(); ++c) {
                const char* failure = nullptr;
                const double seconds =
                    time_batch(comparison.rows[r].cells[c], counts[r][c], failure);
                if (failure != nullptr) {
                    row.failure = failure;
                    // Drops the times of earlier repetitions too, so a row has either all its
                    // repetitions or none, and the empty list keeps it out of the next ones.
                    row.seconds.clear();
                    break;
                }
                // The batch's time becomes the time of one call, so cells with different counts
                // can be compared.
                row.seconds[c].push_back(seconds / static_cast<double>(counts[r][c]));
            }
        }
    }
    return times;
}

}  // namespace numora::bench
