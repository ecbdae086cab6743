// SPDX-License-Identifier: MIT
// Every example of the help topics and of numora(1) is typed into the engine the way the main
// window and the system windows do it, and must give the answer the help prints.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/process_state.h"
#include "engine/answer_evaluation.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "platform/recording_platform.h"
#include "solvers/linear_solve.h"
#include "solvers/nonlinear_solve.h"
#include "tests/help/help_examples.h"
#include "units/base_conversion.h"
#include "units/unit_catalog.h"

namespace numora::testing {
namespace {

// Checks printed help examples against the real engine, solvers and base converter. The examples
// come parsed from the topic folder and the manual page, and each kind has its own check function
// that feeds the typed texts in and compares the displayed texts, not numbers. Expression lines
// share state within a session, since the trigonometric mode left by one line is passed to the
// next, while every session and every system starts from a reset process. The solvers ask for
// their input through window interfaces, which small classes here answer from the example's
// strings.
const std::filesystem::path topics_folder = NUMORA_HELP_TOPICS;
const std::filesystem::path manual_folder = NUMORA_MANUAL_PAGES;

// The catalog is built after the reset, so each session has a fresh one before any conversion
// looks up its units.
void start_session() {
    reset_process_state();
    BuildUnitCatalog();
}

TrigMode mode_of(const SessionSettings& settings) {
    return settings.radians ? TrigMode::radians : TrigMode::degrees;
}

AnswerFormat format_of(const SessionSettings& settings) {
    AnswerFormat format;
    format.precision = settings.precision;
    format.e_format = settings.e_format;
    return format;
}

// Returns the index of the first match, or -1. Names are compared without their trailing blanks,
// so "Length  " matches "Length".
int find_by_name(int count, const char* (*name_of)(int), const std::string& wanted) {
    for (int index = 0; index < count; ++index) {
        std::string name = name_of(index);
        // For a name of blanks alone find_last_not_of gives npos, and adding 1 wraps to 0, which
        // erases everything.
        name.erase(name.find_last_not_of(' ') + 1);
        if (name == wanted) {
            return index;
        }
    }
    return -1;
}

// The units box: the real part of the answer converted as the three unit lists say.
std::string converted_text(const std::string& convert, double value, const AnswerFormat& format) {
    // With "Length|m|ft" the bars are at 6 and 8, so the category is "Length", the source unit is
    // one character from 7, and the target is the rest from 9.
    const auto first_bar = convert.find('|');
    const auto second_bar = convert.find('|', first_bar + 1);
    const int category =
        find_by_name(category_count(), category_name, convert.substr(0, first_bar));
    const std::string from = convert.substr(first_bar + 1, second_bar - first_bar - 1);
    const std::string to = convert.substr(second_bar + 1);
    int from_unit = -1;
    int to_unit = -1;
    // One pass finds both units. It does not stop at a match, so if a name occurred twice the last
    // one would count.
    for (int unit = 0; unit < unit_count(category); ++unit) {
        std::string name = unit_name(category, unit);
        name.erase(name.find_last_not_of(' ') + 1);
        from_unit = name == from ? unit : from_unit;
        to_unit = name == to ? unit : to_unit;
    }
    if (category < 0 || from_unit < 0 || to_unit < 0) {
        // The text goes back as if it were the answer, so the caller's comparison fails and prints
        // the conversion that could not be found.
        return "no such units: " + convert;
    }
    char text[formatted_number_capacity];
    format_number(ConvertUnits(category, from_unit, to_unit, value), format, true, text);
    return text;
}

// A line of a session, in the mode the lines before it left.
void check_line(const LineExample& example, const AnswerFormat& format, TrigMode& mode) {
    SCOPED_TRACE(example.where + ": " + example.typed);
    const Answer answer = evaluate_answer(example.typed, mode);
    // Taken over before any check can return, so that the next line starts in the right mode even
    // after this one fails.
    mode = answer.trig_mode;
    if (example.error) {
        // An ASSERT leaves only this function; the session goes on with its next line.
        ASSERT_EQ(answer.status, AnswerStatus::error);
        EXPECT_EQ(error_report().message, example.answer);
        return;
    }
    // An empty answer in the help means the line shows nothing, which the engine reports as a
    // status of its own rather than as an empty text.
    if (example.answer.empty()) {
        EXPECT_EQ(answer.status, AnswerStatus::nothing);
        return;
    }
    // The value is used below, so a line that gave none must stop here; the engine's code and
    // message are added to explain why.
    ASSERT_EQ(answer.status, AnswerStatus::value)
        << "error " << engine.error.code << ": " << error_report().message;
    if (!example.convert.empty()) {
        EXPECT_EQ(converted_text(example.convert, answer.value.re, format), example.answer);
        return;
    }
    char text[2 * formatted_number_capacity];
    format_answer(answer, format, text);
    EXPECT_EQ(text, example.answer);
}

void check_sessions(const TopicExamples& examples) {
    // Covers malformed lines of every kind of table in the topic, not just sessions. It is an
    // EXPECT, so the well-formed examples are still run.
    EXPECT_TRUE(examples.malformed.empty()) << ::testing::PrintToString(examples.malformed);
    for (const LineSession& session : examples.sessions) {
        SCOPED_TRACE(session.where);
        EXPECT_FALSE(session.lines.empty()) << "an example table without an example";
        start_session();
        // Set once for each session and then passed by reference, so check_line can change it for
        // the lines that follow.
        TrigMode mode = mode_of(session.settings);
        for (const LineExample& line : session.lines) {
            check_line(line, format_of(session.settings), mode);
        }
    }
}

// The linear input window, its cells as the example types them, and its results window.
class ExampleLinearWindow final : public LinearSystemWindow, public LinearResultsWindow {
  public:
    // Keeps a reference, so the example must outlive the window.
    explicit ExampleLinearWindow(const LinearExample& example) : example_(example) {}

