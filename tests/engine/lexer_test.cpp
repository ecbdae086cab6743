// SPDX-License-Identifier: MIT
#include "engine/lexer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/math_constants.h"
#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/user_variables.h"

namespace numora {
namespace {

// Lexes short texts and checks the token list, or the error code and position left in the engine
// state. The fixture's lex() builds a position map, calls tokenize_statement and fills this one
// shared list, so a test must read its tokens before it lexes again. Results also depend on
// process-wide state: user variables, iteration names and complex mode, which is why the fixture
// resets before each test. The last test calls the lexer's helper functions directly, without the
// fixture.
TokenList tokens;

class LexerTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }

    // Lexes text with a position map shifted by `offset`, as if that many blanks came first.
    int lex(const std::string& text, int offset = 0) {
        // Held in a member so that the character pointer handed to the lexer stays valid after the
        // call returns.
        text_ = text;
        // One entry per character and one for the terminator; the second condition keeps a long
        // text from writing past the map.
        for (std::size_t k = 0; k <= text_.size() && k < sizeof positions_ / sizeof *positions_;
             ++k) {
            positions_[k] = static_cast<std::int32_t>(k) + offset;
        }
        return tokenize_statement(StatementText{text_.c_str(), positions_}, tokens);
    }

    // Goes through the real store, which takes its value from engine.last_result, so that must be
    // set before the call.
    void define(const char* name, double re, double im) {
        engine.last_result = {re, im};
        store_user_variable(name);
    }

    std::string text_;
    std::int32_t positions_[1024] = {};
};

// A text that must lex to exactly one value token, with the two parts of that value.
struct ValueRow {
    const char* text;
    double re;
    double im;
};

TEST_F(LexerTest, ReadsSingleValues) {
    // Clock values are in hours: 1:30:36 is 1 + 30/60 + 36/3600 = 1.51, and a fourth field in
    // front counts days, so 1:2:3:4 starts from 24 + 2 = 26. Hour 12 without a suffix reads as am
    // and gives 0.5 for 12:30, while pm leaves 13:00 at 13. Days may exceed 32 bits: 5000000000 *
    // 24 = 1.2e11. Overflow gives infinity and underflow zero, neither being an error.
    const ValueRow rows[] = {
        {"1d3", 1000, 0},
        {"1E3", 1000, 0},
        {"2.5D-1", 0.25, 0},
        {"1e+2", 100, 0},
        {".5", 0.5, 0},
        {"7.", 7, 0},
        {"3i", 0, 3},
        {"3I", 0, 3},
        {"1:30", 1.5, 0},
        {"1:30:36", 1.51, 0},
        {"2:0:0:0", 48, 0},
        {"12:30", 0.5, 0},
        {"12:30am", 0.5, 0},
        {"12:30AM", 0.5, 0},
        {"12:30pm", 12.5, 0},
        {"1:30pm", 13.5, 0},
        {"1:30p", 13.5, 0},
        {"1:30P", 13.5, 0},
        {"1:30a", 1.5, 0},
        {"13:00pm", 13, 0},
        {"5000000000:0:0:0", 1.2e11, 0},
        {"1:2:3:4", 26 + 3 / 60.0 + 4 / 3600.0, 0},
        {"E", std::exp(1.0), 0},
        {"e", std::exp(1.0), 0},
        {"PI", PI, 0},
        {"pi", PI, 0},
        {"Pi", PI, 0},
        {"1e999", HUGE_VAL, 0},
        {"1e-999", 0, 0},
        {"123456789012345678901234567890", 1.2345678901234568e29, 0},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.text);
        ASSERT_EQ(lex(row.text), 1) << engine.error.code;
        ASSERT_EQ(tokens.count, 1);
        EXPECT_EQ(tokens.type[0], token_value);
        EXPECT_DOUBLE_EQ(tokens.value_re[0], row.re);
        EXPECT_DOUBLE_EQ(tokens.value_im[0], row.im);
    }
}

TEST_F(LexerTest, ImaginaryLiteralSetsComplexMode) {
    // The real line goes first, while the mode is still as SetUp left it. The i suffix then turns
    // it on during lexing, before anything is evaluated.
    ASSERT_EQ(lex("2+3"), 1);
    EXPECT_EQ(engine.complex_mode, 0);
    ASSERT_EQ(lex("2+3i"), 1);
    EXPECT_EQ(engine.complex_mode, 1);
}

