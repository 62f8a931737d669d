#!/usr/bin/env python3
"""Writes the campaign maps (content/maps/mapNN.tmj) and their waves (content/waves/mapNN.json).

Every map is described in LAYOUTS below: its roads as world-unit control points, which of them are
sea lanes, its tunnels and, for the bonus map, the roads of the moving land. From that the tool
places the land and the gun places (greedily, where a gun sees the most road), and builds the
waves from the map's health budget (CURVE). Map 1, the tutorial, is hand-made and left alone.

    tools/mapgen.py [--content DIR] [--table]

--table prints the difficulty curve as a Markdown table instead of writing files.
Python 3 standard library only; the output is the same on every run.
"""

import argparse
import json
import math
from pathlib import Path

# ---- frame -----------------------------------------------------------------------------------

TILE = 32
WIDTH_TILES, HEIGHT_TILES = 34, 19  # 1088 x 608 px: the 854 x 480 view and a margin for the ends
PX_PER_UNIT = 100
HALF_W = WIDTH_TILES * TILE / 2 / PX_PER_UNIT
HALF_H = HEIGHT_TILES * TILE / 2 / PX_PER_UNIT

# Where a gun may be dropped and tapped: inside the view, clear of the buy bar at the bottom and
# of the buttons in the top-right corner.
SAFE_X = (-3.85, 3.85)
SAFE_Y = (-1.45, 1.8)
HUD_CORNER = (2.2, 1.0)  # x above and y above: the wave, pause and speed buttons
VIEW_X, VIEW_Y = 4.27, 2.4

ROAD_CLEARANCE = 0.5  # enemies wander up to 0.44 off the drawn road
PLACE_SPACING = 0.75
COVER_RADIUS = 1.75
ENEMY_KINDS = {1: 60, 2: 345, 3: 678, 4: 1000, 5: 1886, 6: 888, 7: 4444, 8: 8888, 9: 14000, 10: 24000,
               11: 38000, 12: 58000, 13: 88000, 14: 128000, 15: 200000, 16: 300000}
LADDER = [1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]  # land kinds by health, the fast kind 6 aside


def px(point):
    x, y = point
    return x * PX_PER_UNIT + WIDTH_TILES * TILE / 2, HEIGHT_TILES * TILE / 2 - y * PX_PER_UNIT


# ---- road shapes (world units, y up) ------------------------------------------------------------

def mirror(points, fx=False, fy=False):
    return [(-x if fx else x, -y if fy else y) for x, y in points]


def snake_h(rows, top=1.55, bottom=-1.25, reach=3.5, enter=-4.9):
    """Enters on the left and sweeps across the view `rows` times, turning near the sides."""
    ys = [top + (bottom - top) * i / (rows - 1) for i in range(rows)]
    points = [(enter, ys[0])]
    for i, y in enumerate(ys):
        far = reach if i % 2 == 0 else -reach
        near = -far
        if i > 0:
            points.append((near, y))
        points.append((0.0, y + (0.25 if i % 2 else -0.25)))
        points.append((far, y))
    last = points[-1]
    points.append((math.copysign(4.9, last[0]), last[1] - 0.3))
    return points


def snake_v(cols, left=-3.2, right=3.2, reach=1.5, enter=2.9):
    """Enters at the top and sweeps down and up `cols` times, moving to the right."""
    xs = [left + (right - left) * i / (cols - 1) for i in range(cols)]
    points = [(xs[0], enter)]
    for i, x in enumerate(xs):
        far = -reach + 0.1 if i % 2 == 0 else reach
        if i > 0:
            points.append((x, -far))
        points.append((x, far))
    last = points[-1]
    points.append((last[0] + 1.6, last[1]))
    return points


def zigzag(turns, amplitude=1.3, enter=-4.9, leave=4.9, centre=0.2):
    """Crosses the view from left to right, swinging up and down `turns` times."""
    points = [(enter, centre)]
    for i in range(turns):
        x = -3.3 + 6.6 * (i + 0.5) / turns
        points.append((x, centre + (amplitude if i % 2 == 0 else -amplitude)))
    points.append((leave, centre))
    return points


