// Archive benchmarks: unpacking and packing speed, and the packed size against gzip -9.
// Set VANTOR_BENCH_DATA to a folder to measure the ratio on the files below it as well.
#include "resources/archive.h"
#include "resources/archive_pack.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low bytes of value, lowest first: 0x2E6B3A in 3 bytes goes out as 3A 6B 2E, the
// blue, green, red order of a BMP pixel. bytes must not exceed 4, as a shift by 32 is undefined.
void putLittle(Bytes* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        out->push_back((uint8_t)(value >> (8 * i)));
}

// A 24-bit bottom-up BMP of the size given, its pixels from shade(x, y) as 0xRRGGBB.
template <typename Shade> Bytes bmp(int width, int height, Shade shade) {
    // Rows are padded to a multiple of four bytes, as BMP requires: width 5 gives 15 bytes and a
    // pitch of 16, while 640 gives 1920 and needs no padding.
    int pitch = (width * 3 + 3) & ~3;
    Bytes out = {'B', 'M'};
    putLittle(&out, 54 + pitch * height, 4);
    putLittle(&out, 0, 4);
    // The pixel offset must equal the bytes written before the pixels: 14 of file header and 40 of
    // info header.
    putLittle(&out, 54, 4);
    putLittle(&out, 40, 4);
    putLittle(&out, width, 4);
    putLittle(&out, height, 4);
    // Two 16-bit fields in one write: one plane in the low half, 24 bits per pixel in the high
    // half.
    putLittle(&out, 1 | 24 << 16, 4);
    for (int i = 0; i < 6; i++)
        putLittle(&out, 0, 4);
    // The bottom row is stored first, so shade runs from the last y upwards. A shade that draws
    // random numbers gives other pixels if this order changes.
    for (int y = height - 1; y >= 0; y--) {
        for (int x = 0; x < width; x++)
            putLittle(&out, shade(x, y), 3);
        for (int pad = width * 3; pad < pitch; pad++)
            out.push_back(0);
    }
    return out;
}

// A stage background: a banded sky, dithered clouds and flat hills.
Bytes background(uint32_t seed) {
    std::mt19937 random(seed);
    int hill = 300 + (int)(random() % 60);
    return bmp(640, 480, [&](int x, int y) -> uint32_t {
        // hill is 300 to 359 and the sine moves it by at most 40, so the skyline stays between
        // rows 260 and 399.
        if (y > hill + (int)(40 * std::sin(x / 50.0 + seed)))
            return 0x2E6B3A + (uint32_t)((y / 24) % 3) * 0x040404;
        uint32_t sky = 0x3060C0 + (uint32_t)(y / 8) * 0x010203;
        // Inside the chosen 90×45 blocks about three pixels in four turn to cloud. Outside them &&
        // stops before random(), so no number is used up there.
        if ((x / 90 + y / 45) % 5 == 0 && random() % 4 != 0) sky = 0xE8F0F8;
        return sky;
    });
}

// A sprite sheet: 32×32 cells on a black key colour, each a flat shape with a dark outline.
Bytes spriteSheet(uint32_t seed) {
    return bmp(256, 256, [&](int x, int y) -> uint32_t {
        int cell = x / 32 + y / 32 * 8, dx = x % 32 - 16, dy = y % 32 - 16;
        // The radius is 6 to 14, so a disc stays inside its 32×32 cell. Cell 0 with seed 0 has
        // radius 6: fill up to distance 16, outline from 17 to 36.
        int radius = 6 + (cell * 7 + (int)seed) % 9, distance = dx * dx + dy * dy;
        if (distance > radius * radius) return 0;
        if (distance > (radius - 2) * (radius - 2)) return 0x081008;
        return 0x204080 * (uint32_t)(cell % 5 + 1) + (uint32_t)(dy + 16) * 0x000201;
    });
}

// A sound clip: 16-bit mono samples of a decaying tone with noise.
Bytes soundClip(uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out;
    for (int i = 0; i < 22050; i++) {
        double envelope = std::exp(-i / 6000.0);
        // The tone reaches at most 9000 and the noise runs from -1000 to 999, so the sum fits in
        // 16 bits without clipping.
        double sample =
            envelope * (9000 * std::sin(i * (0.05 + seed * 0.01)) + (double)(random() % 2000) - 1000);
        putLittle(&out, (uint32_t)(int16_t)sample, 2);
    }
    return out;
}

// An enemy script: one command a line with coordinates and timings.
Bytes enemyScript(uint32_t seed, size_t size) {
    static const char* commands[] = {"spawn", "wait", "fire", "move", "ring", "aim", "laser"};
    std::mt19937 random(seed);
    std::string text;
    // The size is tested before each line, so the text ends on a whole line and may run slightly
    // past size.
    while (text.size() < size) {
        text += commands[random() % 7];
        // The last number is 0 to 29 times 10, giving 0 to 290 in steps of ten.
        for (uint32_t range : {4000u, 480u, 64u, 30u}) {
            text += ' ';
            text += std::to_string(random() % range * (range == 30 ? 10 : 1));
        }
        text += '\n';
    }
    return Bytes(text.begin(), text.end());
}

// A tile map: 16-bit tile codes in long horizontal runs.
Bytes tileMap(uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out;
    uint32_t tile = 0;
    for (int i = 0; i < 400 * 60; i++) {
        // One position in twelve on average draws a new code, which may equal the old one.
        if (random() % 12 == 0) tile = random() % 40;
        putLittle(&out, tile, 2);
    }
    return out;
}

