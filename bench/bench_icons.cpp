// Decoding a downloaded catalogue icon: a plain 512 x 512 picture, and one of the same size and
// download limit whose image data inflates to hundreds of megabytes past its last row. Both
// should cost about the same, since decoding stops at the last row.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/runtime_sprites.hpp"
#include "tests/support/png_bytes.hpp"

namespace {

void DecodeIcon(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        std::string problem;
        auto image = plat::DecodePng(bytes, {}, problem);
        if (!image) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(image);
    }
}

void BM_DecodePlainIcon(benchmark::State& state) {
    static const std::string bytes = testing_support::PngWithDataPastTheImage(512, 512, 0, true);
    DecodeIcon(state, bytes);
}
BENCHMARK(BM_DecodePlainIcon)->Unit(benchmark::kMillisecond);

void BM_DecodeIconWithABombPastItsRows(benchmark::State& state) {
    static const std::string bytes = testing_support::PngWithDataPastTheImage(512, 512, std::size_t{500} << 20, true);
    DecodeIcon(state, bytes);
}
BENCHMARK(BM_DecodeIconWithABombPastItsRows)->Unit(benchmark::kMillisecond);

} // namespace
