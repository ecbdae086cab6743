// SPDX-License-Identifier: MIT
#pragma once

// What a fuzz target asserts: a broken promise stops the run where libFuzzer can see it, in
// every build type.
#define CHECK(condition)      \
    do {                      \
        if (!(condition)) {   \
            __builtin_trap(); \
        }                     \
    } while (false)
