#!/usr/bin/python3
"""Writes the framework's ready-made bitmap font (sheet NAME.bmp, description NAME.txt): run with Debian's Python 3.

    /usr/bin/python3 tools/assets/make_bitmap_font.py [--out DIR] [--size PIXELS]

Every printable Latin-1 character (codes 33-126 and 160-255) is drawn white on black from the game's
TrueType font, Images/KG.ttf, one line block of glyphs after another. The description gives each glyph
its columns and its block's rows in the layout the framework's reader reads, and the glyph's own pen
advance as its extra advance. Afterwards the files are read back and checked: the sheet's BMP layout,
every glyph inside the sheet and none at column 0, no lit pixel outside the glyphs, and the description
read by the reader's rules giving exactly the glyphs and maxima meant.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True   # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

from asset_common import check_bmp, write_bmp  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE_FONT = os.path.join(REPO, "Images", "KG.ttf")
SOURCE_LICENCE = os.path.join(REPO, "Images", "KG-LICENSE.txt")
NAME = "frost"
CODES = list(range(33, 127)) + list(range(160, 256))
SOFT_HYPHEN, NO_BREAK_SPACE = 0xAD, 0xA0
SHEET_WIDTH = 512
MARGIN = 2       # blank pixels around every glyph; also keeps column 0 free
BLOCK_GAP = 2    # blank rows between line blocks


def render(font, code, ascent, descent):
    """The glyph's ink as a grey picture (None when blank) and its pen advance in pixels."""
    char = "-" if code == SOFT_HYPHEN else chr(code)   # the soft hyphen is shown as a hyphen
    advance = font.getlength(char)
    room = int(advance) + 4 * MARGIN + ascent + descent
    canvas = Image.new("L", (room, 2 * (ascent + descent)), 0)
    ImageDraw.Draw(canvas).text((2 * MARGIN, ascent + descent), char, font=font, fill=255, anchor="ls")
    box = canvas.getbbox()
    if box is None:
        return None, 0, advance
    # The ink, and its top relative to the baseline (negative above it).
    return canvas.crop(box), box[1] - (ascent + descent), advance


def lay_out(font):
    """Glyph pictures placed on the sheet: a list of blocks, each (top, baseline, bottom, glyphs)
    with rows counted from 0 at the top; a glyph is (code, picture, x, y, width, advance)."""
    ascent, descent = font.getmetrics()
    space_advance = font.getlength(" ")
    blocks, line, x = [], [], 1 + MARGIN
    for code in CODES:
        picture, top, advance = render(font, code, ascent, descent)
        if picture is None:
            if code != NO_BREAK_SPACE:
                raise SystemExit(f"{SOURCE_FONT}: no picture for code {code}")
            width = max(1, round(space_advance))   # a blank glyph as wide as a space
            glyph = (code, None, 0, width, 0, advance)
        else:
            glyph = (code, picture, top, picture.width, picture.height, advance)
        if x + glyph[3] + MARGIN > SHEET_WIDTH:
            blocks.append(line)
            line, x = [], 1 + MARGIN
        line.append((x,) + glyph)
        x += glyph[3] + 2 * MARGIN
    blocks.append(line)

    placed, y = [], MARGIN
    for line in blocks:
        inked = [g for g in line if g[2] is not None]
        above = -min(g[3] for g in inked)                 # rows from the block top to the baseline
        below = max(g[3] + g[5] for g in inked)           # rows from the baseline to the block bottom
        top, baseline, bottom = y, y + above, y + above + below
        glyphs = [(code, picture, x, baseline + (rise if picture else 0), width, adv)
                  for x, code, picture, rise, width, _, adv in line]
        placed.append((top, baseline, bottom, glyphs))
        y = bottom + BLOCK_GAP + MARGIN
    return placed, y - BLOCK_GAP


def description_text(blocks):
    """The description in the customary layout, CR LF line ends, Latin-1 bytes. The drawing samples row
    r of a description at texture row r - 1, so rows are written counted from 1 at the top."""
    out = []
    for number, (top, baseline, bottom, glyphs) in enumerate(blocks, 1):
        if number > 1:
            out.append("")
        out += [f"%%%%%%%%% LIGNE {number} %%%%%%%%"] * 3
        out += ["", f"yup    ={top + 1}", f"yalign ={baseline + 1}", f"ydown  ={bottom + 1}", ""]
        for code, _, x, _, width, advance in glyphs:
            out.append(f"{chr(code)} {x} {x + width} {advance:g}")
    return ("\r\n".join(out) + "\r\n").encode("latin-1")


def expected_glyphs(blocks):
    """Code -> (top, bottom, baseline, left, right, extra advance) as the description means them."""
    table = {}
    for top, baseline, bottom, glyphs in blocks:
        for code, _, x, _, width, advance in glyphs:
            table[code] = (top + 1, bottom + 1, baseline + 1, x, x + width, float(f"{advance:g}"))
    return table


