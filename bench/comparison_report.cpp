// SPDX-License-Identifier: MIT
#include "bench/comparison_report.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace numora::bench {
namespace {

// Turns the seconds of a timed comparison into an aligned text table with optional goals below it.
// print_comparison writes the header, then one line for each row, and collects each good row's
// ratio summaries on the way; the geometric means and the goals are computed from those at the
// end. Rows that failed show their message and count in neither. The entries of times must stand
// in the same order as comparison.rows, since both are read with one index.
constexpr int number_width = 8;
// Two numbers and the two spaces that print_pair puts after them: 2 * 8 + 2 = 18 characters.
constexpr int cell_width = 2 * number_width + 2;

struct Summary {
    double minimum = 0.0;
    double median = 0.0;
};

// Takes a copy because sorting would destroy the order by repetition that ratios relies on. The
// values must not be empty. {3, 1, 2} gives minimum 1 and median 2; {4, 1, 3, 2} gives the median
// (2 + 3) / 2 = 2.5.
Summary summary(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return {values.front(), n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0};
}

// Numerator over denominator, repetition by repetition.
std::vector<double> ratios(const RowTimes& row, const RatioColumn& ratio) {
    std::vector<double> result;
    const std::vector<double>& top = row.seconds[ratio.numerator];
    const std::vector<double>& bottom = row.seconds[ratio.denominator];
    // Index k is the same repetition in both lists, so bottom must be at least as long as top.
    for (std::size_t k = 0; k < top.size(); ++k) {
        result.push_back(top[k] / bottom[k]);
    }
    return result;
}

// The mean of the logarithms, raised back: 0.5 and 2 give 1, where the arithmetic mean would be
// 1.25. The values must be positive and at least one, as an empty list would divide 0 by 0.
double geometric_mean(const std::vector<double>& values) {
    double logs = 0.0;
    for (const double value : values) {
        logs += std::log(value);
    }
    return std::exp(logs / static_cast<double>(values.size()));
}

// At least three significant digits, right-aligned in the column.
void print_number(double value, std::FILE* out) {
    // 9.876 prints as 9.88, 98.76 as 98.8 and 987.6 as 988.
    const int decimals = value >= 100.0 ? 0 : value >= 10.0 ? 1 : 2;
    std::fprintf(out, "%*.*f", number_width, decimals, value);
}

void print_pair(Summary s, std::FILE* out) {
    print_number(s.minimum, out);
    print_number(s.median, out);
    std::fputs("  ", out);
}

std::string ratio_label(const Comparison& comparison, const RatioColumn& ratio) {
    return comparison.columns[ratio.numerator] + "/" + comparison.columns[ratio.denominator];
}

// Wide enough for every row's name and the geometric mean's.
int name_width(const Comparison& comparison) {
    std::size_t width = std::strlen("geometric mean");
    for (const ComparisonRow& row : comparison.rows) {
        width = std::max(width, row.name.size());
    }
    // The two extra characters keep the longest name apart from the first number.
    return static_cast<int>(width) + 2;
}

void print_header(const Comparison& comparison, int repetitions, int width, std::FILE* out) {
    std::fprintf(out, "\n%s\n", comparison.title.c_str());
    std::fprintf(out, "%s; each cell the minimum and median of %d repetitions%s\n\n",
                 comparison.unit.c_str(), repetitions,
                 comparison.ratios.empty() ? ""
                                           : ", each ratio the minimum and median of the "
                                             "ratios within one repetition");
    std::fprintf(out, "%-*s", width, "");
    for (const std::string& column : comparison.columns) {
        // 16 characters and the two spaces of the format fill one 18-character cell. A longer
        // title is not cut and pushes the rest of the line to the right.
        std::fprintf(out, "%*s  ", cell_width - 2, column.c_str());
    }
    for (const RatioColumn& ratio : comparison.ratios) {
        std::fprintf(out, "%*s  ", cell_width - 2, ratio_label(comparison, ratio).c_str());
    }
    std::fprintf(out, "\n%-*s", width, "");
    // Ratio columns hold a minimum and a median just like the timed ones, so both kinds get the
    // same pair of subtitles.
    const std::size_t pairs = comparison.columns.size() + comparison.ratios.size();
    for (std::size_t k = 0; k < pairs; ++k) {
        std::fprintf(out, "%*s%*s  ", number_width, "min", number_width, "median");
    }
    std::fputc('\n', out);
}

// How the medians of one ratio column stand against its goals.
void print_goals(const Comparison& comparison, const std::vector<RowTimes>& times,
                 const RatioColumn& ratio, double mean, std::FILE* out) {
    if (ratio.mean_goal <= 0.0 && ratio.each_goal <= 0.0) {
        return;
    }
    std::fprintf(out, "goal for %s:", ratio_label(comparison, ratio).c_str());
    if (ratio.mean_goal > 0.0) {
        // The mean passed in is that of the rows' medians, and a mean equal to the goal meets it.
        std::fprintf(out, " geometric mean <= %.2f %s (%.2f);", ratio.mean_goal,
                     mean <= ratio.mean_goal ? "met" : "MISSED", mean);
    }
    if (ratio.each_goal > 0.0) {
        std::string above;
        // The medians are computed again from times because the list collected by print_comparison
        // leaves out failed rows, so its positions need not match comparison.rows.
        for (std::size_t r = 0; r < times.size(); ++r) {
            if (!times[r].failure.empty()) {
                continue;
            }
            const double median = summary(ratios(times[r], ratio)).median;
            if (median > ratio.each_goal) {
                char text[64];
                std::snprintf(text, sizeof text, " %.2f", median);
                // The first entry starts with a space and later ones with a comma, which gives
                // `MISSED: A 1.20, B 1.35`.
                above += (above.empty() ? " " : ", ") + comparison.rows[r].name + text;
            }
        }
        std::fprintf(out, " each <= %.2f %s%s", ratio.each_goal,
                     above.empty() ? "met" : "MISSED:", above.c_str());
    }
    std::fputc('\n', out);
}

}  // namespace

