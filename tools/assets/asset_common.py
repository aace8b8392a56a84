"""Shared pieces of the asset generator: the BMP writer, seeded noise and small colour helpers."""
import random
import struct

from PIL import Image, ImageFilter


def write_bmp(path, image):
    """Writes an RGB picture as a 24-bit uncompressed bottom-up BMP with its pixels at byte 54."""
    image = image.convert("RGB")
    width, height = image.size
    stride = (width * 3 + 3) & ~3
    filler = b"\0" * (stride - width * 3)
    raw = image.tobytes("raw", "BGR")
    rows = [raw[r * width * 3:(r + 1) * width * 3] + filler for r in range(height - 1, -1, -1)]
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def check_bmp(path, width, height):
    """Reads a written BMP back and fails unless its layout is the one the game reads."""
    with open(path, "rb") as f:
        data = f.read()
    signature, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    info, w, h, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    stride = (w * 3 + 3) & ~3
    if (signature, offset, info, w, h, planes, bits, compression) != (b"BM", 54, 40, width, height, 1, 24, 0) \
            or not size == len(data) == 54 + stride * h:
        raise SystemExit(f"{path}: not a {width} x {height} 24-bit bottom-up BMP with its pixels at byte 54")


def noise(size, seed, blur=0.0, scale=1):
    """Uniform grey noise (mode L), drawn at 1/scale of the size and smoothed up to it."""
    width, height = size
    small = (max(1, width // scale), max(1, height // scale))
    rng = random.Random(seed)
    image = Image.frombytes("L", small, rng.randbytes(small[0] * small[1]))
    if scale > 1:
        image = image.resize(size, Image.BICUBIC)
    if blur > 0:
        image = image.filter(ImageFilter.GaussianBlur(blur))
    return image


def mix(a, b, t):
    """Colour between a and b, t from 0 (a) to 1 (b)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def clamp_byte(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)