def hook(depth=2.6):
    """Comes in at the top, runs right, doubles back low and leaves on the left."""
    return [(-2.6, 2.9), (-2.4, 1.3), (0.5, 1.5), (3.3, 0.9), (3.2, -0.6), (0.4, -1.0 - depth * 0.1),
            (-2.2, -0.4), (-3.2, -1.2), (-4.9, -1.3)]


def ring_road():
    """Runs most of the way round the view and leaves through the middle."""
    return [(-4.9, 1.6), (-1.0, 1.65), (2.9, 1.3), (3.5, 0.0), (2.8, -1.2), (-0.5, -1.3), (-3.0, -1.0),
            (-3.3, 0.2), (-1.5, 0.35), (0.8, 0.2), (1.6, -0.1), (1.9, -2.9)]


def line(*points):
    return list(points)


def shift(points, dx=0.0, dy=0.0):
    return [(x + dx, y + dy) for x, y in points]


# ---- the campaign ---------------------------------------------------------------------------------
# roads: list of (points, isSea); tunnels: (road index, from, to) as fractions of the road's length;
# places: how many gun places.

def layout(roads, places, tunnels=(), land_roads=(), boats=None, bonus=False, moving=(), decorations=()):
    return {"roads": roads, "places": places, "tunnels": list(tunnels), "landRoads": list(land_roads),
            "boats": boats, "bonus": bonus, "moving": list(moving), "decorations": list(decorations)}


def decoration(at, sprite, speedMove, speedRotate):
    """A picture that sets off along one of the map's roads and goes at its end."""
    return (at, {"sprite": sprite, "speedMove": speedMove, "speedRotate": speedRotate})


def moving_land(centre, w, h, **properties):
    """A piece of moving land: a rectangle and its MovingLand settings as custom properties."""
    return (centre, w, h, properties)


def land(points):
    return (points, False)


def sea(points):
    return (points, True)


