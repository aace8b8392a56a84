"""The desktop icon (packaging/icons/glaciball-SIZE.png): a square of the title backdrop, left of its own ball, with a ball in front."""
import os

from PIL import Image

from backdrop import HEIGHT, make_backdrop
from sprites import ball_picture

SIZES = (32, 48, 64, 128, 256)


def make_icon(size):
    backdrop = make_backdrop()
    left = 48   # the backdrop's ball starts at x = 432
    square = backdrop.crop((left, 0, left + HEIGHT, HEIGHT)).resize((size, size), Image.LANCZOS).convert("RGBA")
    diameter = size // 2
    square.alpha_composite(ball_picture(diameter, spin=(0.9, 0.4), samples=max(1, 256 // diameter)),
                           ((size - diameter) // 2, size - diameter - size // 16))
    return square


def write_icons(folder):
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        make_icon(size).save(os.path.join(folder, "glaciball-%d.png" % size), optimize=True)
