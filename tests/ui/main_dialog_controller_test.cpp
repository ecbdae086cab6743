// SPDX-License-Identifier: MIT
#include "ui/logic/main_dialog_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/user_variables.h"
#include "platform/recording_platform.h"
#include "solvers/input_error_status.h"
#include "storage/data_files.h"
#include "storage/expression_history.h"
#include "tests/ui/fake_controls.h"
#include "tests/ui/test_installation.h"
#include "ui/layouts/main_dialog.h"
#include "ui/logic/main_window_state.h"
#include "units/unit_catalog.h"

namespace numora::testing {
namespace {

using Items = std::vector<std::string>;

// Checks the main dialog's controller without a window: FakeControls stands for the dialog's
// controls, and FakeHost records what the controller asks of the window around it. SetUp fills the
// dialog through InitMainContents, then a test changes a control and hands the matching event to
// OnCommand or OnSelectionChanged, which is what evaluate and choose do. Results are read back
// from the fake controls, from the host's counters and lists, from engine and storage globals, and
// from the preference file. Host and controller work on the same Preferences object, so a change
// made by a host callback is what the controller finds when the call returns.
class FakeHost final : public MainDialogHost {
  public:
    explicit FakeHost(Preferences& preferences) : preferences_(preferences) {}

    WindowId window_id() const override { return 7; }
    ScreenRect window_rect() const override { return {120, 80, 620, 480}; }
    // Counts nesting instead of keeping a flag, so a test can require 0 afterwards: that holds
    // only if the cursor was hidden as often as it was shown.
    void show_wait_cursor(bool shown) override { wait_depth += shown ? 1 : -1; }
    // Answers at once with confirm_answer, which a test sets before the command, and keeps the
    // template number so that the test can tell which question was asked.
    bool confirm(int template_id) override {
        confirmations.push_back(template_id);
        return confirm_answer;
    }
    // Stands for the dialog's whole run: the callback changes the preferences as a user would, and
    // the controller goes on when it returns. Without a callback nothing changes, as if the dialog
    // were simply closed.
    void open_answer_format() override {
        if (on_answer_format) {
            on_answer_format();
        }
    }
    void show_debug_view(const char* text) override { debug_views.emplace_back(text); }
    void open_about() override { ++about_openings; }
    void open_base_converter() override { ++base_converter_openings; }
    void open_system_chooser() override {
        if (on_system_chooser) {
            on_system_chooser();
        }
    }
    void open_help_topic(int topic) override { help.push_back(topic); }
    // Contents are recorded as topic 0 in the same list, so one list shows the order of all help
    // requests.
    void open_help_contents() override { help.push_back(0); }
    // As the data saver does: the window's position, then the files and the preferences.
    void save_data_files() override {
        ++saves;
        // The position is copied before SaveDataFiles runs, because the preferences are written
        // from this object. With the fixed rectangle above, left 120 and top 80 end up in the
        // file.
        const ScreenRect window = window_rect();
        preferences_.window_position = {window.left, window.top};
        (void)SaveDataFiles(preferences_);
    }
    void data_changed() override { ++changes; }
    void close_window() override { ++closes; }

    bool confirm_answer = true;
    std::function<void()> on_answer_format;
    std::function<void()> on_system_chooser;
    int wait_depth = 0;
    std::vector<int> confirmations;
    std::vector<std::string> debug_views;
    int about_openings = 0;
    int base_converter_openings = 0;
    std::vector<int> help;
    int saves = 0;
    int changes = 0;
    int closes = 0;

  private:
    Preferences& preferences_;
};

class MainDialogControllerTest : public ::testing::Test {
  protected:
    // Loads and shows the stored state before the test body runs. A test that writes a data file
    // itself has to call InitMainContents again to see it.
    void SetUp() override { controller.InitMainContents(); }