void print_comparison(const Comparison& comparison, const std::vector<RowTimes>& times,
                      int repetitions, std::FILE* out) {
    const int width = name_width(comparison);
    print_header(comparison, repetitions, width, out);
    // One list for each ratio column, with one entry for each row that did not fail.
    std::vector<std::vector<double>> minimum_ratios(comparison.ratios.size());
    std::vector<std::vector<double>> median_ratios(comparison.ratios.size());
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        std::fprintf(out, "%-*s", width, comparison.rows[r].name.c_str());
        // A failed row has no seconds, and summary cannot take an empty list.
        if (!times[r].failure.empty()) {
            std::fprintf(out, "failed: %s\n", times[r].failure.c_str());
            continue;
        }
        for (const std::vector<double>& seconds : times[r].seconds) {
            const Summary s = summary(seconds);
            // With a unit of 1e-9 seconds, 2.5e-8 seconds become 25 and print as 25.0.
            print_pair({s.minimum / comparison.unit_seconds, s.median / comparison.unit_seconds},
                       out);
        }
        for (std::size_t k = 0; k < comparison.ratios.size(); ++k) {
            const Summary s = summary(ratios(times[r], comparison.ratios[k]));
            minimum_ratios[k].push_back(s.minimum);
            median_ratios[k].push_back(s.median);
            print_pair(s, out);
        }
        std::fputc('\n', out);
    }
    // Each good row adds to every ratio list, so the first list being empty means that no row
    // succeeded and there is nothing to average.
    if (comparison.ratios.empty() || median_ratios.front().empty()) {
        return;
    }
    // Blanks take the place of the timed columns, 18 characters each, so that the means stand
    // under their ratios.
    std::fprintf(out, "%-*s%*s", width, "geometric mean",
                 static_cast<int>(cell_width * comparison.columns.size()), "");
    for (std::size_t k = 0; k < comparison.ratios.size(); ++k) {
        print_pair({geometric_mean(minimum_ratios[k]), geometric_mean(median_ratios[k])}, out);
    }
    std::fputc('\n', out);
    for (std::size_t k = 0; k < comparison.ratios.size(); ++k) {
        print_goals(comparison, times, comparison.ratios[k], geometric_mean(median_ratios[k]), out);
    }
}

}  // namespace numora::bench
