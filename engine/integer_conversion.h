#pragma once

#include <cstdint>

namespace numora {

// A double truncated toward 0 to a 64-bit integer, of which the low 32 bits are read as a
// signed 32-bit integer: values beyond +-2147483647 wrap, not-a-number and values beyond the
// 64-bit range give 0 (what the hardware conversion leaves in the low half).
[[nodiscard]] inline std::int32_t truncate_to_int32(double value) {
    if (!(value > -9.2e18 && value < 9.2e18)) {
        return 0;
    }
    const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide & 0xffffffffu));
}

}  // namespace numora
