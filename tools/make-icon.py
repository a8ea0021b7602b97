#!/usr/bin/env python3
"""Renders resources/huffkod.svg into the program's icons.

Writes resources/huffkod.ico (six images: 256 stored as PNG, then 64, 48, 32, 24 and 16 as
32-bit BGRA bitmaps with their transparency mask) and the hicolor PNGs the desktop entry uses
under resources/icons/hicolor. Needs rsvg-convert or ImageMagick's convert; no Python modules
beyond the standard library.

Usage: tools/make-icon.py
"""
import os
import shutil
import struct
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
SOURCE = os.path.join(RESOURCES, "huffkod.svg")
ICON_SIZES = [256, 64, 48, 32, 24, 16]
# Windows shows the 256 image PNG-compressed; the smaller ones stay bitmaps for old readers.
PNG_SIZES = {256}


def render(size, target):
    """Renders the source image into a size x size RGBA PNG."""
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", target, SOURCE],
                       check=True)
    else:
        subprocess.run(["convert", "-background", "none", "-density", "384", SOURCE,
                        "-resize", f"{size}x{size}", f"PNG32:{target}"], check=True)
    # Normalised to 8-bit RGBA with no metadata, so the files stay the same on every run.
    subprocess.run(["convert", target, "-strip", "-define", "png:exclude-chunks=date,time",
                    f"PNG32:{target}"], check=True)


def rgba_pixels(png, size):
    """The pixels of png as rows of RGBA bytes, top row first."""
    data = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout
    if len(data) != size * size * 4:
        raise SystemExit(f"{png}: expected {size}x{size} RGBA pixels")
    return [data[row * size * 4:(row + 1) * size * 4] for row in range(size)]


def bitmap_image(png, size):
    """An ICO bitmap entry: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    rows = rgba_pixels(png, size)
    colour = bytearray()
    mask = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(mask_row_bytes)
        for x in range(size):
            r, g, b, a = row[x * 4:x * 4 + 4]
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    # The height counts the colour rows and the mask rows together.
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def main():
    with tempfile.TemporaryDirectory() as work:
        images = []
        for size in ICON_SIZES:
            png = os.path.join(work, f"{size}.png")
            render(size, png)
            folder = os.path.join(RESOURCES, "icons", "hicolor", f"{size}x{size}", "apps")
            os.makedirs(folder, exist_ok=True)
            shutil.copyfile(png, os.path.join(folder, "huffkod.png"))
            if size in PNG_SIZES:
                with open(png, "rb") as f:
                    images.append((size, f.read()))
            else:
                images.append((size, bitmap_image(png, size)))

    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    payload = b""
    for size, data in images:
        # A width or height of 0 stands for 256.
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        payload += data
    with open(os.path.join(RESOURCES, "huffkod.ico"), "wb") as f:
        f.write(directory + entries + payload)

    scalable = os.path.join(RESOURCES, "icons", "hicolor", "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    shutil.copyfile(SOURCE, os.path.join(scalable, "huffkod.svg"))


if __name__ == "__main__":
    main()
