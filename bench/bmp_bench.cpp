// Times loadBmp and stb_image on the same 2048 x 2048 file in one run and
// prints how many times faster loadBmp is.
#include <benchmark/benchmark.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "image.h"

namespace {

constexpr int32_t SIDE = 2048;
// Decoded RGB size, 2048 x 2048 x 3 = 12,582,912 bytes; each iteration of either benchmark is
// credited with this many bytes.
constexpr size_t PIXEL_BYTES = size_t(SIDE) * SIDE * 3;

// Set once by main before the agreement check and registration; everything else here only reads
// it.
std::string picturePath;

std::string writePicture() {
    std::vector<unsigned char> rgb(PIXEL_BYTES);
    for (size_t i = 0; i < rgb.size(); ++i) {
        // The i * 7 part repeats every 256 bytes and a row is 6144 = 24 x 256 bytes, so the i /
        // 4099 part is what makes rows differ; without it every row would match and a flipped row
        // order would pass decodersAgree.
        rgb[i] = static_cast<unsigned char>(i * 7 + i / 4099);
    }
    const auto bmp = encodeBmp(SIDE, SIDE, rgb.data());
    const auto path = std::filesystem::temp_directory_path() /
                      ("vida_bmp_bench_" + std::to_string(getpid()) + ".bmp");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    return path.string();
}

// A speed-up means nothing unless both read the same picture. stb hands
// rows over top first, the record bottom first.
bool decodersAgree() {
    Image image;
    int cols = 0, rows = 0, channels = 0;
    // Asking for 3 components makes stb return packed RGB rows, top row first.
    unsigned char* stb = stbi_load(picturePath.c_str(), &cols, &rows, &channels, 3);
    bool same = image.loadBmp(picturePath.c_str()) && stb != nullptr && cols == image.cols &&
                rows == image.rows;
    const size_t rowBytes = size_t(SIDE) * 3;
    // Runs only while all so far matched, so a failed load skips it; row r = 0 of loadBmp is
    // checked against stb's row 2047.
    for (int32_t r = 0; same && r < SIDE; ++r) {
        same = std::memcmp(image.pixels + size_t(r) * rowBytes,
                           stb + size_t(SIDE - 1 - r) * rowBytes, rowBytes) == 0;
    }
    stbi_image_free(stb);
    return same;
}

void withLoadBmp(benchmark::State& state) {
    for (auto _ : state) {
        Image image;
        if (!image.loadBmp(picturePath.c_str())) {
            // A skipped run is left out by TimesKept, so no ratio is printed.
            state.SkipWithError("loadBmp refused the picture");
            break;
        }
        // Keeps the compiler from dropping the load as unused.
        benchmark::DoNotOptimize(image.pixels);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PIXEL_BYTES));
}

void withStbImage(benchmark::State& state) {
    for (auto _ : state) {
        int cols = 0, rows = 0, channels = 0;
        unsigned char* pixels = stbi_load(picturePath.c_str(), &cols, &rows, &channels, 3);
        if (pixels == nullptr) {
            state.SkipWithError("stb_image refused the picture");
            break;
        }
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PIXEL_BYTES));
}

// Google Benchmark 1.8 put Run::skipped where Run::error_occurred was; Debian 12
// has the older library and Debian 13 the newer, so ask whichever is there.
template <typename Run>
auto timed(const Run& run, int) -> decltype(run.skipped, bool()) {
    return !run.skipped;
}

// Called with the int 0, the int overload wins wherever it compiles; this long one is chosen only
// when Run has no skipped member and the first drops out.
template <typename Run>
auto timed(const Run& run, long) -> decltype(run.error_occurred, bool()) {
    return !run.error_occurred;
}

class TimesKept : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (timed(run, 0)) {
                // Adjusted real time is per iteration, in the unit set at registration,
                // milliseconds here; a later run of the same name replaces an earlier one.
                millis[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> millis;
};

}  // namespace

int main(int argc, char** argv) {
    // Initialize goes first so that the library's own flags are taken out of argv.
    benchmark::Initialize(&argc, argv);
    picturePath = writePicture();
    if (!decodersAgree()) {
        std::fprintf(stderr, "loadBmp and stb_image disagree on %s\n", picturePath.c_str());
        std::filesystem::remove(picturePath);
        return 1;
    }
    benchmark::RegisterBenchmark("loadBmp", withLoadBmp)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("stb_image", withStbImage)->Unit(benchmark::kMillisecond);
    TimesKept reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove(picturePath);

    const auto ours = reporter.millis.find("loadBmp");
    const auto stb = reporter.millis.find("stb_image");
    // A filter or a failed run can leave one name out, and then no ratio is printed.
    if (ours != reporter.millis.end() && stb != reporter.millis.end()) {
        std::printf(
            "%d x %d, 24-bit: loadBmp %.2f ms, stb_image %.2f ms: loadBmp is %.2f times as fast\n",
            SIDE, SIDE, ours->second, stb->second, stb->second / ours->second);
    }
    return 0;
}
