// SPDX-License-Identifier: MIT
#pragma once

namespace numora::cli {

// Prints the engine's current error on standard output, as the eval contract writes it:
// `error <code> at <position>: <message>`, or with json
// {"status":"error","code":C,"position":P,"message":"..."}.
void print_engine_error(bool json);

// The same for an error kept from an earlier moment.
void print_error(int code, int position, const char* message, bool json);

}  // namespace numora::cli