LAYOUTS = {
    2: layout([land(snake_h(2))], 6),
    3: layout([land(mirror(snake_h(3), fx=True))], 6),
    4: layout([land(zigzag(4))], 8),
    5: layout([land(snake_v(4))], 8),
    6: layout([land(hook())], 8),
    7: layout([land(ring_road())], 8, decorations=[decoration((-4.6, 1.6), "map/leaf", 2.0, 4.0)]),
    8: layout([land(mirror(zigzag(5, amplitude=1.2), fy=True))], 8),
    9: layout([land(mirror(snake_v(3), fx=True, fy=True))], 8, tunnels=[(0, 0.42, 0.56)]),
    10: layout([land(line((-4.9, 1.5), (-1.0, 1.55), (1.5, 0.9), (2.6, 0.0), (4.9, -0.2))),
                land(line((-4.9, -1.3), (-1.0, -1.2), (1.5, -0.8), (2.6, 0.0), (4.9, -0.2)))], 10),
    11: layout([land(line((-4.9, 1.2), (-2.0, 1.3), (-0.6, 0.2), (1.0, 0.6), (2.4, -0.4), (4.9, -0.6))),
                 land(line((-1.2, -2.9), (-1.4, -1.0), (-0.6, 0.2), (1.0, 0.6), (2.4, -0.4), (4.9, -0.6)))], 10),
    12: layout([land(mirror(hook(), fx=True)), land(line((-4.9, 0.3), (-2.0, 0.2), (0.2, 0.0), (1.6, 0.4), (3.0, -1.4), (3.2, -2.9)))],
               10, tunnels=[(1, 0.22, 0.36)]),
    13: layout([land(zigzag(3, amplitude=1.0, centre=0.6)), land(zigzag(3, amplitude=0.8, centre=-0.7, enter=4.9, leave=-4.9))], 10),
    14: layout([land(line((-2.5, 2.9), (-2.3, 0.8), (0.0, 0.4), (2.0, 1.2), (3.4, 0.2), (4.9, 0.0))),
                land(line((-4.9, -0.8), (-2.4, -1.0), (-0.2, -0.4), (2.0, -1.1), (3.4, 0.2), (4.9, 0.0)))], 10),
    15: layout([land(snake_v(3, left=-3.2, right=-0.4)), land(mirror(snake_v(3, left=-3.2, right=-0.4), fx=True, fy=True))], 10),
    16: layout([land(ring_road()), land(line((4.9, 1.6), (2.4, 0.6), (1.6, -0.1), (1.9, -2.9)))], 10, tunnels=[(0, 0.1, 0.22)]),
    17: layout([land(mirror(snake_h(3), fy=True)), land(line((0.2, 2.9), (0.4, 0.6), (-0.5, -0.4), (0.3, -2.9)))], 10),
    18: layout([land(line((-4.9, 1.5), (-1.5, 1.2), (0.0, 0.2), (-1.0, -1.0), (-4.9, -1.3))),
                land(line((4.9, 1.5), (1.5, 1.2), (0.0, 0.2), (1.0, -1.0), (4.9, -1.3)))], 10),
    19: layout([land(mirror(hook(), fy=True)), land(mirror(zigzag(4, amplitude=0.7, centre=0.0), fx=True))], 10,
               tunnels=[(1, 0.45, 0.58)]),
    20: layout([land(zigzag(4, amplitude=0.9, centre=0.7)), sea(line((-4.9, -1.2), (-1.5, -1.35), (1.5, -1.1), (4.9, -1.3)))],
               12, boats=[17, 17], decorations=[decoration((-4.6, 1.0), "map/bird", 3.0, 6.0),
                                                decoration((-4.6, -1.2), "map/bird", 3.0, 6.0)]),
    21: layout([land(zigzag(3, amplitude=0.35, centre=1.35)), land(zigzag(3, amplitude=0.3, centre=-1.1, enter=4.9, leave=-4.9)),
                land(line((0.0, 2.9), (0.2, 0.2), (-0.2, -2.9)))], 12),
    22: layout([land(line((-4.9, 0.0), (-2.0, 1.2), (0.0, 0.0), (2.0, -1.2), (4.9, 0.0))),
                land(line((-4.9, 0.0), (-2.0, -1.2), (0.0, 0.0), (2.0, 1.2), (4.9, 0.0))),
                land(line((-1.0, 2.9), (1.0, 1.4), (3.0, 1.6), (4.9, 1.0)))], 12, tunnels=[(0, 0.62, 0.74)]),
    23: layout([land(snake_v(2, left=-3.4, right=-1.6)), land(line((-0.2, 2.9), (0.3, 0.0), (-0.2, -2.9))),
                land(mirror(snake_v(2, left=-3.4, right=-1.6), fx=True, fy=True))], 12),
    24: layout([land(hook()), land(line((4.9, 1.7), (2.0, 0.3), (0.0, 0.6))), sea(line((4.9, -1.3), (1.0, -1.4), (-2.0, -1.2), (-4.9, -1.45)))],
               12, boats=[17, 17], decorations=[decoration((4.6, -1.3), "map/bird", 3.0, 6.0),
                                                decoration((-4.6, 1.5), "map/leaf", 2.0, 4.0)]),
    25: layout([land(line((-4.9, 1.5), (-2.0, 1.3), (-0.8, 0.3), (0.0, -0.6), (0.1, -2.9))),
                land(line((4.9, 1.5), (2.0, 1.3), (0.8, 0.3), (0.0, -0.6), (0.1, -2.9))),
                land(line((-4.9, -1.0), (-2.5, -0.9), (-1.3, -1.3), (0.0, -0.6), (0.1, -2.9)))], 12,
               tunnels=[(2, 0.18, 0.34)]),
    26: layout([land(line((-4.9, -1.3), (-2.0, -1.1), (-0.8, -0.1), (0.0, 0.8), (-0.1, 2.9))),
                land(line((4.9, -1.3), (2.0, -1.1), (0.8, -0.1), (0.0, 0.8), (-0.1, 2.9))),
                land(line((4.9, 1.3), (2.6, 1.2), (1.3, 1.6), (0.0, 0.8), (-0.1, 2.9)))], 12),
    27: layout([land(line((-4.9, 1.4), (-1.0, 1.5), (1.2, 0.4), (0.8, -0.8), (-1.0, -1.3), (-4.9, -1.2))),
                land(line((4.9, 1.4), (2.0, 1.0), (1.2, 0.4), (0.8, -0.8), (2.5, -1.2), (4.9, -1.2))),
                land(line((-3.0, 2.9), (-2.6, 0.2), (-0.4, 0.0), (0.8, -0.8), (0.6, -2.9)))], 12, tunnels=[(2, 0.15, 0.28)]),
    28: layout([land(zigzag(4, amplitude=0.5, centre=1.2)), land(line((0.0, 2.9), (0.3, 1.0), (-0.3, 0.2), (-4.9, 0.0))),
                sea(line((-4.9, -1.1), (0.0, -1.4), (4.9, -1.2)))], 12, boats=[17, 17]),
    29: layout([land(mirror(snake_v(4), fx=True)), land(line((-4.9, 0.1), (4.9, 0.1))), land(line((-4.9, -0.9), (0.0, 0.8), (4.9, -0.9)))], 12),
    30: layout([land(mirror(hook(), fx=True, fy=True)), land(zigzag(3, amplitude=0.5, centre=0.2)),
                land(line((2.0, 2.9), (1.2, 0.6), (-1.2, -0.2), (-2.0, -2.9)))], 12, tunnels=[(0, 0.5, 0.62)]),
    31: layout([land(zigzag(4, amplitude=0.8, centre=0.9)), land(line((-4.9, -0.4), (-1.0, 0.0), (2.0, -0.3), (4.9, 0.2))),
                sea(line((4.9, -1.25), (0.0, -1.5), (-4.9, -1.2)))], 12, boats=[17, 18]),
    32: layout([land(snake_h(3)), land(line((0.4, 2.9), (0.0, 0.0), (0.4, -2.9))),
                land(line((4.9, 0.9), (3.3, 0.85), (2.7, -2.9)))], 12, tunnels=[(1, 0.42, 0.58)]),
    33: layout([land(mirror(ring_road(), fy=True)), land(line((-4.9, 0.5), (-2.5, 0.6), (-1.4, -0.1), (0.0, 0.0))),
                land(line((4.9, -0.3), (3.0, -0.3), (1.5, 0.4), (0.0, 0.0)))], 12),
    34: layout([land(mirror(zigzag(4, amplitude=0.8, centre=0.9), fx=True)), land(line((-1.6, 2.9), (-1.0, 0.0), (1.8, -0.2), (4.9, 0.3))),
                sea(line((-4.9, -1.3), (0.0, -1.2), (4.9, -1.5)))], 12, boats=[17, 18], tunnels=[(1, 0.2, 0.33)]),
    35: layout([land(snake_v(3, left=-3.3, right=0.3)), land(mirror(snake_v(3, left=-3.3, right=0.3), fx=True, fy=True)),
                land(line((-4.9, 0.05), (0.0, 0.3), (4.9, 0.05)))], 12),
    36: layout([land(line((-4.9, 1.6), (-2.0, 0.6), (0.0, 1.5), (2.0, 0.6), (4.9, 1.5))),
                land(line((-4.9, -1.2), (-2.0, -0.2), (0.0, -1.2), (2.0, -0.2), (4.9, -1.2))),
                land(line((0.0, 2.9), (0.0, 0.2), (-1.0, -0.6), (-1.4, -2.9)))], 12, tunnels=[(1, 0.44, 0.56)]),
    37: layout([land(hook()), land(mirror(hook(), fx=True, fy=True)), sea(line((4.9, 2.0), (0.0, 1.75), (-4.9, 1.95)))],
               12, boats=[17, 18]),
    38: layout([land(snake_h(2, top=1.4, bottom=-1.1)), land(line((0.0, 2.9), (0.3, 0.2), (-0.3, -2.9)))], 12,
               land_roads=[line((-2.4, 0.3), (-1.2, 0.9), (1.2, 0.9), (2.4, 0.3), (1.2, -0.4), (-1.2, -0.4), (-2.4, 0.3))],
               bonus=True,
               moving=[moving_land((-2.4, 0.3), 0.9, 0.7, isMove=True, roadIndex=0, speedMove=2.0, speedRotate=3.0),
                       moving_land((-3.3, 1.1), 0.8, 0.8, isMove=False, angleMax=14.0, angleMin=0.0, rockSpeed=0.25,
                                   timeWaitVelocity0=0.6)]),
}

