// Decoding data bundles of 1, 4 and 16 MB of distinct rows (grown from the demo tables' shapes) against
// stock zlib's inflate of the same file in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include <zlib.h>

#include "BundleGrower.h"
#include "bench/SideBySide.h"
#include "client/game/data/DataDecompress.h"
#include "engine/codec/Amf3TableReader.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Zlib.h"

namespace {

std::filesystem::path demoBundlePath() {
    auto exe = std::filesystem::read_symlink("/proc/self/exe");
    return exe.parent_path().parent_path() / "assets/data/data_google_en_2_0_9.dat";
}

// The demo bundle grown to about `megabytes` of inflated data with distinct rows.
const std::vector<std::uint8_t>& scaledBundle(int megabytes) {
    static std::map<int, std::vector<std::uint8_t>> made;
    auto& bytes = made[megabytes];
    if (!bytes.empty()) return bytes;
    std::ifstream in(demoBundlePath(), std::ios::binary);
    std::vector<std::uint8_t> demo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (demo.empty()) return bytes;
    bytes = game::data::BundleGrower::grow(demo, megabytes);
    return bytes;
}

// The decode as the player waits for it (wall time, on the reader's threads), and stock zlib inflating the
// same file on one thread into a reused buffer of the known size, taken in turns in one loop: each
// iteration's decode time over the inflate time just before it.
// `threads` as the reader takes it: 0 lets it choose.
void decodeAgainstStockZlib(benchmark::State& state, unsigned threads) {
    const auto& bytes = scaledBundle(static_cast<int>(state.range(0)));
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    engine::ByteArray input(bytes);
    const std::size_t inflated = game::data::DataDecompress::inflate(bytes).size();
    std::vector<std::uint8_t> out(inflated);
    std::vector<double> ratios, stock;
    for (auto _ : state) {
        game::data::DataDecompress::resetTables();
        game::data::DataDecompress reader;
        reader.langue = [](std::string_view) { return std::string(); };
        reader.threads = threads;
        // The second of two inflates, so that the reference is not timed on the caches the table reset
        // left behind.
        double start = 0;
        for (int pass = 0; pass < 2; ++pass) {
            start = bench::wallSeconds();
            uLongf size = static_cast<uLongf>(out.size());
            ::uncompress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
            benchmark::DoNotOptimize(out.data());
        }
        const double stockSeconds = bench::wallSeconds() - start;
        start = bench::wallSeconds();
        reader.decompress(input);
        const double decodeSeconds = bench::wallSeconds() - start;
        state.SetIterationTime(decodeSeconds);
        ratios.push_back(decodeSeconds / stockSeconds);
        stock.push_back(stockSeconds);
    }
    const bench::Spread r = bench::spreadOf(ratios);
    state.counters["x_stock_zlib"] = r.median;
    state.counters["x_low"] = r.low;
    state.counters["x_high"] = r.high;
    state.counters["stock_zlib_ms"] = bench::spreadOf(stock).median * 1000;
    state.counters["compression"] = static_cast<double>(inflated) / static_cast<double>(bytes.size());
    state.counters["threads"] =
        threads
            ? threads
            : game::data::DataDecompress::threadsFor(bytes.size() * game::data::DataDecompress::kRatioGuess);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inflated));
}

// The bundle sizes in MB; 0 is the demo bundle as it is.
void decodeSizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);
}

// The decode with the thread count the reader chooses for the bundle.
void BM_DecodeScaledBundle(benchmark::State& state) {
    decodeAgainstStockZlib(state, 0);
}
BENCHMARK(BM_DecodeScaledBundle)->Apply(decodeSizes);

// The same on the calling thread alone.
void BM_DecodeScaledBundleOneThread(benchmark::State& state) {
    decodeAgainstStockZlib(state, 1);
}
BENCHMARK(BM_DecodeScaledBundleOneThread)->Apply(decodeSizes);

// The decoder's inflate and its row reader walking every row of every table, without building rows:
// the part of the decode that is the codec's.
void BM_InflateAndAmf3Only(benchmark::State& state) {
    const auto& bytes = scaledBundle(static_cast<int>(state.range(0)));
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    for (auto _ : state) {
        engine::ByteArray data(game::data::DataDecompress::inflate(bytes));
        std::size_t members = 0;
        while (data.bytesAvailable() > 0) {
            data.readUTFBytes(data.readU16());
            const std::uint32_t len = data.readU32();
            const std::span<const std::uint8_t> entry(data.data().data() + data.position(), len);
            data.setPosition(data.position() + len);
            engine::Amf3TableReader rows(entry);
            while (rows.next()) members += rows.members().size();
        }
        benchmark::DoNotOptimize(members);
    }
}
BENCHMARK(BM_InflateAndAmf3Only)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The decoder's inflate into storage that is not zeroed first, against the same inflate into a vector
// (zeroed as it grows) in turns: x_zeroed_vector is the first time over the second.
void BM_InflateScaledBundle(benchmark::State& state) {
    const auto& bytes = scaledBundle(static_cast<int>(state.range(0)));
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    std::size_t inflated = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        double start = bench::wallSeconds();
        auto zeroed = game::data::DataDecompress::inflate(bytes);
        benchmark::DoNotOptimize(zeroed.data());
        const double vectorSeconds = bench::wallSeconds() - start;
        zeroed = {};
        start = bench::wallSeconds();
        auto out = game::data::DataDecompress::inflateBuffer(bytes);
        benchmark::DoNotOptimize(out.bytes.get());
        const double bufferSeconds = bench::wallSeconds() - start;
        state.SetIterationTime(bufferSeconds);
        ratios.push_back(bufferSeconds / vectorSeconds);
        inflated = out.size;
    }
    const bench::Spread r = bench::spreadOf(ratios);
    state.counters["x_zeroed_vector"] = r.median;
    state.counters["x_low"] = r.low;
    state.counters["x_high"] = r.high;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inflated));
}
BENCHMARK(BM_InflateScaledBundle)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: stock zlib inflating the same file into a buffer of the known size.
void BM_StockZlibInflate(benchmark::State& state) {
    const auto& bytes = scaledBundle(static_cast<int>(state.range(0)));
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    const std::size_t inflated = game::data::DataDecompress::inflate(bytes).size();
    std::vector<std::uint8_t> out(inflated);
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(out.size());
        if (::uncompress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size())) != Z_OK) {
            state.SkipWithError("zlib refused the bundle");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inflated));
}
BENCHMARK(BM_StockZlibInflate)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
