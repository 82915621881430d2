"""Reading X window dumps (xwd) and binary PPM pictures, and writing PNG, with nothing
beyond Python's own modules."""
import struct
import zlib


def read_xwd(path):
    """Returns (width, height, pixel) for a 32-bit ZPixmap dump; pixel(x, y) gives (r, g, b)."""
    width, height, pixel, _ = _read_xwd(path)
    return width, height, pixel


def read_xwd_rows(path):
    """Returns (width, height, row) for a 32-bit ZPixmap dump; row(y, x0, x1) gives the
    RGB bytes of pixels x0 .. x1 - 1 of row y, as a PPM holds them."""
    width, height, pixel, layout = _read_xwd(path)
    data, start, bytes_per_line, order, masks = layout

    def row(y, x0, x1):
        line = data[start + y * bytes_per_line + 4 * x0:start + y * bytes_per_line + 4 * x1]
        if order == '<' and masks == (0xff0000, 0xff00, 0xff):
            # The usual layout, B G R x in memory: slicing keeps it fast.
            out = bytearray(3 * (x1 - x0))
            out[0::3], out[1::3], out[2::3] = line[2::4], line[1::4], line[0::4]
            return bytes(out)
        return bytes(c for x in range(x0, x1) for c in pixel(x, y))
    return width, height, row


def _read_xwd(path):
    data = open(path, 'rb').read()
    fields = struct.unpack('>25I', data[:100])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if pixmap_format != 2 or bits_per_pixel != 32:
        raise SystemExit(f'{path}: unexpected dump format {pixmap_format}/{bits_per_pixel} bpp')
    start = header_size + ncolors * 12
    order = '<' if byte_order == 0 else '>'
    shifts = [(m & -m).bit_length() - 1 for m in masks]

    def pixel(x, y):
        (value,) = struct.unpack_from(order + 'I', data, start + y * bytes_per_line + 4 * x)
        return tuple((value & m) >> s for m, s in zip(masks, shifts))
    return width, height, pixel, (data, start, bytes_per_line, order, tuple(masks))


def read_ppm(path):
    """Returns (width, height, rgb bytes) of an 8-bit binary PPM (P6)."""
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos) + 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b'P6' or fields[3] != b'255':
        raise SystemExit(f'{path}: not an 8-bit binary PPM')
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def write_png(path, width, height, rgb):
    """Writes rgb bytes (3 a pixel, rows from the top) as an 8-bit RGB PNG."""
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    stride = width * 3
    raw = b''.join(b'\0' + rgb[y * stride:(y + 1) * stride] for y in range(height))
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def read_png(path):
    """Returns (width, height, rgb bytes) of an 8-bit RGB or RGBA PNG that is not
    interlaced (what Qt and rsvg-convert write); alpha is laid over white."""
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        (length,) = struct.unpack('>I', data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise SystemExit(f'{path}: only 8-bit RGB or RGBA PNGs without interlacing are read')
    channels = 3 if color == 2 else 4
    raw, stride = zlib.decompress(idat), width * channels
    previous, rows = bytearray(stride), []
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    pixels = b''.join(rows)
    if channels == 3:
        return width, height, pixels
    rgb = bytearray(width * height * 3)
    for k in range(width * height):
        r, g, b, a = pixels[4 * k:4 * k + 4]
        rgb[3 * k:3 * k + 3] = bytes((c * a + 255 * (255 - a) + 127) // 255 for c in (r, g, b))
    return width, height, bytes(rgb)