    // Uses at(), so a table with fewer rows or cells than its number of unknowns throws and fails
    // the test instead of reading past the end.
    std::size_t read_cell(int row, int column, char* slot) override {
        const std::string& text =
            column == vector_b_column ? example_.b.at(row) : example_.a.at(row).at(column);
        // The slot must hold 256 characters. strncpy adds no terminator when the text fills all
        // 255, hence the explicit one; the returned length is that of the full text.
        std::strncpy(slot, text.c_str(), 255);
        slot[255] = '\0';
        return text.size();
    }
    // Copies the texts, so check_linear can compare them after the call has returned.
    int show_results(const LinearResultTexts& texts, const LinearSolution&) override {
        shown = true;
        x = texts.x;
        determinant = texts.determinant;
        condition = texts.condition;
        inverse = texts.inverse;
        return 1;
    }

    bool shown = false;
    std::string x, determinant, condition, inverse;

  private:
    const LinearExample& example_;
};

// Puts the line break between lines and not after the last: "1" and "2" become "1\r\n2".
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\r\n") + line;
    }
    return text;
}

// The cells of the inverse's fixed-width text, blanks around them removed, row by row.
std::vector<std::string> cells_of(const std::string& matrix_text) {
    std::vector<std::string> cells;
    std::string cell;
    auto flush = [&] {
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        cell.clear();
    };
    // A tab or newline ends a cell and a carriage return is dropped: "1 \t0\r\n0\t1" gives "1",
    // "0", "0", "1". The last cell has no separator after it, so it needs the flush behind the
    // loop.
    for (const char c : matrix_text) {
        if (c == '\t' || c == '\n') {
            flush();
        } else if (c != '\r') {
            cell += c;
        }
    }
    flush();
    return cells;
}

void check_linear(const LinearExample& example) {
    SCOPED_TRACE(example.where);
    start_session();
    ExampleLinearWindow window(example);
    const AnswerFormat format = format_of(example.settings);
    LinearReport report =
        solve_linear_system(window, example.unknowns, mode_of(example.settings), format);
    // An example with a message is one that must not be solved, so there are no results to show or
    // compare.
    if (!example.message.empty()) {
        EXPECT_NE(report.outcome, LinearSolveOutcome::solved);
        EXPECT_EQ(report.message, example.message);
        return;
    }
    ASSERT_EQ(report.outcome, LinearSolveOutcome::solved);
    // Reaches show_results of the same window object, which fills the strings compared below.
    show_linear_results(window, report, format);
    EXPECT_EQ(window.x, joined(example.x));
    EXPECT_EQ(window.determinant, example.determinant);
    EXPECT_EQ(window.condition, example.condition);
    // The inverse is compared only if the help prints it. The solution, determinant and condition
    // are always compared, so one left out of the table is expected to be empty.
    if (!example.inverse.empty()) {
        EXPECT_EQ(cells_of(window.inverse), example.inverse);
    }
}

class ExampleNonlinearFields final : public NonlinearSystemFields {
  public:
    explicit ExampleNonlinearFields(const NonlinearExample& example) : example_(example) {}

    // Any kind other than the name and the guess reads the equation. The capacity must be at least
    // 1, since one place is kept for the terminator.
    std::size_t read_field(NonlinearField kind, int row, char* out, std::size_t capacity) override {
        const NonlinearRow& r = example_.rows.at(row);
        const std::string& text = kind == NonlinearField::unknown_name ? r.unknown
                                  : kind == NonlinearField::guess      ? r.guess
                                                                       : r.equation;
        std::strncpy(out, text.c_str(), capacity - 1);
        out[capacity - 1] = '\0';
        return text.size();
    }
    WindowId owner() const override { return no_window; }

  private:
    const NonlinearExample& example_;
};