# ---- difficulty curve ------------------------------------------------------------------------------
# Total enemy health of the map at normal difficulty, the x1.5 of maps 26..37 included, and the
# starting cash. Maps 26..37 are authored with 1/1.5 of their effective budget.

def waves_of(m):
    if m <= 9:
        return 8
    return 10 if m <= 19 else 12


def budget(m):
    if m == 38:
        return budget(37) * 1.04
    if m <= 20:
        return 21000 * 1.17 ** (m - 2)
    return budget(20) * 1.04 ** (m - 20)


# Starting cash: on maps 2..20 a quarter above the least with which the reference bot keeps all its
# health (found with scripts/balance); later maps follow the growth of the guns' prices.
START_MONEY = {2: 850, 3: 500, 4: 550, 5: 700, 6: 1650, 7: 950, 8: 2150, 9: 2500, 10: 2900, 11: 3250, 12: 1950,
               13: 2250, 14: 2550, 15: 6000, 16: 3500, 17: 4000, 18: 4700, 19: 5450, 20: 6300}


def start_money(m):
    if m in START_MONEY:
        return START_MONEY[m]
    if m == 38:
        return start_money(37)
    return int(50 * round(300 * 1.16 ** (m - 1) / 50))


def health_scale(m):
    return 1.5 if 26 <= m <= 37 else 1.0


