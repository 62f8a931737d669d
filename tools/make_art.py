#!/usr/bin/env python3
"""Writes the game's art as SVG files under assets/art/.

usage: make_art.py [ART_DIR]   (default: assets/art beside this script's folder)

Every picture is sized in pixels at 100 pixels per world unit, the way the game draws it. A picture
that turns about a point other than its centre says so with data-pivot="x y" on its root (fractions
of the width from the left and of the height from the bottom). Beam lengths are read from
content/guns.json, so a beam picture is as long as the beam it shows.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "art")
FONT = "DejaVu Sans, sans-serif"


def svg(w, h, body, pivot=None, defs=""):
    p = f' data-pivot="{pivot[0]} {pivot[1]}"' if pivot else ""
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{p}>'
            f"{d}{body}</svg>\n")


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def shade(hex_colour, k):
    """Lighter (k > 0) or darker (k < 0) by a fraction."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def grad(gid, top, bottom, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer, inner_opacity=1, outer_opacity=1):
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/></radialGradient>')


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def polygon(cx, cy, r, n, turn=0):
    return " ".join(f"{cx + r * math.cos(math.radians(turn + i * 360 / n)):.1f},"
                    f"{cy + r * math.sin(math.radians(turn + i * 360 / n)):.1f}" for i in range(n))


# ---- enemies: facing +x (right); size from their radius ------------------------------------------

# kind: (shape, body colour, accent colour); the picture's size is the kind's radius and pictureScale
# from enemies.json. Light kinds are small, round and bright;
# the middle tiers are trucks, robots and crawlers in blues and purples; heavy kinds are large
# tanks in dark armour with hot accents; boats are pale hulls, the carrier the largest picture.
ENEMIES = {
    1: ("blob", "#7ac943", "#3f7a1c"),
    2: ("car", "#f5d922", "#8a7a08"),
    3: ("beetle", "#f39c1f", "#8a4f08"),
    4: ("car", "#22c7b5", "#0d6b61"),
    5: ("beetle", "#9ccc65", "#33691e"),
    6: ("bike", "#ff5252", "#8a1c1c"),
    7: ("truck", "#3b8fe0", "#1c4f8a"),
    8: ("hex", "#8a5ad6", "#43267a"),
    9: ("spider", "#c2185b", "#5e0b2c"),
    10: ("truck", "#3949ab", "#151d57"),
    11: ("hex", "#5e35b1", "#ffca28"),
    12: ("tank", "#5f6b78", "#ff7043"),
    13: ("spider", "#37474f", "#ff5252"),
    14: ("tank", "#556b2f", "#ffca28"),
    15: ("tank", "#7f1d1d", "#ffca28"),
    16: ("tank", "#212121", "#ffca28"),
    17: ("boat", "#eceff1", "#d84315"),
    18: ("warship", "#607d8b", "#263238"),
}


def enemy_body(shape, c, a, s):
    """Pictures on a 100 x 100 grid facing right; scaled into the sprite's size by the caller."""
    light, dark = shade(c, 0.35), shade(c, -0.35)
    eye = '<circle cx="70" cy="42" r="6" fill="#fff"/><circle cx="72" cy="42" r="3" fill="#111"/>' \
          '<circle cx="70" cy="58" r="6" fill="#fff"/><circle cx="72" cy="58" r="3" fill="#111"/>'
    if shape == "blob":
        return (f'<path d="M15 50 C15 15 85 12 90 50 C85 88 15 85 15 50 Z" fill="{c}" stroke="{dark}" stroke-width="5"/>'
                f'<ellipse cx="40" cy="38" rx="14" ry="8" fill="{light}" opacity="0.7"/>{eye}'
                f'<path d="M20 50 L6 38 M20 50 L6 62" stroke="{a}" stroke-width="6" stroke-linecap="round"/>')
    if shape == "car":
        return (f'<rect x="18" y="14" width="14" height="10" rx="3" fill="#222"/><rect x="62" y="14" width="14" height="10" rx="3" fill="#222"/>'
                f'<rect x="18" y="76" width="14" height="10" rx="3" fill="#222"/><rect x="62" y="76" width="14" height="10" rx="3" fill="#222"/>'
                f'<rect x="10" y="22" width="80" height="56" rx="16" fill="{c}" stroke="{dark}" stroke-width="5"/>'
                f'<rect x="52" y="30" width="20" height="40" rx="6" fill="{a}"/>'
                f'<rect x="22" y="30" width="22" height="40" rx="6" fill="{light}" opacity="0.6"/>'
                f'<circle cx="86" cy="32" r="4" fill="#fff59d"/><circle cx="86" cy="68" r="4" fill="#fff59d"/>')
    if shape == "truck":
        return (f'<rect x="6" y="16" width="58" height="68" rx="6" fill="{a}" stroke="{dark}" stroke-width="5"/>'
                f'<path d="M14 28 H56 M14 50 H56 M14 72 H56" stroke="{c}" stroke-width="4"/>'
                f'<rect x="62" y="20" width="32" height="60" rx="10" fill="{c}" stroke="{dark}" stroke-width="5"/>'
                f'<rect x="76" y="28" width="12" height="44" rx="4" fill="#bfe3ff"/>')
    if shape == "tank":
        return (f'<rect x="6" y="10" width="84" height="18" rx="8" fill="#333" /><rect x="6" y="72" width="84" height="18" rx="8" fill="#333"/>'
                f'<path d="M12 19 H84 M12 81 H84" stroke="#777" stroke-width="4" stroke-dasharray="6 5"/>'
                f'<rect x="12" y="24" width="72" height="52" rx="10" fill="{c}" stroke="{dark}" stroke-width="5"/>'
                f'<rect x="50" y="44" width="48" height="12" rx="4" fill="{a}" stroke="{dark}" stroke-width="3"/>'
                f'<circle cx="46" cy="50" r="17" fill="{light}" stroke="{dark}" stroke-width="5"/>')
    if shape == "beetle":
        return (f'<path d="M30 20 L14 6 M50 18 L50 4 M30 80 L14 94 M50 82 L50 96" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>'
                f'<ellipse cx="46" cy="50" rx="38" ry="32" fill="{c}" stroke="{dark}" stroke-width="5"/>'
                f'<path d="M20 50 H80" stroke="{dark}" stroke-width="4"/>'
                f'<circle cx="34" cy="36" r="6" fill="{a}"/><circle cx="34" cy="64" r="6" fill="{a}"/><circle cx="56" cy="36" r="5" fill="{a}"/><circle cx="56" cy="64" r="5" fill="{a}"/>'
                f'<circle cx="86" cy="50" r="12" fill="{a}" stroke="{dark}" stroke-width="4"/>')
    if shape == "bike":
        return (f'<ellipse cx="50" cy="50" rx="42" ry="14" fill="#222"/>'
                f'<path d="M8 50 L60 28 L94 50 L60 72 Z" fill="{c}" stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>'
                f'<circle cx="54" cy="50" r="12" fill="{a}" stroke="{dark}" stroke-width="4"/>'
                f'<path d="M4 42 H22 M0 58 H18" stroke="{light}" stroke-width="4" stroke-linecap="round"/>')
    if shape == "hex":
        return (f'<polygon points="{polygon(50, 50, 42, 6)}" fill="{c}" stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>'
                f'<polygon points="{polygon(50, 50, 24, 6)}" fill="{a}"/>'
                f'<path d="M72 50 L96 50" stroke="{dark}" stroke-width="10" stroke-linecap="round"/>'
                f'<circle cx="50" cy="50" r="8" fill="{light}"/>')
    if shape == "spider":
        legs = "".join(f'<path d="M50 50 L{50 + 46 * math.cos(math.radians(t)):.0f} {50 + 46 * math.sin(math.radians(t)):.0f}" '
                       f'stroke="{dark}" stroke-width="7" stroke-linecap="round"/>' for t in (40, 75, 105, 140, 220, 255, 285, 320))
        return (legs + f'<circle cx="44" cy="50" r="27" fill="{c}" stroke="{dark}" stroke-width="5"/>'
                f'<circle cx="74" cy="50" r="15" fill="{a}" stroke="{dark}" stroke-width="4"/>'
                f'<circle cx="80" cy="44" r="3" fill="#ff5252"/><circle cx="80" cy="56" r="3" fill="#ff5252"/>')
    if shape == "boat":
        return (f'<path d="M4 50 C4 24 60 18 96 50 C60 82 4 76 4 50 Z" fill="{c}" stroke="#37474f" stroke-width="5"/>'
                f'<rect x="24" y="36" width="34" height="28" rx="6" fill="{a}" stroke="#37474f" stroke-width="4"/>'
                f'<rect x="30" y="42" width="10" height="16" rx="2" fill="#bfe3ff"/><rect x="44" y="42" width="10" height="16" rx="2" fill="#bfe3ff"/>')
    # warship
    return (f'<path d="M2 50 L22 22 H74 L98 50 L74 78 H22 Z" fill="{c}" stroke="{a}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="28" y="36" width="30" height="28" rx="4" fill="{dark}"/>'
            f'<circle cx="70" cy="50" r="10" fill="{a}"/><rect x="70" y="46" width="26" height="8" rx="3" fill="{a}"/>'
            f'<circle cx="18" cy="50" r="7" fill="{a}"/>')