void check_nonlinear(const NonlinearExample& example) {
    SCOPED_TRACE(example.where);
    start_session();
    // Declared before the solver is called and kept to the end of the check, so it is in place for
    // the whole run.
    ScopedRecordingPlatform recording;
    ExampleNonlinearFields fields(example);
    const int n = static_cast<int>(example.rows.size());
    const NonlinearReport report =
        solve_nonlinear_system(fields, n, mode_of(example.settings), format_of(example.settings));
    if (!example.message.empty()) {
        // An ASSERT, because without a failed status there is no message worth comparing.
        ASSERT_NE(report.status, NonlinearStatus::none);
        EXPECT_EQ(report.message, example.message);
        return;
    }
    ASSERT_EQ(report.status, NonlinearStatus::none);
    for (int row = 0; row < n; ++row) {
        EXPECT_EQ(report.results[row], example.rows[row].result) << "row " << row + 1;
    }
}

void check_base(const BaseExample& example) {
    SCOPED_TRACE(example.where);
    // The member pointers let one loop both fill the typed field and pick its expected text.
    const struct {
        const char* name;
        BaseField field;
        std::string BaseTexts::*text;
    } fields[] = {
        {"decimal", BaseField::decimal, &BaseTexts::decimal},
        {"hexadecimal", BaseField::hexadecimal, &BaseTexts::hexadecimal},
        {"octal", BaseField::octal, &BaseTexts::octal},
        {"binary", BaseField::binary, &BaseTexts::binary},
    };
    // Filled by position, so this order must follow the members of BaseTexts, which differs from
    // the order in BaseExample.
    const BaseTexts expected{example.decimal, example.binary, example.hexadecimal, example.octal};
    for (const auto& [name, field, text] : fields) {
        if (example.field == name) {
            // Only the typed field is filled; for "octal" the other three start empty, so their
            // expected texts must come from Convert.
            BaseTexts texts;
            texts.*text = expected.*text;
            Convert(static_cast<std::int32_t>(field), texts);
            EXPECT_EQ(texts.decimal, expected.decimal);
            EXPECT_EQ(texts.hexadecimal, expected.hexadecimal);
            EXPECT_EQ(texts.octal, expected.octal);
            EXPECT_EQ(texts.binary, expected.binary);
            return;
        }
    }
    // Reached when data-field names none of the four; without it a misspelt name would pass
    // unchecked.
    ADD_FAILURE() << "no field " << example.field;
}

class HelpExamples : public ::testing::Test {
  protected:
    // Runs after each test, failed ones too, so no engine state is left behind.
    void TearDown() override { reset_process_state(); }
};

TEST_F(HelpExamples, EveryTopicAnswersAsItsExamplesSay) {
    int topics_read = 0;
    // The iteration order is unspecified, which is harmless because no topic relies on state from
    // another. A topic without examples passes here.
    for (const auto& entry : std::filesystem::directory_iterator(topics_folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const TopicExamples examples = read_topic_examples(entry.path().string());
        check_sessions(examples);
        for (const LinearExample& example : examples.linear) {
            check_linear(example);
        }
        for (const NonlinearExample& example : examples.nonlinear) {
            check_nonlinear(example);
        }
        for (const BaseExample& example : examples.base) {
            check_base(example);
        }
        ++topics_read;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(topics_read, 0) << "no topic found in " << topics_folder;
}

// The topics whose subject is a computation show it; a reader change that finds nothing there
// must not pass as "no example failed".
TEST_F(HelpExamples, TheComputingTopicsHaveExamples) {
    // A true flag demands at least one example of that kind; a false one demands nothing and does
    // not forbid any. A missing file gives no examples and fails too.
    const struct {
        const char* file;
        bool lines;
        bool linear;
        bool nonlinear;
        bool base;
    } topics[] = {
        {"functions.html", true, false, false, false},
        {"handy-formulas.html.in", true, false, false, false},
        {"answer-format.html", true, false, false, false},
        {"linear-systems.html", false, true, false, false},
        {"nonlinear-systems.html", false, false, true, false},
        {"base-converter.html", false, false, false, true},
    };
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.file);
        const TopicExamples examples = read_topic_examples((topics_folder / topic.file).string());
        EXPECT_TRUE(!topic.lines || !examples.sessions.empty());
        EXPECT_TRUE(!topic.linear || !examples.linear.empty());
        EXPECT_TRUE(!topic.nonlinear || !examples.nonlinear.empty());
        EXPECT_TRUE(!topic.base || !examples.base.empty());
    }
}

TEST_F(HelpExamples, TheManualPageAnswersAsItsExamplesSay) {
    const TopicExamples examples = read_manual_examples((manual_folder / "numora.1").string());
    // Exactly one section is expected, as each EXAMPLES heading opens a session; this is also what
    // catches a page that could not be read.
    ASSERT_EQ(examples.sessions.size(), 1u) << "numora.1 has no EXAMPLES section";
    check_sessions(examples);
}

}  // namespace
}  // namespace numora::testing
