"""The toolkit tour's pictures: sky-box faces, solid and tunnel textures, piano keys and the gauge's frame set.

Each sky face has its own flat hue (listed in SKY_FACES) under a faint grid, so that a screenshot tells at
once which face it shows. They carry no writing: the sky box shows some faces mirrored. Textures that the tour repeats (the scrolled
planet, the tunnel) wrap seamlessly left to right and top to bottom.
"""
import math
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from asset_common import clamp_byte, mix, noise

LABEL_FONT = "/usr/share/fonts/truetype/play/Play-Bold.ttf"

# Face of the sky box (its file name part) and its hue.
SKY_FACES = (
    ("back", (200, 50, 50)),
    ("down", (60, 160, 60)),
    ("front", (50, 80, 210)),
    ("left", (225, 195, 40)),
    ("right", (170, 60, 200)),
    ("up", (60, 200, 220)),
)
SKY_SIZE = 512
TEXTURE_SIZE = 256
MARKER_FRAMES = 8
MARKER_SIZE = 64


def font(size):
    return ImageFont.truetype(LABEL_FONT, size)


def sky_face(hue):
    """One face: its hue with a soft light in the middle, a grid of 8 x 8 cells and a round mark."""
    image = Image.new("RGB", (SKY_SIZE, SKY_SIZE), hue)
    px = image.load()
    half = SKY_SIZE / 2
    for y in range(SKY_SIZE):
        for x in range(SKY_SIZE):
            d = math.hypot(x - half, y - half) / half
            px[x, y] = mix(mix(hue, (255, 255, 255), 0.18), hue, min(1.0, d))
    draw = ImageDraw.Draw(image)
    line = mix(hue, (255, 255, 255), 0.35)
    for i in range(0, SKY_SIZE + 1, SKY_SIZE // 8):
        draw.line([(i, 0), (i, SKY_SIZE)], fill=line)
        draw.line([(0, i), (SKY_SIZE, i)], fill=line)
    draw.rectangle([0, 0, SKY_SIZE - 1, SKY_SIZE - 1], outline=mix(hue, (0, 0, 0), 0.4), width=3)
    r = SKY_SIZE * 0.12
    draw.ellipse([half - r, half - r, half + r, half + r], outline=(255, 255, 255), width=4)
    return image


def planet():
    """An ice planet's map (256 x 128): deep blue seas, green and white land, ice caps; wraps left to right."""
    w, h = TEXTURE_SIZE, TEXTURE_SIZE // 2
    # Noise tiled three times across and cut from the middle copy wraps seamlessly.
    base = noise((w, h), seed=41, blur=3, scale=8)
    tiled = Image.new("L", (3 * w, h))
    for i in range(3):
        tiled.paste(base, (i * w, 0))
    land = tiled.filter(ImageFilter.GaussianBlur(4)).crop((w, 0, 2 * w, h)).load()
    image = Image.new("RGB", (w, h))
    px = image.load()
    for y in range(h):
        latitude = abs(y - h / 2) / (h / 2)
        for x in range(w):
            v = land[x, y]
            if latitude > 0.82 or (latitude > 0.7 and v > 120):
                colour = (236, 244, 252)
            elif v > 132:
                colour = mix((70, 150, 70), (210, 220, 200), min(1, (v - 132) / 40))
            else:
                colour = mix((10, 40, 120), (30, 90, 170), v / 132)
            px[x, y] = colour
    return image


def crate():
    """A wooden crate (128 x 128): planks, a frame and a cross brace."""
    s = TEXTURE_SIZE // 2
    grain = noise((s, s), seed=7, blur=1, scale=2).load()
    image = Image.new("RGB", (s, s))
    px = image.load()
    for y in range(s):
        for x in range(s):
            plank = (y // 16) % 2
            v = grain[x, y] / 255 * 0.35 + 0.1 * math.sin(x / 3.0 + y / 40.0) + 0.05 * plank
            px[x, y] = mix((150, 100, 50), (95, 60, 28), min(1, max(0, v)))
    draw = ImageDraw.Draw(image)
    dark = (70, 42, 18)
    for y in range(16, s, 16):
        draw.line([(0, y), (s, y)], fill=dark)
    draw.rectangle([0, 0, s - 1, s - 1], outline=(110, 70, 30), width=10)
    draw.rectangle([0, 0, s - 1, s - 1], outline=dark, width=2)
    draw.line([(8, 8), (s - 8, s - 8)], fill=(120, 78, 34), width=10)
    return image


def badge(text, top, bottom):
    """A square plate with a vertical gradient and a centred word: the rounded box's faces."""
    s = TEXTURE_SIZE // 2
    image = Image.new("RGB", (s, s))
    draw = ImageDraw.Draw(image)
    for y in range(s):
        draw.line([(0, y), (s, y)], fill=mix(top, bottom, y / (s - 1)))
    draw.text((s / 2, s / 2), text, font=font(26), fill=(255, 255, 255), anchor="mm",
              stroke_width=2, stroke_fill=mix(bottom, (0, 0, 0), 0.5))
    return image


def tunnel():
    """Ice bricks in warm amber light (256 x 256), seamless both ways, for the tunnel's walls."""
    s = TEXTURE_SIZE
    image = Image.new("RGB", (s, s))
    px = image.load()
    rng = random.Random(5)
    shades = [[rng.uniform(0.75, 1.0) for _ in range(8)] for _ in range(8)]
    for y in range(s):
        row = y // 32
        for x in range(s):
            shift = 16 if row % 2 else 0
            col = ((x + shift) % s) // 32
            bx, by = (x + shift) % 32, y % 32
            mortar = bx < 2 or by < 2
            glow = 0.5 + 0.5 * math.sin(2 * math.pi * y / s * 2)
            if mortar:
                px[x, y] = (60, 30, 10)
            else:
                k = shades[row][col] * (0.8 + 0.2 * glow)
                px[x, y] = (clamp_byte(250 * k), clamp_byte(160 * k), clamp_byte(40 * k))
    return image


def piano_key(colour, edge):
    """A 32 x 32 key face with a darker rim."""
    image = Image.new("RGB", (32, 32), colour)
    ImageDraw.Draw(image).rectangle([0, 0, 31, 31], outline=edge, width=2)
    return image


def gauge_square():
    """The gauge's base plate (128 x 128, RGBA): a round dial on a transparent square."""
    s = 128
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse([6, 6, s - 7, s - 7], fill=(40, 60, 90, 255), outline=(200, 220, 240, 255), width=6)
    draw.ellipse([30, 30, s - 31, s - 31], fill=(90, 140, 200, 255))
    return image


def gauge_bar():
    """The gauge's bar (32 x 256, RGBA): green at its start, through yellow, to red at its end."""
    w, h = 32, 256
    image = Image.new("RGBA", (w, h))
    draw = ImageDraw.Draw(image)
    for y in range(h):
        t = y / (h - 1)
        colour = mix((40, 200, 60), (240, 220, 40), t * 2) if t < 0.5 else mix((240, 220, 40), (230, 40, 30), t * 2 - 1)
        draw.line([(0, y), (w, y)], fill=colour + (255,))
    draw.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20, 255), width=2)
    return image


