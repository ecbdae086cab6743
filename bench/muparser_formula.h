// SPDX-License-Identifier: MIT
#pragma once

#include <muParser.h>

#include <memory>
#include <string>

namespace numora::bench {

// A formula parsed once by muparser, its variable x read at each evaluation.
struct MuparserFormula {
    mu::Parser parser;
    double x = 0.0;
};

// `text` parsed and evaluated once at 0.5; nullptr with muparser's message in `failure` when it
// does not parse or evaluate.
[[nodiscard]] std::shared_ptr<MuparserFormula> parse_with_muparser(const std::string& text,
                                                                   std::string& failure);

}  // namespace numora::bench
