// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/integrand.h"

namespace numora::testing {

// Wraps a callable `int(ComplexValue point, ComplexValue& value)` as an Integrand; the callable
// must outlive the result. Counts the runs in `runs` when given.
template <class Function>
Integrand integrand_of(Function& function, std::int32_t position = 7) {
    return {[](void* context, ComplexValue point, ComplexValue& value) -> bool {
                return (*static_cast<Function*>(context))(point, value);
            },
            &function, position};
}

// A real function of a real point, as the tests mostly need.
template <class Real>
struct RealFunction {
    Real real;
    int runs = 0;
    int operator()(ComplexValue point, ComplexValue& value) {
        ++runs;
        value = {real(point.re), 0.0};
        return 1;
    }
};

template <class Real>
RealFunction<Real> real_function(Real real) {
    return {real};
}

}  // namespace numora::testing
