// SPDX-License-Identifier: MIT
#include "plot/marked_roots.h"

#include <cmath>

#include "engine/evaluate_line.h"
#include "tests/plot/plot_fixture.h"

namespace numora::testing {
namespace {

using MarkedRootsTest = PlotTest;

// root's own answer for the line, as "=" gives it.
double root_answer(const char* line) {
    // Comes before each evaluation, so the answer does not depend on what the scan left behind.
    prepare_evaluation();
    int nothing = 0;
    EXPECT_TRUE(evaluate_line(line, TrigMode::radians, nothing)) << line;
    return engine.last_result.re;
}

TEST_F(MarkedRootsTest, EveryRootFromAToBIsRootsOwnAnswer) {
    read("root(sin(@x), 0.5, 10)");
    MarkedRoots marked;
    find_marked_roots(f, f.from, f.to, no_window, marked);
    // One window for the whole scan.
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_EQ(recording->progress_closes, 1);
    EXPECT_EQ(recording->progress_caption, 2460);
    ASSERT_EQ(marked.roots.size(), 3u);
    EXPECT_EQ(marked.roots[0], root_answer("root(sin(@x), 0.5, 10)"));
    // The roots are pi, 2 pi and 3 pi; 4 pi is about 12.57 and lies beyond 10.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(marked.roots[k], (k + 1) * std::acos(-1.0), 1e-12);
    }
    EXPECT_FALSE(marked.cancelled);
    EXPECT_EQ(marked.error.code, 0);

    // Backwards, a double root touched, and none at all.
    read("root(sin(@x), 10, 0.5)");
    // The same marked object is reused, so a scan must replace the roots of the one before.
    find_marked_roots(f, f.from, f.to, no_window, marked);
    ASSERT_EQ(marked.roots.size(), 3u);
    // Roots come in the order of the scan, so going down from 10 meets 3 pi first.
    EXPECT_NEAR(marked.roots[0], 3 * std::acos(-1.0), 1e-12);
    read("root(@x^2, -1, 1)");
    find_marked_roots(f, f.from, f.to, no_window, marked);
    ASSERT_EQ(marked.roots.size(), 1u);
    EXPECT_NEAR(marked.roots[0], 0.0, 1e-100);
    read("root(@x^2+1, -1, 1)");
    find_marked_roots(f, f.from, f.to, no_window, marked);
    EXPECT_TRUE(marked.roots.empty());
    // Finding no root is an empty list, not an error.
    EXPECT_EQ(marked.error.code, 0);
}

TEST_F(MarkedRootsTest, CancelEndsTheScanWithTheRootsFoundAndAnErrorIsKept) {
    read("root(sin(@x), 0.5, 100)");
    // The sine has 31 roots between 0.5 and 100, the last at 31 pi, about 97.4. Fewer than 31
    // therefore shows that the scan stopped early.
    recording->cancel_at_query = 30;
    MarkedRoots marked;
    find_marked_roots(f, f.from, f.to, no_window, marked);
    EXPECT_TRUE(marked.cancelled);
    EXPECT_GT(marked.roots.size(), 0u);
    EXPECT_LT(marked.roots.size(), 31u);
    EXPECT_FALSE(recording->progress_open);
    EXPECT_EQ(engine.error.code, -1);

    // Turns the cancelling off again for the next scan.
    recording->cancel_at_query = 0;
    read("root(@x+1+1i, 0, 5)");
    find_marked_roots(f, f.from, f.to, no_window, marked);
    // The imaginary part is 1 at every real point, so the scan ends with an error, and its code is
    // kept in the result.
    EXPECT_EQ(marked.error.code, 2453);
    EXPECT_TRUE(marked.roots.empty());
}

}  // namespace
}  // namespace numora::testing