def write_enemies(radii):
    for kind, (shape, colour, accent) in ENEMIES.items():
        radius, scale = radii.get(kind, (0.18, 1))
        size = round(radius * 2 * 100 * scale)
        body = enemy_body(shape, colour, accent, size)
        write(f"enemy/k{kind:02d}", svg(size, size, f'<g transform="scale({size / 100})">{body}</g>'))
        silhouette = f'<g transform="scale({size / 100})" opacity="0.35" fill="#000" stroke="none">' \
                     f'<ellipse cx="50" cy="50" rx="44" ry="38"/></g>'
        write(f"enemy/k{kind:02d}_shadow", svg(size, size, silhouette))


# ---- guns: a turret turning as one piece, barrel up (+y), on a 100 x 100 picture -----------------

GUNS = {
    1: ("Minigun", "#8d9aa6", "#f4b400"),
    2: ("Slow", "#4fc3f7", "#e1f5fe"),
    3: ("Laser", "#e53935", "#ffcdd2"),
    4: ("Rocket", "#7cb342", "#fff176"),
    5: ("Flame", "#fb8c00", "#ffe0b2"),
    6: ("Lightning", "#7e57c2", "#fff59d"),
    7: ("Cannon", "#6d4c41", "#ffcc80"),
}
LEVEL_RIMS = ["#9e9e9e", "#66bb6a", "#42a5f5", "#ab47bc", "#ffca28"]


def barrel_shape(kind, level, c, a, firing):
    dark = shade(c, -0.45)
    grow = level * 1.5
    if kind == 1:
        n = 2 + (level + 1) // 2
        spread = 6
        xs = [50 + (i - (n - 1) / 2) * spread for i in range(n)]
        tubes = "".join(f'<rect x="{x - 2.5:.1f}" y="{10 - grow:.1f}" width="5" height="34" rx="2" fill="#555" stroke="#222" stroke-width="1.5"/>' for x in xs)
        flash = ""
        if firing:
            flash = (f'<polygon points="{star_points(50, 6 - grow, 12, 5, 6)}" fill="#ffeb3b" stroke="#ff9800" stroke-width="2"/>')
        return tubes + flash
    if kind == 2:
        return (f'<path d="M40 46 L44 {12 - grow:.0f} H56 L60 46 Z" fill="{a}" stroke="{dark}" stroke-width="3"/>'
                f'<circle cx="50" cy="{14 - grow:.0f}" r="7" fill="#b3e5fc" stroke="{dark}" stroke-width="2"/>')
    if kind == 3:
        return (f'<rect x="44" y="{8 - grow:.0f}" width="12" height="40" rx="3" fill="#424242" stroke="#111" stroke-width="2"/>'
                f'<rect x="47" y="{4 - grow:.0f}" width="6" height="8" rx="2" fill="#ff1744"/>')
    if kind == 4:
        pods = "".join(f'<rect x="{x}" y="{16 - grow:.0f}" width="12" height="30" rx="5" fill="#556b2f" stroke="#1b2a0c" stroke-width="2"/>'
                       f'<circle cx="{x + 6}" cy="{19 - grow:.0f}" r="4" fill="{"#ff7043" if firing else "#c62828"}"/>' for x in (34, 54))
        return pods
    if kind == 5:
        glow = '<circle cx="50" cy="12" r="9" fill="#ffab40" opacity="0.8"/>' if firing else ""
        return (f'<path d="M42 46 L45 {14 - grow:.0f} H55 L58 46 Z" fill="#6d4c41" stroke="#3e2723" stroke-width="3"/>'
                f'<rect x="43" y="{10 - grow:.0f}" width="14" height="8" rx="3" fill="#ff7043"/>' + glow)
    if kind == 7:
        flash = f'<polygon points="{star_points(50, 6 - grow, 13, 5, 8)}" fill="#ffeb3b" stroke="#e65100" stroke-width="2"/>' if firing else ""
        return (f'<rect x="41" y="{10 - grow:.0f}" width="18" height="38" rx="4" fill="#4e342e" stroke="#1b0f0b" stroke-width="3"/>'
                f'<rect x="38" y="{8 - grow:.0f}" width="24" height="8" rx="3" fill="#8d6e63" stroke="#1b0f0b" stroke-width="2"/>' + flash)
    coil = "".join(f'<ellipse cx="50" cy="{y:.0f}" rx="9" ry="3.5" fill="none" stroke="#ffd54f" stroke-width="2.5"/>' for y in (40, 32, 24))
    spark = f'<polygon points="{star_points(50, 12 - grow, 10, 4, 4)}" fill="#fff59d"/>' if firing else ""
    return (f'<rect x="46" y="{14 - grow:.0f}" width="8" height="34" rx="3" fill="#5e35b1"/>{coil}'
            f'<circle cx="50" cy="{14 - grow:.0f}" r="6" fill="#ede7f6" stroke="#5e35b1" stroke-width="2"/>' + spark)


def turret(kind, level, firing):
    c, a = GUNS[kind][1], GUNS[kind][2]
    dark = shade(c, -0.45)
    rim = LEVEL_RIMS[level]
    pips = "".join(f'<circle cx="{50 + (i - level / 2) * 7:.1f}" cy="64" r="2.6" fill="{rim}" stroke="#222" stroke-width="0.8"/>'
                   for i in range(level + 1))
    base = (f'<circle cx="50" cy="52" r="{22 + level}" fill="{rim}" stroke="#222" stroke-width="2"/>'
            f'<circle cx="50" cy="52" r="{18 + level}" fill="url(#body)" stroke="{dark}" stroke-width="2"/>'
            f'<circle cx="50" cy="52" r="7" fill="{a}" stroke="{dark}" stroke-width="2"/>')
    defs = radial("body", shade(c, 0.4), shade(c, -0.2))
    return svg(100, 100, barrel_shape(kind, level, c, a, firing) + base + pips, defs=defs)


def write_guns(guns):
    for kind in GUNS:
        for level in range(5):
            write(f"gun/{kind}/barrel{level}", turret(kind, level, False))
            if kind in (1, 4, 5, 6, 7):
                write(f"gun/{kind}/barrel{level}_fire", turret(kind, level, True))
            write(f"gun/{kind}/shadow{level}",
                  svg(100, 100, f'<ellipse cx="50" cy="54" rx="{26 + level}" ry="{22 + level}" fill="#000" opacity="0.3"/>'))
    beams = {k["name"]: k.get("beam", {}).get("heightCartrigde", 1.0) for k in guns["kinds"]}
    write_beam("gun/2/beam", beams.get("SLOW", 1.4), "#81d4fa", "#e1f5fe", wavy=True)
    write_beam("gun/3/beam", beams.get("LASER", 1.0), "#ff1744", "#ffffff")
    write_flame("gun/5/beam", beams.get("BURN FIRE", 1.4))
    write_bolt("gun/6/bolt", beams.get("LIGHTNING", 1.0))
    write_bolt("gun/6/beam", beams.get("LIGHTNING", 1.0))
    write("gun/4/rocket", svg(16, 40, '<path d="M8 0 C14 8 14 14 14 30 H2 C2 14 2 8 8 0 Z" fill="#eceff1" stroke="#37474f" stroke-width="1.5"/>'
                                      '<path d="M2 24 L0 36 L4 32 Z M14 24 L16 36 L12 32 Z" fill="#c62828"/>'
                                      '<rect x="5" y="30" width="6" height="6" fill="#ff9800"/>'))
    write("efx/rocket_trail", svg(14, 40, '<path d="M7 0 L13 4 L7 40 L1 4 Z" fill="url(#t)"/>',
                                  pivot=(0.5, 1.35), defs=grad("t", "#ffeb3b", "#ff572200")))
    write("gun/ring", svg(200, 200, '<circle cx="100" cy="100" r="98" fill="#ffffff" fill-opacity="0.12" '
                                    'stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5" stroke-dasharray="10 6"/>'))
    write("gun/hellfire_ready", svg(30, 30, '<circle cx="15" cy="15" r="13" fill="#d32f2f" stroke="#fff" stroke-width="2"/>'
                                            '<path d="M15 5 C20 11 21 15 18 20 C17 16 15 15 15 15 C15 18 12 20 10 21 C8 15 11 10 15 5 Z" fill="#ffeb3b"/>'))


