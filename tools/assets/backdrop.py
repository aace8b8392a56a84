"""The title-screen backdrop (HL2.jpg, 512 x 384, shown twice as large): a glacier valley at dusk.

The title stands in the dark sky at the upper left, the menu over the shadowed valley in the middle,
and the black keys line on the bright snow at the bottom left; those areas are kept plain, and so is the
upper right, where the game draws its plate of keys (written from the bindings in effect).
"""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from asset_common import clamp_byte, mix, noise
from sprites import ball_picture

WIDTH, HEIGHT = 512, 384
# Where the game draws its keys plate, in backdrop pixels (the game shows them twice as large): clear of
# the title, which ends near column 245, and above the menu, whose first item reaches row 190.
KEYS_PLATE_AREA = (270, 30, 510, 182)
SKY_TOP, SKY_MID, SKY_LOW = (8, 18, 52), (34, 70, 132), (128, 178, 214)


def ridge(seed, left, right, roughness, count=WIDTH):
    """Row of a mountain crest for each column, by midpoint displacement between two end rows."""
    rng = random.Random(seed)
    size = 1
    while size < count:
        size *= 2
    rows = [0.0] * (size + 1)
    rows[0], rows[size] = left, right
    step, spread = size, roughness
    while step > 1:
        half = step // 2
        for i in range(half, size, step):
            rows[i] = (rows[i - half] + rows[i + half]) / 2 + rng.uniform(-spread, spread)
        step, spread = half, spread * 0.55
    return [rows[int(x * size / count)] for x in range(count)]


def sky(image):
    draw = ImageDraw.Draw(image)
    for row in range(HEIGHT):
        t = row / 230
        colour = mix(SKY_TOP, SKY_MID, min(1, t * 1.3)) if t < 0.77 else mix(SKY_MID, SKY_LOW, min(1, (t - 0.77) / 0.5))
        draw.line([(0, row), (WIDTH, row)], fill=colour)


def stars(image, seed):
    rng = random.Random(seed)
    px = image.load()
    for _ in range(260):
        x, y = rng.randrange(WIDTH), int(rng.random() ** 1.6 * 170)
        glow = rng.randint(60, 200) * (1 - y / 200)
        r, g, b = px[x, y]
        px[x, y] = (clamp_byte(r + glow), clamp_byte(g + glow), clamp_byte(b + glow * 1.05))


def aurora(image):
    """Green and cyan curtains over the right half of the sky."""
    layer = Image.new("RGBA", image.size, (90, 240, 200, 0))
    draw = ImageDraw.Draw(layer)
    for band, (colour, base, amp, phase) in enumerate((((80, 255, 170), 118, 26, 0.0),
                                                       ((90, 220, 255), 92, 20, 1.7),
                                                       ((150, 255, 200), 138, 16, 3.1))):
        for x in range(230, WIDTH):
            fade = min(1.0, (x - 230) / 90)
            crest = base + amp * math.sin(x / 47 + phase) + 7 * math.sin(x / 13 + phase * 2)
            height = 52 + 26 * math.sin(x / 29 + band)
            strength = fade * (0.55 + 0.45 * math.sin(x / 7.3 + band * 2.1) ** 2)
            for i in range(int(height)):
                row = int(crest - i)
                if 0 <= row < HEIGHT:
                    alpha = int(150 * strength * (1 - i / height) ** 1.6)
                    draw.point((x, row), fill=colour + (alpha,))
    layer = layer.filter(ImageFilter.GaussianBlur(2.2))
    image.alpha_composite(layer)


def jagged(a, b, steps, spread, rng):
    """Points from a to b with small random offsets in between, for a hand-drawn crest line."""
    points = [a]
    for i in range(1, steps):
        t = i / steps
        points.append((a[0] + (b[0] - a[0]) * t + rng.uniform(-spread, spread),
                       a[1] + (b[1] - a[1]) * t + rng.uniform(-spread, spread)))
    return points + [b]


