// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// Every value the engine computes; a real value has im == 0.
struct ComplexValue {
    double re = 0.0;
    double im = 0.0;
};

}  // namespace numora
