// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace numora::testing {

// The examples of the help topics and of numora(1), read from their sources. Every example
// says where it stands, so that a failure names the line to mend.

struct SessionSettings {
    bool radians = false;
    int precision = 15;
    bool e_format = false;
};

// One line typed into the expression box and what Numora shows. An error shows as the message
// of the Debug view; a conversion as the value in the units box.
struct LineExample {
    std::string typed;
    std::string answer;
    bool error = false;
    std::string convert;  // "category|from unit|to unit", empty for a plain answer
    std::string where;
};

// The lines of one table, typed one after the other into a freshly started program.
struct LineSession {
    SessionSettings settings;
    std::vector<LineExample> lines;
    std::string where;
};

// A linear system as typed into its cells, with the results or the message it gives.
struct LinearExample {
    SessionSettings settings;
    int unknowns = 0;
    std::vector<std::vector<std::string>> a;  // rows of [A] cells
    std::vector<std::string> b;
    std::vector<std::string> x;
    std::string determinant;
    std::string condition;
    std::vector<std::string> inverse;  // row by row
    std::string message;               // instead of results
    std::string where;
};

struct NonlinearRow {
    std::string equation;
    std::string unknown;
    std::string guess;
    std::string result;
};

struct NonlinearExample {
    SessionSettings settings;
    std::vector<NonlinearRow> rows;
    std::string message;
    std::string where;
};

// A number typed into one field of the base converter and the four fields after "=".
struct BaseExample {
    std::string field;  // decimal, hexadecimal, octal or binary: the one typed into
    std::string decimal;
    std::string hexadecimal;
    std::string octal;
    std::string binary;
    std::string where;
};

struct TopicExamples {
    std::vector<LineSession> sessions;
    std::vector<LinearExample> linear;
    std::vector<NonlinearExample> nonlinear;
    std::vector<BaseExample> base;
    // Lines in an example table that do not have an example's form.
    std::vector<std::string> malformed;
};

// Reads the example tables of one topic's HTML source.
[[nodiscard]] TopicExamples read_topic_examples(const std::string& path);

// Reads the EXAMPLES section of numora(1): ".TP", then ".B" with the typed line, then the answer.
[[nodiscard]] TopicExamples read_manual_examples(const std::string& path);

}  // namespace numora::testing
