// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>

namespace numora::bench {

// What timings depend on besides the code: the processor, the processors this process may run
// on (one when pinned with taskset) and the load average.
void print_host(std::FILE* out);

// The load average alone, for the end of a run.
void print_load(std::FILE* out);

}  // namespace numora::bench
