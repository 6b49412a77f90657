/*
 * Holds the exceptions to the layout check: a finding that matches an entry is dropped by
 * Check::report before it reaches the test. LayoutRun hands a new copy of the list to the Check it
 * builds for each dump. An entry excuses one rule only, so a place that breaks two rules needs two
 * entries. The reason is there for the reader; the check does not compare it.
 */
#pragma once

#include <vector>

#include "LayoutCheck.h"

namespace layoutcheck {

// Where a screen's own layout puts something out of the stage, over a text or under the money bar.
inline std::vector<Allowed> allowed() {
    // The path is matched as a plain substring, so its slashes matter: "SweepDia/" fits what lies
    // inside that object but not the object itself, whose path ends at its name, while
    // "MainMapDialog/bg" fits the picture itself. For "covered" the path of the picture on top is
    // tried too, so "/effect_" can excuse a text whose own path does not hold it.
    return {
        {"*", "EmBattleDlg/pos9/", "stage",
         "the rear bottom cell's tap area starts at x -17, over its field point"},
        {"*", "EmBattleDlg/view_rank/", "stage",
         "the closed best-clears panel waits at x -520, its tab at the edge"},
        {"EmBattleDlg", "EmBattleDlg/", "bar",
         "the formation opens in the battle scene, where the town's bar is gone"},
        {"LostView", "LostView/", "bar",
         "the lose dialog opens in the battle scene, where the town's bar is gone"},
        {"*", "SweepDia/", "bar",
         "the 600 x 618 sweep frame is centred on the screen; its name plate meets the bar"},
        {"*", "MainMapDialog/bg", "bar",
         "the 972 x 598 map frame cannot clear the bar and stay on the stage"},
        {"*", "MainMapDialog/mapClip/", "overlap",
         "the stage panel lies over the chapter page it was opened from"},
        {"*", "MainMapDialog/mapClip/", "covered",
         "the stage panel lies over the chapter page it was opened from"},
        {"*", "/selectIco/", "covered", "the shared selection clip plays over the chosen tile"},
        {"*", "/hoseDisparkIcon", "covered",
         "the new marker sits at its anchor's top right, less the id's offset"},
        {"*", "GoodsEquipOrForgeDlg/", "bar",
         "its 570-high pair of panels is centred on the screen, under the bar"},
        {"*", "GetBestEquipDlg/", "bar",
         "its 570-high pair of panels is centred on the screen, under the bar"},
        {"*", "HeroSkillDialog/", "bar",
         "its 400 x 600 frame is centred on the screen and cannot clear the bar"},
        {"*", "GmView/", "bar", "the developer console opens over any screen"},
        {"*", "InsetView/", "button", "a socket's gem name is written under the socket, wider than it"},
        {"*", "/effect_", "covered", "an effect clip plays over the screen for a moment"},
        {"*", "TaskDialog/claimClip/", "covered", "the claim clip plays over the button of a complete task"},
        {"*", "CityFace/HouseContainer/", "covered", "the town's buildings scroll under its HUD"},
        {"*", "MagicObrGetView/sarah_", "covered", "a locked draw slot is dimmed by its mask, price and all"},
    };
}

}  // namespace layoutcheck
