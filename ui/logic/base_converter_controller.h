// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "ui/logic/dialog_controls.h"

namespace numora {

// What the base converter does. Every change of a field's text makes that field the source,
// the converter's own updates too: after "=" the source is the last field the conversion
// changed, in the order decimal, binary, hexadecimal, octal.
class BaseConverterController {
  public:
    explicit BaseConverterController(DialogControls& controls) : controls_(controls) {}

    // "=": converts the source field's number into the other three fields.
    void OnCommand(int id);
    // The text of a field changed.
    void OnTextChanged(int id);

    // SourceField: 1 decimal, 2 hexadecimal, 3 octal, 4 binary.
    [[nodiscard]] std::int32_t source_field() const { return source_field_; }

  private:
    void Convert();

    DialogControls& controls_;
    std::int32_t source_field_ = 1;
};

}  // namespace numora
