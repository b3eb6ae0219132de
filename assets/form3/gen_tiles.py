#!/usr/bin/env python3
"""Generate the nine 65x63 map tiles of form3 (tile0.svg .. tile8.svg). Standard library only.

Each tile is a square of old cream paper with its piece of the forest route inked on it. The
route is the strongest line on the tile (thick, warm dark ink, round ends and joins) so the map
reads at a glance; the paper's border and corner ticks stay fine and light. Every route piece
runs from the tile's centre to the exact midpoint of the edges it leaves by, so the pieces join
without a step once the tiles sit in their cells of the frame."""
import os
import random

W, H = 65, 63
CX, CY = 32.5, 31.5
ENDS = {'top': (CX, 0), 'bottom': (CX, H), 'left': (0, CY), 'right': (W, CY)}
TILES = {
    0: ['right'], 1: ['bottom', 'right', 'left'], 2: ['left', 'top'], 3: ['bottom', 'top'],
    4: ['bottom', 'left'], 5: ['right', 'bottom'], 6: ['top', 'left'], 7: ['right', 'top'],
    8: ['bottom', 'top'],
}
INK = '#2b2420'
ROUTE_W = 5.6


def f(v):
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def route_path(segs):
    """One continuous stroke through the centre when the piece turns or goes straight (so the
    join is a round ink corner); a T piece adds its third arm as a second stroke."""
    if len(segs) == 1:
        (x, y) = ENDS[segs[0]]
        return f'M{f(CX)},{f(CY)} L{f(x)},{f(y)}'
    a, b = ENDS[segs[0]], ENDS[segs[1]]
    d = f'M{f(a[0])},{f(a[1])} L{f(CX)},{f(CY)} L{f(b[0])},{f(b[1])}'
    for s in segs[2:]:
        x, y = ENDS[s]
        d += f' M{f(CX)},{f(CY)} L{f(x)},{f(y)}'
    return d


def tile(k):
    segs = TILES[k]
    rng = random.Random(4100 + k)  # each tile keeps the same little stains from run to run
    o = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         f'<!-- map tile {k}: old cream paper, the route inked from the centre to the {", ".join(segs)} edge midpoint(s). Light from upper left. -->',
         '<defs>',
         ' <linearGradient id="paper" x1="0" y1="0" x2="1" y2="1">',
         '  <stop offset="0" stop-color="#fdf8ea"/><stop offset="0.55" stop-color="#f6edd6"/><stop offset="1" stop-color="#eadcbc"/></linearGradient>',
         ' <radialGradient id="stain" cx="0.5" cy="0.5" r="0.5">',
         '  <stop offset="0" stop-color="#b88a4a" stop-opacity="0.09"/><stop offset="1" stop-color="#b88a4a" stop-opacity="0"/></radialGradient>',
         ' <radialGradient id="dot" cx="0.36" cy="0.32" r="0.72">',
         '  <stop offset="0" stop-color="#ff8a6e"/><stop offset="0.5" stop-color="#d62a1e"/><stop offset="1" stop-color="#8e140c"/></radialGradient>',
         '</defs>']
    # the paper, with a fine light border (the frame's own grid carries the strong lines)
    o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#paper)"/>')
    # one or two faint age stains, placed by the tile's own seed, kept off the centre
    for _ in range(2):
        sx = rng.choice((rng.uniform(10, 22), rng.uniform(43, 55)))
        sy = rng.choice((rng.uniform(10, 21), rng.uniform(42, 53)))
        rx = rng.uniform(7, 11)
        o.append(f'<ellipse cx="{f(sx)}" cy="{f(sy)}" rx="{f(rx)}" ry="{f(rx * rng.uniform(0.7, 0.95))}" fill="url(#stain)"/>')
    # the paper's edge: catches the light top and left, falls into shade bottom and right
    o.append(f'<path d="M1,{H - 1.5} L1,1 L{W - 1.5},1" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.7"/>')
    o.append(f'<path d="M1.5,{H - 1} L{W - 1},{H - 1} L{W - 1},1.5" fill="none" stroke="#a88e66" stroke-width="1" stroke-opacity="0.45"/>')
    o.append(f'<rect x="0.35" y="0.35" width="{f(W - 0.7)}" height="{f(H - 0.7)}" fill="none" stroke="#9c8866" stroke-width="0.7" stroke-opacity="0.8"/>')
    # light corner ticks (L shapes), inset 4 px, arms 6 px: where a cell's corners are
    i, a = 4.5, 6
    tick = (f'M{i},{i+a} L{i},{i} L{i+a},{i} M{W-i-a},{i} L{W-i},{i} L{W-i},{i+a} '
            f'M{W-i},{H-i-a} L{W-i},{H-i} L{W-i-a},{H-i} M{i+a},{H-i} L{i},{H-i} L{i},{H-i-a}')
    o.append(f'<path d="{tick}" fill="none" stroke="#b5a383" stroke-width="0.8" stroke-opacity="0.75" stroke-linecap="round" stroke-linejoin="round"/>')
    # the route: a faint soaked-in halo of ink under the stroke, then the ink itself
    d = route_path(segs)
    o.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(ROUTE_W + 2.2)}" stroke-opacity="0.13" stroke-linecap="round" stroke-linejoin="round"/>')
    o.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(ROUTE_W)}" stroke-linecap="round" stroke-linejoin="round"/>')
    if k == 0:
        # the red start dot, a shiny pin head sitting on the route's end
        o.append(f'<circle cx="{f(CX + 0.7)}" cy="{f(CY + 0.9)}" r="7" fill="{INK}" fill-opacity="0.3"/>')
        o.append(f'<circle cx="{CX}" cy="{CY}" r="6.6" fill="url(#dot)" stroke="{INK}" stroke-width="1.2"/>')
        o.append(f'<ellipse cx="{f(CX - 2.2)}" cy="{f(CY - 2.3)}" rx="2" ry="1.3" transform="rotate(-35 {f(CX - 2.2)} {f(CY - 2.3)})" fill="#ffffff" fill-opacity="0.6"/>')
    o.append('</svg>\n')
    return '\n'.join(o)


if __name__ == '__main__':
    out = os.path.dirname(os.path.abspath(__file__))
    for k in TILES:
        with open(os.path.join(out, f'tile{k}.svg'), 'w') as fh:
            fh.write(tile(k))
