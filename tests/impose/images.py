"""Reading what the tools render, with nothing but the standard library: pdftoppm's PPM
pictures and Ghostscript's uncompressed tiffsep plates, as rows of pixels."""

import struct


class Picture:
    """Width x height pixels of `channels` bytes each, row by row from the top."""

    def __init__(self, width, height, channels, data):
        self.width, self.height, self.channels, self.data = width, height, channels, data

    def pixel(self, x, y):
        at = (y * self.width + x) * self.channels
        return self.data[at:at + self.channels]

    def crop(self, x, y, w, h):
        rows = [self.data[((y + r) * self.width + x) * self.channels:
                          ((y + r) * self.width + x + w) * self.channels] for r in range(h)]
        return Picture(w, h, self.channels, b"".join(rows))

    def turned(self, quarter_turns):
        """The picture turned clockwise."""
        pic = self
        for _ in range(quarter_turns % 4):
            c, w, h, d = pic.channels, pic.width, pic.height, pic.data
            out = bytearray(len(d))
            # new (x', y') = (h - 1 - y, x): the old left column becomes the top row
            for y in range(h):
                row = d[y * w * c:(y + 1) * w * c]
                nx = h - 1 - y
                for x in range(w):
                    at = (x * h + nx) * c
                    out[at:at + c] = row[x * c:(x + 1) * c]
            pic = Picture(h, w, c, bytes(out))
        return pic

    def mirrored(self, across):
        """Mirrored over a vertical line (across) or a horizontal one."""
        c, w, h = self.channels, self.width, self.height
        rows = [self.data[y * w * c:(y + 1) * w * c] for y in range(h)]
        if across:
            rows = [b"".join(r[x * c:(x + 1) * c] for x in reversed(range(w))) for r in rows]
        else:
            rows.reverse()
        return Picture(w, h, c, b"".join(rows))


def difference(a, b):
    """The share of pixels that differ by more than 48 in any channel, and the mean difference."""
    assert (a.width, a.height) == (b.width, b.height), ((a.width, a.height), (b.width, b.height))
    far = 0
    total = 0
    c = a.channels
    for i in range(0, len(a.data), c):
        d = max(abs(a.data[i + k] - b.data[i + k]) for k in range(c))
        total += d
        far += d > 48
    n = a.width * a.height
    return far / n, total / n


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    magic, width, height = fields[0], int(fields[1]), int(fields[2])
    channels = {b"P6": 3, b"P5": 1}[magic]
    pixels = data[at + 1:at + 1 + width * height * channels]
    return Picture(width, height, channels, pixels)


def read_tiff(path):
    """An 8-bit, one-channel, uncompressed TIFF in strips (what tiffsep writes per plate)."""
    with open(path, "rb") as f:
        data = f.read()
    order = "<" if data[:2] == b"II" else ">"
    (ifd,) = struct.unpack(order + "I", data[4:8])
    (count,) = struct.unpack(order + "H", data[ifd:ifd + 2])
    tags = {}
    sizes = {3: 2, 4: 4}
    for i in range(count):
        tag, kind, n, value = struct.unpack(order + "HHII", data[ifd + 2 + 12 * i:ifd + 14 + 12 * i])
        if kind == 3 and n == 1:
            value &= 0xFFFF if order == "<" else 0xFFFFFFFF
            if order == ">":
                value >>= 16
        if n > 1 and kind in sizes:
            fmt = order + ("H" if kind == 3 else "I") * n
            value = list(struct.unpack(fmt, data[value:value + sizes[kind] * n]))
        tags[tag] = value
    width, height = tags[256], tags[257]
    assert tags.get(259, 1) == 1, "compressed"
    offsets = tags[273] if isinstance(tags[273], list) else [tags[273]]
    counts = tags[279] if isinstance(tags[279], list) else [tags[279]]
    pixels = b"".join(data[o:o + n] for o, n in zip(offsets, counts))
    return Picture(width, height, 1, pixels[:width * height])
