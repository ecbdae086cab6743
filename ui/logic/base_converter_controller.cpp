// SPDX-License-Identifier: MIT
#include "ui/logic/base_converter_controller.h"

#include "ui/layouts/base_converter_dialog.h"
#include "units/base_conversion.h"

namespace numora {
namespace {

// The fields in the order their texts are exchanged, with the text each one holds.
struct ExchangedField {
    int id;
    BaseField field;
    std::string BaseTexts::*text;
};

constexpr ExchangedField exchange_order[] = {
    {decimal_field, BaseField::decimal, &BaseTexts::decimal},
    {binary_field, BaseField::binary, &BaseTexts::binary},
    {hexadecimal_field, BaseField::hexadecimal, &BaseTexts::hexadecimal},
    {octal_field, BaseField::octal, &BaseTexts::octal},
};

}  // namespace

void BaseConverterController::OnCommand(int id) {
    if (id == convert_button) {
        Convert();
    }
}

void BaseConverterController::OnTextChanged(int id) {
    for (const ExchangedField& exchanged : exchange_order) {
        if (exchanged.id == id) {
            source_field_ = static_cast<std::int32_t>(exchanged.field);
        }
    }
}

void BaseConverterController::Convert() {
    if (!controls_.check_max_chars(hexadecimal_field, static_cast<int>(hexadecimal_text_limit))) {
        return;
    }
    BaseTexts texts;
    for (const ExchangedField& exchanged : exchange_order) {
        texts.*exchanged.text = controls_.text(exchanged.id);
    }
    numora::Convert(source_field_, texts);
    // Only a text that differs is put back, and each one put back changes the source.
    for (const ExchangedField& exchanged : exchange_order) {
        if (controls_.text(exchanged.id) != texts.*exchanged.text) {
            controls_.set_text(exchanged.id, texts.*exchanged.text);
        }
    }
}

}  // namespace numora
