// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace numora {

// How a write, or one step of it, ended: error_number 0, or the errno of the step that failed
// and the file or folder it concerned.
struct WriteResult {
    int error_number = 0;
    std::filesystem::path path;

    [[nodiscard]] static WriteResult failed(int error_number, std::filesystem::path path) {
        return {error_number, std::move(path)};
    }
    [[nodiscard]] bool ok() const { return error_number == 0; }
    // The system's text for the errno; empty for ok.
    [[nodiscard]] std::string reason() const;
};

}  // namespace numora
