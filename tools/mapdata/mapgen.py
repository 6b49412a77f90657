#!/usr/bin/env python3
"""Writes the chapter map layout files content/maps/Map_world_<id>.txt from the chapter tables in
chapters.py: the stage points, the fixed images and the counts of scenery per texture are taken as the
chapters give them; the places of the other scenery images and of the path dots are authored here (a
seeded scatter inside the map, dots evenly along each step of the route), so that the same run writes
the same files.

usage: mapgen.py OUT_DIR"""
import math
import random
import sys

from chapters import CHAPTERS, SIZES
from routes import ROUTES
from scenery import ZONES

GROUND_W, GROUND_H = 803, 505
DOT = "ui_ditu_guankajiediandi"
TITLE = ("ui_ditu_biaotilan01", 247, 61)


def centre(p):
    kind, pid, x, y = p[0], p[1], p[2], p[3]
    if kind == "boss":
        return x + 43, y + 42
    if kind == "dungeon":
        return x + 75, y + 60
    return x + 20.5, y + 20.5


def dots_of(ch):
    """Route dots as (label, x, y): label "lead", "tail", "extra" or the gap (a, b)."""
    if ch["id"] in ROUTES:
        return route_dots(ch, ROUTES[ch["id"]])
    pts = {p[1]: p for p in ch["points"]}
    ids = sorted(pts)
    out = []  # (step, x, y)
    trail = ch.get("trail", "down")
    fixed_trail = ch.get("trail_dots")
    if fixed_trail:
        out += [("trail", x, y) for x, y in fixed_trail]
    elif trail:
        # Three dots evenly between the first point and the map's edge.
        cx, cy = centre(pts[ids[0]])
        ex, ey = {"down": (cx, GROUND_H), "left": (0, cy), "up": (cx, 0), "downleft": (0, GROUND_H)}[trail]
        n = ch.get("trail_count", 3)
        for k in range(n):
            t = (k + 1) / (n + 1)
            out.append(("trail", cx + (ex - cx) * t - 5, cy + (ey - cy) * t - 5))
    for a, b in zip(ids, ids[1:]):
        n = ch.get("dots_per_step", {}).get((a, b), 3)
        (ax, ay), (bx, by) = centre(pts[a]), centre(pts[b])
        for k in range(n):
            t = (k + 1) / (n + 1)
            out.append(((a, b), round(ax + (bx - ax) * t - 5), round(ay + (by - ay) * t - 5)))
    out += [("extra", x, y) for x, y in ch.get("extra_dots", [])]
    return [(s, int(round(x)), int(round(y))) for s, x, y in out]


def route_dots(ch, route):
    pts = {p[1]: p for p in ch["points"]}
    ids = sorted(pts)
    out = []
    first = centre(pts[ids[0]])
    if "lead" in route:
        # Dot centres at (distance, angle in degrees, 0 = right, 90 = down) from the first point's centre,
        # listed from the point outwards; the route runs in from the far one.
        out += [("lead",) + polar(first, d, a) for d, a in reversed(route["lead"])]
    if "lead_at" in route:
        out += [("lead", x + 5, y + 5 - (5 if ch["id"] > 100 else 0)) for x, y in route["lead_at"]]
    if "lead_path" in route:
        # A curve from the page's edge through the waypoints to the first point; its last dot stops
        # the given distance short of the point's centre.
        way, n, end = route["lead_path"]
        curve = sample(list(way) + [first])
        out += [("lead",) + q for q in spread(curve, n, 0, end, None, first)]
    for a, b in zip(ids, ids[1:]):
        g = route.get("gaps", {}).get(a, {})
        n = g.get("n", ch.get("dots_per_step", {}).get((a, b), 3))
        pa, pb = centre(pts[a]), centre(pts[b])
        ends = dict(END, **route.get("end", {}))
        d0, d1 = g.get("ends", (ends[pts[a][0]], ends[pts[b][0]]))
        step = g.get("step", route.get("step"))
        if "via" in g:
            curve = sample([pa] + list(g["via"]) + [pb])
        else:
            side, h = g.get("bow", route.get("bow", ("left", 8)))
            curve = bowed(pa, pb, side, h)
            # A gap too short for its dots at the chapter's spacing bows further, up to the chapter's limit.
            while ("bow" not in g and step and n > 1 and span(curve, d0, d1, pa, pb) / (n - 1) < step[0]
                   and h < route.get("maxbow", 0)):
                h += 1
                curve = bowed(pa, pb, side, h)
        chain = spread(curve, n, d0, d1, pa, pb, step)
        for k, (x, y) in g.get("pin", {}).items():
            chain[k] = (x + 5, y + 5)
        out += [((a, b),) + q for q in chain]
    if "tail_path" in route:
        way, n, start = route["tail_path"]
        last = centre(pts[ids[-1]])
        curve = sample([last] + list(way))
        out += [("tail",) + q for q in spread(curve, n, start, 0, last, None)]
    # bg lies 5 higher on a dungeon page.
    dy = 5 if ch["id"] > 100 else 0
    dots = [(lab, int(round(x - 5)), int(round(y - 5 + dy))) for lab, x, y in out]
    dots += [("extra", x, y) for x, y in route.get("extra", ch.get("extra_dots", []))]
    seen = {}
    for i, (lab, x, y) in enumerate(dots):
        seen[lab] = seen.get(lab, 0) + 1
        dots[i] = ((lab, seen[lab]), x, y)
    for pos in reversed(route.get("first", [])):
        i = next(i for i, d in enumerate(dots) if (d[1], d[2]) == pos)
        dots.insert(0, dots.pop(i))
    return dots