def mountains(image, seed, peaks, foot, colours, snow_line):
    """A range of peaks drawn back to front, each (x, top row, half width).

    Every peak has a lit face on the left and a shadowed face on the right, parted by a ridge that
    runs down from the summit; snow covers it down to about snow_line rows below the summit.
    colours: (lit rock, shadowed rock, lit snow, shadowed snow).
    """
    lit, dark, snow_lit, snow_dark = colours
    rng = random.Random(seed)
    k = 2
    big = image.resize((WIDTH * k, HEIGHT * k))
    for peak_x, top, half in peaks:
        apex = (peak_x * k, top * k)
        left = ((peak_x - half * rng.uniform(0.9, 1.2)) * k, foot * k)
        right = ((peak_x + half * rng.uniform(0.9, 1.2)) * k, foot * k)
        base = ((peak_x + half * rng.uniform(-0.1, 0.45)) * k, foot * k)
        left_edge = jagged(apex, left, 14, 3 * k, rng)
        right_edge = jagged(apex, right, 14, 3 * k, rng)
        spine = jagged(apex, base, 10, 4 * k, rng)
        snow_depth = snow_line * rng.uniform(0.8, 1.2)
        # The snow line: gently ragged, with a tongue of snow running down a gully here and there.
        snow_edge = [(x * k, (top + snow_depth + rng.uniform(-2.5, 2.5) + abs(x - peak_x) * 0.35
                              + (rng.uniform(6, 14) if rng.random() < 0.18 else 0)) * k)
                     for x in range(int(peak_x - half * 1.3), int(peak_x + half * 1.3) + 5, 5)]
        snow = Image.new("L", big.size, 0)
        ImageDraw.Draw(snow).polygon([(snow_edge[0][0], 0)] + snow_edge + [(snow_edge[-1][0], 0)], fill=255)
        for face, rock, ice in ((left_edge + spine[::-1], lit, snow_lit), (spine + right_edge[::-1], dark, snow_dark)):
            mask = Image.new("L", big.size, 0)
            ImageDraw.Draw(mask).polygon(face, fill=255)
            big.paste(rock, mask=mask)
            big.paste(ice, mask=ImageChops.multiply(mask, snow))
    image.paste(big.resize(image.size, Image.BOX))


def haze(image, top, bottom, strength):
    """Blends the rows from top to bottom gradually toward the pale valley air."""
    px = image.load()
    grain = noise(image.size, 9, blur=0.6).load()
    for row in range(top, bottom):
        t = strength * (row - top) / (bottom - top)
        for x in range(WIDTH):
            g = (grain[x, row] - 128) / 128 * 0.03
            r, gg, b = mix(px[x, row], SKY_LOW, t)
            px[x, row] = (clamp_byte(r * (1 + g)), clamp_byte(gg * (1 + g)), clamp_byte(b * (1 + g)))


def ice_lake(image, top, bottom):
    """A frozen lake: dark ice reflecting the sky, with pale streaks and a few cracks."""
    reflection = image.crop((0, 2 * top - bottom, WIDTH, top)).transpose(Image.FLIP_TOP_BOTTOM)
    reflection = reflection.filter(ImageFilter.GaussianBlur(1.0))
    px = image.load()
    for row in range(top, bottom):
        t = (row - top) / (bottom - top)
        colour = mix((44, 84, 136), (24, 52, 100), t)
        for x in range(WIDTH):
            px[x, row] = colour
    lake = image.crop((0, top, WIDTH, bottom))
    image.paste(Image.blend(lake, reflection, 0.3), (0, top))
    draw = ImageDraw.Draw(image, "RGBA")
    rng = random.Random(7)
    for _ in range(26):
        y = rng.randint(top + 2, bottom - 2)
        x = rng.randint(-40, WIDTH)
        draw.line([(x, y), (x + rng.randint(30, 120), y)], fill=(170, 210, 240, rng.randint(30, 70)), width=1)
    for _ in range(9):
        x, y = rng.randint(0, WIDTH), rng.randint(top, bottom)
        points = [(x, y)]
        for _ in range(6):
            x += rng.randint(-14, 14)
            y += rng.randint(-4, 4)
            points.append((x, y))
        draw.line(points, fill=(200, 230, 250, 60), width=1)


def snowfield(image):
    """Foreground drifts, highest at the left where the keys line stands, with blue shadows."""
    px = image.load()
    edge = ridge(5, 312, 340, 14)
    edge = [e - 22 * max(0.0, 1 - x / 260) for x, e in enumerate(edge)]
    grain = noise(image.size, 6, blur=1.2, scale=2).load()
    for x in range(WIDTH):
        first = int(edge[x])
        for row in range(first, HEIGHT):
            depth = row - edge[x]
            g = (grain[x, row] - 128) / 128
            shadow = max(0.0, 1 - depth / 10) * 0.35 + 0.08 * g
            colour = mix((246, 250, 255), (150, 182, 222), max(0.0, min(1.0, shadow)))
            # The drift's top pixel is only partly covered: blend it for a smooth crest.
            px[x, row] = mix(px[x, row], colour, 1 - (edge[x] - first)) if row == first else colour
    return edge


def pines(image, trees, k=4):
    """Snowy firs, each (x, base row, height): stacked dark tiers with snow on their upper edges."""
    layer = Image.new("RGBA", (WIDTH * k, HEIGHT * k), (18, 52, 54, 0))
    draw = ImageDraw.Draw(layer)
    for x, base, height in trees:
        draw.rectangle([(x - 1) * k, (base - 4) * k, (x + 1) * k, base * k], fill=(40, 30, 30, 255))
        for i in range(5):
            top = base - height + height * i / 5 * 0.8
            half = 3 + height * 0.12 * (i + 1)
            bottom = top + height * 0.32
            draw.polygon([(x * k, top * k), ((x - half) * k, bottom * k), ((x + half) * k, bottom * k)],
                         fill=(18, 52, 54, 255))
            draw.polygon([(x * k, top * k), ((x - half * 0.8) * k, (bottom - 3) * k), (x * k, (bottom - 5) * k),
                          ((x + half * 0.5) * k, (bottom - 4) * k)], fill=(236, 244, 252, 255))
    image.alpha_composite(layer.resize(image.size, Image.BOX))


