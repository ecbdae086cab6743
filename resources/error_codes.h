// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

// A named constant for every code of the error catalog, made from the catalog's own rows, so that
// the number, the name and the text have one source: raise_error(error_division_by_zero, p).
#define NUMORA_ERROR(code, name, text) inline constexpr std::int32_t name = code;
#include "resources/error_catalog.inc"
#undef NUMORA_ERROR

}  // namespace numora