def read_description(data):
    """The glyph table and the four maxima, read by the framework reader's rules."""
    end = data.find(b"\0")
    end = len(data) if end < 0 else end
    blanks = b" \t\r\n"
    at = 0
    glyphs = {}
    maxima = {"width": 0, "line_height": 0, "ascent": 0, "descent": 0}

    def run(allowed):
        nonlocal at
        start = at
        while at < end and data[at] in allowed:
            at += 1
        return data[start:at].decode("ascii")

    def signed(text):
        """An optional sign and the text after it."""
        if text[:1] in ("+", "-"):
            return (-1 if text[0] == "-" else 1), text[1:]
        return 1, text

    def leading(text, allowed):
        n = 0
        while n < len(text) and text[n] in allowed:
            n += 1
        return text[:n]

    def integer():
        sign, rest = signed(run(b"+-0123456789"))
        digits = leading(rest, "0123456789")
        return sign * int(digits) if digits else 0

    def decimal():
        sign, rest = signed(run(b"+-.0123456789"))
        whole = leading(rest, "0123456789")
        rest = rest[len(whole):]
        fraction = leading(rest[1:], "0123456789") if rest[:1] == "." else ""
        return sign * float((whole or "0") + "." + (fraction or "0"))

    def skip(chars):
        nonlocal at
        while at < end and data[at] in chars:
            at += 1

    def past_equals():
        nonlocal at
        while at < end and data[at] != ord("="):
            at += 1
        if at >= end:
            return False
        at += 1
        return True

    while at < end:
        at += 1
        if data[at - 1] != ord("=") or at >= end:
            continue
        top = integer()
        if not past_equals() or at >= end:
            break
        baseline = integer()
        if not past_equals() or at >= end:
            break
        bottom = integer()
        maxima["line_height"] = max(maxima["line_height"], bottom - top)
        while True:
            skip(blanks)
            if at >= end:
                return glyphs, maxima
            code = data[at]
            at += 1
            skip(blanks)
            if at >= end:
                return glyphs, maxima
            left = integer()
            skip(blanks)
            if at >= end:
                return glyphs, maxima
            right = integer()
            skip(b" ")
            extra = glyphs.get(code, (0,) * 6)[5]
            if at < end and data[at] not in b"\r\n":
                extra = decimal()
            skip(blanks)
            glyphs[code] = (top, bottom, baseline, left, right, extra)
            maxima["width"] = max(maxima["width"], right - left)
            maxima["ascent"] = max(maxima["ascent"], baseline - top)
            maxima["descent"] = max(maxima["descent"], bottom - baseline)
            if at >= end or (at + 1 < end and data[at + 1] == ord("%")):
                break
    return glyphs, maxima


def fail(path, message):
    raise SystemExit(f"{path}: {message}")


def check(txt_path, bmp_path, blocks, height):
    """Reads both files back and fails with a message unless they say what was meant."""
    check_bmp(bmp_path, SHEET_WIDTH, height)
    with open(txt_path, "rb") as f:
        glyphs, maxima = read_description(f.read())
    expected = expected_glyphs(blocks)
    if glyphs != expected:
        wrong = sorted(set(glyphs.items()) ^ set(expected.items()))[:4]
        fail(txt_path, f"read back differently: {wrong}")
    missing = [c for c in CODES if c not in glyphs]
    if missing:
        fail(txt_path, f"no glyph for codes {missing}")
    want = {"width": max(g[4] - g[3] for g in glyphs.values()),
            "line_height": max(b[2] - b[0] for b in blocks),
            "ascent": max(g[2] - g[0] for g in glyphs.values()),
            "descent": max(g[1] - g[2] for g in glyphs.values())}
    if maxima != want:
        fail(txt_path, f"maxima {maxima}, meant {want}")
    sheet = Image.open(bmp_path).convert("L")
    covered = Image.new("L", sheet.size, 0)
    for code, (top, bottom, _, left, right, _) in glyphs.items():
        # Drawn, a glyph covers columns left to right - 1 and texture rows top - 1 to bottom - 2.
        if not (0 < left < right <= SHEET_WIDTH and 1 <= top < bottom <= height + 1):
            fail(txt_path, f"glyph {code} ({left}-{right}, rows {top}-{bottom}) is not inside the sheet")
        covered.paste(255, (left, top - 1, right, bottom - 1))
    stray = Image.composite(sheet, Image.new("L", sheet.size, 0), Image.eval(covered, lambda v: 255 - v))
    if stray.getbbox() is not None:
        fail(bmp_path, f"lit pixels outside every glyph, around {stray.getbbox()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "fonts"), help="output folder")
    parser.add_argument("--size", type=int, default=32, help="em size in pixels")
    args = parser.parse_args()
    font = ImageFont.truetype(SOURCE_FONT, args.size, layout_engine=ImageFont.Layout.BASIC)
    blocks, height = lay_out(font)
    sheet = Image.new("L", (SHEET_WIDTH, height), 0)
    for _, _, _, glyphs in blocks:
        for _, picture, x, y, _, _ in glyphs:
            if picture is not None:
                sheet.paste(picture, (x, y))
    os.makedirs(args.out, exist_ok=True)
    txt_path = os.path.join(args.out, NAME + ".txt")
    bmp_path = os.path.join(args.out, NAME + ".bmp")
    with open(txt_path, "wb") as f:
        f.write(description_text(blocks))
    write_bmp(bmp_path, sheet)
    check(txt_path, bmp_path, blocks, height)
    with open(SOURCE_LICENCE, encoding="utf-8") as f:
        licence = f.read()
    with open(os.path.join(args.out, NAME + "-LICENSE.txt"), "w", encoding="utf-8") as f:
        f.write(f"{NAME}.bmp and {NAME}.txt are a bitmap rendering, {args.size} pixels to the em, of the font\n"
                "that Images/KG-LICENSE.txt describes, made by tools/assets/make_bitmap_font.py. As a\n"
                "modified version of that font they are under the same licence, and carry none of its\n"
                "Reserved Font Names. The licence of the original follows.\n\n" + licence)
    print(f"{bmp_path}: {SHEET_WIDTH} x {height}, {len(CODES)} glyphs in {len(blocks)} blocks")


if __name__ == "__main__":
    main()
