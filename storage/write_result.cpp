// SPDX-License-Identifier: MIT
#include "storage/write_result.h"

#include <system_error>

namespace numora {

// Turns the stored errno into the generic category's message, or into an empty string for 0.
std::string WriteResult::reason() const {
    return ok() ? std::string() : std::generic_category().message(error_number);
}

}  // namespace numora
