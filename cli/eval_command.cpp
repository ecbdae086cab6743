#include "cli/commands.h"

#include <cstdio>

namespace numora::cli {

int run_eval(int, char**) {
    std::fputs("numora-cli eval: not built yet\n", stderr);
    return exit_failure;
}

}  // namespace numora::cli
