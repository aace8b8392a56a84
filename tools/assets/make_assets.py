#!/usr/bin/python3
"""Writes the game's pictures, sounds and font into Images/: run with Debian's Python 3 and python3-pil.

    /usr/bin/python3 tools/assets/make_assets.py [--images DIR] [--icons DIR] [--preview DIR]
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True   # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from asset_common import check_bmp, write_bmp  # noqa: E402
from backdrop import make_backdrop  # noqa: E402
from font import install_font  # noqa: E402
from icon import write_icons  # noqa: E402
from pitch import make_pitch  # noqa: E402
from preview import write_previews  # noqa: E402
from sounds import write_sounds  # noqa: E402
from sprites import ball, check_tints, players  # noqa: E402

JPEG_QUALITY = 88
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--images", default=os.path.join(REPO, "Images"), help="output folder")
    parser.add_argument("--icons", default=os.path.join(REPO, "packaging", "icons"), help="output folder of the icons")
    parser.add_argument("--preview", help="also write PNG previews of the title screen and a match here")
    args = parser.parse_args()
    images = args.images
    os.makedirs(os.path.join(images, "Pitchora_images"), exist_ok=True)

    install_font(images)
    write_sounds(os.path.join(images, "Sons"))
    make_pitch(os.path.join(images, "KG.ttf")).save(os.path.join(images, "Terrain.jpg"), quality=JPEG_QUALITY,
                                                    optimize=True)
    make_backdrop().save(os.path.join(images, "Pitchora_images", "HL2.jpg"), quality=JPEG_QUALITY, optimize=True)
    for name, picture in players() + [("Ballon.bmp", ball())]:
        path = os.path.join(images, name)
        check_tints(name, picture)
        write_bmp(path, picture)
        check_bmp(path, *picture.size)
    write_icons(args.icons)
    if args.preview:
        write_previews(images, args.preview)


if __name__ == "__main__":
    main()
