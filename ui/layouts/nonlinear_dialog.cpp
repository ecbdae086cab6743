// SPDX-License-Identifier: MIT
#include "ui/layouts/nonlinear_dialog.h"

#include <array>

namespace numora {
namespace {

using enum ControlKind;

// Builds the layouts of the nonlinear-system window, for 2 to 6 equations, from one set of
// columns, headings and buttons. A plan supplies what differs between them: the template number,
// title and height. For each size the controls are generated at compile time with all six rows,
// those beyond n hidden and disabled, so every field number exists in every layout.
// nonlinear_layout then picks the finished template by n.
struct NonlinearPlan {
    int n;
    int id;
    const char* title;
    int height;
};

// Ordered from 6 down to 2 because plan_for finds a plan at index 6 - n. Each height leaves 12 to
// 16 units below the last visible row: for n = 4 that row ends at 53 + 4 * 12 = 101, and the
// window is 115 high.
constexpr NonlinearPlan nonlinear_plans[] = {
    {6, 176, "Solve 6 Equations with 6 Unknowns", 137},
    {5, 177, "Solve 5 Equations with 5 Unknowns", 129},
    {4, 178, "Solve 4 Equations with 4 Unknowns", 115},
    {3, 179, "Solve 3 Equations with 3 Unknowns", 103},
    {2, 180, "Solve 2 Equations with 2 Unknowns", 90},
};

// The results column ends at 237 + 126 = 363, which leaves a margin of 5.
constexpr int nonlinear_width = 368;
constexpr int first_row_top = 53;
constexpr int row_spacing = 12;
constexpr int field_height = 12;
constexpr int heading_top = 44;

// A wider window gives its extra width to the equations; the columns right of them move along.
constexpr Anchor grows{0, 100, 0, 0};
// Moving both edges by the full extra width keeps a column's own width: 40 units more shift the
// names from 146 to 186, still 31 wide, while the equations widen from 126 to 166.
constexpr Anchor moves{100, 100, 0, 0};

// The columns of the grid, left to right, with their place across.
struct NonlinearColumn {
    // Gives the control number of this column's field in a 0-based row, so name_field turns row 2
    // into 1125.
    int (*id)(int row);
    int x;
    int width;
    std::uint32_t style;
    Anchor anchor;
};

constexpr NonlinearColumn nonlinear_columns[] = {
    {equation_field, 15, 126, style_none, grows},
    {name_field, 146, 31, style_none, moves},
    {guess_field, 181, 52, style_none, moves},
    // Read-only, and not on the way Enter and Tab walk the fields.
    {result_field, 237, 126, read_only | no_tab_stop, moves},
};

// The words Unknown, Variable and Names stack as three lines at 28, 36 and 44. Their place is 4
// units wider on each side than the name fields, so they stay centred over them.
constexpr ControlTemplate nonlinear_headings[] = {
    anchored(
        {no_control_id, static_text, "Equations to be Solved", {15, heading_top, 126, 8}, centred},
        grows),
    anchored({no_control_id, static_text, "Unknown", {142, heading_top - 16, 39, 8}, centred},
             moves),
    anchored({no_control_id, static_text, "Variable", {142, heading_top - 8, 39, 8}, centred},
             moves),
    anchored({no_control_id, static_text, "Names", {142, heading_top, 39, 8}, centred}, moves),
    anchored({no_control_id, static_text, "Guess Values", {181, heading_top, 52, 8}, centred},
             moves),
    anchored({no_control_id, static_text, "Results", {237, heading_top, 126, 8}, centred}, moves),
};

// The no_tab_stop style keeps Tab within the grid, and the hidden default button receives Enter.
// Radians must follow Degrees, which starts their group, and must stay last for the static_assert
// below.
constexpr ControlTemplate nonlinear_buttons[] = {
    {nonlinear_help_button, push_button, "&Help", {3, 7, 37, 14}, no_tab_stop},
    {nonlinear_clear_button, push_button, "Clear &All", {41, 7, 37, 14}, no_tab_stop},
    {format_button, push_button, "F&mt", {79, 7, 37, 14}, no_tab_stop},
    {nonlinear_debug_button, push_button, "&Debug", {117, 7, 37, 14}, no_tab_stop | disabled},
    {nonlinear_solve_button, push_button, "&Solve", {155, 7, 37, 14}, no_tab_stop},
    {nonlinear_done_button, push_button, "&Cancel/Done", {193, 7, 49, 14}, no_tab_stop},
    {nonlinear_tab_button, default_button, "Tab", {245, 7, 12, 14}, hidden | no_tab_stop},
    {no_control_id, group_box, "Trig. Mode", {3, 21, 96, 20}},
    {degrees_button, radio_button, "D&egrees", {9, 29, 42, 10}, group_start | no_tab_stop},
    {radians_button, radio_button, "&Radians", {53, 29, 42, 10}, no_tab_stop},
};

// Six rows of a label and four fields, six headings and ten buttons and frames: 30 + 6 + 10 = 46,
// whatever n is.
constexpr std::size_t nonlinear_control_count = 6 * (1 + std::size(nonlinear_columns)) +
                                                std::size(nonlinear_headings) +
                                                std::size(nonlinear_buttons);

// The rows first, in the order Tab walks them: each row's equation, name and guess.
constexpr std::array<ControlTemplate, nonlinear_control_count> nonlinear_controls(int n) {
    std::array<ControlTemplate, nonlinear_control_count> controls{};
    std::size_t next = 0;
    for (int row = 0; row < 6; ++row) {
        const int top = first_row_top + row_spacing * row;
        // For n = 4, rows 4 and 5 get both bits. They keep their places, which may lie below the
        // window's bottom edge, and their numbers.
        const std::uint32_t outside = row < n ? style_none : hidden | disabled;
        // Two units down centres the 8-unit label on its 12-unit field. Without an anchor it stays
        // at the left edge.
        controls[next++] = {no_control_id, static_text, "0=", {3, top + 2, 11, 8}, outside};
        for (const NonlinearColumn& column : nonlinear_columns) {
            controls[next++] = anchored({column.id(row),
                                         edit,
                                         "",
                                         {column.x, top, column.width, field_height},
                                         column.style | outside},
                                        column.anchor);
        }
    }
    for (const ControlTemplate& heading : nonlinear_headings) {
        controls[next++] = heading;
    }
    for (const ControlTemplate& button : nonlinear_buttons) {
        controls[next++] = button;
    }
    return controls;
}

// A count that is too large leaves a default control at the end and fails here; one that is too
// small writes past the array, which constant evaluation rejects.
static_assert(nonlinear_controls(2).back().id == radians_button, "every control placed");

// Needs n from 2 to 6: 6 gives index 0 and 2 gives index 4.
constexpr const NonlinearPlan& plan_for(int n) {
    return nonlinear_plans[6 - n];
}
static_assert(plan_for(6).n == 6 && plan_for(2).n == 2);

// One array with static storage for each N. The template keeps only a span of it, so a local array
// would leave that span dangling.
template <int N>
constexpr auto nonlinear_controls_for = nonlinear_controls(N);

template <int N>
constexpr DialogTemplate nonlinear_layout_for() {
    const NonlinearPlan& plan = plan_for(N);
    return {plan.id,
            plan.title,
            {FontFace::ui, 8},
            nonlinear_width,
            plan.height,
            nonlinear_controls_for<N>,
            true};
}

// In the order of the plans, 6 down to 2.
constexpr DialogTemplate nonlinear_layouts[] = {
    nonlinear_layout_for<6>(), nonlinear_layout_for<5>(), nonlinear_layout_for<4>(),
    nonlinear_layout_for<3>(), nonlinear_layout_for<2>(),
};

}  // namespace

// Takes n from 2 to 6, without checking it; 4 gives index 2, template 178. The reference stays
// valid for the whole run.
const DialogTemplate& nonlinear_layout(int n) {
    return nonlinear_layouts[6 - n];
}

}  // namespace numora