def spacing_for(kind):
    h = ENEMY_KINDS[kind]
    if h < 1000:
        return 0.8
    return 1.2 if h < 20000 else 3.2


def make_waves(m):
    n = waves_of(m)
    total = budget(m) / health_scale(m)
    weights = [0.45 + 0.55 * i / (n - 1) for i in range(n)]
    peak = total * weights[-1] / sum(weights)
    # The top kind is the heaviest that still comes at least six to the last wave.
    top = max(i for i, k in enumerate(LADDER) if ENEMY_KINDS[k] * 6 <= peak or i == 1)
    a, b, c = LADDER[max(top - 2, 0)], LADDER[max(top - 1, 0)], LADDER[top]
    waves = []
    for i, w in enumerate(weights):
        h = total * w / sum(weights)
        phase = 3 * i // n
        shares = [[(a, 0.55), (b, 0.45)], [(a, 0.3), (b, 0.4), (c, 0.3)], [(a, 0.15), (b, 0.35), (c, 0.5)]][phase]
        if 8 <= m <= 24 and i % 3 == 1:
            shares.append((6, 0.15))
        mix = {}
        for kind, share in shares:  # on the first maps the tiers coincide
            mix[kind] = mix.get(kind, 0) + share
        entries = []
        for kind, share in mix.items():
            count = max(1, round(h * share / ENEMY_KINDS[kind]))
            entries.append({"kind": kind, "count": count, "spacing": spacing_for(kind)})
        entries.sort(key=lambda e: ENEMY_KINDS[e["kind"]])
        waves.append({"entries": entries})
    return waves


