// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// Texts the windows put into their controls while they run, each written once: a layout row
// whose text changes at run time takes its first text from here.

// Captions of the main window's two answer frames, for real and for complex answers.
inline constexpr char answer_caption[] = "Answer";
inline constexpr char units_caption[] = "Units Conversion";
inline constexpr char real_component_caption[] = "Real Component";
inline constexpr char imaginary_component_caption[] = "Imaginary Component";

// The answer box and the units box after a failed evaluation.
inline constexpr char answer_error_text[] = "Error in expression";
inline constexpr char units_error_text[] = " Error in expression";

// The caption of every error box of the windows.
inline constexpr char error_caption[] = "Error";

// The check of a field's length when a window reads it; %1 is the limit.
inline constexpr char max_chars_message[] = "Please enter no more than %1 characters.";

// The entry of the expression box's context menu that plots the expression.
inline constexpr char plot_menu_text[] = "Plot f(@x)\u2026";

// The plot window's lines: what is plotted, the readout under the cursor and what the call
// adds; the parts around the numbers.
inline constexpr char plot_function_prefix[] = "Plotted: ";
inline constexpr char plot_nothing_text[] = "Nothing to plot: the expression box is empty.";
inline constexpr char plot_no_variable_text[] =
    "Nothing to plot: the expression holds neither @x nor integ, slope, root or rootc.";
inline constexpr char plot_error_prefix[] = "Error in expression: ";
inline constexpr char plot_shaded_text[] = "Shaded: the area integ adds up from %1 to %2.";
inline constexpr char plot_tangent_text[] = "Tangent at x = %1, slope %2.";
inline constexpr char plot_slope_error_prefix[] = "No tangent: ";
inline constexpr char plot_roots_text[] = "Marked: the %1 root(s) that root finds from %2 to %3.";
inline constexpr char plot_first_roots_text[] =
    "Marked: the first %1 roots that root finds from %2 to %3.";
inline constexpr char plot_no_root_text[] = "root finds no root from %1 to %2.";
inline constexpr char plot_roots_cancelled_text[] = "Root search cancelled: %1 root(s) marked.";
inline constexpr char plot_root_error_text[] = "Root search stopped after %1 root(s): ";
inline constexpr char plot_guess_text[] = "Around the real part of rootc's guess %1.";
inline constexpr char plot_readout_text[] = "x = %1      f(x) = %2";
inline constexpr char plot_interval_error_text[] =
    "The interval needs a From below its To, both real.";

// The fixed width of the main window's expression text as the window reads it.
inline constexpr int expression_exchange_limit = 256;

}  // namespace numora
