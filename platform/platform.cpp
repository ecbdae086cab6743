// SPDX-License-Identifier: MIT
#include "platform/platform.h"

#include "platform/console_platform.h"

namespace numora {
namespace {

// Keeps one process-wide pointer to the current platform and, while it is null, falls back to a
// console platform built on first use.
Platform& console_platform() {
    static ConsolePlatform console;
    return console;
}

Platform* installed = nullptr;

}  // namespace

Platform& platform() {
    return installed != nullptr ? *installed : console_platform();
}

Platform& install_platform(Platform& implementation) {
    // Read before the pointer changes, so the first installation returns the console platform.
    Platform& previous = platform();
    installed = &implementation;
    return previous;
}

}  // namespace numora
