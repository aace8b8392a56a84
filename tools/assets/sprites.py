"""Footballers seen from above and the ball, drawn for their on-screen size and stored four times larger.

The game shows these pictures at a quarter of their size with nearest-texel sampling, so each one is
designed at its screen size (32 or 16 pixels), antialiased there, given a dark outline, and then
enlarged four times without filtering: every texel the game samples is a designed pixel.
"""
import math

from PIL import Image, ImageDraw

SS = 16                 # supersampling while drawing at screen size
ENLARGE = 4             # stored size / screen size
OUTLINE = (22, 28, 38)
MIN_COVER = 0.4         # a screen pixel at least this covered belongs to the figure


def finish(layer, size):
    """Screen-size RGBA drawing -> keyed RGB picture on pure black with an outline, enlarged."""
    small = layer.resize((size, size), Image.BOX)
    px = small.load()
    inside = [[px[x, y][3] >= 255 * MIN_COVER for x in range(size)] for y in range(size)]
    out = Image.new("RGB", (size, size), (0, 0, 0))
    opx = out.load()

    def solid(x, y):
        return 0 <= x < size and 0 <= y < size and inside[y][x]
    for y in range(size):
        for x in range(size):
            r, g, b, a = px[x, y]
            if inside[y][x]:
                t = a / 255.0
                # Light from the upper left: edges facing it a little brighter, the others darker.
                bevel = 1.0 + (0.10 if not solid(x - 1, y - 1) else 0) - (0.16 if not solid(x + 1, y + 1) else 0)
                colour = tuple(min(255, int(round((c * t + o * (1 - t)) * bevel))) for c, o in zip((r, g, b), OUTLINE))
                opx[x, y] = colour if any(colour) else (1, 1, 1)
            elif any(solid(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                opx[x, y] = OUTLINE
    return out.resize((size * ENLARGE, size * ENLARGE), Image.NEAREST)


class Pen:
    """Draws in screen-pixel units on a supersampled layer, optionally mirrored left to right."""

    def __init__(self, size, mirror):
        self.size = size
        self.mirror = mirror
        self.layer = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.layer)

    def at(self, x, y):
        return ((self.size - x) if self.mirror else x) * SS, y * SS

    def ellipse(self, x, y, rx, ry, colour):
        (a, b), (c, d) = self.at(x - rx, y - ry), self.at(x + rx, y + ry)
        self.draw.ellipse([min(a, c), b, max(a, c), d], fill=colour + (255,))

    def limb(self, x0, y0, x1, y1, width, colour):
        """A capsule from (x0, y0) to (x1, y1)."""
        self.draw.line([self.at(x0, y0), self.at(x1, y1)], fill=colour + (255,), width=int(width * SS))
        for x, y in ((x0, y0), (x1, y1)):
            self.ellipse(x, y, width / 2, width / 2, colour)

    def polygon(self, points, colour):
        self.draw.polygon([self.at(x, y) for x, y in points], fill=colour + (255,))

    def striped_ellipse(self, x, y, rx, ry, colour, stripe, width):
        """An ellipse with stripes of the given width running along x, alternating with its colour."""
        self.ellipse(x, y, rx, ry, colour)
        band = y - ry + width
        while band < y + ry:
            top, bottom = band, min(band + width, y + ry)
            rows = [top + (bottom - top) * i / 8 for i in range(9)]
            half = [rx * math.sqrt(max(0.0, 1 - ((r - y) / ry) ** 2)) for r in rows]
            outline = [(x + h, r) for h, r in zip(half, rows)] + [(x - h, r) for h, r in zip(half[::-1], rows[::-1])]
            self.polygon(outline, stripe)
            band += 2 * width


# Poses facing +x, in screen pixels of a 32-pixel figure centred on (16, 16):
# the feet (front, back) and the hands (lead, trail); keepers crouch with their arms spread.
POSES = {
    "keeper": {"feet": ((20.5, 9.5), (20.5, 22.5)), "hands": ((23.0, 3.6), (23.0, 28.4))},
    "stand":  {"feet": ((24.0, 19.8), (8.5, 12.2)), "hands": ((19.8, 5.6), (11.6, 26.4))},
    "jog":    {"feet": ((25.5, 19.6), (6.8, 12.4)), "hands": ((21.0, 5.8), (10.2, 26.2))},
    "sprint": {"feet": ((27.2, 19.2), (5.0, 12.8)), "hands": ((22.4, 6.2), (8.8, 25.8))},
}
TORSO_X, TORSO_RX, TORSO_RY = 15.5, 4.6, 8.6


def footballer(kit, pose, hair, skin, mirror):
    """One player seen from above, running toward +x (toward -x when mirrored)."""
    pen = Pen(32, mirror)
    front, back = POSES[pose]["feet"]
    lead, trail = POSES[pose]["hands"]
    # Legs, the back one first: shorts at the hip, the bare knee, the sock, a boot pointing forward.
    for (fx, fy), hip_y in ((back, 12.6), (front, 19.4)):
        hx, hy = TORSO_X, hip_y

        def along(t):
            return hx + (fx - hx) * t, hy + (fy - hy) * t
        pen.limb(*along(0.55), fx, fy, 2.4, kit["socks"])
        pen.limb(*along(0.3), *along(0.58), 2.5, skin)
        pen.limb(hx, hy, *along(0.34), 3.6, kit["shorts"])
        pen.ellipse(fx + 0.9, fy, 2.1, 1.45, kit["boots"])
    # Arms: the sleeve at the shoulder, the bare forearm, a hand or a glove.
    for (hx, hy), shoulder_y in ((lead, 16 - TORSO_RY + 1.2), (trail, 16 + TORSO_RY - 1.2)):
        sx, sy = TORSO_X, shoulder_y
        ex, ey = sx + (hx - sx) * 0.45, sy + (hy - sy) * 0.45
        pen.limb(ex, ey, hx, hy, 2.3, skin)
        pen.limb(sx, sy, ex, ey, 3.4, kit["sleeves"])
        if "gloves" in kit:
            pen.ellipse(hx, hy, 2.0, 2.0, kit["gloves"])
        else:
            pen.ellipse(hx, hy, 1.3, 1.3, skin)
    # The shirt across the shoulders, then the head: face toward the run, hair on top.
    if "stripe" in kit:
        pen.striped_ellipse(TORSO_X, 16.0, TORSO_RX, TORSO_RY, kit["shirt"], kit["stripe"], 2.15)
    else:
        pen.ellipse(TORSO_X, 16.0, TORSO_RX, TORSO_RY, kit["shirt"])
    pen.ellipse(16.0, 16.0, 4.3, 4.3, kit["collar"])
    pen.ellipse(16.9, 16.0, 3.5, 3.4, skin)
    pen.ellipse(15.9, 16.0, 3.5, 3.6, hair)
    return finish(pen.layer, 32)


def icosahedron():
    """The twelve vertices of an icosahedron (unit vectors) and each one's five neighbours."""
    p = (1 + 5 ** 0.5) / 2
    raw = [(0, 1, p), (0, -1, p), (0, 1, -p), (0, -1, -p), (1, p, 0), (-1, p, 0), (1, -p, 0), (-1, -p, 0),
           (p, 0, 1), (-p, 0, 1), (p, 0, -1), (-p, 0, -1)]
    n = math.sqrt(1 + p * p)
    verts = [tuple(c / n for c in v) for v in raw]
    near = [[j for j in range(12) if j != i and sum(a * b for a, b in zip(verts[i], verts[j])) > 0.4]
            for i in range(12)]
    return verts, near


def rotate(v, ax, ay):
    x, y, z = v
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return x, y, z


def in_pentagon(p, centre, corners):
    """Whether the unit vector p lies in the spherical pentagon around centre with the given corners."""
    d = sum(a * b for a, b in zip(p, centre))
    if d <= 0:
        return False
    q = [c / d for c in p]
    for i in range(5):
        a, b = corners[i], corners[(i + 1) % 5]
        edge = [b[k] - a[k] for k in range(3)]
        to_q = [q[k] - a[k] for k in range(3)]
        to_c = [centre[k] - a[k] for k in range(3)]
        side_q = cross(edge, to_q)
        side_c = cross(edge, to_c)
        if sum(x * y for x, y in zip(side_q, side_c)) < 0:
            return False
    return True


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def ball_picture(diameter, white=(246, 247, 250), patch=(34, 38, 48), spin=(0.45, 0.35), samples=8):
    """A shaded football (truncated icosahedron) seen from above, RGBA, diameter pixels across."""
    verts, near = icosahedron()
    verts = [rotate(v, *spin) for v in verts]
    pentagons = []
    for i, v in enumerate(verts):
        corners = []
        for j in near[i]:
            w = [v[k] * 2 / 3 + verts[j][k] / 3 for k in range(3)]
            d = sum(a * b for a, b in zip(w, v))
            corners.append([c / d for c in w])
        ref = corners[0]
        axis_u = [ref[k] - v[k] for k in range(3)]
        axis_v = cross(v, axis_u)
        corners.sort(key=lambda c: math.atan2(sum((c[k] - v[k]) * axis_v[k] for k in range(3)),
                                              sum((c[k] - v[k]) * axis_u[k] for k in range(3))))
        pentagons.append((v, corners))
    size = diameter * samples
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = image.load()
    light = (-0.45, -0.55, 0.70)
    for row in range(size):
        for col in range(size):
            x = (col + 0.5) / size * 2 - 1
            y = (row + 0.5) / size * 2 - 1
            rr = x * x + y * y
            if rr > 1:
                continue
            z = math.sqrt(1 - rr)
            p = (x, y, z)
            dark = any(in_pentagon(p, c, corners) for c, corners in pentagons if sum(a * b for a, b in zip(p, c)) > 0.8)
            base = patch if dark else white
            shade = 0.62 + 0.38 * max(0.0, sum(a * b for a, b in zip(p, light)))
            glint = max(0.0, sum(a * b for a, b in zip(p, light))) ** 24 * 60
            px[col, row] = tuple(min(255, int(c * shade + glint)) for c in base) + (255,)
    return image.resize((diameter, diameter), Image.BOX)


def ball():
    """Ballon.bmp: a 16-pixel ball (14 across plus its outline), stored 64 x 64."""
    layer = Image.new("RGBA", (16 * SS, 16 * SS), (0, 0, 0, 0))
    layer.paste(ball_picture(14 * SS, samples=1), (SS, SS))
    return finish(layer, 16)


LEFT_KIT = {"shirt": (246, 248, 252), "stripe": (110, 186, 240), "sleeves": (246, 248, 252),
            "collar": (60, 120, 200), "shorts": (246, 248, 252), "socks": (110, 186, 240), "boots": (70, 74, 86)}
LEFT_KEEPER = {"shirt": (252, 132, 200), "sleeves": (236, 96, 176), "collar": (170, 50, 130),
               "shorts": (90, 90, 110), "socks": (252, 132, 200), "boots": (70, 74, 86), "gloves": (236, 250, 150)}
RIGHT_KIT = {"shirt": (252, 198, 44), "sleeves": (52, 76, 160), "collar": (52, 76, 160),
             "shorts": (52, 76, 160), "socks": (252, 198, 44), "boots": (70, 74, 86)}
RIGHT_KEEPER = {"shirt": (164, 126, 246), "sleeves": (124, 88, 216), "collar": (80, 50, 150),
                "shorts": (70, 70, 84), "socks": (164, 126, 246), "boots": (70, 74, 86), "gloves": (250, 250, 250)}

SKIN_LIGHT, SKIN_MID, SKIN_DARK = (238, 196, 160), (206, 150, 110), (150, 100, 70)
HAIR_BLOND, HAIR_BROWN, HAIR_DARK, HAIR_GINGER = (226, 192, 110), (120, 78, 44), (62, 48, 44), (196, 104, 46)

# (file, kit, pose, hair, skin): keeper, defender, midfielder, forward of each side.
PLAYERS = [
    ("PA1.bmp", LEFT_KEEPER, "keeper", HAIR_DARK, SKIN_LIGHT),
    ("PA2.bmp", LEFT_KIT, "stand", HAIR_BROWN, SKIN_MID),
    ("PA3.bmp", LEFT_KIT, "jog", HAIR_BLOND, SKIN_LIGHT),
    ("PA4.bmp", LEFT_KIT, "sprint", HAIR_DARK, SKIN_DARK),
    ("PT1.bmp", RIGHT_KEEPER, "keeper", HAIR_GINGER, SKIN_LIGHT),
    ("PT2.bmp", RIGHT_KIT, "stand", HAIR_DARK, SKIN_DARK),
    ("PT3.bmp", RIGHT_KIT, "jog", HAIR_BROWN, SKIN_MID),
    ("PT4.bmp", RIGHT_KIT, "sprint", HAIR_BLOND, SKIN_LIGHT),
]


def check_tints(name, picture):
    """Fails unless enough of a figure stays bright under the game's red (1, 0, 0) and cyan (0, 1, 1) tints."""
    figure = [p for p in picture.getdata() if any(p)]
    for label, visible in (("red", lambda p: p[0]), ("cyan", lambda p: max(p[1], p[2]))):
        lit = sum(1 for p in figure if visible(p) >= 100) / len(figure)
        if lit < 0.35:
            raise SystemExit(f"{name}: only {lit:.0%} of the figure shows under the {label} tint")


def players():
    """(file name, picture) for the eight player pictures; the right team faces left."""
    return [(name, footballer(kit, pose, hair, skin, name.startswith("PT")))
            for name, kit, pose, hair, skin in PLAYERS]
