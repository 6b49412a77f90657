#pragma once
#include <benchmark/benchmark.h>

#include <string>

// What a walk of the main line reports: stages, fights, server days and the functions it used.
struct WalkFigures {
    int stagesWon = 0, won = 0, lost = 0, minutesWaited = 0;
    int lastStage = 0;  // the last main-line stage the walk means to win
    int heroes = 0, strengthenLevels = 0, gems = 0, orbDraws = 0, arenaFights = 0, staminaBought = 0;
};

// The walk's counters and its label: the stage it stopped at, or `passed` when it reached lastStage.
inline void reportWalk(benchmark::State& state, const WalkFigures& f, int lastStage,
                       const std::string& passed) {
    state.counters["stages_won"] = f.stagesWon;
    state.counters["fights_won"] = f.won;
    state.counters["fights_lost"] = f.lost;
    state.counters["server_days"] = f.minutesWaited / 1440.0;
    state.counters["heroes"] = f.heroes;
    state.counters["strengthened"] = f.strengthenLevels;
    state.counters["gems"] = f.gems;
    state.counters["orbs_drawn"] = f.orbDraws;
    state.counters["arena_fights"] = f.arenaFights;
    state.counters["stamina_bought"] = f.staminaBought;
    state.SetLabel(f.stagesWon < lastStage ? "stopped at stage " + std::to_string(f.stagesWon + 1) : passed);
}
