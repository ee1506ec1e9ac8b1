#!/usr/bin/env python3
"""Draws a run of QX as a picture: the lines the host handed over (temp.txt) and what the host
draws from QX's answer (jwc_temp.txt): labels, circles, the area table, side lengths, or the
error report's marks.  The README's and the guide's pictures are made with it from real runs,
so they stay true when the output changes.

    draw-run.py RUN_FOLDER OUT.svg|OUT.png [--width PIXELS]

Lines of temp.txt are drawn black (division lines, any line type but 1, dashed blue); those of
jwc_temp.txt in the host's pen colours, its black in red.  Texts stand where the host puts them: the position is
the text's lower left corner, its height that of its text kind (hch) at the scale of its layer
group (hs), its direction the text line's vector.  A PNG is rendered from the SVG with
rsvg-convert (librsvg2-bin).
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

# The host's pens on a white sheet: 1 to 9, and 0 for "the current colour".
PEN_COLOURS = {0: "#000000", 1: "#0090b0", 2: "#000000", 3: "#008000", 4: "#b07000",
               5: "#b000b0", 6: "#0000d0", 7: "#606060", 8: "#d00000", 9: "#909090"}
FONT = "IPAGothic, IPAPGothic, monospace"


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, "rb") as file:
        return file.read().decode("cp932", "replace").replace("\r", "").split("\n")


def numbers(fields):
    try:
        values = [float(field) for field in fields]
    except ValueError:
        return None
    return values if all(math.isfinite(value) for value in values) else None


class Pen:
    """The state the header and state lines of an exchange file set."""

    def __init__(self):
        self.line_type = "1"
        self.line_colour = 2
        self.text_colour = 2
        self.text_kind = 1
        self.group = 0
        self.scales = [1.0] * 16
        self.text_heights = [1.0] * 10

    def text_height(self):
        kind = min(max(self.text_kind, 1), 10)
        scale = self.scales[self.group] if 0 <= self.group < 16 else self.scales[0]
        return self.text_heights[kind - 1] * scale

    def read_state(self, fields):
        """Takes a state line; True when the line was one."""
        word = fields[0]
        rest = numbers(fields[1:]) or []
        if word == "hs" and rest:
            self.scales = (rest + [1.0] * 16)[:16]
        elif word == "hch" and rest:
            self.text_heights = (rest + [1.0] * 10)[:10]
        elif word.startswith("lt") and len(word) > 2:
            self.line_type = word[2:]
        elif word.startswith("lc") and word[2:].isdigit():
            self.line_colour = int(word[2:])
        elif word.startswith("cc") and word[2:].isdigit():
            self.text_colour = int(word[2:])
        elif word.startswith("cn") and word[2:].isdigit():
            self.text_kind = int(word[2:])
        elif word.startswith("lg") and len(word) > 2:
            self.group = int(word[2:], 16) if all(c in "0123456789abcdefABCDEF" for c in word[2:]) else 0
        else:
            return False
        return True


def read_items(path, source, header=None):
    """The segments, circles and texts of one exchange file, and the pen it leaves.  The answer
    repeats no header: its texts are measured with the scales and text heights of `header`."""
    items = []
    pen = Pen()
    if header is not None:
        pen.scales, pen.text_heights = header.scales, header.text_heights
    for line in read_lines(path):
        fields = line.split()
        if not fields:
            continue
        if pen.read_state(fields):
            continue
        if fields[0] == "ci" and len(fields) >= 4 and numbers(fields[1:4]):
            items.append(("circle", numbers(fields[1:4]), source, pen.line_colour, pen.line_type))
        elif fields[0] == "ch" and len(fields) >= 5 and numbers(fields[1:5]) and '"' in line:
            x, y, dx, dy = numbers(fields[1:5])
            text = line.split('"', 1)[1]
            items.append(("text", (x, y, dx, dy, text, pen.text_height()), source,
                          pen.text_colour, None))
        elif len(fields) == 4 and numbers(fields):
            items.append(("line", numbers(fields), source, pen.line_colour, pen.line_type))
    return items, pen


def extent(items):
    xs, ys = [], []
    for kind, data, *_ in items:
        if kind == "line":
            xs += [data[0], data[2]]
            ys += [data[1], data[3]]
        elif kind == "circle":
            xs += [data[0] - data[2], data[0] + data[2]]
            ys += [data[1] - data[2], data[1] + data[2]]
        else:
            x, y, dx, dy, text, height = data
            length = len(text.encode("cp932", "replace")) * height * 0.5
            norm = math.hypot(dx, dy) or 1.0
            xs += [x, x + dx / norm * length]
            ys += [y + height, y + dy / norm * length]
    return min(xs), max(xs), min(ys), max(ys)


def line_style(source, colour, line_type):
    if source == "input":
        if line_type == "1":
            return 'stroke="#000000" stroke-width="2"'
        return 'stroke="#2060d0" stroke-width="1.5" stroke-dasharray="8,5"'
    if line_type == "9":  # guide lines of the table and of heights: the host's auxiliary lines
        return 'stroke="#b0b0b0" stroke-width="1" stroke-dasharray="2,3"'
    dash = "" if line_type == "1" else ' stroke-dasharray="6,3"'
    return 'stroke="%s" stroke-width="1.2"%s' % (answer_colour(colour), dash)


def answer_colour(pen):
    # What QX draws in the host's black stands out from the selection in red.
    colour = PEN_COLOURS.get(pen, "#000000")
    return "#c00000" if colour == "#000000" else colour


def svg_of(items, width):
    x0, x1, y0, y1 = extent(items)
    span_x, span_y = max(x1 - x0, 1.0), max(y1 - y0, 1.0)
    pad = max(span_x, span_y) * 0.02
    scale = width / (span_x + 2 * pad)
    height = (span_y + 2 * pad) * scale
    X = lambda x: (x - x0 + pad) * scale
    Y = lambda y: (y1 - y + pad) * scale
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (width, height),
           '<rect width="100%" height="100%" fill="white"/>']
    for kind, data, source, colour, line_type in items:
        if kind == "line":
            svg.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" %s/>'
                       % (X(data[0]), Y(data[1]), X(data[2]), Y(data[3]),
                          line_style(source, colour, line_type)))
        elif kind == "circle":
            svg.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" %s/>'
                       % (X(data[0]), Y(data[1]), max(abs(data[2]) * scale, 1.5),
                          line_style(source, colour, line_type)))
        else:
            x, y, dx, dy, text, text_height = data
            angle = -math.degrees(math.atan2(dy, dx)) if (dx or dy) else 0.0
            svg.append('<text x="%.1f" y="%.1f" font-size="%.1f" fill="%s" font-family="%s" '
                       'transform="rotate(%.2f %.1f %.1f)" xml:space="preserve">%s</text>'
                       % (X(x), Y(y), max(text_height * scale, 4.0),
                          answer_colour(colour), FONT, angle, X(x), Y(y),
                          escape(text)))
    svg.append("</svg>")
    return "\n".join(svg) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Draws a run of QX as a picture.")
    parser.add_argument("run", help="the run's folder, with temp.txt and jwc_temp.txt")
    parser.add_argument("out", help="the picture to write: .svg or .png")
    parser.add_argument("--width", type=int, default=1200, help="width in pixels (1200)")
    args = parser.parse_args()
    selection, header = read_items(os.path.join(args.run, "temp.txt"), "input")
    answer, _ = read_items(os.path.join(args.run, "jwc_temp.txt"), "output", header)
    items = selection + answer
    if not items:
        sys.exit("draw-run: nothing to draw in %s" % args.run)
    svg = svg_of(items, args.width)
    if args.out.endswith(".svg"):
        with open(args.out, "w", encoding="utf-8") as file:
            file.write(svg)
        return
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as file:
        file.write(svg)
    try:
        subprocess.run(["rsvg-convert", "--format=png", "--output", args.out, file.name],
                       check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit("draw-run: rsvg-convert failed: %s" % error)
    finally:
        os.unlink(file.name)


if __name__ == "__main__":
    main()