// Code 0 marks a text that must lex; its position is then not looked at.
struct ErrorRow {
    const char* text;
    int code;
    int position;
};

TEST_F(LexerTest, ReportsErrorsAtTheirCharacter) {
    // Clock errors sit on a colon: 1:2:3:4:5 fails at its fourth, index 7. An unknown name is
    // reported at its first character, but a missing operator after a number or constant at the
    // last character of that operand, so 1+pi(2) gives 3. The row 2*-3 passes here because the
    // lexer does not judge the order of operators.
    const ErrorRow rows[] = {
        {"1e", error_exponent_not_constant, 1},
        {"1e+", error_exponent_not_constant, 2},
        {"1ex", error_exponent_not_constant, 2},
        {"2*1D-x", error_exponent_not_constant, 5},
        {"1.2.3", error_invalid_number_format, 4},
        {".", error_invalid_number_format, 0},
        {"1e.5", error_invalid_number_format, 3},
        {"3+1e5.5", error_invalid_number_format, 6},
        {"24:00", error_clock_hour_range, 2},
        {"11:00pm+1", 0, 0},
        {"1:60", error_clock_minute_range, 1},
        {"1:0:60", error_clock_second_range, 1},
        {"1.5:30", error_clock_not_integer, 3},
        {"1e999:0", error_clock_not_integer, 5},
        {"3000000000:0", error_clock_hour_range, 10},
        {"1:30.5", error_clock_not_integer, 1},
        {"1:", error_clock_colon_without_value, 1},
        {"1:x", error_clock_colon_without_value, 1},
        {"1:2:", error_clock_colon_without_value, 3},
        {"1:2:3:4:5", error_clock_too_many_colons, 7},
        {"2x", error_unrecognized_term, 1},
        {"sin0", error_unrecognized_term, 0},
        {"sin", error_unrecognized_term, 0},
        {"2+abc", error_unrecognized_term, 2},
        {"i", error_unrecognized_term, 0},
        {"e5", error_unrecognized_term, 0},
        {"pie", error_unrecognized_term, 0},
        {"1+ea", error_unrecognized_term, 2},
        {"1+#", error_unrecognized_term, 2},
        {"@y", error_unrecognized_term, 0},
        {"1+(2)3+1", error_missing_operator, 5},
        {"1+2sin(0)", error_missing_operator, 2},
        {"1+2@x+1", error_missing_operator, 2},
        {"1+2(3)", error_missing_operator, 2},
        {"1+pi(2)", error_missing_operator, 3},
        {"(1)(2)", 0, 0},
        {"2*-3", 0, 0},
        {"1:30x", error_unrecognized_term, 4},
        // A control character, not the term it interrupts.
        {"s\x01in(0)", error_unrecognized_term, 1},
        {"2+abc\x1b", error_unrecognized_term, 5},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.text);
        // Plants a different error first, so a failure that returns 0 without recording its own
        // code cannot pass on a leftover one.
        raise_error(error_unknown, 0);
        const int ok = lex(row.text);
        if (row.code == 0) {
            EXPECT_EQ(ok, 1) << engine.error.code;
            continue;
        }
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(engine.error.code, row.code);
        EXPECT_EQ(engine.error.position, row.position);
    }
}

