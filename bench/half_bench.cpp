// Half-precision conversion: our bit-pattern conversion beside the processor's F16C
// instructions and Imath's half type, on the same data in one run.

#include "game/util/half_type_utils.h"

#include <Imath/half.h>
#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using Kavo::Network::Utils::HalfTypeUtils;

namespace {

// Floats of two kinds: "typical" values of a game's state (-1000 to 1000), nearly all of
// them normal halves; "mixed" bit patterns that hit zero, subnormal, normal and overflow
// results in random order.
const std::vector<float>& Floats(bool mixed) {
    static const auto make = [](bool mixedKind) {
        std::mt19937 generator(7);
        std::uniform_real_distribution<float> typical(-1000.0f, 1000.0f);
        std::uniform_int_distribution<uint32_t> exponent(100, 145);
        std::uniform_int_distribution<uint32_t> fraction(0, 0x7FFFFF);
        std::uniform_int_distribution<uint32_t> sign(0, 1);
        std::vector<float> values(4096);
        for (float& value : values) {
            value = mixedKind ? std::bit_cast<float>(sign(generator) << 31 | exponent(generator) << 23 |
                                                     fraction(generator))
                              : typical(generator);
        }
        return values;
    };
    static const std::vector<float> typicalFloats = make(false);
    static const std::vector<float> mixedFloats = make(true);
    return mixed ? mixedFloats : typicalFloats;
}

// Every finite half.
const std::vector<uint16_t>& Halves() {
    static const std::vector<uint16_t> halves = [] {
        std::vector<uint16_t> values;
        for (uint32_t h = 0; h <= 0xFFFF; ++h)
            if ((h & 0x7C00u) != 0x7C00u) values.push_back(static_cast<uint16_t>(h));
        return values;
    }();
    return halves;
}

bool HasF16C() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("f16c");
}

__attribute__((target("f16c"))) void F16CToHalves(const std::vector<float>& in, std::vector<uint16_t>& out) {
    for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<uint16_t>(_cvtss_sh(in[i], _MM_FROUND_TO_NEAREST_INT));
}

__attribute__((target("f16c"))) void F16CToFloats(const std::vector<uint16_t>& in, std::vector<float>& out) {
    for (size_t i = 0; i < in.size(); ++i) out[i] = _cvtsh_ss(in[i]);
}

template <class Convert>
void RunToHalves(benchmark::State& state, Convert convert) {
    const std::vector<float>& in = Floats(state.range(0) != 0);
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        convert(in, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

template <class Convert>
void RunToFloats(benchmark::State& state, Convert convert) {
    const std::vector<uint16_t>& in = Halves();
    std::vector<float> out(in.size());
    for (auto _ : state) {
        convert(in, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_FloatToHalf_HalfTypeUtils(benchmark::State& state) {
    RunToHalves(state, [](const std::vector<float>& in, std::vector<uint16_t>& out) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = HalfTypeUtils::Convert(in[i]);
    });
}

void BM_FloatToHalf_F16C(benchmark::State& state) {
    if (!HasF16C()) return state.SkipWithError("this processor has no F16C instructions");
    RunToHalves(state, F16CToHalves);
}

void BM_FloatToHalf_Imath(benchmark::State& state) {
    RunToHalves(state, [](const std::vector<float>& in, std::vector<uint16_t>& out) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = Imath::half(in[i]).bits();
    });
}

void BM_HalfToFloat_HalfTypeUtils(benchmark::State& state) {
    RunToFloats(state, [](const std::vector<uint16_t>& in, std::vector<float>& out) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = HalfTypeUtils::Convert(in[i]);
    });
}

void BM_HalfToFloat_F16C(benchmark::State& state) {
    if (!HasF16C()) return state.SkipWithError("this processor has no F16C instructions");
    RunToFloats(state, F16CToFloats);
}

void BM_HalfToFloat_Imath(benchmark::State& state) {
    RunToFloats(state, [](const std::vector<uint16_t>& in, std::vector<float>& out) {
        Imath::half half;
        for (size_t i = 0; i < in.size(); ++i) {
            half.setBits(in[i]);
            out[i] = static_cast<float>(half);
        }
    });
}

BENCHMARK(BM_FloatToHalf_HalfTypeUtils)->ArgName("mixed")->Arg(0)->Arg(1);
BENCHMARK(BM_FloatToHalf_F16C)->ArgName("mixed")->Arg(0)->Arg(1);
BENCHMARK(BM_FloatToHalf_Imath)->ArgName("mixed")->Arg(0)->Arg(1);
BENCHMARK(BM_HalfToFloat_HalfTypeUtils);
BENCHMARK(BM_HalfToFloat_F16C);
BENCHMARK(BM_HalfToFloat_Imath);

}  // namespace
