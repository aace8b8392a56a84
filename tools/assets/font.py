"""The game's TrueType font: Play Bold from Debian's fonts-play, copied as KG.ttf with its licence."""
import os
import shutil
import subprocess

PACKAGE = "fonts-play"
SOURCE = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
COPYRIGHT = "/usr/share/doc/fonts-play/copyright"


def licence_block(copyright_text, name):
    """The text of one 'License: name' paragraph of a Debian copyright file, unindented."""
    lines, inside = [], False
    for line in copyright_text.splitlines():
        if line.startswith("License: "):
            inside = line == "License: " + name
            continue
        if inside:
            if not line.startswith(" "):
                break
            lines.append("" if line.strip() == "." else line[1:])
    return "\n".join(lines).strip("\n") + "\n"


def install_font(images):
    """Copies the font to images/KG.ttf and writes images/KG-LICENSE.txt beside it."""
    if not os.path.exists(SOURCE):
        raise SystemExit(f"{SOURCE} is missing: apt-get install {PACKAGE}")
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", PACKAGE],
                             capture_output=True, text=True, check=True).stdout
    shutil.copyfile(SOURCE, os.path.join(images, "KG.ttf"))
    with open(COPYRIGHT, encoding="utf-8") as f:
        ofl = licence_block(f.read(), "OFL-1.1")
    header = (
        "KG.ttf is the font Play Bold, unmodified, under another file name.\n"
        f"It comes from the Debian package {PACKAGE} {version} ({SOURCE}).\n"
        "\n"
        "Copyright 2011, Jonas Hecksher, Playtypes, e-types AS (e-types.com)\n"
        'Reserved Font Names are "Play", "Playtype", and "Playtype Sans".\n'
        "\n"
        "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n"
        "\n")
    with open(os.path.join(images, "KG-LICENSE.txt"), "w", encoding="utf-8") as f:
        f.write(header + ofl)
