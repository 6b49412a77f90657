/*
 * Turns a JSON file into a battle record and seat maps, then plays the record in the battle scene.
 * The constructor does the reading and checking, so a bad file throws before shared game state is
 * touched. begin() then fills the shared HeroDataMgr, sets static hooks of the fight code, opens
 * the scene and hands it the record. The end of the battle comes back through a shared flag that
 * finished() reads.
 */
#include "app/BattleReplay.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "client/com/net/HexText.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/common/Constants.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/fight/BattleDriver.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/fight/Position.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/scene/BattleScene.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Json.h"
#include "engine/core/Error.h"

namespace app {

namespace {
constexpr int kFieldWidth = 960;

// An absent key gives an empty map, which makes each seat list optional. One bad entry throws, so
// the caller gets the whole list or nothing; low and high are themselves allowed seats.
std::map<int, int> seats(const nlohmann::json& j, const char* key, int low, int high) {
    std::map<int, int> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_object()) throw engine::Error(std::string("replay: '") + key + "' is not an object");
    for (const auto& [k, v] : j[key].items()) {
        int seat = 0;
        try {
            // JSON object keys are text, so the seat is parsed here; text without a leading number
            // and a number too big for int both end in the catch.
            seat = std::stoi(k);
        } catch (const std::exception&) {
            throw engine::Error(std::string("replay: '") + key + "' seat '" + k + "' is not a number");
        }
        if (seat < low || seat > high)
            throw engine::Error(std::string("replay: '") + key + "' seat " + k + " is outside " +
                                std::to_string(low) + "-" + std::to_string(high));
        if (!v.is_number_integer())
            throw engine::Error(std::string("replay: '") + key + "' seat " + k + ": no id");
        out[seat] = v.get<int>();
    }
    return out;
}
}  // namespace

BattleReplay::BattleReplay(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::Error("replay: cannot read '" + file + "'");
    std::stringstream s;
    s << in.rdbuf();
    const nlohmann::json j = engine::Json::parse(s.str(), file);
    if (!j.is_object() || !j.contains("record") || !j["record"].is_string())
        throw engine::Error("replay: '" + file + "' has no \"record\" text");
    engine::ByteArray bytes(com::net::HexText::parse(j["record"].get<std::string>()));
    record_ = std::make_shared<game::net::data::s::SBattle>();
    record_->deSerialize(bytes);
    lineup_ = seats(j, "lineup", 11, 19);
    // The mere presence of "rivals", even as an empty object, makes the enemy ids hero types, and
    // "monsters" is then not read.
    rivals_ = j.contains("rivals");
    enemies_ = seats(j, rivals_ ? "rivals" : "monsters", 21, 29);
    if (j.contains("stage")) {
        if (!j["stage"].is_number_integer()) throw engine::Error("replay: \"stage\" is not a number");
        stage_ = j["stage"].get<int>();
    }
}

void BattleReplay::begin(bool trace) {
    using game::data::HeroData;
    auto heroes = game::managers::HeroDataMgr::instance();
    heroes->battleHeros.clear();
    // Stage 0 stands for no stage. An unknown stage gives only a warning, and the battle goes on
    // as if none were named.
    auto stage = stage_ ? game::data::TollgateData::hash.getValue(stage_) : nullptr;
    if (stage_ && !stage) std::fprintf(stderr, "game: replay: no stage %d; no stage monsters\n", stage_);
    if (stage) heroes->createMonsters(*stage);
    // Changes a clone, because the row belongs to a shared table. The unit takes its seat number
    // as its id and starts with full hp.
    auto place = [&](const std::shared_ptr<HeroData>& row, int seat, int team) {
        auto unit = row->cloneAs<HeroData>();
        unit->id = unit->seat = seat;
        unit->team = team;
        unit->currenthp = unit->hp;
        heroes->battleHeros.put(seat, unit);
        return unit;
    };
    // Runs after createMonsters(), so that an enemy listed in the file takes its seat over a stage
    // monster.
    for (const auto& [seat, id] : enemies_) {
        std::shared_ptr<HeroData> row;
        if (rivals_)
            row = HeroData::hero.getValue(id);
        else if (auto m = game::data::MonsterData::monster.getValue(id))
            row = m->cloneAs<HeroData>();
        if (!row) {
            std::fprintf(stderr, "game: replay: no %s %d for seat %d\n", rivals_ ? "hero" : "monster", id,
                         seat);
            continue;
        }
        place(row, seat, 2);
    }
    std::vector<std::shared_ptr<HeroData>> own;
    for (const auto& [seat, id] : lineup_) {
        auto row = HeroData::hero.getValue(id);
        if (!row) {
            std::fprintf(stderr, "game: replay: no hero %d for seat %d\n", id, seat);
            continue;
        }
        own.push_back(place(row, seat, 1));
    }
    if (trace)
        game::fight::BattleTrace::sink = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    // The lambda keeps its own copy of the shared pointer, so the flag is still there if the
    // battle ends after this object is gone.
    game::fight::BattleDriver::onFinished = [flag = finished_](bool) { *flag = true; };
    // A fixed field width: the same record gives the same course at any screen size.
    game::fight::Position::reset(kFieldWidth);
    game::scene::BattleScene::Data data;
    data.tollgate = stage;
    data.pos = stage ? (stage->isFb() ? 2 : 0) : 3;
    data.offline = true;
    auto scene = std::dynamic_pointer_cast<game::scene::BattleScene>(
        com::scene::SceneMgr::instance()->changeScene<game::scene::BattleScene>(data));
    if (!scene) throw engine::Error("replay: the battle scene did not open");
    // Half the spare width centres the field: a virtual width of 1136 would shift it by (1136 -
    // 960) / 2 = 88.
    scene->setFieldOffset(static_cast<float>(game::common::Constants::virtualWidth - kFieldWidth) / 2);
    scene->receiveBattle(record_);
    scene->makeOwnUnits(own);
}

}  // namespace app
