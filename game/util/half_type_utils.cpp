#include "game/util/half_type_utils.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace Kavo::Network::Utils {

namespace {

// `whenTrue` or `whenFalse` by a mask rather than a jump, which random data would mispredict.
constexpr uint32_t Select(bool condition, uint32_t whenTrue, uint32_t whenFalse) {
    const uint32_t mask = 0u - static_cast<uint32_t>(condition);
    return (whenTrue & mask) | (whenFalse & ~mask);
}

// Float to half with no lookup, so that a loop of it runs on several values side by side:
// every case is computed and one picked by mask. The same bits as the one-value form.
constexpr uint16_t ToHalfSideBySide(float f) {
    const uint32_t bits = engine::BitCast<uint32_t>(f);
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

constexpr uint16_t ConvertOne(float f) { return ToHalfSideBySide(f); }
constexpr float ConvertOne(uint16_t half) { return HalfTypeUtils::Convert(half); }

template <class In, class Out>
void ConvertEach(std::span<const In> in, std::span<Out> out) {
    const size_t count = std::min(in.size(), out.size());
    size_t i = 0;
    // Blocks of a fixed length, which the compiler turns into vector code at any optimisation
    // level that vectorises at all, where the form for one value is arithmetic without a branch.
    constexpr size_t kBlock = 8;
    for (; i + kBlock <= count; i += kBlock)
        for (size_t j = i; j < i + kBlock; ++j) out[j] = ConvertOne(in[j]);
    for (; i < count; ++i) out[i] = ConvertOne(in[i]);
}

}  // namespace

void HalfTypeUtils::ConvertPortable(std::span<const float> in, std::span<uint16_t> out) { ConvertEach(in, out); }
void HalfTypeUtils::ConvertPortable(std::span<const uint16_t> in, std::span<float> out) { ConvertEach(in, out); }

#if defined(__x86_64__) || defined(__i386__)

bool HalfTypeUtils::HasF16C() {
    // Asked of cpuid once: F16C, and AVX with the operating system saving the wide registers
    // (XCR0's SSE and AVX bits), since the eight-wide forms use them.
    static const bool has = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
        const unsigned needed = bit_F16C | bit_AVX | bit_OSXSAVE;
        if ((ecx & needed) != needed) return false;
        unsigned low = 0, high = 0;
        asm("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        return (low & 0x6u) == 0x6u;
    }();
    return has;
}

namespace {

// The processor quiets a NaN; the scalar forms keep its payload. These compute the kept NaN of
// every lane and take it where the lane is a NaN, without a branch, since real data may hold
// NaNs anywhere.

// Four floats' bit patterns to the halves the payload rule makes of them, one per 32-bit lane.
__attribute__((target("f16c"))) __m128i HalfNaNs(__m128i bits) {
    const __m128i sign = _mm_and_si128(_mm_srli_epi32(bits, 16), _mm_set1_epi32(0x8000));
    const __m128i payload = _mm_and_si128(_mm_srli_epi32(bits, 13), _mm_set1_epi32(0x03FF));
    const __m128i empty = _mm_and_si128(_mm_cmpeq_epi32(payload, _mm_setzero_si128()), _mm_set1_epi32(1));
    return _mm_or_si128(_mm_or_si128(sign, _mm_set1_epi32(0x7C00)), _mm_or_si128(payload, empty));
}

// Four halves, one per 32-bit lane, to the floats that keep their payload.
__attribute__((target("f16c"))) __m128 FloatNaNs(__m128i halves) {
    const __m128i sign = _mm_slli_epi32(_mm_and_si128(halves, _mm_set1_epi32(0x8000)), 16);
    const __m128i shifted = _mm_slli_epi32(_mm_and_si128(halves, _mm_set1_epi32(0x7FFF)), 13);
    return _mm_castsi128_ps(_mm_or_si128(sign, _mm_add_epi32(shifted, _mm_set1_epi32(0x70000000))));
}

__attribute__((target("f16c"))) __m128i ToHalves(__m256 floats) {
    const __m128i hardware = _mm256_cvtps_ph(floats, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256i bits = _mm256_castps_si256(floats);
    const __m128i kept =
        _mm_packus_epi32(HalfNaNs(_mm256_castsi256_si128(bits)), HalfNaNs(_mm256_extractf128_si256(bits, 1)));
    const __m256i nan = _mm256_castps_si256(_mm256_cmp_ps(floats, floats, _CMP_UNORD_Q));
    const __m128i mask = _mm_packs_epi32(_mm256_castsi256_si128(nan), _mm256_extractf128_si256(nan, 1));
    return _mm_blendv_epi8(hardware, kept, mask);
}

__attribute__((target("f16c"))) __m256 ToFloats(__m128i halves) {
    const __m256 hardware = _mm256_cvtph_ps(halves);
    const __m128i high = _mm_unpackhi_epi64(halves, halves);
    const __m256 kept = _mm256_set_m128(FloatNaNs(_mm_cvtepu16_epi32(high)), FloatNaNs(_mm_cvtepu16_epi32(halves)));
    const __m128i nan = _mm_cmpgt_epi16(_mm_and_si128(halves, _mm_set1_epi16(0x7FFF)), _mm_set1_epi16(0x7C00));
    const __m256 mask = _mm256_castsi256_ps(
        _mm256_set_m128i(_mm_cvtepi16_epi32(_mm_unpackhi_epi64(nan, nan)), _mm_cvtepi16_epi32(nan)));
    // Masks rather than a blend: with only AVX, a 256-bit blend on an integer mask is taken
    // apart lane by lane.
    return _mm256_or_ps(_mm256_and_ps(mask, kept), _mm256_andnot_ps(mask, hardware));
}

}  // namespace

__attribute__((target("f16c"))) void HalfTypeUtils::ConvertF16C(std::span<const float> in, std::span<uint16_t> out) {
    const size_t count = std::min(in.size(), out.size());
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i halves = ToHalves(_mm256_loadu_ps(in.data() + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data() + i), halves);
    }
    ConvertEach(in.subspan(i, count - i), out.subspan(i));
}

__attribute__((target("f16c"))) void HalfTypeUtils::ConvertF16C(std::span<const uint16_t> in, std::span<float> out) {
    const size_t count = std::min(in.size(), out.size());
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i halves = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.data() + i));
        _mm256_storeu_ps(out.data() + i, ToFloats(halves));
    }
    ConvertEach(in.subspan(i, count - i), out.subspan(i));
}

void HalfTypeUtils::Convert(std::span<const float> in, std::span<uint16_t> out) {
    HasF16C() ? ConvertF16C(in, out) : ConvertPortable(in, out);
}

void HalfTypeUtils::Convert(std::span<const uint16_t> in, std::span<float> out) {
    HasF16C() ? ConvertF16C(in, out) : ConvertPortable(in, out);
}

#else

bool HalfTypeUtils::HasF16C() { return false; }

void HalfTypeUtils::Convert(std::span<const float> in, std::span<uint16_t> out) { ConvertPortable(in, out); }
void HalfTypeUtils::Convert(std::span<const uint16_t> in, std::span<float> out) { ConvertPortable(in, out); }

#endif

}  // namespace Kavo::Network::Utils
