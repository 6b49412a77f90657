// mksound TABLE ASSETS [LIST]: for every row of the effect-sound table (JSON rows with "sound"), writes
// ASSETS/skillAudio/<sound>.mp3, a 0.15 s tone whose pitch follows the name; LIST (a JSON object of folder
// to names) adds ASSETS/<folder>/<name>.mp3 the same way, for the effects the screens play by name. The data
// is 16-bit mono PCM in a RIFF/WAVE container under the name the client asks for; the audio engine reads a
// sound by its header, not its file extension.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.15;

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::vector<char> tone(double hz) {
    const int n = static_cast<int>(kRate * kSeconds);
    std::vector<char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, static_cast<std::uint32_t>(36 + n * 2));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, static_cast<std::uint32_t>(n * 2));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double fade = 1.0 - static_cast<double>(i) / n;  // a short decay, no click at the end
        const double v = std::sin(2 * M_PI * hz * t) * fade * 0.4;
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
    }
    return out;
}

}  // namespace

bool safeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

void write(const fs::path& dir, const std::string& name) {
    const double hz = 330 + static_cast<double>(std::hash<std::string>{}(name) % 600);
    const auto bytes = tone(hz);
    std::ofstream(dir / (name + ".mp3"), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: mksound EFFECT_SOUND_TABLE ASSETS [SOUND_LIST]\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        const auto rows = nlohmann::json::parse(in);
        const fs::path dir = fs::path(argv[2]) / "skillAudio";
        fs::create_directories(dir);
        std::set<std::string> done;
        for (const auto& row : rows) {
            const std::string name = row.value("sound", std::string());
            if (!safeName(name) || !done.insert(name).second) continue;
            write(dir, name);
        }
        if (argc == 4) {
            std::ifstream listIn(argv[3]);
            const auto list = nlohmann::json::parse(listIn);
            for (const auto& [folder, names] : list.items()) {
                if (!safeName(folder)) continue;
                const fs::path to = fs::path(argv[2]) / folder;
                fs::create_directories(to);
                for (const auto& n : names)
                    if (safeName(n.get<std::string>())) write(to, n.get<std::string>());
            }
        }
        std::printf("mksound: %zu sounds in %s\n", done.size(), dir.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mksound: %s\n", e.what());
        return 1;
    }
    return 0;
}
