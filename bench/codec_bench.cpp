/*
 * Times encoding and decoding of a synthetic AMF3 table, and three ways of inflating one packed
 * buffer. The rows come from makeTable; bigData chains encoded tables and bigPacked compresses
 * them. These shared inputs sit in function-local statics, built on first use and fetched before
 * the timed loop, so a benchmark can run alone and its set-up stays out of the time. Decode and
 * encode throughput counts encoded bytes while inflate throughput counts inflated bytes, so the
 * two groups of figures do not compare directly.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/codec/Zlib.h"

using engine::Value;

namespace {

// A table as the data bundle carries it: rows of one sealed class, ten columns, repeated texts.
Value makeTable(int rows) {
    // The modulo patterns fix how often texts repeat: 200 distinct names (8 words against 50
    // numbers), 8 descriptions and up to 300 icons, however many rows are made. Row 9, for
    // example, is "shield_9", "A fine shield of the realm", price 13.5, stack 1 and a null extra,
    // since 9 divides by 3.
    static const char* names[] = {"sword", "shield", "helmet", "boots", "ring", "amulet", "staff", "bow"};
    Value table = Value::array();
    auto& dense = table.asArray().dense;
    dense.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        Value row = Value::object("game.data.ItemRow", false);
        auto& o = row.asObject();
        o.members = {{"id", Value(100000 + i)},
                     {"type", Value(i % 40)},
                     {"name", Value(std::string(names[i % 8]) + "_" + std::to_string(i % 50))},
                     {"quality", Value(i % 6)},
                     {"price", Value(1.5 * (i % 1000))},
                     {"desc", Value(std::string("A fine ") + names[(i / 8) % 8] + " of the realm")},
                     {"level", Value(i % 99)},
                     {"icon", Value("icon_" + std::to_string(i % 300))},
                     {"stack", Value(i % 2 == 0 ? 99 : 1)},
                     {"extra", i % 3 ? Value("") : Value(nullptr)}};
        // Counts the ten members just set as sealed, so this has to come after the list is filled.
        o.sealedCount = o.members.size();
        // The reference o points into row, so it must not be used after this move.
        dense.push_back(std::move(row));
    }
    return table;
}

const std::vector<std::uint8_t>& tableBytes() {
    // The 5000 here is repeated in the rows counter of BM_Amf3DecodeTable; change both together.
    static const std::vector<std::uint8_t> bytes = engine::Amf3Writer::encode(makeTable(5000), nullptr);
    return bytes;
}

// About 4 MB of bundle-like data: consecutive encoded tables.
const std::vector<std::uint8_t>& bigData() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> out;
        // Stops at the first whole table that reaches 4,194,304 bytes, so the result usually runs
        // a little over. The row count grows by 7 each time (4000, 4007, 4014), so no two tables
        // are the same.
        for (int i = 0; out.size() < (4u << 20); ++i) {
            auto t = engine::Amf3Writer::encode(makeTable(4000 + i * 7), nullptr);
            out.insert(out.end(), t.begin(), t.end());
        }
        return out;
    }();
    return data;
}

const std::vector<std::uint8_t>& bigPacked() {
    static const std::vector<std::uint8_t> packed = engine::Zlib::deflate(bigData(), 6);
    return packed;
}

void BM_Amf3DecodeTable(benchmark::State& state) {
    const auto& bytes = tableBytes();
    for (auto _ : state) {
        // The decoded value dies at the end of each pass, so freeing its rows is part of the
        // measured time.
        Value v = engine::Amf3Reader::decode(bytes);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 5000), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Amf3DecodeTable)->Unit(benchmark::kMillisecond);

// One field for each of the ten members makeTable writes; the setter below matches them by name.
struct ItemRow {
    std::int32_t id = 0, type = 0, quality = 0, level = 0, stack = 0;
    double price = 0;
    std::string name, desc, icon, extra;
};

// The same bytes decoded into registered records, as animation records are.
void BM_Amf3DecodeTableIntoRecords(benchmark::State& state) {
    engine::Amf3ClassRegistry reg;
    // The class name must stay the one makeTable gives its rows. The setter finds the field by
    // comparing names in turn, a cost that belongs to the measurement. A null extra, as in rows 0,
    // 3 and 6, becomes an empty string and can no longer be told from an empty text.
    reg.add<ItemRow>("game.data.ItemRow", [](ItemRow& r, const std::string& m, const Value& v) {
        if (m == "id")
            r.id = v.asInt();
        else if (m == "type")
            r.type = v.asInt();
        else if (m == "quality")
            r.quality = v.asInt();
        else if (m == "level")
            r.level = v.asInt();
        else if (m == "stack")
            r.stack = v.asInt();
        else if (m == "price")
            r.price = v.asDouble();
        else if (m == "name")
            r.name = v.asString();
        else if (m == "desc")
            r.desc = v.asString();
        else if (m == "icon")
            r.icon = v.asString();
        else if (m == "extra")
            r.extra = v.isString() ? v.asString() : std::string();
    });
    const auto& bytes = tableBytes();
    for (auto _ : state) {
        Value v = engine::Amf3Reader::decode(bytes, &reg);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Amf3DecodeTableIntoRecords)->Unit(benchmark::kMillisecond);

void BM_Amf3EncodeTable(benchmark::State& state) {
    Value table = makeTable(5000);
    engine::Amf3Writer w;
    std::size_t n = 0;
    for (auto _ : state) {
        auto bytes = w.encode(table);
        // The encoded size is known only after encoding; the last pass's size stands for each
        // pass, as the table does not change.
        n = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_Amf3EncodeTable)->Unit(benchmark::kMillisecond);

void BM_InflateZlibStreaming(benchmark::State& state) {
    const auto& packed = bigPacked();
    for (auto _ : state) {
        auto out = engine::Zlib::inflateStreaming(packed);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bigData().size()));
}
BENCHMARK(BM_InflateZlibStreaming)->Unit(benchmark::kMillisecond);

void BM_InflateLibdeflateKnownSize(benchmark::State& state) {
    const auto& packed = bigPacked();
    engine::Zlib::Options o;
    // The exact inflated size is handed over here; BM_InflateLibdeflateGuessedSize makes the same
    // call without it, so the gap between the two is the price of not knowing the size.
    o.sizeKnown = true;
    o.knownSize = bigData().size();
    for (auto _ : state) {
        auto out = engine::Zlib::inflate(packed, o);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bigData().size()));
}
BENCHMARK(BM_InflateLibdeflateKnownSize)->Unit(benchmark::kMillisecond);

void BM_InflateLibdeflateGuessedSize(benchmark::State& state) {
    const auto& packed = bigPacked();
    for (auto _ : state) {
        auto out = engine::Zlib::inflate(packed);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bigData().size()));
    // Inflated bytes per packed byte, which shows how far off a size guess could be.
    state.counters["ratio"] = static_cast<double>(bigData().size()) / static_cast<double>(packed.size());
}
BENCHMARK(BM_InflateLibdeflateGuessedSize)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
