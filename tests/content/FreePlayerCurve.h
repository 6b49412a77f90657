#pragma once
#include <vector>

#include "devserver/Tables.h"

namespace content {

// The free player's line-up at each chapter's last boss, from the tables alone: every stage before the
// boss won once, its experience, gold and drops taken; the line-up as large as the progress allows, of
// the starting hero and the weakest other heroes; each hero at the level the experience gives, at the
// highest quality the dropped stones and the gold pay for the whole line-up, wearing the best pieces
// dropped so far that its level allows, their sockets filled with the orbs dropped so far at level 1.
// No strengthening, stars, arena or purchases: what the functions add beyond this is the player's margin.
struct ChapterPower {
    int chapter = 0, boss = 0;
    int heroes = 0, level = 0, quality = 0, pieces = 0, gems = 0;
    int player = 0, enemy = 0;  // line-up power against the boss stage's `power`
};

std::vector<ChapterPower> freePlayerCurve(const devserver::Tables& tables);

}  // namespace content
