// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// True when text is empty or holds white-space characters only.
[[nodiscard]] bool is_blank_text(const char* text);

}  // namespace numora