def marker_frame(i):
    """Frame i of the marker: a six-armed snowflake turned by i / MARKER_FRAMES of 60 degrees, on black."""
    s = MARKER_SIZE
    big = Image.new("RGB", (4 * s, 4 * s), (0, 0, 0))
    draw = ImageDraw.Draw(big)
    c = 2 * s
    turn = math.pi / 3 * i / MARKER_FRAMES
    for arm in range(6):
        a = turn + arm * math.pi / 3
        ex, ey = c + math.cos(a) * 1.7 * s, c + math.sin(a) * 1.7 * s
        draw.line([(c, c), (ex, ey)], fill=(255, 255, 255), width=14)
        for f in (0.55, 0.85):
            px, py = c + math.cos(a) * f * 1.7 * s, c + math.sin(a) * f * 1.7 * s
            for side in (-1, 1):
                b = a + side * math.pi / 4
                draw.line([(px, py), (px + math.cos(b) * 0.45 * s, py + math.sin(b) * 0.45 * s)],
                          fill=(200, 240, 255), width=10)
    draw.ellipse([c - 0.35 * s, c - 0.35 * s, c + 0.35 * s, c + 0.35 * s], fill=(120, 210, 255))
    small = big.resize((s, s), Image.LANCZOS)
    # Keyed on pure black: lift every lit pixel off (0, 0, 0) so the edge stays solid.
    px = small.load()
    for y in range(s):
        for x in range(s):
            r, g, b = px[x, y]
            if max(r, g, b) < 24:
                px[x, y] = (0, 0, 0)
    return small