std::vector<ArchiveFile> syntheticFiles() {
    std::vector<ArchiveFile> files;
    for (uint32_t i = 0; i < 4; i++)
        files.push_back({"2/back" + std::to_string(i) + ".bmp", background(i)});
    for (uint32_t i = 0; i < 6; i++)
        files.push_back({"2/sprite" + std::to_string(i) + ".bmp", spriteSheet(i)});
    for (uint32_t i = 0; i < 8; i++)
        files.push_back({"2/se" + std::to_string(i) + ".wav", soundClip(i)});
    for (uint32_t i = 0; i < 10; i++)
        files.push_back({"2/enemy" + std::to_string(i) + ".txt", enemyScript(i, 30000)});
    for (uint32_t i = 0; i < 10; i++)
        files.push_back({"2/map" + std::to_string(i) + ".map", tileMap(i)});
    return files;
}

// Built on the first call and then kept. Benchmarks that fetch it ahead of their loop keep the
// building out of the measured time.
const Bytes& syntheticImage() {
    static const Bytes image = archiveImageBuild(syntheticFiles());
    return image;
}

const Bytes& syntheticArchive() {
    static const Bytes packed = archivePackImage(syntheticImage());
    return packed;
}

// The size of gzip -9 output for bytes, or -1 when gzip cannot be run.
double gzipSize(const Bytes& bytes) {
    std::string path = (fs::temp_directory_path() / ("vantor-bench-" + std::to_string(::getpid()))).string();
    {
        // The inner block closes the stream, so all bytes are in the file before gzip opens it.
        std::ofstream out(path, std::ios::binary);
        out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    }
    std::string command = "gzip -9 -c < '" + path + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    double size = -1;
    if (pipe != nullptr) {
        char buffer[65536];
        size_t total = 0, got;
        // The pipe is drained to its end before pclose; closing early could stop gzip in mid-write
        // and make its exit status a failure.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            total += got;
        // popen succeeds even when the shell finds no gzip, so only an exit status of 0 makes the
        // count valid.
        if (pclose(pipe) == 0) size = (double)total;
    }
    fs::remove(path);
    return size;
}

// Ratios are packed over unpacked size, so smaller is better, and image must not be empty. Without
// gzip the size of -1 also makes gzip9_ratio negative.
void reportRatio(benchmark::State& state, const Bytes& image, const Bytes& packed) {
    double gzip = gzipSize(image);
    state.counters["unpacked"] = (double)image.size();
    state.counters["bzo"] = (double)packed.size();
    state.counters["gzip9"] = gzip;
    state.counters["bzo_ratio"] = (double)packed.size() / (double)image.size();
    state.counters["gzip9_ratio"] = gzip / (double)image.size();
}

void BM_ArchiveUnpack(benchmark::State& state) {
    const Bytes& packed = syntheticArchive();
    Archive archive;
    for (auto _ : state) {
        if (archiveOpenBytes(&archive, packed.data(), packed.size()) != 0) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(archive.image);
    }
    // The rate counts unpacked bytes, and imageSize is read while the archive is still open.
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)archive.imageSize);
    archiveClose(&archive);
}
BENCHMARK(BM_ArchiveUnpack)->Unit(benchmark::kMillisecond);

// Loading every entry once: a map lookup and one copy each.
void BM_ArchiveLoadAll(benchmark::State& state) {
    const Bytes& packed = syntheticArchive();
    Archive archive;
    archiveOpenBytes(&archive, packed.data(), packed.size());
    for (auto _ : state) {
        for (const auto& entry : archive.directory)
            archiveLoad(&archive, entry.first.c_str());
        benchmark::DoNotOptimize(archive.lastData);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)archive.imageSize);
    archiveClose(&archive);
}
BENCHMARK(BM_ArchiveLoadAll)->Unit(benchmark::kMillisecond);

void BM_ArchivePack(benchmark::State& state) {
    const Bytes& image = syntheticImage();
    for (auto _ : state) {
        Bytes packed = archivePackImage(image);
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)image.size());
}
BENCHMARK(BM_ArchivePack)->Unit(benchmark::kMillisecond);

void BM_ArchiveRatio(benchmark::State& state) {
    // The time here means little: the archive is packed in this loop only if no earlier benchmark
    // has done so. The counters are the result, and gzip runs after the loop, untimed.
    for (auto _ : state)
        benchmark::DoNotOptimize(syntheticArchive().data());
    reportRatio(state, syntheticImage(), syntheticArchive());
}
BENCHMARK(BM_ArchiveRatio)->Iterations(1);

// The same measurements on the files below VANTOR_BENCH_DATA, named by their relative paths.
void BM_ArchiveRatioOnData(benchmark::State& state, std::string folder) {
    std::vector<ArchiveFile> files;
    std::error_code code;
    // An error ends the walk without a report, and the files gathered so far are still measured.
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        files.push_back({it->path().lexically_relative(folder).generic_string(),
                         Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    // Directory order is unspecified; sorting by name gives the same image for the same files.
    std::sort(files.begin(), files.end(),
              [](const ArchiveFile& a, const ArchiveFile& b) { return a.name < b.name; });
    Bytes image = archiveImageBuild(files);
    if (image.empty()) {
        state.SkipWithError("the folder cannot be packed");
        // After SkipWithError this loop makes no pass.
        for (auto _ : state) {
        }
        return;
    }
    // Declared outside the loop because reportRatio needs the last result.
    Bytes packed;
    for (auto _ : state)
        packed = archivePackImage(image);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)image.size());
    reportRatio(state, image, packed);
}

// The initialiser runs for its side effect: it registers the benchmark during static
// initialisation when the variable is set and not empty. The value 0 has no use.
const int registeredDataBenchmark = [] {
    const char* folder = std::getenv("VANTOR_BENCH_DATA");
    if (folder != nullptr && *folder != 0)
        benchmark::RegisterBenchmark("BM_ArchiveRatioOnData", BM_ArchiveRatioOnData, std::string(folder))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

} // namespace