TEST_F(LexerTest, PositionsGoThroughThePositionMap) {
    define("abc", 2, 0);
    ASSERT_EQ(lex("12+sin(abc)**2", 10), 1);
    // The variable abc arrives as a plain value token: its name is resolved while lexing.
    const TokenType types[] = {token_value, token_plus,  token_sin,   token_open,
                               token_value, token_close, token_power, token_value};
    // With the offset of 10, the number 12 is placed at its first character (10), but sin and abc
    // at their last (15 and 19) and ** at its second star (22).
    const int positions[] = {10, 12, 15, 16, 19, 20, 22, 23};
    ASSERT_EQ(tokens.count, 8);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tokens.type[k], types[k]);
        EXPECT_EQ(tokens.position[k], positions[k]);
        // The tokens form a doubly linked list by index, with -1 ending it in both directions.
        EXPECT_EQ(tokens.next[k], k == 7 ? -1 : k + 1);
        EXPECT_EQ(tokens.prev[k], k - 1);
    }
    EXPECT_EQ(tokens.first, 0);
    EXPECT_EQ(tokens.last, 7);
    // Tokens that are not values carry a marker instead of a number, and the slot after the last
    // token reads as empty.
    EXPECT_EQ(tokens.value_re[1], unset_token_value);
    EXPECT_EQ(tokens.type[8], token_empty);
    EXPECT_EQ(tokens.position[8], -1);

    ASSERT_EQ(lex("2+abc+x", 10), 0);
    EXPECT_EQ(engine.error.code, error_unrecognized_term);
    EXPECT_EQ(engine.error.position, 16);
}

TEST_F(LexerTest, RecognisesOperatorsAndNames) {
    ASSERT_EQ(lex("2**3"), 1);
    EXPECT_EQ(tokens.count, 3);
    EXPECT_EQ(tokens.type[1], token_power);
    ASSERT_EQ(lex("2^3"), 1);
    EXPECT_EQ(tokens.type[1], token_power);

    ASSERT_EQ(lex("SIN(0)"), 1);
    EXPECT_EQ(tokens.type[0], token_sin);
    ASSERT_EQ(lex("exp(1)"), 1);
    EXPECT_EQ(tokens.type[0], token_exp);
    ASSERT_EQ(lex("@X"), 1);
    EXPECT_EQ(tokens.type[0], token_iteration_variable);
    EXPECT_EQ(tokens.value_re[0], 0.0);

    // The names include pairs where one begins another, such as log and log10 or root and rootc,
    // so matching only a prefix would give the wrong type. The unclosed parenthesis is accepted,
    // since balance is not checked at this stage.
    const struct {
        const char* text;
        TokenType type;
    } names[] = {
        {"abs(", token_abs},     {"acos(", token_acos},   {"asin(", token_asin},
        {"atan(", token_atan},   {"atan2(", token_atan2}, {"ceil(", token_ceil},
        {"cos(", token_cos},     {"cosh(", token_cosh},   {"conjg(", token_conjg},
        {"exp(", token_exp},     {"fact(", token_fact},   {"floor(", token_floor},
        {"fv(", token_fv},       {"int(", token_int},     {"imag(", token_imag},
        {"integ(", token_integ}, {"log10(", token_log10}, {"log(", token_log},
        {"ln(", token_ln},       {"nint(", token_nint},   {"pow(", token_pow},
        {"pmt(", token_pmt},     {"pv(", token_pv},       {"real(", token_real},
        {"root(", token_root},   {"rootc(", token_rootc}, {"sin(", token_sin},
        {"sinh(", token_sinh},   {"sqrt(", token_sqrt},   {"slope(", token_slope},
        {"tan(", token_tan},     {"tanh(", token_tanh},   {"LOG10(", token_log10},
        {"RootC(", token_rootc},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.text);
        ASSERT_EQ(lex(name.text), 1);
        ASSERT_EQ(tokens.count, 2);
        EXPECT_EQ(tokens.type[0], name.type);
        // The parenthesis is the last character, so length minus 2 is the last letter of the name:
        // 4 for "atan2(".
        EXPECT_EQ(tokens.position[0], static_cast<int>(std::strlen(name.text)) - 2);
        EXPECT_EQ(tokens.type[1], token_open);
    }
}

