#pragma once
// HalfTypeUtils: conversions between 32-bit floats and 16-bit IEEE 754 halves (1 sign bit,
// 5 exponent bits with bias 15, 10 fraction bits), so that a float fits in two bytes.
// Bit patterns only: no table, no floating-point arithmetic. std::bit_cast stands in for the
// union that shares one float's four bytes with an int.
//
// Float to half rounds to nearest, ties to even, like the IEEE conversion. A NaN stays a NaN
// and keeps the top ten bits of its fraction, quiet bit included, as they are (it is not
// quieted); a NaN whose payload lies only in the dropped low bits becomes 0x7C01 / 0xFC01.
// Pass a half as uint16_t: a plain int picks the overload that reads a float's bit pattern.

#include <bit>
#include <cstdint>

namespace Kavo::Network::Utils {

class HalfTypeUtils {
public:
    HalfTypeUtils() = delete;

    static constexpr uint16_t Convert(float f) { return Convert(std::bit_cast<int32_t>(f)); }

    // `i` is the bit pattern of a float.
    static constexpr uint16_t Convert(int32_t i) {
        const uint32_t bits = static_cast<uint32_t>(i);
        const uint32_t s = (bits >> 16) & 0x8000u;
        const uint32_t e = (bits >> 23) & 0xFFu;
        const uint32_t m = bits & 0x007FFFFFu;

        if (e <= 101) return static_cast<uint16_t>(s);  // below 2^-25: a signed zero
        if (e <= 112) {                                 // a half subnormal
            const uint32_t full = m | 0x00800000u;
            const uint32_t k = 126 - e;  // 14 to 24
            const uint32_t rounded = full + ((1u << (k - 1)) - 1) + ((full >> k) & 1u);
            return static_cast<uint16_t>(s | (rounded >> k));
        }
        if (e == 255) {  // infinity or NaN
            if (m == 0) return static_cast<uint16_t>(s | 0x7C00u);
            const uint32_t payload = m >> 13;
            return static_cast<uint16_t>(s | 0x7C00u | payload | (payload == 0 ? 1u : 0u));
        }
        const uint32_t rounded = m + ((bits >> 13) & 1u) + 0x0FFFu;
        const bool carried = (rounded & 0x00800000u) != 0;
        const uint32_t h = carried ? e - 111 : e - 112;
        if (h >= 31) return static_cast<uint16_t>(s | 0x7C00u);  // overflow to infinity
        const uint32_t fraction = carried ? 0u : rounded >> 13;
        return static_cast<uint16_t>(s | (h << 10) | fraction);
    }

    static constexpr float Convert(uint16_t value) {
        const uint32_t sign = static_cast<uint32_t>(value & 0x8000u) << 16;
        const uint32_t e = (value >> 10) & 0x1Fu;
        const uint32_t f = value & 0x03FFu;

        if (e == 0 && f == 0) return std::bit_cast<float>(sign);
        if (e == 0) {  // subnormal: normalise so that bit 9 is the leading one
            const int n = std::countl_zero(static_cast<uint16_t>(f)) - 6;  // 0 to 9
            const uint32_t shifted = f << n;
            const uint32_t exponent = static_cast<uint32_t>(112 - n);
            return std::bit_cast<float>(sign | (exponent << 23) | ((shifted & 0x1FFu) << 14));
        }
        if (e == 31) return std::bit_cast<float>(sign | 0x7F800000u | (f << 13));
        return std::bit_cast<float>(sign | ((e + 112) << 23) | (f << 13));
    }
};

}  // namespace Kavo::Network::Utils
