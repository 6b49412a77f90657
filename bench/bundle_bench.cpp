// Decoding the demo data bundle, scaled up to a few megabytes, against raw inflate of the same file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "client/game/data/BundleWriter.h"
#include "client/game/data/DataDecompress.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Zlib.h"

namespace {

std::filesystem::path demoBundlePath() {
    auto exe = std::filesystem::read_symlink("/proc/self/exe");
    return exe.parent_path().parent_path() / "assets/data/data_google_en_2_0_9.dat";
}

// Fresh row objects (not references to the same node), so the encoded size grows with the copies.
engine::Value repeatRows(const engine::Value& rows, int copies) {
    std::vector<engine::Value> dense;
    for (int c = 0; c < copies; ++c)
        for (const auto& row : rows.asArray().dense) {
            engine::Value copy = engine::Value::object();
            for (const auto& [name, cell] : row.asObject().members) copy.asObject().set(name, cell);
            dense.push_back(copy);
        }
    return engine::Value::array(std::move(dense));
}

const std::vector<std::uint8_t>& scaledBundle() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(demoBundlePath(), std::ios::binary);
        std::vector<std::uint8_t> demo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (demo.empty()) return demo;
        auto entries = game::data::BundleWriter::read(demo);
        for (auto& e : entries) e.rows = repeatRows(e.rows, 150);
        return game::data::BundleWriter::write(entries);
    }();
    return bytes;
}

void BM_DecodeScaledBundle(benchmark::State& state) {
    const auto& bytes = scaledBundle();
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    engine::ByteArray input(bytes);
    std::size_t inflated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::data::DataDecompress::resetTables();
        game::data::DataDecompress reader;
        reader.langue = [](std::string_view) { return std::string(); };
        state.ResumeTiming();
        reader.decompress(input);
    }
    inflated = game::data::DataDecompress::inflate(bytes).size();
    state.counters["bundle_bytes"] = static_cast<double>(bytes.size());
    state.counters["inflated_bytes"] = static_cast<double>(inflated);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inflated));
}
BENCHMARK(BM_DecodeScaledBundle)->Unit(benchmark::kMillisecond);

// Inflate and AMF3 decode only, without building rows: the share of the decode that is the codec's.
void BM_InflateAndAmf3Only(benchmark::State& state) {
    const auto& bytes = scaledBundle();
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    for (auto _ : state) {
        auto entries = game::data::BundleWriter::read(bytes);
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_InflateAndAmf3Only)->Unit(benchmark::kMillisecond);

void BM_InflateScaledBundle(benchmark::State& state) {
    const auto& bytes = scaledBundle();
    if (bytes.empty()) {
        state.SkipWithError("demo bundle not built (build/assets/data)");
        return;
    }
    std::size_t inflated = 0;
    for (auto _ : state) {
        auto out = engine::Zlib::inflate(bytes);
        inflated = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inflated));
}
BENCHMARK(BM_InflateScaledBundle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
