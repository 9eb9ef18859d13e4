"""Stores a drawn PNG picture as the program shows it: its width and height, then its pixels as
premultiplied ARGB, every value a little-endian 32-bit word. The program copies these pixels
straight into a picture, so that nothing is inflated or converted before its first frame.

    python3 storepixels.py <picture.png> <picture.argb>

Reads the 8-bit RGBA, non-interlaced PNG files rsvg-convert writes, and nothing else."""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA = 6


def chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def unfiltered(rows, width):
    """The rows of bytes the PNG filters were applied to, each four bytes a pixel."""
    stride = width * 4
    previous = bytearray(stride)
    for filtered in rows:
        kind, row = filtered[0], bytearray(filtered[1:])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            predicted = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            row[i] = (row[i] + predicted) & 0xFF
        yield row
        previous = row


def premultiplied(value, alpha):
    """value * alpha / 255, rounded the way Qt premultiplies, so the pixels match its own."""
    product = value * alpha
    return (product + (product >> 8) + 0x80) >> 8


def stored_pixels(png):
    if not png.startswith(SIGNATURE):
        raise SystemExit("storepixels: not a PNG file")
    header, compressed = None, b""
    for kind, body in chunks(png):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != RGBA or interlace != 0:
        raise SystemExit("storepixels: only 8-bit RGBA, non-interlaced PNG files are read")
    raw = zlib.decompress(compressed)
    stride = 1 + width * 4
    rows = (raw[y * stride:(y + 1) * stride] for y in range(height))
    out = bytearray(struct.pack("<II", width, height))
    for row in unfiltered(rows, width):
        for x in range(0, len(row), 4):
            red, green, blue, alpha = row[x:x + 4]
            out += struct.pack("<BBBB", premultiplied(blue, alpha), premultiplied(green, alpha),
                               premultiplied(red, alpha), alpha)
    return bytes(out)


def main():
    source, target = sys.argv[1:3]
    with open(source, "rb") as png:
        pixels = stored_pixels(png.read())
    with open(target, "wb") as stored:
        stored.write(pixels)


if __name__ == "__main__":
    main()
