// SPDX-License-Identifier: MIT
// The iteration functions' costs beside muparser and the same formulas in C++, as tables whose
// columns alternate repetition by repetition. Pin it to one processor: taskset -c 2 ...
//
// usage: iteration_bench [--repetitions=N] [--batch-ms=M] [COMPARISON...]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "bench/comparison_report.h"
#include "bench/engine_calls.h"
#include "bench/host_report.h"
#include "bench/interleaved_timing.h"
#include "bench/iteration_comparisons.h"

namespace {

using numora::bench::Comparison;

struct NamedComparison {
    const char* name;
    Comparison (*make)();
};

// In this order: the whole calls leave the engine as a line leaves it.
constexpr NamedComparison comparisons[] = {
    {"per_point", numora::bench::per_point_comparison},
    {"fixed_cost", numora::bench::fixed_cost_comparison},
    {"batch", numora::bench::batch_comparison},
    {"integ", numora::bench::integ_comparison},
    {"routines", numora::bench::routine_comparison},
    {"calls", numora::bench::whole_call_comparison},
};

int usage() {
    std::fputs(
        "usage: iteration_bench [--repetitions=N] [--batch-ms=M] [COMPARISON...]\n"
        "  --repetitions=N  timed batches of each cell (default 31, at least 7)\n"
        "  --batch-ms=M     milliseconds one batch lasts (default 1)\n"
        "  COMPARISON       per_point fixed_cost batch integ routines calls (default all)\n",
        stderr);
    return 2;
}

// The number after `prefix` in `argument`, or false when it is not there or not a number.
template <class Number>
bool option_value(std::string_view argument, std::string_view prefix, Number& value) {
    if (argument.substr(0, prefix.size()) != prefix) {
        return false;
    }
    const char* const end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data() + prefix.size(), end, value);
    return error == std::errc() && stop == end;
}

bool is_comparison(std::string_view name) {
    for (const NamedComparison& comparison : comparisons) {
        if (name == comparison.name) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    numora::bench::TimingOptions options;
    std::vector<std::string_view> chosen;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        double batch_ms = 0.0;
        if (option_value(argument, "--repetitions=", options.repetitions)) {
            if (options.repetitions < 7) {
                return usage();
            }
        } else if (option_value(argument, "--batch-ms=", batch_ms) && batch_ms > 0.0) {
            options.batch_seconds = batch_ms / 1000.0;
        } else if (is_comparison(argument)) {
            chosen.push_back(argument);
        } else {
            return usage();
        }
    }
    numora::bench::print_host(stdout);
    numora::bench::start_engine();
    for (const NamedComparison& named : comparisons) {
        bool wanted = chosen.empty();
        for (const std::string_view name : chosen) {
            wanted = wanted || name == named.name;
        }
        if (!wanted) {
            continue;
        }
        const Comparison comparison = named.make();
        const auto times = numora::bench::time_interleaved(comparison, options);
        numora::bench::print_comparison(comparison, times, options.repetitions, stdout);
        std::fflush(stdout);
    }
    std::fputc('\n', stdout);
    numora::bench::print_load(stdout);
    return 0;
}