def wave_health(waves, m):
    return sum(ENEMY_KINDS[e["kind"]] * e["count"] for w in waves for e in w["entries"]) * health_scale(m)


# ---- geometry -------------------------------------------------------------------------------------

def catmull_rom(points, step=0.05):
    """The path the game draws through the control points (uniform Catmull-Rom), sampled."""
    p = [points[0]] + points + [points[-1]]
    p[0] = (2 * points[0][0] - points[1][0], 2 * points[0][1] - points[1][1])
    p[-1] = (2 * points[-1][0] - points[-2][0], 2 * points[-1][1] - points[-2][1])
    out = []
    for k in range(len(points) - 1):
        a, b, c, d = p[k], p[k + 1], p[k + 2], p[k + 3]
        seg = math.dist(b, c)
        steps = max(2, int(seg / step))
        for s in range(steps):
            u = s / steps
            out.append(tuple(0.5 * ((-a[j] + 3 * b[j] - 3 * c[j] + d[j]) * u ** 3 +
                                    (2 * a[j] - 5 * b[j] + 4 * c[j] - d[j]) * u ** 2 + (c[j] - a[j]) * u + 2 * b[j])
                             for j in range(2)))
    out.append(points[-1])
    return out


def in_view(p):
    return abs(p[0]) <= VIEW_X and abs(p[1]) <= VIEW_Y


def tunnel_box(samples, f0, f1):
    """A box along the road from fraction f0 to f1 of its length: (centre, length, width, degrees)."""
    cum = [0.0]
    for i in range(1, len(samples)):
        cum.append(cum[-1] + math.dist(samples[i - 1], samples[i]))
    at = lambda f: samples[min(range(len(cum)), key=lambda i: abs(cum[i] - f * cum[-1]))]
    s, e = at(f0), at(f1)
    centre = ((s[0] + e[0]) / 2, (s[1] + e[1]) / 2)
    angle = math.atan2(e[1] - s[1], e[0] - s[0])
    return centre, math.dist(s, e) + 0.3, 1.15, angle


def inside_box(p, box):
    (cx, cy), length, width, angle = box
    dx, dy = p[0] - cx, p[1] - cy
    u = dx * math.cos(angle) + dy * math.sin(angle)
    v = -dx * math.sin(angle) + dy * math.cos(angle)
    return abs(u) <= length / 2 and abs(v) <= width / 2


def choose_places(roads, tunnels, count):
    """Greedy: each place sees the most road not yet seen, every road counting for itself."""
    seen_samples = []
    for samples, _ in roads:
        visible = [p for p in samples if in_view(p) and not any(inside_box(p, t) for t in tunnels)]
        seen_samples.append(visible)
    all_samples = [p for samples, _ in roads for p in samples]
    candidates = []
    y = SAFE_Y[0]
    while y <= SAFE_Y[1] + 1e-9:
        x = SAFE_X[0]
        while x <= SAFE_X[1] + 1e-9:
            c = (round(x, 2), round(y, 2))
            hud = c[0] > HUD_CORNER[0] and c[1] > HUD_CORNER[1]
            clear = min(math.dist(c, p) for p in all_samples) >= ROAD_CLEARANCE
            if clear and not hud:
                candidates.append(c)
            x += 0.1
        y += 0.1
    cover = {c: [sum(1 for p in road if math.dist(c, p) <= COVER_RADIUS) for road in seen_samples] for c in candidates}
    done = [0.0] * len(roads)
    places = []
    while len(places) < count:
        best, best_score = None, -1.0
        for c in candidates:
            if any(math.dist(c, q) < PLACE_SPACING for q in places):
                continue
            score = sum(n / (1 + done[r] / 60) for r, n in enumerate(cover[c][:]))
            if score > best_score:
                best, best_score = c, score
        if best is None:
            raise SystemExit(f"no room for gun place {len(places) + 1}")
        places.append(best)
        for r, n in enumerate(cover[best]):
            done[r] += n
    return places, candidates, cover


