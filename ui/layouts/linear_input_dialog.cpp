// SPDX-License-Identifier: MIT
#include <array>

#include "ui/layouts/linear_system_dialogs.h"

namespace numora {
namespace {

using enum ControlKind;

struct ButtonPlace {
    int x;
    int width;
};

// One layout per number of unknowns: the grid's first row top (each row 12 below the one
// above), the {b} column's left edge, and the left edge and width of the buttons Help,
// Clear All, Debug, Solve and Cancel/Done.
struct LinearInputPlan {
    int n;
    const char* title;
    int width;
    int height;
    int first_row_top;
    int b_left;
    ButtonPlace buttons[5];
};

// clang-format off
constexpr LinearInputPlan linear_input_plans[] = {
    // n  title                                       width height top {b}   Help     Clear All Debug     Solve      Cancel/Done
    {6, "Solve [A]{x}={b}: 6 Equations & 6 Unknowns", 294, 125, 44, 252, {{7, 32}, {40, 32}, {73, 32}, {106, 32}, {139, 45}}},
    {5, "Solve [A]{x}={b}: 5 Equations & 5 Unknowns", 266, 113, 44, 224, {{7, 32}, {40, 32}, {73, 32}, {106, 32}, {139, 45}}},
    {4, "Solve [A]{x}={b}: 4 Equations & 4 Unknowns", 238, 101, 44, 196, {{7, 31}, {39, 31}, {71, 31}, {103, 31}, {135, 45}}},
    {3, "Solve [A]{x}={b}: 3 Equations & 3 Unknowns", 202,  88, 43, 160, {{7, 29}, {37, 29}, {67, 29}, {97, 29},  {127, 45}}},
    {2, "Solve [A]{x}={b}: 2 Equations & 2 Unknowns", 186,  76, 44, 144, {{7, 30}, {38, 30}, {69, 30}, {100, 30}, {131, 45}}},
};
// clang-format on

constexpr int cell_width = 35;
constexpr int cell_height = 12;
constexpr int row_spacing = 12;
constexpr int grid_left = 21;
constexpr int button_top = 7;
constexpr int button_height = 14;
constexpr int label_width = 19;
constexpr int label_height = 8;

// The buttons in the order of the plan's places; only the cells are tab stops.
struct ButtonSpec {
    int id;
    const char* text;
    std::uint32_t style;
};

constexpr ButtonSpec button_specs[] = {
    {linear_help_button, "&Help", no_tab_stop},
    {linear_clear_button, "Clear &All", no_tab_stop},
    {linear_debug_button, "&Debug", no_tab_stop | disabled},
    {linear_solve_button, "&Solve", no_tab_stop},
    {linear_done_button, "&Cancel/Done", no_tab_stop},
};

constexpr std::size_t linear_input_control_count = 6 * 6 + 6 + 2 + 5 + 1 + 3;

constexpr const LinearInputPlan& plan_for(int n) {
    return linear_input_plans[6 - n];
}
static_assert(plan_for(6).n == 6 && plan_for(2).n == 2);

// The cells come first, in the order Tab walks them: [A] row by row, then {b} from the top.
constexpr std::array<ControlTemplate, linear_input_control_count> linear_input_controls(int n) {
    const LinearInputPlan& plan = plan_for(n);
    std::array<ControlTemplate, linear_input_control_count> controls{};
    std::size_t next = 0;
    auto add = [&controls, &next](const ControlTemplate& control) { controls[next++] = control; };
    auto cell = [n](int id, int x, int row, bool inside) {
        const int top = plan_for(n).first_row_top + row_spacing * row;
        return ControlTemplate{id,
                               edit,
                               "",
                               {x, top, cell_width, cell_height},
                               inside ? style_none : hidden | disabled};
    };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            add(cell(a_cell(row, column), grid_left + cell_width * column, row,
                     row < n && column < n));
        }
    }
    for (int row = 0; row < 6; ++row) {
        add(cell(b_cell(row), plan.b_left, row, row < n));
    }
    // The labels stand level with the middle of the visible rows, each ending just before the
    // cells it names.
    const int label_top = plan.first_row_top + (row_spacing * n - label_height) / 2;
    add({no_control_id,
         static_text,
         "[A]=",
         {grid_left - label_width - 2, label_top, label_width, label_height},
         right_aligned});
    add({no_control_id,
         static_text,
         "{b}=",
         {plan.b_left - label_width - 2, label_top, label_width, label_height},
         right_aligned});
    for (int i = 0; i < 5; ++i) {
        const ButtonSpec& button = button_specs[i];
        add({button.id,
             push_button,
             button.text,
             {plan.buttons[i].x, button_top, plan.buttons[i].width, button_height},
             button.style});
    }
    add({linear_tab_button, default_button, "Tab", {0, 0, 1, 1}, hidden | no_tab_stop});
    add({no_control_id, group_box, "Trig. Mode", {7, 22, 96, 20}});
    add({degrees_button, radio_button, "D&egrees", {13, 30, 42, 10}, group_start | no_tab_stop});
    add({radians_button, radio_button, "&Radians", {57, 30, 42, 10}, no_tab_stop});
    return controls;
}

static_assert(linear_input_controls(2).back().id == radians_button, "every control placed");

template <int N>
constexpr auto linear_input_controls_for = linear_input_controls(N);

template <int N>
constexpr DialogTemplate linear_input_layout_for() {
    const LinearInputPlan& plan = plan_for(N);
    return {0,          plan.title,  {FontFace::ui, 8},
            plan.width, plan.height, linear_input_controls_for<N>,
            true};
}

// In the order of the plans, 6 down to 2.
constexpr DialogTemplate linear_input_layouts[] = {
    linear_input_layout_for<6>(), linear_input_layout_for<5>(), linear_input_layout_for<4>(),
    linear_input_layout_for<3>(), linear_input_layout_for<2>(),
};

}  // namespace

const DialogTemplate& linear_input_layout(int n) {
    return linear_input_layouts[6 - n];
}

}  // namespace numora
