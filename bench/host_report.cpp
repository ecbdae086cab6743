// SPDX-License-Identifier: MIT
#include "bench/host_report.h"

#include <fstream>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace numora::bench {
namespace {

// Collects what the system tells about the processor and its load, and prints it as text.
// print_host writes the processor line and then goes through print_load, which also works alone.
// The helpers read Linux's /proc files and the scheduler's affinity mask, and return "unknown"
// when their source cannot be read, so a report still comes out on other systems.
std::string processor_name() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            const std::size_t colon = line.find(':');
            // Skips the colon and the space after it.
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown";
}

// "3" when pinned to processor 3, "0-14" or "0,2,5" otherwise.
std::string allowed_processors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // Process id 0 asks about the caller itself.
    if (sched_getaffinity(0, sizeof set, &set) != 0) {
        return "unknown";
    }
    std::string list;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &set)) {
            continue;
        }
        // Neighbouring processors are joined into one range: 0, 1, 2 and 5 give "0-2,5", while a
        // processor without neighbours stands alone.
        int last = cpu;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set)) {
            ++last;
        }
        if (!list.empty()) {
            list += ',';
        }
        list += std::to_string(cpu);
        if (last > cpu) {
            list += '-';
            list += std::to_string(last);
        }
        // The loop's own increment then goes on after the range, so none of its processors is
        // listed twice.
        cpu = last;
    }
    return list;
#else
    return "unknown";
#endif
}

std::string load_average() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    // If the file did not open, the first read fails and so does the whole chain. Reading strings
    // keeps the digits just as the system wrote them.
    if (!(loadavg >> one >> five >> fifteen)) {
        return "unknown";
    }
    return one + " " + five + " " + fifteen;
}

}  // namespace

void print_host(std::FILE* out) {
    // hardware_concurrency may return 0 when the number is not known.
    std::fprintf(out, "processor: %s, %u online; this process runs on %s\n",
                 processor_name().c_str(), std::thread::hardware_concurrency(),
                 allowed_processors().c_str());
    print_load(out);
}

void print_load(std::FILE* out) {
    std::fprintf(out, "load average (1, 5, 15 minutes): %s\n", load_average().c_str());
}

}  // namespace numora::bench