def land_pieces(places, candidates, all_samples):
    """A rectangle under every gun place, as large as the road allows."""
    pieces = []
    for c in places:
        clear = min(math.dist(c, p) for p in all_samples)
        half = max(0.3, min(0.55, clear - 0.25))
        pieces.append((c, half * 2, half * 1.6))
    return pieces


# ---- Tiled JSON -----------------------------------------------------------------------------------

class Ids:
    def __init__(self):
        self.next = 1

    def take(self):
        self.next += 1
        return self.next - 1


def road_object(ids, name, points, is_sea):
    ox, oy = px(points[0])
    poly = [{"x": round(px(p)[0] - ox, 1), "y": round(px(p)[1] - oy, 1)} for p in points]
    obj = {"height": 0, "id": ids.take(), "name": name, "polyline": poly, "rotation": 0, "type": "road",
           "visible": True, "width": 0, "x": round(ox, 1), "y": round(oy, 1)}
    obj["properties"] = [{"name": "isSea", "type": "bool", "value": is_sea}]
    return obj


def rect_object(ids, name, centre, w, h, degrees=0.0):
    cx, cy = px(centre)
    wp, hp = w * PX_PER_UNIT, h * PX_PER_UNIT
    t = math.radians(degrees)
    x = cx - (wp / 2) * math.cos(t) + (hp / 2) * math.sin(t)
    y = cy - (wp / 2) * math.sin(t) - (hp / 2) * math.cos(t)
    return {"height": round(hp, 1), "id": ids.take(), "name": name, "rotation": round(degrees, 2), "type": "",
            "visible": True, "width": round(wp, 1), "x": round(x, 1), "y": round(y, 1)}


def moving_object(ids, name, piece):
    centre, w, h, properties = piece
    obj = rect_object(ids, name, centre, w, h)
    kinds = {bool: "bool", int: "int", float: "float"}
    obj["properties"] = [{"name": k, "type": kinds[type(v)], "value": v} for k, v in sorted(properties.items())]
    return obj


def point_object(ids, name, p):
    x, y = px(p)
    return {"height": 0, "id": ids.take(), "name": name, "point": True, "rotation": 0, "type": "", "visible": True,
            "width": 0, "x": round(x, 1), "y": round(y, 1)}


def decoration_object(ids, name, piece):
    at, properties = piece
    obj = point_object(ids, name, at)
    kinds = {str: "string", float: "float"}
    obj["properties"] = [{"name": k, "type": kinds[type(v)], "value": v} for k, v in sorted(properties.items())]
    return obj