def icicles(image, seed):
    """A snow ledge along the top edge with icicles hanging from it."""
    layer = Image.new("RGBA", (WIDTH * 2, HEIGHT * 2), (230, 242, 252, 0))
    draw = ImageDraw.Draw(layer)
    rng = random.Random(seed)
    ledge = ridge(seed, 7, 7, 5)
    draw.polygon([(0, 0)] + [(x * 2, ledge[x] * 2) for x in range(0, WIDTH, 4)] + [(WIDTH * 2, ledge[-1] * 2),
                                                                                  (WIDTH * 2, 0)],
                 fill=(236, 244, 252, 255))
    x = rng.uniform(0, 6)
    while x < WIDTH:
        length = rng.uniform(4, 20) if rng.random() < 0.7 else rng.uniform(2, 6)
        half = rng.uniform(1.4, 3.0)
        top = ledge[min(WIDTH - 1, int(x))] - 1
        draw.polygon([((x - half) * 2, top * 2), ((x + half) * 2, top * 2), (x * 2, (top + length) * 2)],
                     fill=(196, 224, 246, 235))
        draw.line([((x - half * 0.4) * 2, top * 2), (x * 2, (top + length * 0.8) * 2)],
                  fill=(255, 255, 255, 200), width=2)
        x += rng.uniform(4, 11)
    layer = layer.resize(image.size, Image.BOX)
    shadow = Image.new("RGBA", image.size, (4, 10, 30, 0))
    shadow.putalpha(layer.getchannel("A").point(lambda v: v // 3))
    image.alpha_composite(shadow, (1, 2))
    image.alpha_composite(layer)


def calm(image, area, amount):
    """Darkens a soft-edged oval over the given box, so that text set there stands out."""
    mask = Image.new("L", image.size, 0)
    ImageDraw.Draw(mask).ellipse(area, fill=int(255 * amount))
    mask = mask.filter(ImageFilter.GaussianBlur(24))
    image.paste(Image.composite(image.point(lambda v: v * 3 // 5), image, mask))


def flakes(image, seed, keep_clear):
    """Falling snow, sparse and small where the texts stand."""
    layer = Image.new("RGBA", image.size, (255, 255, 255, 0))
    draw = ImageDraw.Draw(layer)
    rng = random.Random(seed)
    for _ in range(340):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        calm = any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in keep_clear)
        r = rng.uniform(0.4, 0.9) if calm else rng.uniform(0.5, 1.9)
        alpha = rng.randint(60, 130) if calm else rng.randint(120, 230)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, alpha))
    image.alpha_composite(layer.filter(ImageFilter.GaussianBlur(0.5)))


def make_backdrop():
    """The whole backdrop."""
    image = Image.new("RGB", (WIDTH, HEIGHT))
    sky(image)
    stars(image, 3)
    image = image.convert("RGBA")
    aurora(image)
    image = image.convert("RGB")
    far = [(470, 74, 110), (300, 60, 150), (392, 96, 110), (120, 150, 150), (212, 132, 110), (14, 158, 120)]
    mountains(image, 2, far, 262, ((84, 104, 146), (50, 66, 106), (214, 228, 244), (146, 166, 202)), 58)
    haze(image, 150, 262, 0.35)
    near = [(40, 200, 120), (160, 184, 150), (330, 176, 170), (456, 192, 130)]
    mountains(image, 4, near, 262, ((44, 62, 100), (26, 38, 68), (112, 134, 174), (74, 94, 134)), 18)
    haze(image, 215, 262, 0.3)
    ice_lake(image, 262, 330)
    calm(image, (170, 175, 500, 325), 0.5)
    edge = snowfield(image)
    image = image.convert("RGBA")
    pines(image, [(x, int(edge[x]) + 6, h) for x, h in ((470, 70), (492, 92), (505, 58), (448, 44), (6, 60), (20, 40))])
    shadow = Image.new("RGBA", image.size, (120, 150, 200, 0))
    ImageDraw.Draw(shadow).ellipse([428, 354, 474, 368], fill=(120, 150, 200, 170))
    image.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(2)))
    image.alpha_composite(ball_picture(32, spin=(0.9, 0.4), samples=4), (432, 330))
    icicles(image, 12)
    clear = [(20, 30, 270, 130), (195, 185, 470, 312), (20, 360, 330, 384), KEYS_PLATE_AREA]
    flakes(image, 8, keep_clear=clear)
    return image.convert("RGB")
