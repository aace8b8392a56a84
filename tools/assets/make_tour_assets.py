#!/usr/bin/python3
"""Writes the toolkit tour's assets into examples/toolkit_tour/assets/: run with Debian's Python 3 and python3-pil.

    /usr/bin/python3 tools/assets/make_tour_assets.py [--out DIR]
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True   # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

from asset_common import check_bmp, write_bmp  # noqa: E402
from font import install_font  # noqa: E402
from tour_notes import NOTE_COUNT, check_note, write_note  # noqa: E402
from tour_pictures import (MARKER_FRAMES, SKY_FACES, badge, crate, gauge_bar, gauge_square,  # noqa: E402
                           marker_frame, piano_key, planet, sky_face, tunnel)

JPEG_QUALITY = 85
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MOST_BYTES = 3 * 1024 * 1024  # the committed assets stay small


def check_sky_face(path, hue):
    """The JPEG read back is its face's hue on average, nearer to it than to any other face's."""
    pixels = Image.open(path).convert("RGB").resize((1, 1), Image.BOX).getpixel((0, 0))

    def distance(colour):
        return sum((a - b) ** 2 for a, b in zip(pixels, colour))

    nearest = min((h for _, h in SKY_FACES), key=distance)
    if nearest != hue or distance(hue) > 40 ** 2:
        raise SystemExit(f"{path}: reads as {pixels}, not its hue {hue}")


def check_marker(path):
    """A marker frame is keyed on black: its corners are pure black and a good part of it is lit."""
    image = Image.open(path).convert("RGB")
    w, h = image.size
    corners = [image.getpixel(p) for p in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))]
    lit = sum(1 for p in image.getdata() if p != (0, 0, 0))
    if any(c != (0, 0, 0) for c in corners) or lit < w * h // 6:
        raise SystemExit(f"{path}: corners not black or too little drawn ({lit} pixels)")


def save(image, path):
    if path.endswith(".jpg"):
        image.save(path, quality=JPEG_QUALITY, optimize=True)
    elif path.endswith(".bmp"):
        write_bmp(path, image)
        check_bmp(path, *image.size)
    else:
        image.save(path, optimize=True)


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(root, name)) for root, _, names in os.walk(folder) for name in names)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "examples", "toolkit_tour", "assets"),
                        help="output folder")
    out = parser.parse_args().out
    for sub in ("sky", "gauge", "notes"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)

    for face, hue in SKY_FACES:
        path = os.path.join(out, "sky", f"sky_{face}.jpg")
        save(sky_face(hue), path)
        check_sky_face(path, hue)
    pictures = {
        "planet.jpg": planet(),
        "tunnel.jpg": tunnel(),
        "crate.png": crate(),
        "badge_front.png": badge("GLACI", (90, 170, 240), (20, 60, 140)),
        "badge_back.png": badge("BALL", (240, 150, 60), (150, 50, 20)),
        "piano_white.png": piano_key((240, 240, 232), (150, 150, 150)),
        "piano_black.png": piano_key((30, 30, 36), (90, 90, 100)),
        "gauge/square.png": gauge_square(),
        "gauge/bar.png": gauge_bar(),
    }
    for name, image in pictures.items():
        save(image, os.path.join(out, name))
    for i in range(1, MARKER_FRAMES + 1):
        path = os.path.join(out, "gauge", f"marker{i}.bmp")
        save(marker_frame(i - 1), path)
        check_marker(path)
    for note in range(NOTE_COUNT):
        path = os.path.join(out, "notes", f"note{note}.wav")
        write_note(path, note)
        check_note(path, note)
    install_font(out)

    total = folder_bytes(out)
    if total > MOST_BYTES:
        raise SystemExit(f"{out}: {total} bytes, more than {MOST_BYTES}")
    print(f"{out}: {total // 1024} KB")


if __name__ == "__main__":
    main()
