#pragma once
// HalfTypeUtils: conversions between 32-bit floats and 16-bit IEEE 754 halves (1 sign bit,
// 5 exponent bits with bias 15, 10 fraction bits), so that a float fits in two bytes.
// No form takes a branch on the value, so random data costs what sorted data does: one float
// to half is a float addition that rounds at the half's last place, with its addend, what it
// sees of the float and the way back to the half's bits looked up by sign and exponent (8 KB);
// half to float adds two entries of small tables (8.5 KB). A bit cast stands in for the union
// that shares one float's four bytes with an int. The span forms convert many values at once,
// with the processor's F16C instructions where it has them, else with arithmetic that the
// compiler runs on several values side by side.
//
// Float to half rounds to nearest, ties to even, like the IEEE conversion. A NaN stays a NaN
// and keeps the top ten bits of its fraction, quiet bit included, as they are (it is not
// quieted); a NaN whose payload lies only in the dropped low bits becomes 0x7C01 / 0xFC01.
// Half to float keeps a NaN's payload the same way. Every path gives the same bits.
// Pass a half as uint16_t: a plain int picks the overload that reads a float's bit pattern.

#include "engine/core/bit_cast.h"

#include <algorithm>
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

// Float to half by sign and exponent. Below 2^-14 the float is added to 0.5, whose last place
// is 2^-24, a subnormal half's step; a normal half's float is added to 2^13 times its own
// binade, whose last place is that half's step. Either way the float addition rounds to nearest
// even for us, and a carry out of the fraction reaches the exponent. From 2^16 up, infinities
// and NaNs included, the addition sees zero and the half is infinity, which a NaN then joins
// with its kept fraction bits.
struct ToHalf {
    uint32_t seen[512];     // the float's bits that the addition sees: its magnitude, or none
    float addend[512];
    int32_t toHalf[512];    // added to the sum's bits: the sign, less the addend, plus the exponent
    uint32_t nanBits[512];  // the fraction bits that a NaN carries over
};

constexpr ToHalf MakeToHalf() {
    ToHalf tables{};
    for (uint32_t top = 0; top < 512; ++top) {
        const uint32_t e = top & 0xFFu;
        const int32_t sign = static_cast<int32_t>(top >> 8) << 15;
        if (e >= 143) {
            tables.toHalf[top] = sign | 0x7C00;
            tables.nanBits[top] = e == 255 ? 0x007FFFFFu : 0;
            continue;
        }
        const uint32_t binade = e < 113 ? 113 : e;  // a subnormal half's float rounds as at 2^-14
        const uint32_t addend = (binade + 13) << 23;
        tables.seen[top] = 0x7FFFFFFFu;
        tables.addend[top] = engine::BitCast<float>(addend);
        tables.toHalf[top] = sign - static_cast<int32_t>(addend) + static_cast<int32_t>((binade - 113) << 10);
    }
    return tables;
}

inline constexpr ToHalf kToHalf = MakeToHalf();

}  // namespace HalfTables

class HalfTypeUtils {
public:
    HalfTypeUtils() = delete;

    static constexpr uint16_t Convert(float f) { return Convert(engine::BitCast<int32_t>(f)); }

    // `i` is the bit pattern of a float.
    static constexpr uint16_t Convert(int32_t i) {
        const uint32_t bits = static_cast<uint32_t>(i);
        const uint32_t top = bits >> 23;  // sign and exponent
        const float sum = engine::BitCast<float>(bits & HalfTables::kToHalf.seen[top]) + HalfTables::kToHalf.addend[top];
        const int32_t half = engine::BitCast<int32_t>(sum) + HalfTables::kToHalf.toHalf[top];
        // A NaN keeps its top ten fraction bits, or the lowest bit when those are all zero:
        // adding 0x7FFFFF carries into bit 23 exactly when the fraction is not zero.
        const uint32_t nan = bits & HalfTables::kToHalf.nanBits[top];
        return static_cast<uint16_t>(half + static_cast<int32_t>(std::max(nan >> 13, (nan + 0x007FFFFFu) >> 23)));
    }

    static constexpr float Convert(uint16_t value) {
        const uint64_t byExponent = HalfTables::kToFloat.byExponent[value >> 10];
        const uint32_t fraction = HalfTables::kToFloat.fraction[(byExponent >> 32) + (value & 0x03FFu)];
        return engine::BitCast<float>(fraction + static_cast<uint32_t>(byExponent));
    }

    // Convert the first min(in.size(), out.size()) values.
    static void Convert(std::span<const float> in, std::span<uint16_t> out);
    static void Convert(std::span<const uint16_t> in, std::span<float> out);

    // The two ways the span forms can go, for tests and benchmarks: portable code (float to half
    // by arithmetic alone, which the compiler turns into vector code; half to float by the
    // one-value form), and F16C, which only a processor with HasF16C may run.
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
