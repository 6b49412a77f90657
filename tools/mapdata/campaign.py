#!/usr/bin/env python3
"""Writes the campaign's stage tables from the chapter data that draws the chapter maps (chapters.py): the
chapter and stage rows of "mainline", the fights of "tollgate" (with the nightmare twin of every boss and
the hard twin of every dungeon stage), the chapter gifts of "tollgate_prize", the rewards of "produce" and
the dungeon rows of "fb_monsters" and "fbDrop", and the `drop_location` of the item and equipment rows
that the stages drop. Each stage row has the kind its map point draws: a plain
point, a boss portrait (the last boss carries the gold frame), a dungeon button.

The difficulty curve: every enemy of stage s fights at `strength` percent of its monster row, 40 at stage 1
and rising by 4 a stage along the main line, boss stages 10 above their neighbours, nightmare twins at one
and a half times their base stage, a dungeon stage at the strength of the boss after which it opens (its
hard twin at twice that). Chapter 1 sets one monster against the starting hero at first, two from its
fifth stage; from chapter 2 on every stage sets three, so that the line-up must grow with the campaign.
Experience (100 + 20 a stage), gold and the equipment of boss stages grow along with it.

usage: campaign.py TABLES_DIR          writes the tables
       campaign.py --check TABLES_DIR  exits 1 naming every table that differs from what it would write"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chapters import CHAPTERS, LAST  # noqa: E402

NAMES = {
    1: ("The Green Vale", "Vale"), 2: ("Ashen Hills", "Ashen"), 3: ("Frost Pass", "Frost"),
    4: ("Amber Marsh", "Marsh"), 5: ("Red Canyon", "Canyon"), 6: ("Sunken Fields", "Sunken"),
    7: ("Iron Woods", "Iron"), 8: ("Moon Lake", "Moon"), 9: ("Thorn Heath", "Thorn"),
    10: ("Storm Coast", "Storm"), 11: ("Silent Dunes", "Dune"), 12: ("Raven Cliffs", "Raven"),
    13: ("Gloom Fen", "Gloom"), 14: ("Golden Steppe", "Steppe"), 15: ("Wyrm Ridge", "Wyrm"),
    16: ("Mist Valley", "Mist"), 17: ("Ember Peaks", "Ember"), 18: ("Hollow Downs", "Hollow"),
    19: ("Jade Gorge", "Jade"), 20: ("Bone Flats", "Bone"), 21: ("Crystal Shore", "Crystal"),
    22: ("Shadow Glen", "Shadow"), 23: ("Titan Steps", "Titan"), 24: ("Ruined Crown", "Crown"),
    25: ("The Last Keep", "Keep"),
    101: ("Echo Crypt", "Echo"), 102: ("Dark Vault", "Vault"), 103: ("Catacombs", "Catacomb"),
    104: ("Royal Tomb", "Tomb"),
}
SITES = ["Ford", "Mill", "Gate", "Bridge", "Farm", "Tower", "Well", "Crossing", "Grove", "Shrine", "Camp",
         "Ruins", "Hollow", "Watch", "Throne", "Pass", "Hall", "Spire"]
HALLS = ["Stair", "Ossuary", "Sepulchre", "Sanctum"]
MONSTERS = 40001  # the twelve monster types 40001..40012
# Main-line stage after which each dungeon stage opens, in dungeon order (1001..1013).
DUNGEON_OPEN = [6, 11, 16, 31, 46, 61, 91, 121, 151, 181, 229, 265, 296]
EQUIP = [100011, 100021, 100031, 100041, 100121, 100131, 100141, 100012, 100022, 100032, 100042, 100122,
         100132, 100142]
STONES = [10001, 10002, 10003, 10004, 10005]
ORBS = list(range(2001, 2011))
CAP_STAGE = 120  # about where the heroes reach the level cap


def points_of(ch):
    """(id, kind, "x,y") in id order: kind is plain, boss, last or dungeon. A main chapter's last stage is
    its last boss, also where its layout builds the ordinary frame (the map repaints the frame by the row)."""
    out = []
    end = max(p[1] for p in ch["points"])
    for p in ch["points"]:
        kind = p[0]
        if kind == "boss" and ((len(p) > 4 and p[4] == LAST) or (ch["id"] < 100 and p[1] == end)):
            kind = "last"
        out.append((p[1], kind, "%d,%d" % (p[2], p[3])))
    return sorted(out)


def monster(c, tier):
    """The monster type of a tier (0 grunt, 1 elite, 2 chief) in main-line chapter c: the types climb the
    monster table, the strongest two chapters a step, and never wrap back to the weakest."""
    return MONSTERS + min(9, (c - 1) * 9 // 24) + tier


def strength(s, boss):
    """Up to the level cap's stage (about 120) the enemies grow by 4 a stage with the heroes' levels; past it
    by 2 a stage, the pace that quality advance, strengthening and gems keep up with."""
    base = 40 + 4 * (s - 1) if s <= CAP_STAGE else 40 + 4 * (CAP_STAGE - 1) + 2 * (s - CAP_STAGE)
    return base + (10 if boss else 0)


def lineup(c, k, boss):
    """Monsters of the k-th stage (from 1) of chapter c: "{type,cell}..." and the boss's cell. Chapter 1
    teaches: one monster at first, two from its fifth stage, its bosses with one guard."""
    grunt, elite, chief = monster(c, 0), monster(c, 1), monster(c, 2)
    if boss:
        return [(chief, 5), (grunt, 2)] + ([(elite, 8)] if c > 1 else []), 5
    if c == 1:
        return [(grunt, 5)] + ([(elite if k % 2 else grunt, 2)] if k >= 5 else []), 0
    return [(grunt, 5), (elite if k % 2 else grunt, 2), (grunt, 8)], 0


def groups(cells):
    return "".join("{%d,%d}" % c for c in cells)


def enemy_power(monsters, cells, strength):
    """The power the formation shows for a stage: the power figure of each enemy as it fights, its hp,
    attack and defence at `strength` percent of its monster row (the stand-in's battle units)."""
    scale = min(max(strength, 1), 100000) / 100.0
    total = 0
    for kind, _cell in cells:
        m = monsters[kind]
        hp, attack, defend = (int(m[k] * scale) for k in ("hp", "attack", "defend"))
        rest = (float(m["crit"]) + m["dodge"] + m["critPercentage"] + m["hit"] + m["anitCrit"] + defend +
                m["puncture"] + 2.0 * m["toughness"] + 10000.0)
        total += max(0, math.ceil(rest / 10000.0 * (float(hp) / 7.0 + attack)))
    return total


def build(tables_dir):
    with open(os.path.join(tables_dir, "monster.json")) as f:
        monsters = {m["type"]: m for m in json.load(f)}
    mainline, tollgate, produce, fb_monsters, fb_drop, prizes = [], [], [], [], [], []
    main = sorted((c for c in CHAPTERS if c["id"] < 100), key=lambda c: c["id"])
    dungeons = sorted((c for c in CHAPTERS if c["id"] > 100), key=lambda c: c["id"])
    for ch in main:
        c = ch["id"]
        name, short = NAMES[c]
        pts = points_of(ch)
        mainline.append({"id": 5000 + c, "name": name, "chapterScope": "%d,%d" % (pts[0][0], pts[-1][0]),
                         "chapterID": c, "chapterName": name, "points_point": None,
                         "chapterIcon": "chapter_%d" % c, "mapcolor": "0x336633"})
        for k, (s, kind, at) in enumerate(pts, 1):
            boss = kind in ("boss", "last")
            cells, seat = lineup(c, k, boss)
            site = "%s %s" % (short, SITES[k - 1])
            level = 1 + (s - 1) // 3
            mainline.append({
                "id": s, "name": site, "chapterScope": str(s), "chapterID": c, "pointID": s, "pointName": site,
                "scene": "scene_%d" % ((c - 1) % 3 + 1), "bgm": "bgm_battle_1", "points_ico": "ico_point",
                "boss_type": 2 if boss else 1, "boss_id": cells[0][0] if boss else 0,
                "boss_level": 2 if kind == "last" else 1 if boss else 0, "boss_seat": seat,
                "guide_equip": min(4, s // 20 + (1 if s >= 3 else 0)), "guide_strengthen": s // 25,
                "guide_quality": 1 + s // 80, "guide_gem": s // 60, "guide_gem_level": s // 100,
                "points_point": at, "pco_effect": "", "mapcolor": "", "guide_level": level})
            gear = EQUIP[(s // 3 - 1) % len(EQUIP)] if boss else None
            # A strengthening stone a stage (iron, silver, gold in turn), a second gold one and a piece of
            # equipment from each boss, forging materials every fifth stage and from the later bosses.
            drops = [STONES[(s - 1) % 3], ORBS[(s - 1) % len(ORBS)]] + ([STONES[2], gear] if boss else [])
            drops += [STONES[3 + s // 5 % 2]] if s % 5 == 0 else []
            # Past the first chapters a boss also drops a forging stone, for the later quality advances.
            drops += [STONES[3 + s // 3 % 2]] if boss and s > 45 else []
            produce += [{"id": s, "tid": t} for t in drops]
            row = {"id": s, "name": site, "tired": 6 if boss else 4, "gold": 100 + 20 * s, "exp": 100 + 20 * s,
                   "power": enemy_power(monsters, cells, strength(s, boss)), "type": 1, "monsters": groups(cells), "consume": None,
                   "help_hero": "{%d,2}" % MONSTERS if s == 1 else None, "produce": "{1,2,%d}" % s,
                   "nightmare": 20000 + s if boss else 0, "strength": strength(s, boss)}
            tollgate.append(row)
            if boss:
                twin = 20000 + s
                mainline.append({"id": twin, "name": "Nightmare: " + site, "chapterScope": str(twin),
                                 "chapterID": c, "pointID": s, "pointName": "Nightmare: " + site,
                                 "boss_type": 3, "boss_id": cells[0][0], "boss_level": 2, "boss_seat": seat})
                produce += [{"id": twin, "tid": gear}, {"id": twin, "tid": ORBS[(s + 4) % len(ORBS)]}]
                tollgate.append({"id": twin, "name": "Nightmare: " + site, "tired": 10, "gold": 3 * row["gold"],
                                 "exp": 2 * row["exp"],
                                 "power": enemy_power(monsters, cells, 3 * row["strength"] // 2), "type": 1,
                                 "monsters": groups(cells), "consume": "{12,1}", "help_hero": None,
                                 "produce": "{1,2,%d}" % twin, "nightmare": 0, "strength": 3 * row["strength"] // 2})
        prizes.append({"id": c, "id1": c, "id2": pts[-1][0],
                       "prize": "{1,%d}{2,%d}{10001,%d}" % (1000 * c, 20 * c, 2 * c)})
    n = 0
    for ch in dungeons:
        c = ch["id"]
        name, short = NAMES[c]
        pts = points_of(ch)
        mainline.append({"id": 5000 + c, "name": name, "chapterScope": "%d,%d" % (pts[0][0], pts[-1][0]),
                         "chapterID": c, "chapterName": name, "points_point": None, "chapterIcon": "fb_%d" % (c - 100)})
        for k, (s, kind, at) in enumerate(pts, 1):
            opens = DUNGEON_OPEN[n]
            n += 1
            site = "%s %s" % (short, HALLS[k - 1])
            mainline.append({"id": s, "name": site, "chapterScope": str(s), "chapterID": c, "pointID": opens,
                             "pointName": site, "points_ico": "ico_crypt_%d" % k, "boss_type": 1, "boss_id": 0,
                             "boss_level": 0, "boss_seat": 5, "points_point": at})
            home = next(m["id"] for m in main if points_of(m)[-1][0] >= opens)
            grunt, chief = monster(home, 0), monster(home, 2)
            cells = [(grunt, 4), (chief, 5), (grunt, 6)]
            stone, orb = STONES[n % len(STONES)], ORBS[n % len(ORBS)]
            produce += [{"id": s, "tid": stone}, {"id": s, "tid": orb}]
            base = strength(opens, True)
            for twin, hard in ((s, 1), (20000 + s, 2)):
                tollgate.append({"id": twin, "name": ("Hard " if hard == 2 else "") + site, "tired": 4 + 4 * hard,
                                 "gold": 300 * hard + 10 * opens, "exp": 150 + 5 * opens,
                                 "power": enemy_power(monsters, cells, base * hard), "type": 1, "monsters": groups(cells),
                                 "consume": None, "help_hero": None, "produce": "{1,2,%d}" % s,
                                 "nightmare": 20000 + s if hard == 1 else 0, "strength": base * hard})
            fb_monsters += [{"id": len(fb_monsters) + 1, "id1": c, "id2": s, "tid": t} for t in (grunt, chief)]
            fb_drop.append({"id": s, "hard": 1, "drop1": stone, "drop2": orb})
    tables = {"mainline": mainline, "tollgate": tollgate, "produce": produce, "tollgate_prize": prizes,
              "fb_monsters": fb_monsters, "fbDrop": fb_drop}
    tables.update(drop_locations(tables_dir, produce))
    return tables


def drop_locations(tables_dir, produce):
    """The item and equipment rows with the `drop_location` the item guides list: the first three main-line
    stages that drop the item, then "-1" when the arena's honour exchange sells it; an item that no stage
    drops keeps only the exchange."""
    first = {}
    for r in sorted(produce, key=lambda r: r["id"]):
        if r["id"] < 1000 and len(first.setdefault(r["tid"], [])) < 3 and r["id"] not in first[r["tid"]]:
            first[r["tid"]].append(r["id"])
    with open(os.path.join(tables_dir, "new_convert.json")) as f:
        exchange = {r["id"] for r in json.load(f)}
    out = {}
    for name in ("item", "equip"):
        with open(os.path.join(tables_dir, name + ".json")) as f:
            rows = json.load(f)
        for row in rows:
            places = [str(s) for s in first.get(row["type"], [])] + (["-1"] if row["type"] in exchange else [])
            if places:
                row["drop_location"] = ",".join(places)
            else:
                row.pop("drop_location", None)
        out[name] = rows
    return out


def text(rows):
    return json.dumps(rows, indent=1, ensure_ascii=False) + "\n"


if __name__ == "__main__":
    check = sys.argv[1] == "--check"
    out = sys.argv[-1]
    stale = []
    for name, rows in build(out).items():
        path = os.path.join(out, name + ".json")
        want = text(rows)
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != want:
                    stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(want)
    if stale:
        print("campaign tables out of date (run tools/mapdata/campaign.py content/demo/tables): " + ", ".join(stale))
        sys.exit(1)