TEST_F(LexerTest, LooksUpUserVariablesAndIterationNames) {
    // Without these definitions both names are unrecognized terms, as the error table shows for e5
    // and i.
    define("e5", 5, 0);
    define("i", 0, 1);
    ASSERT_EQ(lex("E5"), 1);
    EXPECT_EQ(tokens.value_re[0], 5.0);
    EXPECT_EQ(engine.complex_mode, 0);
    ASSERT_EQ(lex("I"), 1);
    EXPECT_EQ(tokens.value_im[0], 1.0);
    // A variable with an imaginary part turns the mode on just as a literal does.
    EXPECT_EQ(engine.complex_mode, 1);

    std::strcpy(iteration_names.names[0], "x1");
    std::strcpy(iteration_names.names[1], "Y2");
    // This name is also a user variable. The iteration name must win, giving 402, which is 400
    // plus its slot.
    std::strcpy(iteration_names.names[2], "e5");
    iteration_names.count = 3;
    ASSERT_EQ(lex("X1+y2*e5"), 1);
    EXPECT_EQ(tokens.type[0], 400);
    EXPECT_EQ(tokens.type[2], 401);
    EXPECT_EQ(tokens.type[4], 402);

    // Only the count decides which names are live. The text in slots 1 and 2 stays, yet e5 falls
    // back to the user variable and y2 becomes unknown.
    iteration_names.count = 1;
    ASSERT_EQ(lex("x1+e5"), 1);
    EXPECT_EQ(tokens.type[2], token_value);
    ASSERT_EQ(lex("x1+y2"), 0);
    EXPECT_EQ(engine.error.code, error_unrecognized_term);
    EXPECT_EQ(engine.error.position, 3);
}

TEST_F(LexerTest, StoresAtMost256Tokens) {
    std::string text = "1";
    // The length runs 1, 3, 5 up to 255, which makes 128 ones and 127 plus signs: 255 tokens.
    while (text.size() < 255) {
        text += "+1";
    }
    ASSERT_EQ(lex(text), 1);
    EXPECT_EQ(tokens.count, 255);
    ASSERT_EQ(lex(text + "*"), 1);
    EXPECT_EQ(tokens.count, 256);
    EXPECT_EQ(tokens.last, 255);
    // The power operator takes the 256th slot, so the 2 behind it, at index 257, is the token that
    // no longer fits.
    ASSERT_EQ(lex(text + "**2"), 0);
    EXPECT_EQ(engine.error.code, error_too_many_operations);
    EXPECT_EQ(engine.error.position, 257);
}

TEST_F(LexerTest, NumbersAsLongAsAStatementAreRead) {
    ASSERT_EQ(lex(std::string(255, '1')), 1);
    EXPECT_DOUBLE_EQ(tokens.value_re[0], 1.111111111111111e254);
    // Far below the range of a double, so the refusal comes from the number of digits and is
    // placed on the last one, index 299.
    ASSERT_EQ(lex(std::string(300, '1')), 0);
    EXPECT_EQ(engine.error.code, error_invalid_number_format);
    EXPECT_EQ(engine.error.position, 299);
}

TEST_F(LexerTest, EmptyTextHasNoTokens) {
    // Success does not promise a token: callers must look at the count before using the first one.
    ASSERT_EQ(lex(""), 1);
    EXPECT_EQ(tokens.count, 0);
}

TEST(LexerHelpers, DelimitersAndArity) {
    for (char c : std::string("()*+,-/^")) {
        EXPECT_TRUE(is_term_delimiter(c)) << c;
    }
    for (char c : std::string("=.:!a0 ;")) {
        EXPECT_FALSE(is_term_delimiter(c)) << c;
    }
    // The arguments are text, start and length. Both neighbours of the term must be a delimiter or
    // an end of the text, so the dot in "1.ab" and the digit in "ab1" rule it out.
    EXPECT_TRUE(is_delimited("ab", 0, 2));
    EXPECT_TRUE(is_delimited("1+ab*2", 2, 2));
    EXPECT_FALSE(is_delimited("1.ab", 2, 2));
    EXPECT_FALSE(is_delimited("ab1", 0, 2));

    EXPECT_EQ(function_arity(token_atan2), 2);
    EXPECT_EQ(function_arity(token_pow), 2);
    EXPECT_EQ(function_arity(token_pmt), 3);
    EXPECT_EQ(function_arity(token_pv), 3);
    EXPECT_EQ(function_arity(token_fv), 4);
    EXPECT_EQ(function_arity(token_cos), 1);
    EXPECT_EQ(function_arity(token_ln), 1);
    // Codes just outside the function range have arity 0, and so does integ, although the lexer
    // knows its name.
    EXPECT_EQ(function_arity(token_cos - 1), 0);
    EXPECT_EQ(function_arity(token_last_function + 1), 0);
    EXPECT_EQ(function_arity(token_integ), 0);
}

}  // namespace
}  // namespace numora
