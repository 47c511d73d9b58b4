#!/usr/bin/env python3
"""Writes the player's figure and the attachment stems of every item.

    resources/figures/player.json        bones, slots, attachments (every item look) and animations
    resources/figures/player_ui.json     the same figure for the screens' previews (see ui_variant)
    resources/figures/player_items.json  FigureData: the attachment-name stems per item index

Run it again after changing a look or a pose; the game loads only the JSON it writes.

The figure faces the viewer, so its right side ("_R" parts, the right hand) is on the screen's
left. Figure space is y-up with the origin between the feet, about 200 units tall. Shapes are
designed upright in figure space around their bone's origin and turned into the bone's own
space here; poses are given as world angles and turned into the keys the format wants
(relative to the setup pose).

No two items of a category look alike: each wears one of its category's outlines with a colour
chosen to keep it apart from the others (spread_colours), and its shop icon is drawn from these
same shapes (shop/item_icons.hpp). tests/game/match/item_looks_test.cpp renders both and checks.
"""
import colorsys
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT_FIGURE = ROOT / "resources" / "figures" / "player.json"
OUT_UI_FIGURE = ROOT / "resources" / "figures" / "player_ui.json"
OUT_ITEMS = ROOT / "resources" / "figures" / "player_items.json"

# Item counts, as in core/item_assets.hpp.
COUNTS = {"gun": 18, "shirt": 39, "trousers": 34, "shoes": 37, "hair": 37, "face": 20,
          "acc": 18, "glass": 32, "hat": 27}


# ---------------------------------------------------------------- colours

def hex_colour(r, g, b, a=None):
    out = "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))
    if a is not None:
        out += "%02x" % max(0, min(255, round(a * 255)))
    return out


# Candidate colours of the items: twelve hues in four strengths, and two greys (no black: the
# figure is drawn in black sticks, and the shop lists are dark).
PALETTE = [colorsys.hsv_to_rgb(h / 12.0, sat, val) for h in range(12)
           for sat, val in ((0.78, 0.95), (0.8, 0.62), (0.38, 0.98), (0.55, 0.8))] + [(g, g, g) for g in (0.55, 0.93)]


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return hex_colour(r * factor, g * factor, b * factor)


