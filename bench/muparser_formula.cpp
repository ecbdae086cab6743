// SPDX-License-Identifier: MIT
#include "bench/muparser_formula.h"

#include <cmath>

namespace numora::bench {
namespace {

// Sets up a muparser formula whose x is a field of the returned object, and evaluates it once so
// that a bad text fails here.
double atan2_of(double y, double x) {
    return std::atan2(y, x);
}

}  // namespace

std::shared_ptr<MuparserFormula> parse_with_muparser(const std::string& text,
                                                     std::string& failure) {
    auto formula = std::make_shared<MuparserFormula>();
    try {
        // The parser keeps this address, so the object must stay where it is.
        formula->parser.DefineVar("x", &formula->x);
        try {
            formula->parser.DefineFun("atan2", atan2_of);
        } catch (const mu::Parser::exception_type&) {
            // this muparser has its own
        }
        formula->parser.SetExpr(text);
        // SetExpr does not parse fully; syntax errors surface at the first Eval.
        formula->x = 0.5;
        (void)formula->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        failure = e.GetMsg();
        return nullptr;
    }
    return formula;
}

}  // namespace numora::bench