def object_layer(layer_id, name, objects):
    return {"draworder": "topdown", "id": layer_id, "name": name, "objects": objects, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def build_map(m, spec):
    ids = Ids()
    roads = [(catmull_rom(points), is_sea) for points, is_sea in spec["roads"]]
    tunnels = [tunnel_box(roads[r][0], f0, f1) for r, f0, f1 in spec["tunnels"]]
    places, candidates, _ = choose_places(roads, tunnels, spec["places"])
    all_samples = [p for samples, _ in roads for p in samples]
    layers = []
    road_objects = [road_object(ids, ("SeaLane" if sea_road else "Road") + str(i + 1), points, sea_road)
                    for i, (points, sea_road) in enumerate(spec["roads"])]
    layers.append(object_layer(1, "roads", road_objects))
    layers.append(object_layer(2, "land", [rect_object(ids, f"Land{i + 1}", c, w, h)
                                           for i, (c, w, h) in enumerate(land_pieces(places, candidates, all_samples))]))
    layers.append(object_layer(3, "gunPlaces", [point_object(ids, f"Place{i + 1}", p) for i, p in enumerate(places)]))
    next_layer = 4
    if tunnels:
        layers.append(object_layer(next_layer, "tunnels", [
            rect_object(ids, f"Tunnel{i + 1}", c, length, width, -math.degrees(angle))
            for i, (c, length, width, angle) in enumerate(tunnels)]))
        next_layer += 1
    if spec["landRoads"]:
        layers.append(object_layer(next_layer, "landRoads", [road_object(ids, f"LandLoop{i + 1}", points, False)
                                                              for i, points in enumerate(spec["landRoads"])]))
        next_layer += 1
    if spec["moving"]:
        layers.append(object_layer(next_layer, "movingLand", [moving_object(ids, f"MovingLand{i + 1}", piece)
                                                               for i, piece in enumerate(spec["moving"])]))
        next_layer += 1
    if spec["decorations"]:
        layers.append(object_layer(next_layer, "decorations", [decoration_object(ids, f"Decoration{i + 1}", piece)
                                                                for i, piece in enumerate(spec["decorations"])]))
        next_layer += 1
    properties = [{"name": "arrowSprite", "type": "string", "value": "road_arrow"},
                  {"name": "isMapBonus", "type": "bool", "value": spec["bonus"]},
                  {"name": "isTurnAutomatic", "type": "bool", "value": True},
                  {"name": "startMoney", "type": "int", "value": start_money(m)}]
    return {"compressionlevel": -1, "height": HEIGHT_TILES, "infinite": False, "layers": layers,
            "nextlayerid": next_layer, "nextobjectid": ids.next, "orientation": "orthogonal",
            "properties": properties, "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": TILE,
            "tilesets": [], "tilewidth": TILE, "type": "map", "version": "1.8", "width": WIDTH_TILES}


def build_waves(m, spec, previous):
    """The map's waves; a rounding that would leave the total at or below the previous map's adds
    one more of the last wave's heaviest kind."""
    doc = {}
    if spec["boats"]:
        doc["boats"] = spec["boats"]
    waves = make_waves(m)
    while wave_health(waves, m) <= previous:
        waves[-1]["entries"][-1]["count"] += 1
    doc["waves"] = waves
    return doc


def curve_table(content):
    rows = ["| Map | Roads | Waves | Kinds | Total health | Start cash |", "|---|---|---|---|---|---|"]
    previous = 0
    for m in range(1, 39):
        waves = json.loads((content / "waves" / f"map{m:02d}.json").read_text())["waves"]
        total = wave_health(waves, m)
        tmj = json.loads((content / "maps" / f"map{m:02d}.tmj").read_text())
        roads = next(l for l in tmj["layers"] if l["name"] == "roads")["objects"]
        seas = sum(1 for r in roads for p in r.get("properties", []) if p["name"] == "isSea" and p["value"])
        cash = next(p["value"] for p in tmj["properties"] if p["name"] == "startMoney")
        kinds = sorted({e["kind"] for w in waves for e in w["entries"]})
        road_text = f"{len(roads)}" + (f" ({seas} sea)" if seas else "")
        rows.append(f"| {m} | {road_text} | {len(waves)} | {', '.join(map(str, kinds))} | {total:,.0f} | {cash} |")
        if total <= previous:
            raise SystemExit(f"map {m}: total health {total:.0f} does not grow past {previous:.0f}")
        previous = total
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parent.parent / "content")
    parser.add_argument("--table", action="store_true", help="print the difficulty curve instead of writing")
    args = parser.parse_args()
    if args.table:
        print(curve_table(args.content))
        return
    previous = wave_health(json.loads((args.content / "waves" / "map01.json").read_text())["waves"], 1)
    for m, spec in sorted(LAYOUTS.items()):
        waves = build_waves(m, spec, previous)
        previous = wave_health(waves["waves"], m)
        (args.content / "maps" / f"map{m:02d}.tmj").write_text(json.dumps(build_map(m, spec), indent=1) + "\n")
        (args.content / "waves" / f"map{m:02d}.json").write_text(json.dumps(waves, indent=1) + "\n")
    print(curve_table(args.content))


if __name__ == "__main__":
    main()
