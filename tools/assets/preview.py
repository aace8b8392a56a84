"""Previews of the generated assets as the game shows them: the title screen and a kick-off scene.

Pictures are scaled with nearest-texel sampling, sprites keyed on pure black and tinted by
multiplying their channels, and texts set in Images/KG.ttf at the game's sizes and places.
"""
import os

from PIL import Image, ImageDraw, ImageFont

WINDOW = (1024, 768)
FONT_PIXELS = {40: 40 * 96 / 72, 80: 80 * 96 / 72}   # point sizes at 96 dpi
LEFT_HOME = [(50, 384), (250, 655), (250, 331), (500, 655), (500, 331), (500, 384)]
RIGHT_HOME = [(964, 384), (764, 655), (764, 331), (524, 655), (524, 331), (524, 384)]
LEFT_FILES = ["PA1", "PA2", "PA2", "PA3", "PA3", "PA4"]
RIGHT_FILES = ["PT1", "PT2", "PT2", "PT3", "PT3", "PT4"]


def shrink(picture, scale):
    """Nearest-texel scaling as the game's textures are drawn (texel centres sampled)."""
    w, h = picture.size
    out_w, out_h = int(w * scale), int(h * scale)
    src = picture.load()
    out = Image.new("RGB", (out_w, out_h))
    dst = out.load()
    for y in range(out_h):
        for x in range(out_w):
            dst[x, y] = src[int((x + 0.5) / scale), int((y + 0.5) / scale)]
    return out


def sprite(picture, tint=(1, 1, 1)):
    """A quarter-size sprite and its key mask (pure black is transparent)."""
    small = shrink(picture, 0.25)
    mask = Image.new("L", small.size, 0)
    sp, mp = small.load(), mask.load()
    for y in range(small.size[1]):
        for x in range(small.size[0]):
            r, g, b = sp[x, y]
            if r or g or b:
                mp[x, y] = 255
            sp[x, y] = (r * tint[0], g * tint[1], b * tint[2])
    return small, mask


def draw_text(canvas, font_path, size, x, y, words, scale, colour):
    """Text with its baseline starting at window position (x, y), y counted from the bottom."""
    face = ImageFont.truetype(font_path, max(1, round(FONT_PIXELS[size] * scale)))
    ImageDraw.Draw(canvas).text((x, WINDOW[1] - y), words, font=face, fill=colour, anchor="ls")


def title_screen(images, selection=0):
    canvas = shrink(Image.open(os.path.join(images, "Pitchora_images/HL2.jpg")).convert("RGB"), 2)
    font = os.path.join(images, "KG.ttf")
    draw_text(canvas, font, 80, 50, 600, "Glaciball", 1.0, (255, 255, 255))
    draw_text(canvas, font, 80, 50, 535, "par Quillon", 0.5, (255, 255, 255))
    draw_text(canvas, font, 80, 50, 5, "TOUCHES : DEPLACEMENT + SOURIS", 0.35, (0, 0, 0))
    for i, item in enumerate(("NOUVELLE PARTIE", "REPRENDRE PARTIE", "QUITTER")):
        colour = (255, 255, 0) if i == selection else (0, 255, 255)
        draw_text(canvas, font, 40, 400, 350 - 100 * i, item, 1.0, colour)
    return canvas


def kick_off(images, selected=5, hovered=(1, 3)):
    """The pitch with both teams at home, the user's forward cyan, one opponent red under the pointer."""
    canvas = Image.open(os.path.join(images, "Terrain.jpg")).convert("RGB")
    pictures = {name: Image.open(os.path.join(images, name + ".bmp")).convert("RGB")
                for name in set(LEFT_FILES + RIGHT_FILES)}
    for side, homes, files in ((0, LEFT_HOME, LEFT_FILES), (1, RIGHT_HOME, RIGHT_FILES)):
        for index, ((x, y), name) in enumerate(zip(homes, files)):
            tint = (1, 1, 1)
            if (side, index) == hovered:
                tint = (1, 0, 0)
            if side == 0 and index == selected:
                tint = (0, 1, 1)
            small, mask = sprite(pictures[name], tint)
            canvas.paste(small, (x - 16, WINDOW[1] - y - 16), mask)
    ball, mask = sprite(Image.open(os.path.join(images, "Ballon.bmp")).convert("RGB"))
    canvas.paste(ball, (512 - 8, WINDOW[1] - 384 - 8), mask)
    font = os.path.join(images, "KG.ttf")
    draw_text(canvas, font, 40, 25, 700, "2", 1.0, (255, 0, 0))
    draw_text(canvas, font, 40, 75, 700, "1", 1.0, (0, 255, 0))
    return canvas


def sprite_sheet(images):
    """Every sprite at game size, untinted, red and cyan, over grass and over snow, enlarged 3 times."""
    names = ["PA1", "PA2", "PA3", "PA4", "PT1", "PT2", "PT3", "PT4", "Ballon"]
    sheet = Image.new("RGB", (len(names) * 40, 6 * 40), (84, 152, 58))
    ImageDraw.Draw(sheet).rectangle([0, 120, sheet.width, sheet.height], fill=(220, 234, 242))
    for i, name in enumerate(names):
        picture = Image.open(os.path.join(images, name + ".bmp")).convert("RGB")
        for j, tint in enumerate(((1, 1, 1), (1, 0, 0), (0, 1, 1)) * 2):
            small, mask = sprite(picture, tint)
            sheet.paste(small, (i * 40 + 20 - small.width // 2, j * 40 + 20 - small.height // 2), mask)
    return sheet.resize((sheet.width * 3, sheet.height * 3), Image.NEAREST)


def write_previews(images, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    title_screen(images).save(os.path.join(out_dir, "title.png"))
    kick_off(images).save(os.path.join(out_dir, "kick_off.png"))
    sprite_sheet(images).save(os.path.join(out_dir, "sprites.png"))