def rgb_of(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def inside(points, x, y):
    hit = False
    for (xi, yi), (xj, yj) in zip(points, points[-1:] + points[:-1]):
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
    return hit


def masks(shapes, hidden=None, cells=40):
    """Which points of a grid over every shape each shape covers (`hidden` removes what the
    figure covers, such as the head in front of the hair)."""
    xs = [p[0] for pts in shapes for p in pts]
    ys = [p[1] for pts in shapes for p in pts]
    x0, y0, step = min(xs), min(ys), max(max(xs) - min(xs), max(ys) - min(ys)) / cells
    grid = [(x0 + (a + 0.5) * step, y0 + (b + 0.5) * step) for a in range(cells + 1) for b in range(cells + 1)]
    return [frozenset(k for k, (x, y) in enumerate(grid) if inside(pts, x, y) and not (hidden and hidden(x, y)))
            for pts in shapes]


def spread_colours(shapes, fixed, hidden=None):
    """A colour per item, so that two items never look alike. Alike is judged as the game's look
    test judges it: the colour difference where two items overlap, plus the part only one covers.
    Each item takes, in turn, the palette colour that keeps it furthest from the others; a few
    rounds of taking again lift the closest pairs."""
    m = masks(shapes, hidden)
    n = len(shapes)
    overlap = [[len(m[a] & m[b]) / (len(m[a] | m[b]) or 1) for b in range(n)] for a in range(n)]
    out = dict(fixed)

    def apart(a, b, ca, cb):
        colour = sum(abs(x - y) for x, y in zip(ca, cb)) / 3
        return overlap[a][b] * colour + (1 - overlap[a][b]) * 0.8

    def best(i):
        others = [j for j in out if j != i]
        return max(PALETTE, key=lambda c: min([apart(i, j, c, out[j]) for j in others] or [1]))

    for i in range(n):
        if i not in out:
            out[i] = best(i)
    for _ in range(4):
        for i in range(n):
            if i not in fixed:
                out[i] = best(i)
    return [hex_colour(*out[i]) for i in range(n)]


# Full costumes 1..6 wear fixed themes instead of spread colours.
THEMES = {
    1: ("#2f6fe0", "#e8eef8"),   # Ultra Spirit: blue and white
    2: ("#f2c21b", "#6a2fb0"),   # Storm Super: yellow and purple
    3: ("#22222a", "#d0202a"),   # Shadow: black with red
    4: ("#3d8a2f", "#8a6a2a"),   # Jungle: greens and khaki
    5: ("#f0b820", "#fff6d0"),   # Star: gold and cream
    6: ("#c01a1a", "#f2c23a"),   # Storm God: red and gold, with the cape
}
COSTUME_OF = {
    "shirt": {33 + k: 1 + k for k in range(6)},
    "trousers": {28 + k: 1 + k for k in range(6)},
    "shoes": {31 + k: 1 + k for k in range(6)},
    "hair": {35: 1, 36: 2},
    "glass": {28: 3, 29: 4, 30: 5, 31: 6},
}


def costume_colour(category, index):
    main, second = THEMES[COSTUME_OF[category][index]]
    return main if category in ("shirt", "hair") else second if category == "glass" else main


COLOURS = {}


def colour_of(category, index):
    """Costume parts wear their costume's theme; the others a colour spread over the category."""
    if category not in COLOURS:
        count = COUNTS[category]
        shapes = [ITEM_SHAPES[category](i) for i in range(1, count)]
        fixed = {i - 1: rgb_of(costume_colour(category, i)) for i in COSTUME_OF.get(category, {})}
        hidden = head_hides if category == "hair" else None
        COLOURS[category] = [None] + spread_colours(shapes, fixed, hidden)
    return COLOURS[category][index]


# ---------------------------------------------------------------- geometry

def rot(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def r1(v):
    return round(v, 2)


# Bones: name, parent, world start point, world angle, length, drawn as a stick.
SHOULDER = (0.0, 142.0)
BONES = [
    ("root", None, (0, 0), 0, 0, False),
    ("hip", "root", (0, 92), 0, 0, False),
    ("spine", "hip", (0, 92), 90, 58, True),
    ("neck", "spine", (0, 150), 90, 8, True),
    ("head", "neck", (0, 158), 90, 36, False),
    ("Aochoang", "spine", (0, 146), 270, 80, False),
    ("upperarm_R", "spine", SHOULDER, 240, 32, True),
    ("forearm_R", "upperarm_R", None, 205, 28, True),
    ("hand_R", "forearm_R", None, 205, 6, False),
    ("upperarm_L", "spine", SHOULDER, 300, 32, True),
    ("forearm_L", "upperarm_L", None, 335, 28, True),
    ("hand_L", "forearm_L", None, 335, 6, False),
    ("thigh_R", "hip", (0, 92), 255, 46, True),
    ("shin_R", "thigh_R", None, 265, 46, True),
    ("foot_R", "shin_R", None, 180, 12, True),
    ("thigh_L", "hip", (0, 92), 285, 46, True),
    ("shin_L", "thigh_L", None, 275, 46, True),
    ("foot_L", "shin_L", None, 0, 12, True),
]
BONE = {b[0]: b for b in BONES}
SETUP_WORLD = {}
SETUP_START = {}
SETUP_LOCAL = {}


def build_bones():
    out = []
    for name, parent, start, angle, length, stick in BONES:
        if parent is None:
            SETUP_WORLD[name], SETUP_START[name], SETUP_LOCAL[name] = angle, start, angle
            out.append({"name": name, "x": start[0], "y": start[1], "rotation": angle, "stick": stick})
            continue
        pw, ps = SETUP_WORLD[parent], SETUP_START[parent]
        if start is None:  # starts at the end of its parent
            plen = BONE[parent][4]
            start = (ps[0] + plen * math.cos(math.radians(pw)), ps[1] + plen * math.sin(math.radians(pw)))
        local = rot((start[0] - ps[0], start[1] - ps[1]), -pw)
        SETUP_WORLD[name], SETUP_START[name], SETUP_LOCAL[name] = angle, start, angle - pw
        out.append({"name": name, "parent": parent, "x": r1(local[0]), "y": r1(local[1]),
                    "rotation": r1(angle - pw), "length": length, "stick": stick})
    return out


def fan_safe(points, what):
    """The renderer fills a polygon as a fan of triangles from its first corner, which is right
    only when every corner can be seen from it. Rotates the corner list to a first corner that
    works (all fan triangles turning the same way); fails for a shape that has none."""
    n = len(points)
    for start in range(n):
        pts = points[start:] + points[:start]
        areas = [(pts[i][0] - pts[0][0]) * (pts[i + 1][1] - pts[0][1]) -
                 (pts[i + 1][0] - pts[0][0]) * (pts[i][1] - pts[0][1]) for i in range(1, n - 1)]
        if all(a >= -1e-6 for a in areas) or all(a <= 1e-6 for a in areas):
            return pts
    raise SystemExit("shape %s cannot be drawn as a fan from any corner" % what)


def pie(centre, boundary):
    """A shape drawn from `centre` out to a boundary that goes once around it (or part way)."""
    return [centre] + boundary + [boundary[0]] if closed_loop(centre, boundary) else [centre] + boundary


def closed_loop(centre, boundary):
    turn = 0.0
    for a, b in zip(boundary, boundary[1:] + boundary[:1]):
        d = math.atan2(b[1] - centre[1], b[0] - centre[0]) - math.atan2(a[1] - centre[1], a[0] - centre[0])
        turn += (d + math.pi) % (2 * math.pi) - math.pi
    return abs(turn) > math.pi


def to_bone(bone, points):
    """Upright design points (figure axes, around the bone's origin) in the bone's space."""
    return [[r1(q[0]), r1(q[1])] for q in (rot(p, -SETUP_WORLD[bone]) for p in points)]


def mirror_x(points):
    return [(-x, y) for x, y in points]


def flip_y(points):
    return [(x, -y) for x, y in points]


def poly(bone, points, colour, what):
    return {"kind": "polygon", "color": colour, "points": to_bone(bone, fan_safe(points, what))}


def poly_local(points, colour, what):
    """Points already in the bone's own space (x along the bone)."""
    return {"kind": "polygon", "color": colour, "points": [[r1(x), r1(y)] for x, y in fan_safe(points, what)]}


def circle(bone, centre, radius, colour):
    c = to_bone(bone, [centre])[0]
    return {"kind": "circle", "color": colour, "offset": c, "radius": radius}


def arc(cx, cy, radius, a0, a1, steps=10):
    return [(cx + radius * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + radius * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def star(cx, cy, outer, inner, points=6, turn=0):
    return [(cx + (outer if k % 2 == 0 else inner) * math.cos(math.pi * k / points + math.radians(turn)),
             cy + (outer if k % 2 == 0 else inner) * math.sin(math.pi * k / points + math.radians(turn)))
            for k in range(2 * points)]


# ---------------------------------------------------------------- item looks

ATTACHMENTS = {}
SLOT_NAMES = {}   # slot -> names it accepts (a list, or a dict of asked -> shown)


def add(slot, name, shape, shown=None):
    ATTACHMENTS[shown or name] = shape
    if shown:
        SLOT_NAMES.setdefault(slot, {})[name] = shown
    else:
        SLOT_NAMES.setdefault(slot, []).append(name)


HEAD_C = (0, 18)   # head centre in the head bone's upright frame
HEAD_R = 17
EYE_Y = HEAD_C[1] + 4


def shirt_shape(i):
    """Torso from the hip (0) to the neck (58), designed on the spine's origin."""
    v = i % 6
    hem = {0: 0, 1: -4, 2: -16, 3: 0, 4: -2, 5: 2}[v]       # 2: a long coat
    waist = {0: 13, 1: 14, 2: 17, 3: 12, 4: 15, 5: 19}[v]   # 5: a puffy jacket
    shoulder = {0: 24, 1: 16, 2: 26, 3: 23, 4: 27, 5: 26}[v]  # 1: a tank top, 4: long sleeves
    sleeve_low = {0: 46, 1: 52, 2: 40, 3: 47, 4: 38, 5: 44}[v]
    neck = {0: 55, 1: 50, 2: 56, 3: 58, 4: 54, 5: 57}[v]    # 3: a high collar
    right = [(waist, hem), (waist + 2, 42), (shoulder, sleeve_low), (shoulder - 2, 57), (7, 60)]
    boundary = right + [(0, neck)] + mirror_x(list(reversed(right)))
    return pie((0, min(52, neck - 3)), boundary)


def build_numbered(slot, bone, category, shape_of):
    """Stems "" (nothing worn) and "1".."n-1", each index a "<slot><i>" look on its bone."""
    stems = [""]
    for i in range(1, COUNTS[category]):
        stems.append(str(i))
        add(slot, "%s%d" % (slot, i), poly(bone, shape_of(i), colour_of(category, i), "%s%d" % (slot, i)))
    return stems


def build_shirts():
    return build_numbered("Shirt", "spine", "shirt", shirt_shape)


def trousers_shape(i):
    v = i % 5
    low = {0: -44, 1: -22, 2: -40, 3: -46, 4: -32}[v]      # pants, shorts, slim, flared, three-quarter
    out = {0: 17, 1: 18, 2: 15, 3: 24, 4: 21}[v]
    inner = {0: 4, 1: 3, 2: 5, 3: 2, 4: 3}[v]
    crotch = {0: -10, 1: -8, 2: -12, 3: -10, 4: -6}[v]
    return [(0, crotch), (inner, low), (out, low), (out - 4, low * 0.5), (13, 6), (-13, 6), (-(out - 4), low * 0.5),
            (-out, low), (-inner, low)]


def build_trousers():
    return build_numbered("Trouser", "hip", "trousers", trousers_shape)


def shoe_shape(i):
    v = i % 5
    top = {0: 6, 1: 16, 2: 4, 3: 10, 4: 7}[v]             # sneaker, boot, slipper, high-top, long pointed
    toe = {0: 16, 1: 14, 2: 18, 3: 16, 4: 24}[v]
    return [(-5, -4), (toe, -4), (toe + 1, 1), (toe - 6, top * 0.6), (2, top), (-5, top)]


def build_shoes():
    stems = [""]
    for i in range(1, COUNTS["shoes"]):
        stems.append(str(i))
        c = colour_of("shoes", i)
        add("Shoes_L", "Shoes%d_L" % i, poly("foot_L", shoe_shape(i), c, "Shoes%d_L" % i))
        add("Shoes_R", "Shoes%d_R" % i, poly("foot_R", mirror_x(shoe_shape(i)), c, "Shoes%d_R" % i))
    return stems


def head_hides(x, y):
    return (x - HEAD_C[0]) ** 2 + (y - HEAD_C[1]) ** 2 < HEAD_R ** 2


def hair_shape(i):
    """Hair sits behind the head: what shows is the part outside the head circle."""
    cx, cy = HEAD_C
    v = i % 6
    if v == 0:   # spikes
        boundary = [(cx + (HEAD_R + (11 if k % 2 else 2)) * math.cos(math.radians(a)),
                     cy + (HEAD_R + (11 if k % 2 else 2)) * math.sin(math.radians(a)))
                    for k, a in enumerate(range(-10, 200, 15))]
    elif v == 1:  # bowl cut
        boundary = arc(cx, cy + 1, HEAD_R + 5, -15, 195, 14)
    elif v == 2:  # mohawk over a short crop
        boundary = arc(cx, cy, HEAD_R + 2, -5, 70, 5) + [(cx + 5, cy + HEAD_R + 16), (cx, cy + HEAD_R + 19),
                                                         (cx - 5, cy + HEAD_R + 16)] + arc(cx, cy, HEAD_R + 2, 110, 185, 5)
    elif v == 3:  # long hair down to the shoulders
        boundary = [(cx + 14, cy - 30), (cx + 22, cy - 26)] + arc(cx, cy + 2, HEAD_R + 5, -10, 190, 12) + \
            [(cx - 22, cy - 26), (cx - 14, cy - 30)]
    elif v == 4:  # quiff swept to one side
        boundary = arc(cx, cy, HEAD_R + 3, -15, 40, 4) + [(cx + 16, cy + 26), (cx + 4, cy + 33), (cx - 12, cy + 30)] + \
            arc(cx, cy, HEAD_R + 3, 140, 195, 4)
    else:         # afro
        boundary = arc(cx, cy + 6, HEAD_R + 10, -25, 205, 16)
    return pie((cx, cy), boundary)


def build_hair():
    stems = build_numbered("Hair", "head", "hair", hair_shape)
    # The second hair slot shows "Hair35" as the long mane of costume 2, further behind.
    cx, cy = HEAD_C
    mane = pie((cx, cy), [(cx + 12, cy - 44), (cx + 30, cy - 34)] + arc(cx, cy + 4, HEAD_R + 9, -10, 190, 12) +
               [(cx - 30, cy - 34), (cx - 12, cy - 44)])
    add("Hair_2", "Hair35", poly("head", mane, THEMES[2][1], "Hair35_back"), shown="Hair35_back")
    return stems


def face_shape(i):
    cx, cy = HEAD_C
    v = i % 5
    if v == 0:   # moustache
        return pie((cx, cy - 3), [(cx + 10, cy - 5), (cx + 6, cy - 1), (cx, cy - 1.5), (cx - 6, cy - 1), (cx - 10, cy - 5),
                                  (cx - 5, cy - 6), (cx, cy - 4), (cx + 5, cy - 6)])
    if v == 1:   # beard along the jaw
        return pie((cx, cy - 4), arc(cx, cy - 3, HEAD_R + 1, 355, 185, 10))
    if v == 2:   # wide smile
        return pie((cx, cy - 3), arc(cx, cy - 3, 8, 200, 340, 6) + [(cx + 7, cy - 3), (cx - 7, cy - 3)])
    if v == 3:   # war paint stripe across the cheeks
        return [(cx - 15, cy + 1), (cx + 15, cy + 1), (cx + 14, cy - 4), (cx - 14, cy - 4)]
    return [(cx - 12, cy - 13), (cx + 12, cy - 13), (cx + 14, cy - 1), (cx - 14, cy - 1)]   # bandana mask


def build_faces():
    return build_numbered("Face", "head", "face", face_shape)


def glass_shape(i):
    cx, cy = HEAD_C[0], EYE_Y
    v = i % 5
    if v == 0:   # sunglasses
        return pie((cx, cy + 1), [(cx - 14, cy + 4), (cx + 14, cy + 4), (cx + 13, cy - 2), (cx + 8, cy - 4), (cx + 3, cy - 2),
                                  (cx, cy), (cx - 3, cy - 2), (cx - 8, cy - 4), (cx - 13, cy - 2)])
    if v == 1:   # aviators: one sweep of lens
        return pie((cx, cy + 1), [(cx - 14, cy + 3), (cx + 14, cy + 3)] + arc(cx, cy + 2, 14, 0, -180, 8)[1:-1])
    if v == 2:   # visor band
        return [(cx - 17, cy + 3), (cx + 17, cy + 3), (cx + 17, cy - 3), (cx - 17, cy - 3)]
    if v == 3:   # star glasses
        return pie((cx, cy), star(cx, cy, 10, 4.5, 5, 90))
    return [(cx - 15, cy + 5), (cx + 15, cy + 5), (cx + 12, cy - 4), (cx - 12, cy - 4)]   # goggles


def build_glasses():
    # No glasses: just the nose under the eyes.
    add("Glass", "GlassDefault", circle("head", (HEAD_C[0], EYE_Y - 5), 1.8, "#c99a70"))
    stems = build_numbered("Glass", "head", "glass", glass_shape)
    return stems


def hat_shape(i):
    cx, cy = HEAD_C
    top = cy + HEAD_R - 4
    v = i % 6
    if v == 0:   # cap with a peak
        return pie((cx, top), arc(cx, top, 17, 0, 180, 8) + [(cx - 17, top - 3), (cx + 26, top - 3), (cx + 26, top - 1)])
    if v == 1:   # top hat
        return [(cx - 22, top), (cx + 22, top), (cx + 22, top + 3), (cx + 13, top + 3), (cx + 13, top + 28),
                (cx - 13, top + 28), (cx - 13, top + 3), (cx - 22, top + 3)]
    if v == 2:   # crown
        return pie((cx, top + 4), [(cx - 14, top), (cx + 14, top), (cx + 16, top + 17), (cx + 8, top + 12), (cx, top + 19),
                                   (cx - 8, top + 12), (cx - 16, top + 17)])
    if v == 3:   # beanie with a bobble
        return pie((cx, top), arc(cx, top - 1, 18, 0, 80, 4) + [(cx + 2, top + 22), (cx - 2, top + 22)] +
                   arc(cx, top - 1, 18, 100, 180, 4) + [(cx - 18, top - 4), (cx + 18, top - 4)])
    if v == 4:   # cowboy hat
        return pie((cx, top + 3), [(cx - 30, top + 2), (cx - 12, top + 4), (cx - 12, top + 18), (cx, top + 14),
                                   (cx + 12, top + 18), (cx + 12, top + 4), (cx + 30, top + 2), (cx + 24, top - 2),
                                   (cx - 24, top - 2)])
    return [(cx - 18, top - 2), (cx + 18, top - 2), (cx, top + 26)]   # party cone


def build_hats():
    return build_numbered("Hat", "head", "hat", hat_shape)


def acc_shape(i):
    v = i % 6
    if v == 0:   # necklace with a pendant
        return pie((0, 50), [(-8, 58), (8, 58), (3, 46), (4, 42), (0, 38), (-4, 42), (-3, 46)])
    if v == 1:   # bow tie
        return pie((0, 55), [(-9, 59), (-9, 51), (0, 54), (9, 51), (9, 59), (0, 56)])
    if v == 2:   # tie
        return [(-2.5, 58), (2.5, 58), (3.5, 34), (0, 29), (-3.5, 34)]
    if v == 3:   # medal on the chest
        return pie((-7, 42), star(-7, 42, 6, 3, 5, 90))
    if v == 4:   # scarf
        return pie((0, 54), [(-11, 59), (11, 59), (11, 52), (6, 50), (7, 34), (2, 34), (0, 50), (-11, 52)])
    return [(-13, 56), (-9, 59), (12, 24), (8, 21)]   # bandolier strap


def build_accs():
    return build_numbered("Acc", "spine", "acc", acc_shape)


ITEM_SHAPES = {"shirt": lambda i: shirt_shape(i), "trousers": lambda i: trousers_shape(i), "shoes": lambda i: shoe_shape(i),
               "hair": lambda i: hair_shape(i), "face": lambda i: face_shape(i), "acc": lambda i: acc_shape(i),
               "glass": lambda i: glass_shape(i), "hat": lambda i: hat_shape(i)}


# Guns: shapes in the hand's own space, x along the arm (the barrel), y the gun's top as held in
# the left hand; the right hand's copy is mirrored in y so the gun is not upside down.
GUN_SHAPES = {
    0: ("Desert_Eagle_", [(4, -2), (24, -2), (24, 5), (-5, 5), (-5, -1), (-3, -9), (2, -9)]),
    2: ("buuhand_", pie((6, 0), [(-2, -6), (10, -8), (18, -4), (24, 0), (18, 4), (10, 8), (-2, 6)])),
    6: ("Crossbow_Player_", [(14, -2), (14, -13), (17, -13), (17, 13), (14, 13), (14, 2), (-4, 2), (-4, -2)]),
    8: ("De_", [(4, -2), (28, -1), (28, 3), (-4, 4), (-4, -1), (-3, -8), (2, -8)]),
    9: ("Laze_", pie((4, 1), [(4, -3), (24, -1), (30, 1), (24, 3), (-4, 4), (-4, -1), (-3, -7), (3, -7)])),
    10: ("colt_", [(4, -2), (20, -2), (20, 4), (-4, 4), (-4, -1), (-3, -8), (2, -8)]),
    11: ("Ice_Gun_", pie((6, 0), [(4, -4), (16, -6), (23, 0), (16, 6), (-4, 5), (-4, -1), (-3, -8), (3, -8)])),
    12: ("shotgun_", [(3, -3), (30, -3), (30, 5), (-4, 5), (-4, -1), (-4, -7), (2, -7)]),
    13: ("uzi_", [(4, -3), (17, -3), (17, 5), (-3, 5), (-3, -1), (-2, -11), (3, -11)]),
    14: ("_Ez_", pie((8, 0), [(-4, -6), (12, -6), (24, -10), (24, 10), (12, 6), (-4, 6)])),
    16: ("CupidBow_Player_", pie((3, 0), arc(0, 0, 16, -75, 75, 8))),
    17: ("Bua_Hammer_", [(16, -2), (16, -10), (29, -10), (29, 10), (16, 10), (16, 2), (-2, 2), (-2, -2)]),
}
GUN_COLOURS = {16: "#f0b820", 17: "#9aa0b0"}

# Long guns and the minigun: the gun body in the right hand, a front part in the left.
LONG_GUNS = {
    1: ("Gun_paint", pie((4, -2), [(-16, 5), (-16, -4), (-4, -6), (0, -12), (4, -12), (6, -5), (40, -4), (44, 0),
                                   (40, 4)]),
        [(-3, -5), (10, -5), (10, 4), (-3, 4)]),
    3: ("43", pie((4, -1), [(-18, 4), (-18, -6), (-6, -4), (-2, -10), (3, -10), (4, -3), (44, -2), (44, 2)]),
        [(-3, -4), (9, -4), (9, 3), (-3, 3)]),
    4: ("mini_gun", [(-10, -9), (42, -9), (46, -5), (46, 5), (42, 9), (-10, 9)],
        [(-4, -3), (8, -6), (8, 6), (-4, 3)]),
    5: ("Ak", pie((3, -1), [(-18, 4), (-18, -5), (-6, -3), (-3, -9), (2, -11), (5, -3), (40, -2), (40, 2)]),
        pie((3, -1), [(-3, 3), (-3, -5), (6, -8), (9, -7), (6, 3)])),
    7: ("Gun_sniper", pie((3, 1), [(-20, 4), (-20, -5), (-6, -3), (-2, -9), (3, -9), (4, -2), (54, -1), (54, 2),
                                   (14, 3), (14, 8), (2, 8), (2, 3)]),
        [(-2, -3), (7, -3), (7, 2), (-2, 2)]),
    15: ("51", pie((4, -1), [(-18, 5), (-18, -6), (-6, -4), (-2, -11), (4, -11), (5, -3), (46, -3), (46, 3)]),
         [(-4, -6), (8, -6), (8, 5), (-4, 5)]),
}


def gun_colours():
    shapes = [LONG_GUNS[g][1] if g in LONG_GUNS else GUN_SHAPES[g][1] for g in range(COUNTS["gun"])]
    return spread_colours(shapes, {g: rgb_of(c) for g, c in GUN_COLOURS.items()})


def build_guns():
    stems = []
    colours = gun_colours()
    for gun in range(COUNTS["gun"]):
        colour = colours[gun]
        if gun in LONG_GUNS:
            base, body, front = LONG_GUNS[gun]
            stems.append(base + "5_")
            for variant, shape in (("5", lambda q: q), ("7", flip_y)):
                name = "%s%s_" % (base, variant)
                add("Tay3", name + "R", poly_local(shape(body), colour, name + "R"))
                add("Tay3_trai", name + "L", poly_local(shape(front), shade(colour, 0.7), name + "L"))
        else:
            stem, shape = GUN_SHAPES[gun]
            stems.append(stem)
            add("tay3_trai", stem + "L", poly_local(shape, colour, stem + "L"))
            add("tay3", stem + "R", poly_local(flip_y(shape), colour, stem + "R"))
    return stems


def flash(x, outer, inner, points, colour, name):
    return poly_local(pie((x, 0), star(x, 0, outer, inner, points)), colour, name)


def build_flashes():
    # Muzzle flashes in the hand's space: one-hand guns fire about 30 out, long guns about 52.
    for side in ("L", "R"):
        add("Twohand_" + side, "Default_" + side, flash(31, 8, 3, 6, "#ffd23a", "Default_" + side))
        add("Twohand_" + side, "Blaze_" + side, flash(32, 10, 4, 5, "#ff6a1a", "Blaze_" + side))
        add("Twohand_" + side, "Ice_" + side, flash(31, 9, 3, 4, "#9ee8ff", "Ice_" + side))
    add("Onehand_L", "Onehand_L", flash(14, 6, 2, 4, "#ffe680", "Onehand_L"))
    add("Onehand_L", "mini_L", flash(14, 5, 2, 4, "#fff2b0", "mini_L"))
    add("Onehand_R", "onehand_R", flash(54, 12, 4, 6, "#ffd23a", "onehand_R"))
    add("Onehand_R", "mini_R", flash(54, 10, 4, 5, "#ff9a2a", "mini_R"))


def build_body():
    add("Head", "Head", circle("head", HEAD_C, HEAD_R, "#f4d6b0"))
    add("Eye_L", "Eye", circle("head", (HEAD_C[0] + 6, EYE_Y), 2.4, "#1e1e24"))
    add("Eye_R", "Eye", circle("head", (HEAD_C[0] - 6, EYE_Y), 2.4, "#1e1e24"), shown="Eye_R")
    # The cape of the Storm God shirt: it hangs from the shoulders behind the body.
    cape = [(-14, 0), (14, 0), (26, -74), (0, -80), (-26, -74)]
    add("Aochoang", "Cape", poly("Aochoang", cape, "#b01020", "Cape"))


SLOTS = [  # back to front: name, bone, setup attachment
    ("Aochoang", "Aochoang", "Cape"),
    ("Hair_2", "head", None),
    ("Hair", "head", None),
    ("Trouser", "hip", None),
    ("Shirt", "spine", None),
    ("Acc", "spine", None),
    ("Head", "head", "Head"),
    ("Eye_L", "head", "Eye"),
    ("Eye_R", "head", "Eye"),
    ("Face", "head", None),
    ("Glass", "head", "GlassDefault"),
    ("Hat", "head", None),
    ("Shoes_L", "foot_L", None),
    ("Shoes_R", "foot_R", None),
    ("tay3_trai", "hand_L", None),
    ("Tay3_trai", "hand_L", None),
    ("tay3", "hand_R", None),
    ("Tay3", "hand_R", None),
    ("Twohand_L", "hand_L", None),
    ("Twohand_R", "hand_R", None),
    ("Onehand_L", "hand_L", None),
    ("Onehand_R", "hand_R", None),
]


# ---------------------------------------------------------------- poses and animations

# Where the six positions lie, as the aim angle from the shoulder (1..3 left, 4..6 right).
AIM = {1: 158, 2: 180, 3: 204, 4: 22, 5: 0, 6: -24}
PARENT = {b[0]: b[1] for b in BONES}
ORDER = [b[0] for b in BONES]


def resolve(p):
    """World angles of every bone in pose p. Named angles are for the upright figure; the
    special keys root_angle, root_x and root_y turn and move the whole figure."""
    turn = p.get("root_angle", 0)
    world = {}
    for name in ORDER:
        if name == "root":
            world[name] = turn
        elif name in p:
            world[name] = p[name] + turn
        else:
            world[name] = world[PARENT[name]] + SETUP_LOCAL[name]
    return world


def keys_for(frames):
    """frames: [(time, pose)] -> the "bones" member of an animation. Joint keys take the short
    way round from one key to the next; only the root may spin."""
    rotate = {name: [] for name in ORDER}
    translate = []
    for t, p in frames:
        world = resolve(p)
        for name in ORDER:
            local = world[name] - (world[PARENT[name]] if PARENT[name] else 0)
            delta = local - SETUP_LOCAL[name]
            if name != "root":
                delta = (delta + 180) % 360 - 180
                if rotate[name]:
                    prev = rotate[name][-1]["angle"]
                    delta = prev + ((delta - prev + 180) % 360 - 180)
            rotate[name].append({"time": r1(t), "angle": r1(delta)})
        translate.append({"time": r1(t), "x": r1(p.get("root_x", 0)), "y": r1(p.get("root_y", 0))})
    out = {}
    for name in ORDER:
        if any(k["angle"] != 0 for k in rotate[name]):
            out.setdefault(name, {})["rotate"] = rotate[name]
    if any(k["x"] != 0 or k["y"] != 0 for k in translate):
        out.setdefault("root", {})["translate"] = translate
    return out


# Arm helpers: (upper, fore) world angles.
def arm_r(angle, bend=0):
    return {"upperarm_R": angle - bend, "forearm_R": angle, "hand_R": angle}


def arm_l(angle, bend=0):
    return {"upperarm_L": angle + bend, "forearm_L": angle, "hand_L": angle}


IDLE_R = {"upperarm_R": 240, "forearm_R": 205, "hand_R": 205}
IDLE_L = {"upperarm_L": 300, "forearm_L": 335, "hand_L": 335}


def merge(*parts, **extra):
    out = {}
    for p in parts:
        out.update(p)
    out.update(extra)
    return out


def kick_r(angle):  # recoil lifts the barrel
    return angle - 10 if 90 < angle % 360 < 270 else angle + 10


def anim(frames, duration=None, attachments=None):
    a = {"bones": keys_for(frames)}
    a["duration"] = r1(duration if duration is not None else frames[-1][0])
    if attachments:
        a["attachments"] = attachments
    return a


FLASH_OFF = 0.08


def flash_off(*slots):
    return {s: [{"time": FLASH_OFF, "name": ""}] for s in slots}


def normal_shot(a, b, style):
    """One shot of the normal guns: a single tap (b == 0) or a pair (a < b). The right hand
    fires at the left half, the left hand at the right half; a pair gives each hand one."""
    if b == 0:
        right, left = (a, None) if a <= 3 else (None, a)
    else:
        right, left = a, b
    lean = 0 if b else (6 if a <= 3 else -6)

    def arms(kick):
        parts = {}
        parts.update(arm_r(kick_r(AIM[right]) if kick else AIM[right]) if right else IDLE_R)
        parts.update(arm_l(kick_r(AIM[left]) if kick else AIM[left]) if left else IDLE_L)
        return parts

    def legs(kick):
        if style == 1:   # shield stance: crouched behind the shot
            return {"root_y": -8 if kick else -6, "thigh_R": 240, "shin_R": 275, "thigh_L": 300, "shin_L": 265}
        if style == 2:   # storm hop: the shot lifts the figure
            return {"root_y": 10 if kick else 2, "thigh_R": 250, "shin_R": 280, "thigh_L": 290, "shin_L": 260}
        return {}

    frames = [(t, merge(arms(kick), legs(kick), spine=90 + lean, neck=90 + lean * 1.5, head=90 + lean * 1.5))
              for t, kick in ((0, False), (0.05, True), (0.16, False), (0.3, False))]
    return anim(frames, attachments=flash_off("Twohand_L", "Twohand_R"))


def hand_switch_shot(p, minigun):
    """Long guns and the minigun: the gun swings to the tapped side and fires."""
    ang = AIM[p]
    if p <= 3:   # aim left: the right arm leads, the left supports across the body
        def arms(off):
            return merge(arm_r(ang + off), {"upperarm_L": 215, "forearm_L": ang + 12 + off, "hand_L": ang + 12 + off})
        lean = 8
    else:
        def arms(off):
            return merge({"upperarm_R": 325, "forearm_R": ang - 12 + off, "hand_R": ang - 12 + off}, arm_l(ang + off))
        lean = -8
    kick = -10 if p <= 3 else 10
    body = dict(spine=90 + lean, neck=90 + lean, head=90 + lean)
    if minigun:   # a burst: the barrels judder while it spins
        frames = [(0, merge(arms(0), body))]
        t = 0.0
        for k in range(6):
            t += 0.05
            jitter = (2 if p <= 3 else -2) if k % 2 else 0
            frames.append((t, merge(arms(kick * (0.6 if k % 2 == 0 else 0.2)), body, root_x=jitter)))
        frames.append((0.45, merge(arms(0), body)))
        return anim(frames, attachments={"Onehand_R": [{"time": 0.3, "name": ""}],
                                         "Onehand_L": [{"time": 0.3, "name": ""}]})
    frames = [(0, merge(arms(0), body)), (0.06, merge(arms(kick), body, spine=90 + lean * 1.8)),
              (0.2, merge(arms(0), body)), (0.35, merge(arms(0), body))]
    return anim(frames, attachments=flash_off("Onehand_L", "Onehand_R"))


def idles():
    out = {}
    breathe = [(0, 0), (0.8, 1.5), (1.6, 0)]

    def loop(base, sway_bones, period=1.6, cape=False):
        frames = []
        for t, d in breathe:
            t = t * period / 1.6
            p = dict(base)
            p["spine"] = 90 + d * 0.6
            p["head"] = 90 - d
            for bone in sway_bones:
                p[bone] = base[bone] + (d * 2 if bone.endswith("_L") else -d * 2)
            if cape:
                p["Aochoang"] = 270 + d * 4
            frames.append((t, p))
        return anim(frames)

    out["Idle"] = loop(merge(IDLE_R, IDLE_L), ["forearm_R", "forearm_L"], cape=True)
    heroic = {"upperarm_R": 225, "forearm_R": 300, "hand_R": 300, "upperarm_L": 315, "forearm_L": 240, "hand_L": 240,
              "thigh_R": 250, "thigh_L": 290}
    out["Idle3"] = loop(heroic, ["upperarm_R", "upperarm_L"], period=2.0, cape=True)
    rifle = {"upperarm_R": 240, "forearm_R": 22, "hand_R": 22, "upperarm_L": 300, "forearm_L": 62, "hand_L": 30}
    out["Idleonehand"] = loop(rifle, ["upperarm_R", "upperarm_L"], cape=True)
    mini = {"upperarm_R": 252, "forearm_R": 352, "hand_R": 352, "upperarm_L": 290, "forearm_L": 8, "hand_L": 8,
            "thigh_R": 248, "thigh_L": 292}
    out["Idleonehand_mini_gun"] = loop(mini, ["upperarm_R", "upperarm_L"], period=1.2, cape=True)
    # The result screen's preview while it offers double coins: both arms up, cheering.
    cheer = {"upperarm_R": 125, "forearm_R": 100, "hand_R": 100, "upperarm_L": 55, "forearm_L": 80, "hand_L": 80}
    out["Idle2"] = loop(cheer, ["forearm_R", "forearm_L"], period=1.0, cape=True)
    return out


def wait_dies():
    out = {}
    rifle = {"upperarm_R": 240, "forearm_R": 22, "hand_R": 22, "upperarm_L": 300, "forearm_L": 62, "hand_L": 30}
    # 1: looks left and right for the shot that is coming.
    frames = []
    for k, t in enumerate((0, 0.25, 0.5, 0.75, 1.0, 1.167)):
        look = (12, -12)[k % 2] if 0 < k < 5 else 0
        frames.append((t, merge(rifle, head=90 + look, neck=90 + look / 2, spine=90 + look / 4)))
    out["Waitdieonehand1"] = anim(frames)
    # 2: backs away, the gun lowered.
    low = {"upperarm_R": 250, "forearm_R": 300, "hand_R": 300, "upperarm_L": 290, "forearm_L": 320, "hand_L": 320}
    out["Waitdieonehand2"] = anim([(0, rifle), (0.4, merge(low, spine=96, head=100)),
                                   (1.167, merge(low, spine=98, head=104, thigh_R=262, thigh_L=296))])
    mini = {"upperarm_R": 252, "forearm_R": 352, "hand_R": 352, "upperarm_L": 290, "forearm_L": 8, "hand_L": 8}
    sag = {"upperarm_R": 262, "forearm_R": 300, "hand_R": 300, "upperarm_L": 280, "forearm_L": 320, "hand_L": 320}
    out["Waitdieonehand_mini_gun"] = anim([(0, mini), (0.5, merge(sag, spine=86, head=80, root_y=-4)),
                                           (1.167, merge(sag, spine=84, head=76, root_y=-6, thigh_R=245, shin_R=280,
                                                         thigh_L=295, shin_L=260))])
    # Hands up, both guns pointing at the sky.
    up = {"upperarm_R": 150, "forearm_R": 110, "hand_R": 110, "upperarm_L": 30, "forearm_L": 70, "hand_L": 70}
    out["Waitdietwohand1"] = anim([(0, merge(IDLE_R, IDLE_L)), (0.3, up), (0.7, merge(up, head=80)),
                                   (1.167, merge(up, head=100))])
    kneel = merge(up, root_y=-26, thigh_R=200, shin_R=270, thigh_L=340, shin_L=270)
    out["Waitdietwohand2"] = anim([(0, merge(IDLE_R, IDLE_L)), (0.4, kneel), (1.167, merge(kneel, head=84))])
    return out


def fall(start, direction, arms_fly, duration=1.1, spin=0, kneel_first=False, stiff=False):
    """A death: from `start`, the figure topples to one side (direction +1 falls to the left)."""
    lie = 88 * direction
    mid = dict(start)
    frames = [(0, start)]
    if kneel_first:
        knees = merge(start, root_y=-24, thigh_R=205, shin_R=270, thigh_L=335, shin_L=270, spine=90 - 12 * direction)
        frames.append((0.35, knees))
        frames.append((0.6, merge(knees, head=90 - 30 * direction)))
        base_t = 0.6
    else:
        base_t = 0.0
    hit = merge(mid, arms_fly, spine=90 + 14 * direction, head=90 + 24 * direction, root_x=3 * direction)
    if stiff:
        hit = merge(start, spine=90, head=90)
    frames.append((base_t + 0.12, hit))
    tip = merge(hit, root_angle=lie * 0.5 + spin * 0.5, root_x=10 * direction, root_y=4)
    frames.append((base_t + 0.4, tip))
    down = merge(hit, root_angle=lie + spin, root_x=14 * direction, root_y=7)
    frames.append((base_t + 0.65, down))
    bounce = merge(down, root_y=10, head=down.get("head", 90) + 10 * direction)
    frames.append((base_t + 0.78, bounce))
    rest = merge(down, root_y=7)
    frames.append((max(duration, base_t + 0.95), rest))
    return anim(frames)


def deaths():
    out = {}
    two = merge(IDLE_R, IDLE_L)
    flail = {"upperarm_R": 130, "forearm_R": 100, "hand_R": 100, "upperarm_L": 50, "forearm_L": 80, "hand_L": 80}
    flail_low = {"upperarm_R": 200, "forearm_R": 160, "hand_R": 160, "upperarm_L": 340, "forearm_L": 20, "hand_L": 20}
    rifle = {"upperarm_R": 240, "forearm_R": 22, "hand_R": 22, "upperarm_L": 300, "forearm_L": 62, "hand_L": 30}
    mini = {"upperarm_R": 252, "forearm_R": 352, "hand_R": 352, "upperarm_L": 290, "forearm_L": 8, "hand_L": 8}
    out["Deadtwohand1"] = fall(two, +1, flail)
    out["Deadtwohand2"] = fall(two, -1, flail_low)
    out["Deadonehand1"] = fall(rifle, +1, flail)
    out["Deadonehand2"] = fall(rifle, -1, flail_low, kneel_first=True, duration=1.6)
    out["Deadone_paint_1"] = fall(rifle, -1, flail, duration=1.2)
    out["Deadone_paint_2"] = fall(rifle, +1, flail_low, kneel_first=True, duration=1.6)
    out["Deadonehand_mini_gun"] = fall(mini, -1, flail, duration=1.3)
    out["Deadtwohand_freeze"] = fall(two, +1, {}, duration=1.4, stiff=True)
    shield = {"upperarm_R": 235, "forearm_R": 160, "hand_R": 160, "upperarm_L": 305, "forearm_L": 20, "hand_L": 20}
    out["Dead_three_shield_1"] = fall(shield, +1, flail_low, kneel_first=True, duration=1.6)
    out["Dead_three_shield_2"] = fall(shield, -1, flail, duration=1.2)
    hammer = {"upperarm_R": 150, "forearm_R": 120, "hand_R": 120, "upperarm_L": 300, "forearm_L": 335, "hand_L": 335}
    out["Dead_four_bua_1"] = fall(hammer, +1, flail, spin=360, duration=1.4)
    out["Dead_four_bua_2"] = fall(hammer, -1, flail_low, spin=-360, duration=1.4)
    return out


def shots():
    out = {}
    for style, suffix in ((0, ""), (1, "_1"), (2, "_2")):
        for p in range(1, 7):
            out["%d0%s" % (p, suffix)] = normal_shot(p, 0, style)
        for a in range(1, 7):
            for b in range(a + 1, 7):
                out["%d%d%s" % (a, b, suffix)] = normal_shot(a, b, style)
    for p in range(1, 7):
        out["A%d0" % p] = hand_switch_shot(p, minigun=False)
        out["C%d0" % p] = hand_switch_shot(p, minigun=True)
    return out


# ---------------------------------------------------------------- output

def ui_variant(figure):
    """The previews never scale the cape bone, so their figure shows the cape through its idles:
    "Idle3" (the idle of shirt 38) puts it on, the other idles take it off."""
    ui = json.loads(json.dumps(figure))
    for slot in ui["slots"]:
        if slot["name"] == "Aochoang":
            slot.pop("attachment", None)
    for name in ("Idle", "Idle2", "Idle3", "Idleonehand", "Idleonehand_mini_gun"):
        keys = ui["animations"][name].setdefault("attachments", {})
        keys["Aochoang"] = [{"time": 0, "name": "Cape" if name == "Idle3" else ""}]
    return ui


def main():
    bones = build_bones()
    build_body()
    items = {
        "lst_NameGun": build_guns(),
        "lst_NameShirt": build_shirts(),
        "lst_NameTrous": build_trousers(),
        "lst_NameShoes": build_shoes(),
        "lst_NameHair": build_hair(),
        "lst_NameFace": build_faces(),
        "lst_NameAcc": build_accs(),
        "lst_NameGlass": build_glasses(),
        "lst_NameHat": build_hats(),
    }
    build_flashes()
    animations = {}
    animations.update(idles())
    animations.update(shots())
    animations.update(wait_dies())
    animations.update(deaths())
    figure = {
        "bones": bones,
        "slots": [dict({"name": n, "bone": b}, **({"attachment": a} if a else {})) for n, b, a in SLOTS],
        "skins": {"default": SLOT_NAMES},
        "attachments": ATTACHMENTS,
        "animations": animations,
    }
    OUT_FIGURE.parent.mkdir(parents=True, exist_ok=True)
    OUT_FIGURE.write_text(json.dumps(figure, separators=(",", ":"), sort_keys=True) + "\n")
    OUT_UI_FIGURE.write_text(json.dumps(ui_variant(figure), separators=(",", ":"), sort_keys=True) + "\n")
    OUT_ITEMS.write_text(json.dumps(items, indent=1) + "\n")
    print("wrote %s and %s (%d attachments, %d animations) and %s" % (
        OUT_FIGURE.relative_to(ROOT), OUT_UI_FIGURE.relative_to(ROOT), len(ATTACHMENTS), len(animations),
        OUT_ITEMS.relative_to(ROOT)))


if __name__ == "__main__":
    main()