END = {"plain": 29, "boss": 56, "dungeon": 80}
SIDES = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0), "upleft": (-1, -1),
         "upright": (1, -1), "downleft": (-1, 1), "downright": (1, 1)}


def polar(c, d, a):
    return (c[0] + d * math.cos(math.radians(a)), c[1] + d * math.sin(math.radians(a)))


def bowed(pa, pb, side, h):
    """A quadratic curve from pa to pb whose middle lies h off the straight line, on the given side."""
    dx, dy = pb[0] - pa[0], pb[1] - pa[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    sx, sy = SIDES[side]
    if nx * sx + ny * sy < 0:
        nx, ny = -nx, -ny
    cx, cy = (pa[0] + pb[0]) / 2 + 2 * h * nx, (pa[1] + pb[1]) / 2 + 2 * h * ny
    steps = 400
    return [((1 - t) ** 2 * pa[0] + 2 * (1 - t) * t * cx + t * t * pb[0],
             (1 - t) ** 2 * pa[1] + 2 * (1 - t) * t * cy + t * t * pb[1]) for t in (k / steps for k in range(steps + 1))]


def sample(way):
    """A Catmull-Rom curve through the waypoints."""
    pts = [way[0]] + list(way) + [way[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(100):
            t = k / 100
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in range(2)))
    out.append(tuple(way[-1]))
    return out


def span(curve, d0, d1, pa, pb):
    s0, s1, _ = ends_of(curve, d0, d1, pa, pb)
    return s1 - s0


def ends_of(curve, d0, d1, pa, pb):
    acc = [0.0]
    for p, q in zip(curve, curve[1:]):
        acc.append(acc[-1] + math.hypot(q[0] - p[0], q[1] - p[1]))
    i0 = 0
    if pa is not None and d0 > 0:
        i0 = next(i for i, p in enumerate(curve) if math.hypot(p[0] - pa[0], p[1] - pa[1]) >= d0)
    i1 = len(curve) - 1
    if pb is not None and d1 > 0:
        i1 = max(i for i, p in enumerate(curve) if math.hypot(p[0] - pb[0], p[1] - pb[1]) >= d1)
    return acc[i0], acc[i1], acc


def spread(curve, n, d0, d1, pa, pb, step=None):
    """n dot centres evenly along the curve, from where it leaves d0 around pa to where it comes within d1
    of pb (a missing point: the curve's own end). With a step range, a chain whose spacing falls outside
    it is drawn in or out about its middle to the nearest allowed spacing."""
    s0, s1, acc = ends_of(curve, d0, d1, pa, pb)
    if step and n > 1:
        sp = min(max((s1 - s0) / (n - 1), step[0]), step[1])
        mid = (s0 + s1) / 2
        s0, s1 = max(0, mid - sp * (n - 1) / 2), min(acc[-1], mid + sp * (n - 1) / 2)
    targets = [(s0 + s1) / 2] if n == 1 else [s0 + (s1 - s0) * k / (n - 1) for k in range(n)]
    out = []
    j = 0
    for s in targets:
        while j < len(acc) - 2 and acc[j + 1] < s:
            j += 1
        t = 0 if acc[j + 1] == acc[j] else (s - acc[j]) / (acc[j + 1] - acc[j])
        out.append((curve[j][0] + (curve[j + 1][0] - curve[j][0]) * t, curve[j][1] + (curve[j + 1][1] - curve[j][1]) * t))
    return out


def meets(a, b):
    """Whether two boxes (left, top, right, bottom) overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def zone_of(chapter, tex, used):
    """The next zone of the first rule of the chapter that names the texture (rules cycle through their
    zones), or None."""
    for k, (prefixes, rects) in enumerate(ZONES.get(chapter, [])):
        if any(tex.startswith(p) for p in prefixes):
            n = used.get(k, 0)
            used[k] = n + 1
            return rects[n % len(rects)]
    return None


def scenery_of(ch, rnd):
    """Scenery rows (tex, x, y, w, h, sx, sy) in texture order of first use."""
    rows = []
    under_title = set(ch.get("under_title", []))
    title_box = (ch["title"][0], ch["title"][1], ch["title"][0] + TITLE[1], ch["title"][1] + TITLE[2])
    zones = {}  # row index: the zone the piece was placed in
    used = {}
    mirror_left = {}
    fixed = list(ch.get("fixed", []))
    x0, y0 = 0, ch.get("top", 0 if ch["id"] > 100 else -5)
    x1, y1 = x0 + ch["bg"][0], y0 + ch["bg"][1]
    for entry in ch["scenery"]:
        tex, count = entry[0], entry[1]
        mirrored = entry[2] if len(entry) > 2 else 0
        w, h = SIZES[tex]
        mine = [f for f in fixed if f[0] == tex]
        mirror_left[tex] = mirrored - sum(1 for f in mine if f[3] is True or (not isinstance(f[3], bool) and f[3] < 0))
        for k in range(count):
            if mine:
                f = mine.pop(0)
                fixed.remove(f)
                fw, fh = (f[4], f[5]) if len(f) > 4 else (w, h)
                sx = (-1 if f[3] else 1) if isinstance(f[3], bool) else f[3]
                rows.append((tex, f[1], f[2], fw, fh, sx, f[6] if len(f) > 6 else 1))
                continue
            mirror = -1 if mirror_left.get(tex, 0) > 0 else 1
            if mirror < 0:
                mirror_left[tex] -= 1
            zone = zone_of(ch["id"], tex, used)
            piece = len(rows) + 1
            if piece in under_title:
                zone = title_box
            for _ in range(100):
                if zone:
                    # The piece's centre somewhere in its zone, the piece kept on the ground.
                    x = min(max(int(round(rnd.uniform(zone[0], zone[2]) - w / 2)), 0), max(0, GROUND_W - w))
                    y = min(max(int(round(rnd.uniform(zone[1], zone[3]) - h / 2)), 0), max(0, GROUND_H - h))
                else:
                    x = rnd.randint(0, max(0, GROUND_W - w))
                    y = rnd.randint(0, max(0, GROUND_H - h))
                # Where the chapter names the pieces that reach under its title bar, the others keep off it.
                if "under_title" not in ch or piece in under_title or not meets(title_box, (x, y, x + w, y + h)):
                    break
            if mirror < 0:
                x += w
            zones[len(rows)] = zone
            rows.append((tex, x, y, w, h, mirror, 1))
    if fixed:
        raise SystemExit("chapter %d: fixed images of no listed texture: %r" % (ch["id"], fixed))
    # Stretch the scatter to the declared extent: one image to each edge the fixed ones leave open.
    def box(r):
        tex, x, y, w, h, sx, sy = r
        left = x - w if sx < 0 else x
        top = y - h if sy < 0 else y
        return left, top, left + w, top + h
    pinned = {i for i, r in enumerate(rows) if any(f[0] == r[0] and f[1] == r[1] and f[2] == r[2] for f in ch.get("fixed", []))}
    free = [i for i in range(len(rows)) if i not in pinned]
    rnd.shuffle(free)
    extras = [tuple(s[1:6]) + (tuple(s[6:]) + (1, 1))[:2] for s in ch["bg_order"] if s[0] == "image"]
    allboxes = lambda: [box(r) for r in rows] + [box(e) for e in extras] + [(0, 0, GROUND_W, GROUND_H)]
    def edge(get, want, move, near):
        if any(get(b) == want for b in allboxes()):
            return
        # A piece whose zone reaches that edge, else any free piece.
        fits = [i for i in free if zones.get(i) is None or near(zones[i])]
        if "under_title" in ch:
            fits = [i for i in fits if i + 1 not in under_title and not meets(title_box, box(move(rows[i])))]
        i = fits[-1] if fits else free[-1]
        free.remove(i)
        rows[i] = move(rows[i])
    edge(lambda b: b[1], y0, lambda r: (r[0], r[1], y0, r[3], r[4], r[5], r[6]), lambda z: z[1] <= 70)
    edge(lambda b: b[3], y1, lambda r: (r[0], r[1], y1 - r[4], r[3], r[4], r[5], r[6]), lambda z: z[3] >= 435)
    edge(lambda b: b[2], x1, lambda r: (r[0], x1 if r[5] < 0 else x1 - r[3], r[2], r[3], r[4], r[5], r[6]),
         lambda z: z[2] >= 733)
    if "under_title" in ch:
        got_under = sorted(i + 1 for i, r in enumerate(rows) if meets(title_box, box(r)))
        if got_under != sorted(under_title):
            raise SystemExit("chapter %d: pieces %r reach under the title bar, not %r"
                             % (ch["id"], got_under, sorted(under_title)))
    bb = allboxes()
    got = (min(b[0] for b in bb), min(b[1] for b in bb), max(b[2] for b in bb), max(b[3] for b in bb))
    if got != (x0, y0, x1, y1):
        raise SystemExit("chapter %d: images span %r, not %r" % (ch["id"], got, (x0, y0, x1, y1)))
    return rows


def label(step):
    if isinstance(step, tuple) and len(step) == 2 and not isinstance(step[0], int):
        # A route stretch and the dot's place along it.
        return "%s %d" % (label(step[0]), step[1])
    return "%d-%d" % step if isinstance(step, tuple) else step


def fmt(v):
    return ("%g" % v) if isinstance(v, float) else str(v)


def write(ch, out_dir):
    rnd = random.Random(ch["id"] * 7919)
    lines = ["# Chapter %d map layout, in creation order (the builder reads it top to bottom)." % ch["id"],
             "# Points, fixed images, counts and order are the chapter's own; the places of the other",
             "# scenery images and of the path dots are authored for this project (tools/mapdata/mapgen.py):",
             "# scenery scattered inside the map with one image to each edge of bg's declared extent, three\n"
             "# dots evenly along each step of the route and a short trail from the first point."
             if ch["id"] not in ROUTES else
             "# scenery scattered inside the map with one image to each edge of bg's declared extent; the\n"
             "# dots along the route's curves as the chapter describes them (tools/mapdata/routes.py), each\n"
             "# named by its stretch (lead, tail, extra or the gap A-B) and its place along it.",
             "# bg W H [Y] | image TEX X Y W H [SX [SY]] | boss ID X Y FRAME | plain ID X Y | dungeon ID X Y",
             "# | pointname X Y"]
    lines.append("bg %d %d%s" % (ch["bg"][0], ch["bg"][1], " -5" if ch["id"] > 100 else ""))
    if "scenery_from" in ch:
        # The chapter repeats another chapter's scenery, piece for piece.
        base = next(c for c in CHAPTERS if c["id"] == ch["scenery_from"])
        scenery = scenery_of(base, random.Random(base["id"] * 7919))
        drop = list(ch.get("scenery_drop", []))
        kept = []
        for r in scenery:
            if r[0] in drop:
                drop.remove(r[0])
                continue
            kept.append(r)
        # A dungeon page repeating a main-line page: the same place on the page (bg 5 higher), kept inside
        # bg's bottom.
        dy = ch.get("scenery_dy", 0)
        bottom = ch.get("top", 0 if ch["id"] > 100 else -5) + ch["bg"][1]
        scenery = [(t, x, min(y + dy, bottom - h), w, h, sx, sy) for t, x, y, w, h, sx, sy in kept]
    else:
        scenery = scenery_of(ch, rnd)
    late = ch.get("late_scenery", [])
    dots = dots_of(ch)
    plain = [p for p in ch["points"] if p[0] == "plain"]
    bases = {p[1]: (p[2] + ch.get("base_dx", {}).get(p[1], (5, 5))[0], p[3] + ch.get("base_dx", {}).get(p[1], (5, 5))[1]) for p in plain}
    base_left = [p[1] for p in plain]
    dot_left = list(range(len(dots)))
    title_done = False
    def img(tex, x, y, w, h, sx=1, sy=1):
        s = "image %s %s %s %s %s" % (tex, fmt(x), fmt(y), fmt(w), fmt(h))
        if sx != 1 or sy != 1:
            s += " %s" % fmt(sx)
        if sy != 1:
            s += " %s" % fmt(sy)
        lines.append(s)
    for sec in ch["bg_order"]:
        kind = sec[0]
        if kind == "ground":
            img("ui_ditudi", 0, 0, GROUND_W, GROUND_H)
        elif kind == "scenery":
            for r in scenery:
                img(*r)
        elif kind == "image":
            img(*sec[1:])
        elif kind == "dots":
            sel = sec[1] if len(sec) > 1 else None
            if sel is None:
                take = list(dot_left)
            elif isinstance(sel, int):
                take = dot_left[:sel]
            else:
                take = [i for i in dot_left if dots[i][0] in sel]
            for i in take:
                img(DOT, dots[i][1], dots[i][2], 10, 10)
                if ch["id"] in ROUTES:
                    lines[-1] += "  # " + label(dots[i][0])
                dot_left.remove(i)
        elif kind == "except":
            sel = sec[1]
            take = [i for i in dot_left if dots[i][0] not in sel]
            for i in take:
                img(DOT, dots[i][1], dots[i][2], 10, 10)
                if ch["id"] in ROUTES:
                    lines[-1] += "  # " + label(dots[i][0])
                dot_left.remove(i)
        elif kind == "bases":
            order = sec[1] if len(sec) > 1 else list(base_left)
            for pid in order:
                img(DOT, bases[pid][0], bases[pid][1], 31, 31)
                base_left.remove(pid)
        elif kind == "title":
            img(TITLE[0], ch["title"][0], ch["title"][1], TITLE[1], TITLE[2])
        elif kind == "overlay":
            if ch.get("overlay"):
                img(ch["overlay"], 0, 0, GROUND_W, GROUND_H)
        else:
            raise SystemExit("unknown section %r" % (kind,))
    if dot_left or base_left:
        raise SystemExit("chapter %d: dots %r or bases %r not placed" % (ch["id"], dot_left, base_left))
    after = ch.get("pointname_after")  # None: first after bg; "last"; or a point id
    if after is None:
        lines.append("pointname %d %d" % tuple(ch["pointname"]))
    for p in ch["points"]:
        if p[0] == "boss":
            lines.append("boss %d %d %d %s" % (p[1], p[2], p[3], p[4] if len(p) > 4 else "ui_touxiangdi02_02"))
        else:
            lines.append("%s %d %d %d" % (p[0], p[1], p[2], p[3]))
        if after is not None and after != "last" and p[1] == after:
            lines.append("pointname %d %d" % tuple(ch["pointname"]))
    if after == "last":
        lines.append("pointname %d %d" % tuple(ch["pointname"]))
    with open("%s/Map_world_%d.txt" % (out_dir, ch["id"]), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    for ch in CHAPTERS:
        write(ch, sys.argv[1])
