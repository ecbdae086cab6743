// SPDX-License-Identifier: MIT
#include "cli/terminal_interrupt.h"

#include <csignal>

namespace numora::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void note_interrupt(int) {
    interrupted = 1;
}

}  // namespace

void catch_interrupts() {
    struct sigaction action = {};
    action.sa_handler = note_interrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting at the terminal returns, so that the line is dropped at once.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

bool take_interrupt() {
    if (interrupted == 0) {
        return false;
    }
    interrupted = 0;
    return true;
}

}  // namespace numora::cli