def write_beam(name, length, colour, core, wavy=False):
    h = round(length * 100)
    body = f'<rect x="3" y="0" width="24" height="{h}" rx="10" fill="{colour}" opacity="0.55"/>' \
           f'<rect x="11" y="0" width="8" height="{h}" rx="4" fill="{core}"/>'
    if wavy:
        d = "M15 0 " + " ".join(f"Q{25 if i % 2 else 5} {i * 14 + 7} 15 {(i + 1) * 14}" for i in range(h // 14))
        body += f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.8"/>'
    write(name, svg(30, h, body, pivot=(0.5, 0)))


def write_flame(name, length):
    h = round(length * 100)
    body = (f'<path d="M15 {h} C-2 {h * 0.6:.0f} 4 {h * 0.25:.0f} 15 0 C26 {h * 0.25:.0f} 32 {h * 0.6:.0f} 15 {h} Z" fill="url(#f)"/>'
            f'<path d="M15 {h} C8 {h * 0.7:.0f} 10 {h * 0.4:.0f} 15 {h * 0.2:.0f} C20 {h * 0.4:.0f} 22 {h * 0.7:.0f} 15 {h} Z" fill="#fff59d" opacity="0.8"/>')
    write(name, svg(30, h, body, pivot=(0.5, 0), defs=grad("f", "#ff572200", "#ff9800")))


def write_bolt(name, length):
    h = round(length * 100)
    steps = max(4, h // 12)
    pts = " ".join(f"{15 + (7 if i % 2 else -7) * (0 < i < steps):.0f},{h - i * h / steps:.0f}" for i in range(steps + 1))
    body = (f'<polyline points="{pts}" fill="none" stroke="#b388ff" stroke-width="7" stroke-linejoin="round" opacity="0.6"/>'
            f'<polyline points="{pts}" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linejoin="round"/>')
    write(name, svg(30, h, body, pivot=(0.5, 0)))


# ---- effects ----------------------------------------------------------------------------------------

def write_effects():
    write("efx/HealthBar", svg(100, 100, '<rect x="0" y="0" width="100" height="100" fill="#43a047" stroke="#1b5e20" stroke-width="14"/>'))
    write("efx/HitBullet", svg(24, 24, f'<polygon points="{star_points(12, 12, 11, 4, 6)}" fill="#fff59d" stroke="#ff9800" stroke-width="1.5"/>'))
    write("efx/HitRocket", svg(70, 70, f'<circle cx="35" cy="35" r="33" fill="url(#g)"/>'
                                       f'<polygon points="{star_points(35, 35, 28, 12, 8)}" fill="#ffeb3b" opacity="0.9"/>',
                               defs=radial("g", "#fff176", "#e65100", 1, 0)))
    write("efx/Slowed", svg(50, 50, '<circle cx="25" cy="25" r="22" fill="#81d4fa" fill-opacity="0.3" stroke="#e1f5fe" stroke-width="3"/>'
                                    + "".join(f'<path d="M25 25 L{25 + 18 * math.cos(math.radians(t)):.1f} {25 + 18 * math.sin(math.radians(t)):.1f}" stroke="#ffffff" stroke-width="2.5"/>' for t in range(0, 360, 60))))
    write("efx/Burning", svg(44, 44, '<path d="M22 4 C32 16 36 24 30 36 C28 30 24 28 22 28 C22 33 18 38 12 40 C6 28 12 16 22 4 Z" fill="#ff7043" opacity="0.9"/>'
                                     '<path d="M22 16 C27 24 28 30 24 36 C22 32 20 32 18 34 C16 28 18 22 22 16 Z" fill="#ffeb3b"/>'))
    write("efx/Explosion", svg(90, 90, f'<circle cx="45" cy="45" r="43" fill="url(#e)"/>'
                                       f'<polygon points="{star_points(45, 45, 40, 18, 9)}" fill="#ff9800" opacity="0.85"/>'
                                       f'<polygon points="{star_points(45, 45, 24, 10, 7, 10)}" fill="#fff59d"/>',
                               defs=radial("e", "#ffeb3b", "#b71c1c", 1, 0)))
    write("efx/uplevel", svg(90, 90, '<circle cx="45" cy="45" r="40" fill="none" stroke="#ffee58" stroke-width="5" stroke-dasharray="8 8"/>'
                                     '<path d="M45 20 L60 40 H51 V66 H39 V40 H30 Z" fill="#66bb6a" stroke="#1b5e20" stroke-width="3"/>'))
    write("efx/hellfire", svg(140, 140, '<circle cx="70" cy="70" r="68" fill="url(#h)"/>',
                              defs=radial("h", "#ffeb3b", "#d50000", 0.8, 0)))
    write("efx/put", svg(90, 90, '<circle cx="45" cy="45" r="40" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.7"/>'
                                 '<circle cx="45" cy="45" r="28" fill="none" stroke="#fff59d" stroke-width="4" opacity="0.6"/>'))


# ---- the buy bar, the heads-up buttons, the panel and the gun menu ---------------------------------

def gun_icon(kind):
    """A gun's turret shrunk into a 50 x 50 box at the origin."""
    inner = turret(kind, 0, False)
    inner = inner[inner.index(">", inner.index("<svg")) + 1:inner.rindex("</svg>")]
    inner = inner.replace('id="body"', f'id="icon{kind}"').replace("url(#body)", f"url(#icon{kind})")
    return f'<g transform="scale(0.5)">{inner}</g>'


def write_buy_bar():
    for slot in range(1, 9):
        # The two item slots' names are labels of the game, fitted to the face and shown over the lock.
        if slot <= 6:
            icon = f'<g transform="translate(9,4)">{gun_icon(slot)}</g>'
        elif slot == 7:
            icon = ('<circle cx="32" cy="28" r="13" fill="#263238" stroke="#000" stroke-width="2"/>'
                    '<path d="M40 18 Q47 11 51 14" stroke="#8d6e63" stroke-width="3" fill="none"/>'
                    f'<polygon points="{star_points(52, 13, 5, 2.2, 6)}" fill="#ffeb3b"/>')
        else:
            icon = ('<path d="M34 10 L39 24 L54 29 L39 33 L36 44 L32 33 L15 29 L29 24 Z" fill="#90a4ae" stroke="#37474f" stroke-width="2"/>'
                    '<circle cx="34" cy="28" r="3.5" fill="#e1f5fe"/>')
        body = ('<rect x="2" y="2" width="64" height="82" rx="10" fill="url(#card)" stroke="#3e2723" stroke-width="3"/>'
                '<rect x="7" y="7" width="54" height="50" rx="7" fill="#fff8e1" stroke="#8d6e63" stroke-width="1.5"/>'
                + icon +
                '<rect x="7" y="61" width="54" height="18" rx="6" fill="#3e2723" opacity="0.85"/>')
        write(f"buybar/slot{slot}", svg(68, 86, body, defs=grad("card", "#ffcc80", "#e65100")))
    write("buybar/lock", svg(68, 86, '<rect x="2" y="2" width="64" height="82" rx="10" fill="#000" opacity="0.55"/>'
                                     '<path d="M24 38 V30 A10 10 0 0 1 44 30 V38" fill="none" stroke="#cfd8dc" stroke-width="5"/>'
                                     '<rect x="19" y="38" width="30" height="24" rx="4" fill="#cfd8dc" stroke="#455a64" stroke-width="2"/>'
                                     '<circle cx="34" cy="48" r="3.5" fill="#455a64"/><rect x="32.5" y="48" width="3" height="8" fill="#455a64"/>'))


def round_button(name, glyph, colour, off=False):
    fill = shade(colour, -0.35) if off else colour
    body = (f'<circle cx="25" cy="25" r="23" fill="{shade(fill, -0.4)}"/>'
            f'<circle cx="25" cy="23" r="21" fill="{fill}" stroke="#ffffff" stroke-width="2.5"/>'
            f'<ellipse cx="25" cy="14" rx="14" ry="6" fill="#ffffff" opacity="0.25"/>{glyph}')
    write(name, svg(50, 50, body))


def write_hud():
    play = '<polygon points="19,13 35,23 19,33" fill="#fff"/>'
    pause = '<rect x="16" y="13" width="6" height="20" rx="1.5" fill="#fff"/><rect x="28" y="13" width="6" height="20" rx="1.5" fill="#fff"/>'
    one = '<polygon points="13,14 24,23 13,32" fill="#fff"/><polygon points="25,14 36,23 25,32" fill="#fff" opacity="0.35"/>'
    two = '<polygon points="13,14 24,23 13,32" fill="#fff"/><polygon points="25,14 36,23 25,32" fill="#fff"/>'
    gear = (f'<polygon points="{star_points(25, 23, 13, 9.5, 8)}" fill="#fff"/><circle cx="25" cy="23" r="4.5" fill="#546e7a"/>')
    wave = ('<path d="M12 27 Q18 17 25 27 T38 27" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'
            '<polygon points="21,11 29,11 25,18" fill="#fff"/>')
    round_button("hud/wave_on", wave, "#43a047")
    round_button("hud/wave_off", wave, "#43a047", off=True)
    round_button("hud/pause", pause, "#1e88e5")
    round_button("hud/pause_off", play, "#1e88e5", off=True)
    round_button("hud/faster_1x", one, "#fb8c00")
    round_button("hud/faster_2x", two, "#e65100")
    round_button("hud/setting", gear, "#546e7a")
    round_button("hud/setting_off", gear, "#546e7a", off=True)
    write_hud_icons()


def write_hud_icons():
    """The icons the top row's numbers sit beside: Gcoin, cash, base health and the wave."""
    write("hud/icon_gcoin", svg(32, 32, '<circle cx="16" cy="17" r="14" fill="#b26a00"/>'
                                        '<circle cx="16" cy="15" r="14" fill="url(#c)" stroke="#8d5300" stroke-width="2"/>'
                                        f'<text x="16" y="21" font-family="{FONT}" font-weight="bold" font-size="16" '
                                        'text-anchor="middle" fill="#8d5300">G</text>',
                                defs=grad("c", "#ffe082", "#ffb300")))
    write("hud/icon_cash", svg(32, 32, '<rect x="1" y="7" width="30" height="20" rx="4" fill="#1b5e20"/>'
                                       '<rect x="1" y="5" width="30" height="20" rx="4" fill="url(#m)" stroke="#1b5e20" stroke-width="2"/>'
                                       f'<text x="16" y="21" font-family="{FONT}" font-weight="bold" font-size="16" '
                                       'text-anchor="middle" fill="#ffffff" stroke="#1b5e20" stroke-width="0.8">$</text>',
                               defs=grad("m", "#a5d6a7", "#43a047")))
    write("hud/icon_health", svg(32, 32, '<path d="M16 29 C4 20 1 14 1 9.5 C1 5 4.5 2 8.5 2 C12 2 14.5 4 16 7 '
                                         'C17.5 4 20 2 23.5 2 C27.5 2 31 5 31 9.5 C31 14 28 20 16 29 Z" '
                                         'fill="url(#h)" stroke="#7f0000" stroke-width="2"/>'
                                         '<ellipse cx="9" cy="8" rx="4" ry="2.5" fill="#ffffff" opacity="0.5"/>',
                                 defs=grad("h", "#ff8a80", "#d50000")))
    write("hud/icon_wave", svg(32, 32, '<rect x="5" y="2" width="3" height="28" rx="1.5" fill="#eceff1" stroke="#37474f" stroke-width="1"/>'
                                       '<path d="M8 4 C14 1 18 8 29 4 V18 C18 22 14 15 8 18 Z" fill="url(#w)" stroke="#7f0000" stroke-width="1.5"/>',
                               defs=grad("w", "#ff7043", "#c62828")))


def title(name, text, top, bottom):
    body = (f'<path d="M10 14 H350 L336 40 L350 66 H10 L24 40 Z" fill="url(#g)" stroke="#3e2723" stroke-width="4" stroke-linejoin="round"/>'
            f'<text x="180" y="52" font-family="{FONT}" font-weight="bold" font-size="34" text-anchor="middle" '
            f'fill="#ffffff" stroke="#3e2723" stroke-width="1.5">{text}</text>')
    write(name, svg(360, 80, body, defs=grad("g", top, bottom)))


def write_panel():
    write("panel/board", svg(640, 430, '<rect x="6" y="10" width="628" height="414" rx="28" fill="#000" opacity="0.35"/>'
                                       '<rect x="4" y="4" width="628" height="414" rx="28" fill="url(#b)" stroke="#4e342e" stroke-width="6"/>'
                                       '<rect x="24" y="24" width="588" height="374" rx="18" fill="#fff3e0" stroke="#a1887f" stroke-width="3"/>',
                             defs=grad("b", "#a1887f", "#5d4037")))
    title("panel/title_win", "VICTORY!", "#ffd54f", "#ff8f00")
    title("panel/title_lose", "DEFEAT", "#ef5350", "#8e0000")
    title("panel/title_pause", "PAUSED", "#64b5f6", "#0d47a1")
    write("panel/button", svg(90, 50, '<rect x="2" y="4" width="86" height="44" rx="12" fill="#1b5e20"/>'
                                      '<rect x="2" y="2" width="86" height="42" rx="12" fill="url(#p)" stroke="#1b5e20" stroke-width="3"/>',
                              defs=grad("p", "#81c784", "#2e7d32")))
    write("panel/button_wide", svg(180, 50, '<rect x="2" y="4" width="176" height="44" rx="12" fill="#1b5e20"/>'
                                           '<rect x="2" y="2" width="176" height="42" rx="12" fill="url(#p)" stroke="#1b5e20" stroke-width="3"/>',
                                   defs=grad("p", "#81c784", "#2e7d32")))
    write("panel/star", svg(52, 52, f'<polygon points="{star_points(26, 27, 24, 10)}" fill="url(#s)" stroke="#e65100" stroke-width="2.5" stroke-linejoin="round"/>',
                            defs=grad("s", "#fff176", "#ffa000")))
    write("panel/curtain", svg(854, 480, '<rect width="854" height="480" fill="#0b1020" opacity="0.7"/>'))


def write_shop():
    """The shop, the upgrade panel and the information board: dark boards so white text reads."""
    write("shop/board", svg(640, 430, '<rect x="6" y="10" width="628" height="414" rx="24" fill="#000" opacity="0.4"/>'
                                      '<rect x="4" y="4" width="628" height="414" rx="24" fill="url(#b)" stroke="#0d1b2a" stroke-width="6"/>'
                                      '<rect x="20" y="60" width="596" height="344" rx="14" fill="#102a43" stroke="#486581" stroke-width="2"/>',
                            defs=grad("b", "#334e68", "#1f3a56")))
    write("shop/row", svg(280, 48, '<rect x="2" y="2" width="276" height="44" rx="10" fill="#243b53" stroke="#627d98" stroke-width="2"/>'))
    write("shop/tab_idle", svg(160, 44, '<rect x="2" y="2" width="156" height="40" rx="10" fill="#486581" stroke="#243b53" stroke-width="3"/>'))
    write("shop/tab_on", svg(160, 44, '<rect x="2" y="2" width="156" height="40" rx="10" fill="#f0b429" stroke="#8d2b0b" stroke-width="3"/>'))
    write("shop/buy", svg(110, 40, '<rect x="2" y="4" width="106" height="34" rx="10" fill="#1b5e20"/>'
                                   '<rect x="2" y="2" width="106" height="33" rx="10" fill="url(#p)" stroke="#1b5e20" stroke-width="2"/>',
                          defs=grad("p", "#81c784", "#2e7d32")))
    write("shop/cancel", svg(110, 40, '<rect x="2" y="2" width="106" height="35" rx="10" fill="#9e2a2b" stroke="#5c0f10" stroke-width="2"/>'))
    write("shop/close", svg(44, 44, '<circle cx="22" cy="22" r="20" fill="#c62828" stroke="#fff" stroke-width="3"/>'
                                    '<path d="M14 14 L30 30 M30 14 L14 30" stroke="#fff" stroke-width="5" stroke-linecap="round"/>'))
    for name, w in (("kind", 170), ("enemy", 115)):
        write(f"shop/{name}_row", svg(w, 44, f'<rect x="2" y="2" width="{w - 4}" height="40" rx="9" fill="#243b53" stroke="#627d98" stroke-width="2"/>'))
        write(f"shop/{name}_marker", svg(w, 44, f'<rect x="2" y="2" width="{w - 4}" height="40" rx="9" fill="none" stroke="#f0b429" stroke-width="4"/>'))
    write("shop/marker", svg(280, 48, '<rect x="2" y="2" width="276" height="44" rx="10" fill="none" stroke="#f0b429" stroke-width="4"/>'))
    write("shop/hint", svg(160, 44, '<rect x="2" y="2" width="156" height="40" rx="10" fill="#ffe066"/>'))
    write("shop/track", svg(12, 300, '<rect x="1" y="1" width="10" height="298" rx="5" fill="#0d1b2a"/>'))
    write("shop/thumb", svg(16, 60, '<rect x="1" y="1" width="14" height="58" rx="7" fill="#f0b429"/>'))
    write("shop/popup", svg(460, 260, '<rect x="4" y="4" width="452" height="252" rx="22" fill="url(#b)" stroke="#0d1b2a" stroke-width="6"/>',
                            defs=grad("b", "#334e68", "#1f3a56")))
    cart = ('<path d="M12 15 H16 L20 29 H33 L36 19 H18" fill="none" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="21" cy="33" r="2.5" fill="#fff"/><circle cx="32" cy="33" r="2.5" fill="#fff"/>')
    round_button("hud/shop", cart, "#8e24aa")
    info = '<circle cx="25" cy="14" r="3" fill="#fff"/><rect x="22" y="20" width="6" height="16" rx="2" fill="#fff"/>'
    round_button("hud/info", info, "#00897b")
    for level in range(5):
        pips = "".join(f'<circle cx="{16 + 22 * i}" cy="15" r="8" fill="{"#f0b429" if i < level else "#486581"}"/>'
                       for i in range(4))
        write(f"upgrade/badge{level}", svg(96, 30, pips))


def write_menu():
    for level in range(5):
        rim = LEVEL_RIMS[level]
        stars = "".join(f'<polygon points="{star_points(32 + (i - level / 2) * 11, 44, 5.5, 2.4)}" fill="#ffeb3b" stroke="#5d4037" stroke-width="1"/>'
                        for i in range(level + 1))
        write(f"menu/level{level}", svg(64, 64, f'<circle cx="32" cy="32" r="29" fill="{rim}" stroke="#263238" stroke-width="3"/>'
                                                f'<text x="32" y="34" font-family="{FONT}" font-weight="bold" font-size="20" text-anchor="middle" fill="#fff" stroke="#263238" stroke-width="1">L{level + 1}</text>{stars}'))
        write(f"menu/kindlevel{level}", svg(64, 64, f'<rect x="4" y="4" width="56" height="56" rx="12" fill="{rim}" stroke="#263238" stroke-width="3"/>'
                                                    f'<path d="M20 40 L32 24 L44 40" fill="none" stroke="#fff" stroke-width="{3 + level}" stroke-linecap="round"/>'))
    write("menu/gun_panel", svg(830, 130, '<rect x="3" y="5" width="824" height="122" rx="16" fill="#000" opacity="0.35"/>'
                                          '<rect x="2" y="2" width="824" height="122" rx="16" fill="#263238" stroke="#ffca28" stroke-width="3"/>'))
    write("ui/plate", svg(140, 50, '<rect x="2" y="4" width="136" height="44" rx="12" fill="#0d1b2a" opacity="0.6"/>'
                                   '<rect x="2" y="2" width="136" height="42" rx="12" fill="url(#m)" stroke="#102027" stroke-width="3"/>',
                          defs=grad("m", "#546e7a", "#263238")))


# ---- the menu scene: title, map boards, map buttons, difficulty switch, canvas -----------------------

# Where map i stands on a board, in world units from the board's origin (the scene builds the same).
def board_point(i):
    return -3.6 + (i - 1) * 0.95, 0.7 * math.sin((i - 1) * 0.9)


BOARD_LEFT, BOARD_RIGHT, BOARD_LOW, BOARD_HIGH = -4.4, 31.4, -1.55, 1.45
BOARD_LOOKS = {
    "normal": ("#66bb6a", "#2e7d32", "#a5d6a7", "#8d6e63"),
    "hard": ("#ffb74d", "#e65100", "#ffe0b2", "#6d4c41"),
    "veryhard": ("#9575cd", "#311b92", "#d1c4e9", "#4e342e"),
}


def button_plate(w, h, top, bottom, label, size=20, rim="#102027"):
    body = (f'<rect x="2" y="5" width="{w - 4}" height="{h - 7}" rx="{h // 3}" fill="#000" opacity="0.35"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 7}" rx="{h // 3}" fill="url(#b)" stroke="{rim}" stroke-width="3"/>')
    if label:
        body += (f'<text x="{w / 2}" y="{h / 2 + size / 3}" font-family="{FONT}" font-weight="bold" font-size="{size}" '
                 f'text-anchor="middle" fill="#fff" stroke="{rim}" stroke-width="1">{label}</text>')
    return svg(w, h, body, defs=grad("b", top, bottom))


def write_board(look, ground, dark, light, road):
    w, h = round((BOARD_RIGHT - BOARD_LEFT) * 100), round((BOARD_HIGH - BOARD_LOW) * 100)
    px = lambda x: (x - BOARD_LEFT) * 100
    py = lambda y: (BOARD_HIGH - y) * 100
    points = " ".join(f"{px(x):.0f},{py(y):.0f}" for x, y in (board_point(i) for i in range(1, 38)))
    trees = []
    seed = 7 + len(look)
    for i in range(90):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        x, y = seed % w, (seed // w) % h
        trees.append(f'<circle cx="{x}" cy="{y}" r="{6 + i % 7}" fill="{dark if i % 3 else light}" opacity="0.45"/>')
    body = (f'<rect width="{w}" height="{h}" rx="24" fill="url(#g)" stroke="{dark}" stroke-width="6"/>' + "".join(trees) +
            f'<polyline points="{points}" fill="none" stroke="{road}" stroke-width="26" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<polyline points="{points}" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3" stroke-dasharray="14 12"/>')
    write(f"menu/board_{look}", svg(w, h, body, defs=grad("g", light, ground)))


def map_disc(fill, rim, inner=""):
    return svg(72, 72, f'<circle cx="36" cy="38" r="31" fill="#000" opacity="0.35"/>'
                       f'<circle cx="36" cy="35" r="31" fill="{fill}" stroke="{rim}" stroke-width="4"/>{inner}')


def star_row(filled):
    stars = "".join(f'<polygon points="{star_points(10 + i * 17, 11, 8.5, 3.6)}" fill="{"#ffd600" if i < filled else "#455a64"}" '
                    f'stroke="#3e2723" stroke-width="1.3" stroke-linejoin="round"/>' for i in range(5))
    return svg(88, 22, stars)


def write_menu_scene():
    write("menu/title_bg", svg(854, 480, '<rect width="854" height="480" fill="url(#s)"/>'
                                         '<path d="M0 360 C150 300 260 330 420 350 C600 372 700 300 854 330 V480 H0 Z" fill="#558b2f"/>'
                                         '<path d="M0 400 C200 370 330 420 520 400 C680 384 760 410 854 396 V480 H0 Z" fill="#33691e"/>',
                                   defs=grad("s", "#4fc3f7", "#e1f5fe")))
    write("menu/logo", svg(640, 120, f'<text x="320" y="84" font-family="{FONT}" font-weight="bold" font-size="76" text-anchor="middle" '
                                     'fill="#ffca28" stroke="#4e342e" stroke-width="5" paint-order="stroke">ROADGUARD</text>'))
    write("menu/play", button_plate(200, 80, "#66bb6a", "#1b5e20", "PLAY", 34))
    write("menu/panel_bg", svg(854, 480, '<rect width="854" height="480" fill="url(#p)"/>', defs=grad("p", "#263238", "#102027")))
    for look, colours in BOARD_LOOKS.items():
        write_board(look, *colours)
        ground, dark = colours[0], colours[1]
        write(f"menu/map_open_{look}", map_disc(ground, dark))
    write("menu/map_lock", map_disc("#78909c", "#37474f",
                                    '<circle cx="56" cy="56" r="13" fill="#37474f"/>'
                                    '<rect x="50" y="55" width="12" height="9" rx="2" fill="#eceff1"/>'
                                    '<path d="M52 55 V52 A4 4 0 0 1 60 52 V55" fill="none" stroke="#eceff1" stroke-width="2.5"/>'))
    write("menu/map_target", map_disc("#ffca28", "#ff6f00", '<circle cx="36" cy="35" r="24" fill="none" stroke="#fff8e1" stroke-width="3"/>'))
    for k in range(6):
        write(f"menu/stars_{k}", star_row(k))
    write("menu/target_marker", svg(40, 92, '<path d="M20 50 L4 26 H13 V2 H27 V26 H36 Z" fill="#ff1744" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>',
                                    pivot=(0.5, 0)))
    write("menu/tap_ring", svg(84, 84, '<circle cx="42" cy="42" r="38" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.9"/>'))
    write("menu/map_bonus", svg(66, 66, '<rect x="6" y="24" width="54" height="38" rx="5" fill="#e91e63" stroke="#880e4f" stroke-width="3"/>'
                                        '<rect x="3" y="15" width="60" height="13" rx="3" fill="#f06292" stroke="#880e4f" stroke-width="3"/>'
                                        '<rect x="28" y="15" width="10" height="47" fill="#ffeb3b"/>'
                                        f'<text x="33" y="52" font-family="{FONT}" font-weight="bold" font-size="18" text-anchor="middle" fill="#fff" stroke="#880e4f" stroke-width="1">x2</text>'))
    looks = {"normal": ("#66bb6a", "#1b5e20", "NORMAL"), "hard": ("#ffa726", "#bf360c", "HARD"),
             "veryhard": ("#9575cd", "#311b92", "VERY HARD")}
    for look, (top, bottom, label) in looks.items():
        write(f"menu/btn_{look}", button_plate(120, 46, shade(top, -0.35), shade(bottom, -0.3), label, 15, "#263238"))
        write(f"menu/btn_{look}_chosen", button_plate(120, 46, top, bottom, label, 15, "#fff8e1"))
    write("menu/btn_lock", button_plate(120, 46, "#607d8b", "#37474f", "", 15)[:-7] +
          '<rect x="50" y="18" width="20" height="15" rx="3" fill="#eceff1"/><path d="M53 18 V13 A7 7 0 0 1 67 13 V18" fill="none" stroke="#eceff1" stroke-width="3"/></svg>\n')
    write("menu/level_choosing", svg(132, 58, '<rect x="3" y="3" width="126" height="52" rx="18" fill="none" stroke="#ffeb3b" stroke-width="5"/>'))
    write("menu/coin_plate", svg(180, 46, '<rect x="2" y="4" width="176" height="38" rx="19" fill="#000" opacity="0.55" stroke="#ffca28" stroke-width="3"/>'
                                          '<circle cx="24" cy="23" r="15" fill="#ffca28" stroke="#ff8f00" stroke-width="3"/>'
                                          f'<text x="24" y="29" font-family="{FONT}" font-weight="bold" font-size="16" text-anchor="middle" fill="#ff6f00">G</text>'))
    write("menu/quit_panel", svg(460, 230, '<rect x="4" y="10" width="452" height="216" rx="26" fill="#000" opacity="0.4"/>'
                                           '<rect x="4" y="4" width="452" height="214" rx="26" fill="url(#q)" stroke="#102027" stroke-width="5"/>',
                                     defs=grad("q", "#455a64", "#263238")))
    write("menu/quit_yes", button_plate(150, 60, "#ef5350", "#b71c1c", "YES", 24))
    write("menu/quit_no", button_plate(150, 60, "#66bb6a", "#1b5e20", "NO", 24))
    write("menu/mission_strip", svg(650, 38, '<rect x="2" y="2" width="646" height="34" rx="17" fill="#212121" fill-opacity="0.75" stroke="#ffffff" stroke-width="3"/>'))
    write("menu/side_panel", svg(172, 300, '<rect width="172" height="300" fill="url(#r)"/><rect x="0" y="0" width="4" height="300" fill="#37474f"/>',
                                 defs=grad("r", "#263238", "#102027")))
    write("menu/notice_strip", svg(440, 38, '<rect x="0" y="0" width="440" height="38" rx="19" fill="#ffffff"/>'))


ITEM_COLOURS = ["#ef5350", "#ab47bc", "#42a5f5", "#26a69a", "#ffa726", "#8d6e63", "#78909c", "#d4e157"]


def round_icon(fill, rim, glyph, size=64):
    r = size / 2
    return svg(size, size, f'<circle cx="{r}" cy="{r + 2}" r="{r - 3}" fill="#000" opacity="0.35"/>'
                           f'<circle cx="{r}" cy="{r}" r="{r - 3}" fill="{fill}" stroke="{rim}" stroke-width="3"/>{glyph}')


def write_reward_popups():
    """The menu's reward buttons and the daily gift, quests and settings popups."""
    gift = ('<rect x="18" y="30" width="44" height="32" rx="4" fill="#e91e63" stroke="#880e4f" stroke-width="3"/>'
            '<rect x="14" y="22" width="52" height="11" rx="3" fill="#f06292" stroke="#880e4f" stroke-width="3"/>'
            '<rect x="36" y="22" width="8" height="40" fill="#ffeb3b"/>')
    write("menu/btn_daily_gift", round_icon("#fff3e0", "#e65100", gift, 80))
    quests = ('<rect x="24" y="16" width="32" height="46" rx="4" fill="#fff" stroke="#1565c0" stroke-width="3"/>'
              '<path d="M30 30 H50 M30 40 H50 M30 50 H44" stroke="#1565c0" stroke-width="3"/>')
    write("menu/btn_quests", round_icon("#e3f2fd", "#1565c0", quests, 80))
    cup = ('<path d="M26 18 H54 V32 C54 42 47 48 40 48 C33 48 26 42 26 32 Z" fill="#ffca28" stroke="#ff8f00" stroke-width="3"/>'
           '<path d="M26 22 H18 C18 32 22 36 28 37 M54 22 H62 C62 32 58 36 52 37" fill="none" stroke="#ff8f00" stroke-width="3"/>'
           '<rect x="36" y="48" width="8" height="8" fill="#ff8f00"/><rect x="28" y="56" width="24" height="7" rx="2" fill="#6d4c41"/>')
    write("menu/btn_achievements", round_icon("#fff8e1", "#ff8f00", cup, 80))
    gear = ('<circle cx="40" cy="40" r="15" fill="none" stroke="#37474f" stroke-width="8" stroke-dasharray="6 4"/>'
            '<circle cx="40" cy="40" r="9" fill="none" stroke="#37474f" stroke-width="5"/>')
    write("menu/btn_settings", round_icon("#eceff1", "#37474f", gear, 80))
    write("menu/dot", svg(24, 24, '<circle cx="12" cy="12" r="10" fill="#f44336" stroke="#fff" stroke-width="3"/>'))
    write("menu/popup_shade", svg(854, 480, '<rect width="854" height="480" fill="#000" opacity="0.55"/>'))
    for name, w, h in (("popup_panel", 740, 450), ("popup_panel_small", 440, 320)):
        write(f"menu/{name}", svg(w, h, f'<rect x="4" y="10" width="{w - 8}" height="{h - 14}" rx="26" fill="#000" opacity="0.4"/>'
                                        f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="26" fill="url(#q)" stroke="#102027" stroke-width="5"/>',
                                  defs=grad("q", "#455a64", "#263238")))
    write("menu/day_card_reached", svg(124, 104, '<rect x="3" y="3" width="118" height="98" rx="12" fill="#ffe082" stroke="#ff8f00" stroke-width="4"/>'))
    write("menu/day_card_ahead", svg(124, 104, '<rect x="3" y="3" width="118" height="98" rx="12" fill="#90a4ae" stroke="#455a64" stroke-width="4"/>'))
    write("menu/day_current", svg(136, 116, '<rect x="4" y="4" width="128" height="108" rx="15" fill="none" stroke="#76ff03" stroke-width="6"/>'))
    write("menu/tick", svg(44, 44, '<circle cx="22" cy="22" r="19" fill="#43a047" stroke="#fff" stroke-width="3"/>'
                                   '<path d="M12 22 L19 30 L32 14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>'))
    write("menu/reward_coin", svg(48, 48, '<circle cx="24" cy="24" r="20" fill="#ffca28" stroke="#ff8f00" stroke-width="3"/>'
                                          f'<text x="24" y="31" font-family="{FONT}" font-weight="bold" font-size="20" text-anchor="middle" fill="#ff6f00">G</text>'))
    for k, colour in enumerate(ITEM_COLOURS, start=1):
        write(f"menu/reward_item{k}", svg(48, 48, f'<rect x="5" y="5" width="38" height="38" rx="8" fill="{colour}" stroke="{shade(colour, -0.4)}" stroke-width="3"/>'
                                                  f'<text x="24" y="32" font-family="{FONT}" font-weight="bold" font-size="20" text-anchor="middle" fill="#fff">{k}</text>'))
    write("menu/btn_claim", button_plate(200, 64, "#66bb6a", "#1b5e20", "", 26))
    write("menu/btn_claim_small", button_plate(120, 46, "#66bb6a", "#1b5e20", "", 18))
    write("menu/btn_plain", button_plate(240, 64, "#42a5f5", "#0d47a1", "", 24))
    write("menu/btn_close", round_icon("#ef5350", "#b71c1c", '<path d="M22 22 L42 42 M42 22 L22 42" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'))
    write("menu/quest_row", svg(660, 78, '<rect x="3" y="3" width="654" height="72" rx="14" fill="#37474f" stroke="#90a4ae" stroke-width="3"/>'))
    write("menu/bar_back", svg(220, 18, '<rect x="1" y="1" width="218" height="16" rx="8" fill="#102027" stroke="#90a4ae" stroke-width="2"/>'))
    write("menu/bar_fill", svg(220, 18, '<rect x="1" y="1" width="218" height="16" rx="8" fill="#76ff03"/>'))
def write_house_ads():
    write("ads/dim", svg(854, 480, '<rect width="854" height="480" fill="#000" opacity="0.72"/>'))
    card = ('<rect x="4" y="10" width="592" height="326" rx="22" fill="#000" opacity="0.4"/>'
            '<rect x="4" y="4" width="592" height="326" rx="22" fill="url(#c)" stroke="#fff8e1" stroke-width="5"/>'
            f'<text x="300" y="120" font-family="{FONT}" font-weight="bold" font-size="64" text-anchor="middle" '
            'fill="#ffca28" stroke="#4e342e" stroke-width="4" paint-order="stroke">ROADGUARD</text>'
            f'<text x="300" y="178" font-family="{FONT}" font-weight="bold" font-size="26" text-anchor="middle" fill="#fff">{{line}}</text>'
            '<path d="M120 290 C200 230 260 260 300 250 C360 236 420 270 480 226" fill="none" stroke="#8d6e63" stroke-width="22" stroke-linecap="round"/>'
            '<path d="M120 290 C200 230 260 260 300 250 C360 236 420 270 480 226" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="3" stroke-dasharray="12 10"/>')
    write("ads/interstitial", svg(600, 340, card.replace("{line}", "Hold every road. 37 maps await!"), defs=grad("c", "#1e88e5", "#0d47a1")))
    write("ads/video", svg(600, 340, card.replace("{line}", "Watch to the end for your reward"), defs=grad("c", "#8e24aa", "#4a148c")))
    write("ads/close", svg(56, 56, '<circle cx="28" cy="28" r="25" fill="#263238" stroke="#fff" stroke-width="4"/>'
                                   '<path d="M19 19 L37 37 M37 19 L19 37" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'))
    write("ads/banner", svg(600, 60, '<rect x="2" y="2" width="596" height="56" rx="8" fill="url(#n)" stroke="#fff8e1" stroke-width="3"/>'
                                     f'<text x="300" y="39" font-family="{FONT}" font-weight="bold" font-size="26" text-anchor="middle" '
                                     'fill="#fff">ROADGUARD - defend every road</text>', defs=grad("n", "#43a047", "#1b5e20")))


def write_gift_code():
    write("gift/popup", svg(520, 300, '<rect x="4" y="10" width="512" height="286" rx="24" fill="#000" opacity="0.4"/>'
                                      '<rect x="4" y="4" width="512" height="286" rx="24" fill="url(#g)" stroke="#102027" stroke-width="5"/>',
                            defs=grad("g", "#455a64", "#263238")))
    write("gift/field", svg(380, 56, '<rect x="2" y="2" width="376" height="52" rx="12" fill="#102027" stroke="#ffca28" stroke-width="3"/>'))
    write("gift/confirm", button_plate(180, 60, "#66bb6a", "#1b5e20", "CONFIRM", 22))
    write("gift/get_code", button_plate(180, 60, "#42a5f5", "#0d47a1", "GET CODE", 22))
    write("menu/btn_giftcode", button_plate(150, 42, "#ab47bc", "#4a148c", "GIFT CODE", 17))
    write("menu/btn_free_video", button_plate(150, 42, "#ffa726", "#e65100", "", 17)[:-7] +
          '<polygon points="14,12 14,30 30,21" fill="#fff" stroke="#e65100" stroke-width="2"/></svg>\n')
    write("menu/btn_more_games", button_plate(72, 40, "#26a69a", "#004d40", "MORE", 14))
    write("menu/btn_share", button_plate(72, 40, "#42a5f5", "#0d47a1", "SHARE", 14))


# ---- the map ----------------------------------------------------------------------------------------

GROUNDS = [
    ("#7cb342", "#689f38", "#8bc34a"),  # meadow
    ("#d7b56d", "#c9a45a", "#e3c587"),  # desert
    ("#e8f1f5", "#cfdde4", "#ffffff"),  # snow
    ("#9e9d24", "#827717", "#afb42b"),  # autumn
]


def write_map():
    for index, (base, dark, light) in enumerate(GROUNDS):
        tufts = []
        seed = 17 + index
        for i in range(28):
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            x, y = seed % 256, (seed // 256) % 256
            colour = dark if i % 2 else light
            tufts.append(f'<path d="M{x} {y} l3 -7 l3 7 l3 -5 l2 5" fill="none" stroke="{colour}" stroke-width="2" stroke-linecap="round"/>')
            if i % 5 == 0:
                tufts.append(f'<circle cx="{(x + 90) % 256}" cy="{(y + 40) % 256}" r="{3 + i % 4}" fill="{dark}" opacity="0.5"/>')
        write(f"map/ground{index}", svg(256, 256, f'<rect width="256" height="256" fill="{base}"/>' + "".join(tufts)))
    write("map/land", svg(100, 100, '<rect x="3" y="3" width="94" height="94" rx="12" fill="#a5d6a7" fill-opacity="0.35" '
                                    'stroke="#ffffff" stroke-opacity="0.55" stroke-width="3" stroke-dasharray="8 6"/>'))
    write("map/moving_land", svg(100, 100, '<rect x="4" y="7" width="92" height="90" rx="14" fill="#5d4037" opacity="0.45"/>'
                                           '<rect x="3" y="3" width="94" height="90" rx="14" fill="url(#r)" stroke="#4e342e" stroke-width="4"/>'
                                           '<path d="M14 30 H86 M14 50 H86 M14 70 H86" stroke="#6d4c41" stroke-width="3" opacity="0.6"/>'
                                           '<circle cx="14" cy="14" r="4" fill="#3e2723"/><circle cx="86" cy="14" r="4" fill="#3e2723"/>'
                                           '<circle cx="14" cy="82" r="4" fill="#3e2723"/><circle cx="86" cy="82" r="4" fill="#3e2723"/>',
                                 defs=grad("r", "#bcaaa4", "#8d6e63")))
    write("map/land_marker", svg(100, 100, '<rect x="2" y="2" width="96" height="96" rx="10" fill="#76ff03" fill-opacity="0.35" '
                                           'stroke="#ccff90" stroke-width="4"/>'))
    # Decorations that travel a road once: a bird (seen from above, heading +x) and a leaf.
    write("map/bird", svg(40, 40, '<path d="M30 20 L12 4 L16 18 L6 20 L16 22 L12 36 Z" fill="#eceff1" stroke="#455a64" stroke-width="2" '
                                  'stroke-linejoin="round"/><circle cx="30" cy="20" r="4" fill="#ffb300" stroke="#455a64" stroke-width="1.5"/>'))
    write("map/leaf", svg(30, 30, '<path d="M28 15 C20 3 8 5 2 15 C8 25 20 27 28 15 Z" fill="#9ccc65" stroke="#33691e" stroke-width="2"/>'
                                  '<path d="M4 15 H24" stroke="#33691e" stroke-width="1.5"/>'))
    write("road_arrow", svg(40, 40, '<polygon points="6,12 24,12 24,4 38,20 24,36 24,28 6,28" fill="#ffffff" opacity="0.85" stroke="#5d4037" stroke-width="2"/>'))


# ---- items: the item bar, the explosives, the helicopter, the item guns ---------------------------

ITEM_GLYPHS = {
    1: '<circle cx="25" cy="28" r="11" fill="#37474f" stroke="#000" stroke-width="2"/><rect x="22" y="13" width="6" height="5" fill="#e53935"/>',
    2: '<circle cx="25" cy="28" r="12" fill="#212121"/><path d="M32 17 Q38 10 41 13" stroke="#8d6e63" stroke-width="3" fill="none"/>'
       '<circle cx="41" cy="12" r="3" fill="#ffeb3b"/>',
    3: '<polygon points="25,9 29,21 41,21 31,28 35,40 25,32 15,40 19,28 9,21 21,21" fill="#b3e5fc" stroke="#0277bd" stroke-width="2"/>',
    4: '<ellipse cx="25" cy="26" rx="14" ry="7" fill="#546e7a"/><rect x="8" y="16" width="34" height="3" fill="#263238"/>'
       '<rect x="36" y="24" width="9" height="3" fill="#263238"/>',
    5: '<path d="M9 25 H41" stroke="#d50000" stroke-width="6" stroke-linecap="round"/><path d="M25 9 V41" stroke="#ffeb3b" stroke-width="3"/>',
    6: '<circle cx="25" cy="30" r="10" fill="#6d4c41"/><rect x="21" y="10" width="8" height="16" fill="#4e342e"/>',
    7: '<rect x="10" y="21" width="30" height="9" rx="3" fill="#455a64"/><circle cx="17" cy="34" r="5" fill="#263238"/>'
       '<path d="M40 25 H46" stroke="#ff1744" stroke-width="4"/>',
    8: '<polygon points="25,9 41,25 25,41 9,25" fill="#cfd8dc" stroke="#455a64" stroke-width="2"/><circle cx="25" cy="25" r="5" fill="#ff7043"/>',
}


def item_button(name, glyph, colour):
    body = (f'<rect x="2" y="2" width="46" height="46" rx="9" fill="{shade(colour, -0.35)}"/>'
            f'<rect x="3" y="2" width="44" height="43" rx="8" fill="{colour}" stroke="#ffffff" stroke-width="2"/>{glyph}')
    write(name, svg(50, 50, body))


def write_items():
    colours = ["#8d6e63", "#5d4037", "#0288d1", "#546e7a", "#c62828", "#6d4c41", "#37474f", "#00897b"]
    for n, glyph in ITEM_GLYPHS.items():
        item_button(f"item/button{n}", glyph, colours[n - 1])
    item_button("item/shop", '<path d="M13 19 H37 L34 36 H16 Z" fill="#fff"/><path d="M19 19 V15 A6 6 0 0 1 31 15 V19" stroke="#fff" stroke-width="3" fill="none"/>', "#43a047")
    item_button("item/bar_right", '<polygon points="19,13 35,25 19,37" fill="#fff"/>', "#fb8c00")
    item_button("item/bar_left", '<polygon points="31,13 15,25 31,37" fill="#fff"/>', "#fb8c00")
    write("item/gift", svg(22, 22, '<rect x="2" y="7" width="18" height="13" fill="#e91e63" stroke="#fff" stroke-width="1.5"/>'
                                   '<rect x="9" y="7" width="4" height="13" fill="#ffeb3b"/><path d="M11 7 C5 0 3 6 11 7 C19 0 17 6 11 7" fill="#ffeb3b"/>'))
    ghost = '<circle cx="50" cy="50" r="46" fill="#ffffff" fill-opacity="0.15" stroke="#ffffff" stroke-width="3" stroke-dasharray="8 6"/>'
    write("item/mine", svg(40, 40, '<circle cx="20" cy="20" r="14" fill="#37474f" stroke="#000" stroke-width="2"/>'
                                   '<circle cx="20" cy="20" r="5" fill="#e53935"/>'
                                   + "".join(f'<rect x="18.5" y="2" width="3" height="6" fill="#263238" transform="rotate({t} 20 20)"/>' for t in range(0, 360, 60))))
    write("item/mine_ghost", svg(100, 100, ghost + '<circle cx="50" cy="50" r="14" fill="#37474f" opacity="0.7"/>'))
    write("item/bomb", svg(50, 50, '<circle cx="23" cy="28" r="17" fill="#212121" stroke="#000" stroke-width="2"/>'
                                   '<ellipse cx="17" cy="22" rx="5" ry="3" fill="#fff" opacity="0.3"/>'
                                   '<path d="M33 14 Q40 5 45 8" stroke="#8d6e63" stroke-width="3" fill="none"/>'
                                   f'<polygon points="{star_points(45, 7, 6, 2.5, 6)}" fill="#ffeb3b"/>'))
    write("item/bomb_ghost", svg(100, 100, ghost + '<circle cx="50" cy="52" r="17" fill="#212121" opacity="0.7"/>'))
    write("item/time_bomb", svg(50, 50, '<rect x="8" y="12" width="34" height="28" rx="5" fill="#b71c1c" stroke="#000" stroke-width="2"/>'
                                        '<rect x="14" y="18" width="22" height="10" rx="2" fill="#000"/>'
                                        f'<text x="25" y="27" font-family="{FONT}" font-size="9" fill="#76ff03" text-anchor="middle">0:02</text>'))
    write("item/time_bomb_ghost", svg(100, 100, ghost + '<rect x="33" y="36" width="34" height="28" rx="5" fill="#b71c1c" opacity="0.7"/>'))
    write("item/strike_ghost", svg(100, 100, '<circle cx="50" cy="50" r="44" fill="none" stroke="#ff1744" stroke-width="4"/>'
                                            '<circle cx="50" cy="50" r="26" fill="none" stroke="#ff1744" stroke-width="3"/>'
                                            '<path d="M50 0 V100 M0 50 H100" stroke="#ff1744" stroke-width="2.5"/>'))
    write("item/helicopter", svg(90, 90, '<ellipse cx="45" cy="50" rx="14" ry="24" fill="#546e7a" stroke="#263238" stroke-width="2.5"/>'
                                         '<rect x="42" y="68" width="6" height="20" fill="#455a64"/><rect x="36" y="84" width="18" height="4" fill="#263238"/>'
                                         '<ellipse cx="45" cy="40" rx="8" ry="9" fill="#b3e5fc" stroke="#263238" stroke-width="1.5"/>'
                                         '<path d="M5 46 H85 M45 6 V86" stroke="#263238" stroke-width="4" stroke-linecap="round" opacity="0.8" transform="rotate(20 45 46)"/>'))
    write("item/helicopter_shadow", svg(90, 90, '<ellipse cx="45" cy="50" rx="14" ry="24" fill="#000" opacity="0.3"/>'))
    write("item/strike_shell", svg(14, 30, '<path d="M7 0 C12 6 12 10 12 24 H2 C2 10 2 6 7 0 Z" fill="#eceff1" stroke="#37474f" stroke-width="1.5"/>'
                                           '<rect x="3" y="24" width="8" height="6" fill="#ff9800"/>'))
    write("item/heavy_gun", svg(100, 100, '<circle cx="50" cy="50" r="30" fill="#37474f" stroke="#000" stroke-width="3"/>'
                                          '<rect x="50" y="42" width="46" height="16" rx="4" fill="#263238" stroke="#000" stroke-width="2"/>'
                                          '<circle cx="50" cy="50" r="12" fill="#ff1744" stroke="#000" stroke-width="2"/>'))
    write("item/heavy_gun_ghost", svg(100, 100, ghost + '<circle cx="50" cy="50" r="30" fill="#37474f" opacity="0.7"/>'))
    for i in range(4):
        arc = 90 * (i + 1)
        x = 50 + 40 * math.sin(math.radians(arc))
        y = 50 - 40 * math.cos(math.radians(arc))
        large = 1 if arc > 180 else 0
        path = f'M50 10 A40 40 0 {large} 1 {x:.1f} {y:.1f}' if arc < 360 else 'M50 10 A40 40 0 1 1 49.9 10'
        write(f"item/heavy_gun_load{i}", svg(100, 100, f'<path d="{path}" fill="none" stroke="#ffeb3b" stroke-width="7" stroke-linecap="round"/>'))
    write("item/pedestal", svg(100, 100, f'<polygon points="{polygon(50, 50, 34, 6)}" fill="#607d8b" stroke="#263238" stroke-width="3"/>'
                                         '<circle cx="50" cy="50" r="14" fill="#00897b" stroke="#004d40" stroke-width="3"/>'))
    write("item/pedestal_ghost", svg(100, 100, ghost + f'<polygon points="{polygon(50, 50, 34, 6)}" fill="#607d8b" opacity="0.7"/>'))
    write("item/pedestal_wait", svg(40, 40, '<circle cx="20" cy="20" r="16" fill="#000" opacity="0.5"/>'
                                            '<path d="M20 9 V20 L27 25" stroke="#fff" stroke-width="3" fill="none"/>'))
    write("item/cutter", svg(50, 50, f'<polygon points="{star_points(25, 25, 23, 9, 4)}" fill="#eceff1" stroke="#455a64" stroke-width="2"/>'
                                     '<circle cx="25" cy="25" r="5" fill="#ff7043"/>'))
    write("item/cannon_ready", svg(30, 30, '<circle cx="15" cy="15" r="13" fill="#43a047" stroke="#fff" stroke-width="2"/>'
                                           '<polygon points="10,8 22,15 10,22" fill="#fff"/>'))
    write("item/cannon_shell", svg(20, 20, '<circle cx="10" cy="10" r="8" fill="#212121" stroke="#ffab00" stroke-width="2"/>'))
    # The one spark every item effect is made of, white so that each effect tints it.
    write("efx/spark", svg(24, 24, '<circle cx="12" cy="12" r="11" fill="url(#k)"/>',
                           defs=radial("k", "#ffffff", "#ffffff", 1, 0)))
    write("hud/hand", svg(60, 70, '<path d="M22 64 C12 50 8 42 12 38 C16 34 20 38 24 44 V10 A5 5 0 0 1 34 10 V34 '
                                  'A5 5 0 0 1 44 34 V38 A5 5 0 0 1 52 40 V52 C52 60 48 64 44 66 Z" fill="#ffe0b2" stroke="#5d4037" stroke-width="3"/>'))


def main():
    with open(os.path.join(ROOT, "content", "enemies.json")) as f:
        radii = {int(k): (v.get("radius", 0.18), v.get("pictureScale", 1)) for k, v in json.load(f)["kinds"].items()}
    with open(os.path.join(ROOT, "content", "guns.json")) as f:
        guns = json.load(f)
    write_enemies(radii)
    write_guns(guns)
    write_effects()
    write_buy_bar()
    write_items()
    write_hud()
    write_panel()
    write_shop()
    write_menu()
    write_menu_scene()
    write_reward_popups()
    write_house_ads()
    write_gift_code()
    write_map()


if __name__ == "__main__":
    main()
