#pragma once
// HalfTypeUtils: conversions between 32-bit floats and 16-bit IEEE 754 halves (1 sign bit,
// 5 exponent bits with bias 15, 10 fraction bits), so that a float fits in two bytes.
// No form takes a branch on the value, so random data costs what sorted data does: float to
// half computes its cases side by side and picks by mask, half to float adds two entries of
// small tables (8.5 KB). A bit cast stands in for the union that shares one float's four
// bytes with an int. The span forms convert many values at once, with the processor's F16C
// instructions where it has them.
//
// Float to half rounds to nearest, ties to even, like the IEEE conversion. A NaN stays a NaN
// and keeps the top ten bits of its fraction, quiet bit included, as they are (it is not
// quieted); a NaN whose payload lies only in the dropped low bits becomes 0x7C01 / 0xFC01.
// Half to float keeps a NaN's payload the same way. Every path gives the same bits.
// Pass a half as uint16_t: a plain int picks the overload that reads a float's bit pattern.

#include "engine/core/bit_cast.h"

#include <cstdint>
#include <span>

namespace Kavo::Network::Utils {

namespace HalfTables {

// Half to float by two small tables whose sum is the float. By sign and exponent: what they
// add, and in the high half which row of the fraction table the half reads. The fraction
// table's first row holds a subnormal half's fraction already normalised, with its exponent;
// the second a normal half's fraction shifted into place, with the rebias.
struct ToFloat {
    uint32_t fraction[2048];
    uint64_t byExponent[64];
};

constexpr ToFloat MakeToFloat() {
    ToFloat tables{};
    for (uint32_t f = 1; f < 1024; ++f)  // a subnormal half is its fraction times 2^-24
        tables.fraction[f] = engine::BitCast<uint32_t>(static_cast<float>(f) * 0x1p-24f);
    for (uint32_t f = 0; f < 1024; ++f) tables.fraction[1024 + f] = 0x38000000u + (f << 13);
    for (uint32_t top = 0; top < 64; ++top) {
        const uint32_t e = top & 0x1Fu;
        const uint64_t row = e == 0 ? 0 : 1024;
        tables.byExponent[top] = row << 32 | ((top >> 5) << 31) | (e == 31 ? 0x47800000u : e << 23);
    }
    return tables;
}

inline constexpr ToFloat kToFloat = MakeToFloat();

}  // namespace HalfTables

class HalfTypeUtils {
public:
    HalfTypeUtils() = delete;

    static constexpr uint16_t Convert(float f) { return Convert(engine::BitCast<int32_t>(f)); }

    // `i` is the bit pattern of a float.
    static constexpr uint16_t Convert(int32_t i) {
        const uint32_t bits = static_cast<uint32_t>(i);
        const uint32_t a = bits & 0x7FFFFFFFu;  // the magnitude's pattern, ordered like the magnitude

        // A normal half: rebias the exponent and round the 13 dropped bits to nearest even; a
        // carry out of the fraction lands in the exponent. What passes 65504, infinities and
        // NaNs saturate at infinity's pattern.
        const uint32_t rounded = (a - 0x38000000u + 0x0FFFu + ((a >> 13) & 1u)) >> 13;
        const uint32_t normal = rounded < 0x7C00u ? rounded : 0x7C00u;
        // Subnormal half or zero: below 2^-14, adding 0.5 leaves float steps of 2^-24, the
        // subnormal half's own step, so the float addition rounds to nearest even for us.
        const uint32_t subnormal = engine::BitCast<uint32_t>(engine::BitCast<float>(a) + 0.5f) - 0x3F000000u;
        // A NaN keeps its top ten fraction bits, or the lowest bit when those are all zero.
        const uint32_t payload = (a >> 13) & 0x03FFu;
        const uint32_t nan = Select(a > 0x7F800000u, payload | static_cast<uint32_t>(payload == 0), 0);

        const uint32_t magnitude = Select(a < 0x38800000u, subnormal, normal | nan);
        return static_cast<uint16_t>(((bits >> 16) & 0x8000u) | magnitude);
    }

    static constexpr float Convert(uint16_t value) {
        const uint64_t byExponent = HalfTables::kToFloat.byExponent[value >> 10];
        const uint32_t fraction = HalfTables::kToFloat.fraction[(byExponent >> 32) + (value & 0x03FFu)];
        return engine::BitCast<float>(fraction + static_cast<uint32_t>(byExponent));
    }

    // Convert the first min(in.size(), out.size()) values.
    static void Convert(std::span<const float> in, std::span<uint16_t> out);
    static void Convert(std::span<const uint16_t> in, std::span<float> out);

    // The two ways the span forms can go, for tests and benchmarks: the scalar forms in a loop,
    // and F16C, which only a processor with HasF16C may run.
    static void ConvertPortable(std::span<const float> in, std::span<uint16_t> out);
    static void ConvertPortable(std::span<const uint16_t> in, std::span<float> out);
    static bool HasF16C();
#if defined(__x86_64__) || defined(__i386__)
    static void ConvertF16C(std::span<const float> in, std::span<uint16_t> out);
    static void ConvertF16C(std::span<const uint16_t> in, std::span<float> out);
#endif

private:
    // `whenTrue` or `whenFalse` by a mask rather than a jump, which random data would mispredict.
    static constexpr uint32_t Select(bool condition, uint32_t whenTrue, uint32_t whenFalse) {
        const uint32_t mask = 0u - static_cast<uint32_t>(condition);
        return (whenTrue & mask) | (whenFalse & ~mask);
    }
};

}  // namespace Kavo::Network::Utils