    void evaluate(const std::string& text) {
        controls.set_text(expression_box, text);
        controller.OnCommand(equals_button);
    }
    // Sets the selection first and then reports it, since the controller is handed just the list's
    // number and has to read the new index from the control.
    void choose(int list, int index) {
        controls.choose(list, index);
        controller.OnSelectionChanged(list);
    }
    [[nodiscard]] std::string shown(int id) const { return controls.text(id); }
    // Looks the number up by name so that the tests don't depend on the order of the catalog. An
    // unknown name gives -1.
    [[nodiscard]] int category_named(const char* name) const {
        for (int category = 0; category < category_count(); ++category) {
            if (std::string(category_name(category)) == name) {
                return category;
            }
        }
        return -1;
    }

    // Members are built in this order and destroyed in reverse. The host needs the preferences of
    // the installation, and the controller takes the controls, the host and the preferences, so it
    // has to come last.
    ScopedRecordingPlatform platform;
    TestInstallation installation;
    FakeControls controls;
    Preferences& preferences = installation.preferences();
    FakeHost host{preferences};
    MainDialogController controller{controls, host, preferences};
};

TEST_F(MainDialogControllerTest, OpeningShowsTheStartStateWithTheFocusOnTheExpression) {
    EXPECT_EQ(controls.item_count(category_list), 32);
    EXPECT_EQ(controls.selected_item(category_list), 0);
    EXPECT_FALSE(controls.is_enabled(from_unit_list));
    EXPECT_FALSE(controls.is_enabled(units_box));
    EXPECT_TRUE(controls.is_enabled(answer_box));
    EXPECT_FALSE(controls.is_enabled(debug_button));
    EXPECT_TRUE(controls.is_checked(degrees_button));
    EXPECT_FALSE(controls.is_checked(radians_button));
    EXPECT_EQ(controls.focused, expression_box);
}

// A new entry is compared with the newest one only, and blanks don't count. Of the four inputs,
// 1+2 directly after 1 + 2 is left out, while the last 1 + 2 follows 2*3 and is stored again,
// which makes three entries.
TEST_F(MainDialogControllerTest, RealAnswerShowsAndIsStoredUnlessItRepeatsTheNewestEntry) {
    evaluate("1 + 2");
    EXPECT_EQ(shown(answer_box), "3");
    EXPECT_EQ(shown(units_box), "");
    EXPECT_FALSE(controls.is_enabled(units_box));
    EXPECT_EQ(shown(answer_group), "Answer");
    EXPECT_EQ(shown(units_group), "Units Conversion");
    EXPECT_FALSE(controls.is_enabled(debug_button));
    // After a success the text for the Debug view is a single blank, not the expression just
    // evaluated.
    EXPECT_STREQ(debug_expression, " ");
    EXPECT_EQ(host.wait_depth, 0);
    EXPECT_GT(host.changes, 0);

    evaluate("1+2");  // the same without blanks
    evaluate("2*3");
    evaluate("1 + 2");  // equal to an older entry: on top again
    EXPECT_EQ(controls.items(expression_box), (Items{"1 + 2", "2*3", "1 + 2"}));
    EXPECT_EQ(expression_history.count, 3);
}

// A full history of 200 stays at 200 when 7*7 comes in, so an old entry makes room. A file with
// 201 lines is loaded whole and stays at 201: an insertion doesn't cut it down to the limit.
TEST_F(MainDialogControllerTest, HistoryInsertionKeepsTwoHundredButALoadedOverflowStays) {
    for (const int loaded : {200, 201}) {
        std::string file;
        for (int line = 0; line < loaded; ++line) {
            file += std::to_string(line) + "\r\n";  // the last line ends on top
        }
        write_bytes(installation.data_file("Numora.inp"), file);
        controller.InitMainContents();
        ASSERT_EQ(controls.item_count(expression_box), loaded);

        evaluate("7*7");
        EXPECT_EQ(controls.item_count(expression_box), loaded);
        EXPECT_EQ(controls.item_text(expression_box, 0), "7*7");
        // The list on screen and the stored history are two copies, and they must agree entry by
        // entry, also after one has been dropped.
        for (int entry = 0; entry < expression_history.count; ++entry) {
            ASSERT_EQ(controls.item_text(expression_box, entry), expression_history.entries[entry])
                << "entry " << entry << " of a history loaded with " << loaded;
        }
    }
}

// Empty, blank and comment-only inputs empty the answer box and stop there. The imaginary part and
// the caption of the preceding complex answer stay, and the history keeps its two entries.
TEST_F(MainDialogControllerTest, NothingToEvaluateClearsTheAnswerAndKeepsTheRest) {
    evaluate("25");
    evaluate("2i");  // complex display, "2" in the units box
    for (const char* text : {"", "   ", "! only a comment"}) {
        evaluate(text);
        EXPECT_EQ(shown(answer_box), "") << text;
        EXPECT_EQ(shown(units_box), "2") << text;
        EXPECT_EQ(shown(answer_group), "Real Component") << text;
        EXPECT_FALSE(controls.is_enabled(debug_button)) << text;
    }
    EXPECT_EQ(controls.item_count(expression_box), 2);
}

// A failed input is not stored in the history. It goes to debug_expression instead, where the
// Debug command picks it up, and the Debug button is enabled only as long as the failure is the
// latest result.
TEST_F(MainDialogControllerTest, FailureShowsTheErrorBeepsAndHandsTheInputToDebug) {
    evaluate("1+*2");
    EXPECT_EQ(shown(answer_box), "Error in expression");
    // The units box gets the same message with a leading blank, so the two texts are not
    // interchangeable.
    EXPECT_EQ(shown(units_box), " Error in expression");
    EXPECT_TRUE(controls.is_enabled(debug_button));
    EXPECT_EQ(input_error_status, 1);
    EXPECT_STREQ(debug_expression, "1+*2");
    EXPECT_EQ(platform->beeps, 1);
    EXPECT_EQ(controls.item_count(expression_box), 0);

    controller.OnCommand(debug_button);
    EXPECT_EQ(host.debug_views, (std::vector<std::string>{"1+*2"}));
    EXPECT_EQ(controls.focused, expression_box);

    evaluate("1+2");
    EXPECT_FALSE(controls.is_enabled(debug_button));
    controller.OnCommand(debug_button);  // F3 with nothing to show
    EXPECT_EQ(host.debug_views.size(), 1u);
}

TEST_F(MainDialogControllerTest, OverlongInputIsRefusedBeforeTheEngineSeesIt) {
    evaluate("1+1");
    evaluate(std::string(300, '1'));
    // The refusal carries the limit, 256, not the length of the input. The message that follows
    // belongs to window 7, the number FakeHost gives as its own.
    EXPECT_EQ(controls.max_chars_refusals, (std::vector<int>{256}));
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(platform->messages[0].message, "Too Many Characters Input");
    EXPECT_EQ(platform->messages[0].caption, "Error");
    EXPECT_EQ(platform->messages[0].owner, 7u);
    EXPECT_EQ(shown(answer_box), "Error in expression");
    // The Debug view shows what the engine last had.
    EXPECT_STREQ(debug_expression, "1+1");

    evaluate(std::string(256, '1'));  // within the exchange, beyond the engine's limit
    // At exactly 256 characters the control's limit is met, so the list of refusals doesn't grow.
    // The second message comes from the engine's own, lower limit.
    EXPECT_EQ(controls.max_chars_refusals.size(), 1u);
    EXPECT_EQ(platform->messages.size(), 2u);
}

TEST_F(MainDialogControllerTest, ComplexAnswerForcesRadiansNoUnitsAndSavesThePreferences) {
    // A category is chosen first so that its reset to 0 can be seen. The expression then gives 2i
    // + 1, which shows as 1 in the answer box and 2 in the units box.
    choose(category_list, category_named("Length or Distance"));
    evaluate("sqrt(-4+0i)+1");
    EXPECT_EQ(shown(answer_box), "1");
    EXPECT_EQ(shown(units_box), "2");
    EXPECT_TRUE(controls.is_enabled(units_box));
    EXPECT_EQ(shown(answer_group), "Real Component");
    EXPECT_EQ(shown(units_group), "Imaginary Component");
    EXPECT_EQ(unit_selection.category, 0);
    EXPECT_EQ(controls.selected_item(category_list), 0);
    EXPECT_FALSE(controls.is_enabled(category_list));
    EXPECT_FALSE(controls.is_enabled(degrees_button));
    EXPECT_TRUE(controls.is_checked(radians_button));
    EXPECT_FALSE(controls.is_checked(degrees_button));
    EXPECT_EQ(preferences.trig_mode, TrigMode::radians);
    // Radians and the window's position are stored at once, through the data saver.
    EXPECT_EQ(host.saves, 1);
    const std::string pref = installation.user_preferences();
    // The character at offset 4 holds the trig mode. The eight from offset 13 hold the window's
    // position, four digits for each number: 120 and 80 become 0120 and 0080.
    EXPECT_EQ(pref.substr(4, 1), "0");
    EXPECT_EQ(pref.substr(13, 8), "01200080");

    evaluate("5");  // back to real display, but not to degrees or the category
    EXPECT_EQ(shown(answer_group), "Answer");
    EXPECT_TRUE(controls.is_enabled(category_list));
    EXPECT_TRUE(controls.is_enabled(degrees_button));
    EXPECT_EQ(preferences.trig_mode, TrigMode::radians);
    EXPECT_EQ(unit_selection.category, 0);
}

TEST_F(MainDialogControllerTest, UnitChoicesConvertTheAnswerAndEachCategoryKeepsItsPair) {
    const int temperature = category_named("Temperature");
    // Guards against a name that is not in the catalog, which would give -1, and against 0, the
    // category that stands for no conversion.
    ASSERT_GT(temperature, 0);
    evaluate("100");
    choose(category_list, temperature);
    EXPECT_TRUE(controls.is_enabled(from_unit_list));
    EXPECT_FALSE(controls.is_enabled(answer_box));  // greyed beside its conversion
    choose(from_unit_list, 0);                      // Centigrade
    choose(to_unit_list, 1);                        // Fahrenheit
    EXPECT_EQ(shown(answer_box), "100");
    // 100 degrees Centigrade are 100 * 9 / 5 + 32 = 212 Fahrenheit. The answer box keeps the value
    // as entered, the units box gets the converted one.
    EXPECT_EQ(shown(units_box), "212");
    // Whatever reads the result next sees the converted value.
    EXPECT_DOUBLE_EQ(engine.last_result.re, 212.0);

    const int length = category_named("Length or Distance");
    choose(category_list, length);
    choose(to_unit_list, 2);
    choose(category_list, temperature);
    // Coming back to Temperature restores its own target unit, 1, while Length still remembers 2.
    // The item count shows that the unit list was replaced and not added to.
    EXPECT_EQ(controls.selected_item(to_unit_list), 1);
    EXPECT_EQ(to_index(length), 2);
    EXPECT_EQ(controls.items(from_unit_list).size(),
              static_cast<std::size_t>(unit_count(temperature)));
}

// The newest variable is on top, and a complex value takes two rows, the second for the imaginary
// part. With z above alpha, row 2 is therefore alpha.
TEST_F(MainDialogControllerTest, AssignmentsFillTheVariableList) {
    evaluate("alpha=2");
    evaluate("z=3-4i");
    EXPECT_EQ(controls.items(variable_list), (Items{"z=3", "       -4 i", "alpha=2"}));
    EXPECT_EQ(controls.selected_item(variable_list), 0);
    EXPECT_EQ(host.changes, 4);  // two stored expressions, two assignments

    choose(variable_list, 2);
    // This is no assignment, so the list is left as it is and row 2 stays selected. An assignment
    // would refill it and select row 0.
    evaluate("alpha*2");
    EXPECT_EQ(shown(answer_box), "4");
    EXPECT_EQ(controls.selected_item(variable_list), 2);
    evaluate("z=1");
    choose(variable_list, 2);
    // An input the engine never sees keeps the last statement's flag: the list is refilled.
    evaluate("  ");
    EXPECT_EQ(controls.selected_item(variable_list), 0);
}

TEST_F(MainDialogControllerTest, VariableListSelectionSurvivesARefillAndPastTheEndSelectsNothing) {
    evaluate("a=1;b=2;c=3");
    // A plain expression has to come in between: directly after an assignment a refill selects row
    // 0 and the chosen row would be lost.
    evaluate("4");
    choose(variable_list, 2);
    controller.RefreshVariableList();
    EXPECT_EQ(controls.selected_item(variable_list), 2);
    // The list has three rows, so 9 lies past its end. The refill then selects nothing, shown as
    // -1, instead of moving to the last row.
    main_window_state.variable_list_selection = 9;
    controller.RefreshVariableList();
    EXPECT_EQ(controls.selected_item(variable_list), -1);
}

// Clear also resets the engine's last result, so no later unit conversion can start from the old
// value. The stored history entry stays.
TEST_F(MainDialogControllerTest, ClearEmptiesTheBoxesAndTheResult) {
    evaluate("21*2");
    controller.OnCommand(clear_button);
    EXPECT_EQ(shown(expression_box), "");
    EXPECT_EQ(shown(answer_box), "");
    EXPECT_EQ(engine.last_result.re, 0.0);
    EXPECT_EQ(controls.item_count(expression_box), 1);
    EXPECT_EQ(controls.focused, expression_box);
}

// A change of mode evaluates the expression box again: the sine of 90 is 1 in degrees and
// 0.893996... in radians. The focus is set on the button first so that its return can be seen.
TEST_F(MainDialogControllerTest, TrigButtonsSwitchTheModeEvaluateAgainAndGoBackToTheExpression) {
    evaluate("sin(90)");
    EXPECT_EQ(shown(answer_box), "1");
    controls.focused = radians_button;  // where the button's key or click left it
    controller.OnCommand(radians_button);
    EXPECT_EQ(preferences.trig_mode, TrigMode::radians);
    EXPECT_EQ(shown(answer_box).substr(0, 8), "0.893996");
    EXPECT_EQ(controls.focused, expression_box);
    controller.OnCommand(degrees_button);
    EXPECT_EQ(shown(answer_box), "1");
}

TEST_F(MainDialogControllerTest, DeleteAsksFirstAndOnlyOkDeletesAndEvaluates) {
    evaluate("v=5");
    // A marker no evaluation would produce. If it is still there after the refusal, nothing was
    // evaluated.
    controls.set_text(answer_box, "untouched");
    host.confirm_answer = false;
    controller.OnCommand(delete_variables_button);
    EXPECT_EQ(host.confirmations, (std::vector<int>{153}));
    EXPECT_EQ(controls.item_count(variable_list), 1);
    EXPECT_EQ(shown(answer_box), "untouched");

    host.confirm_answer = true;
    // The expression is changed to v so that the evaluation after the deletion has to look the
    // variable up and fail.
    controls.set_text(expression_box, "v");
    controller.OnCommand(delete_variables_button);
    EXPECT_EQ(controls.item_count(variable_list), 0);
    EXPECT_EQ(user_variables.names[0][0], '\0');
    EXPECT_EQ(shown(answer_box), "Error in expression");  // v is gone
}

TEST_F(MainDialogControllerTest, EmptyAsksFirstAndEvaluatesEitherWay) {
    evaluate("6*7");
    for (const bool ok : {false, true}) {
        host.confirm_answer = ok;
        // The box is emptied first, so the 42 can come only from a new evaluation, whichever way
        // the question was answered.
        controls.set_text(answer_box, "");
        controller.OnCommand(empty_history_button);
        EXPECT_EQ(shown(answer_box), "42") << ok;
        // After OK the list stays empty although 6*7 has just been evaluated again, because the
        // newest stored expression is still remembered and the repeat is not stored.
        EXPECT_EQ(controls.item_count(expression_box), ok ? 0 : 1) << ok;
    }
    EXPECT_EQ(host.confirmations, (std::vector<int>{154, 154}));
    // LastStoredExpression stays: the same expression is not stored again.
    evaluate("6 * 7");
    EXPECT_EQ(controls.item_count(expression_box), 0);
}

TEST_F(MainDialogControllerTest, FormatRedrawsOrRestartsInTheOtherLayout) {
    evaluate("1/3");
    // A changed precision only redraws: 1/3 becomes 0.333 and the window stays open. A changed
    // font needs the other layout, so the controller saves, closes the window and sets the restart
    // flag.
    host.on_answer_format = [this] { preferences.answer_format.precision = 3; };
    controller.OnCommand(format_button);
    EXPECT_EQ(shown(answer_box), "0.333");
    EXPECT_EQ(host.closes, 0);

    host.on_answer_format = [this] { preferences.small_font = true; };
    controller.OnCommand(format_button);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(main_window_state.restart_main_window);
    EXPECT_EQ(installation.user_preferences().substr(0, 4), "0103");
}

TEST_F(MainDialogControllerTest, SystemsRefreshTheVariablesAndTrigButtonsWithoutEvaluating) {
    evaluate("5");
    const int changes = host.changes;
    host.on_system_chooser = [this] {
        preferences.trig_mode = TrigMode::radians;
        // store_user_variable takes its value from the engine's last result, so 9 is put there
        // first. The answer box must still say 5 afterwards, which shows that nothing was
        // evaluated.
        engine.last_result = ComplexValue{9.0, 0.0};
        store_user_variable("x1");
    };
    controller.OnCommand(systems_button);
    EXPECT_EQ(controls.items(variable_list), (Items{"x1=9"}));
    EXPECT_TRUE(controls.is_checked(radians_button));
    EXPECT_EQ(shown(answer_box), "5");
    EXPECT_EQ(host.changes, changes + 1);  // the systems and the variables are saved soon
}

TEST_F(MainDialogControllerTest, HelpAboutAndConverterGiveTheFocusBackToTheExpression) {
    const std::pair<int, int> buttons[] = {
        {functions_button, 100}, {info_button, 200}, {help_button, 0}};
    for (const auto& [button, topic] : buttons) {
        // The focus is taken away before each command, otherwise the check would pass on the focus
        // left by the one before.
        controls.focused = 0;
        controller.OnCommand(button);
        EXPECT_EQ(host.help.back(), topic);
        EXPECT_EQ(controls.focused, expression_box) << button;
    }
    for (const int button : {about_button, base_converter_button}) {
        controls.focused = 0;
        controller.OnCommand(button);
        EXPECT_EQ(controls.focused, expression_box) << button;
    }
    EXPECT_EQ(host.about_openings, 1);
    EXPECT_EQ(host.base_converter_openings, 1);
}

TEST_F(MainDialogControllerTest, ExitSavesEverythingAndTheNextOpeningReadsItBack) {
    evaluate("speed=3+4i");
    evaluate("speed*2");
    evaluate("7");
    choose(category_list, category_named("Length or Distance"));
    choose(to_unit_list, 3);
    // Complex answers save on their own, so the number is noted here and the exit has to add
    // exactly one.
    const int saves = host.saves;  // the two complex answers saved at once
    controller.OnCommand(exit_button);
    EXPECT_EQ(host.saves, saves + 1);
    EXPECT_EQ(host.closes, 1);

    installation.load();
    // New controls and a new controller start without any contents, so what they show has come
    // through InitMainContents. The category was chosen after the complex answers, which would
    // have set it back to 0.
    FakeControls reopened;
    MainDialogController again(reopened, host, preferences);
    again.InitMainContents();
    EXPECT_EQ(reopened.items(expression_box), (Items{"7", "speed*2", "speed=3+4i"}));
    EXPECT_EQ(reopened.items(variable_list), (Items{"speed=3", "       +4 i"}));
    EXPECT_EQ(reopened.selected_item(category_list), category_named("Length or Distance"));
    EXPECT_EQ(reopened.selected_item(to_unit_list), 3);
}

}  // namespace
}  // namespace numora::testing
