#!/usr/bin/env python3
"""Generate the nine 65x63 map tiles of form3 (tile0.svg .. tile8.svg). Standard library only."""
import os
W, H = 65, 63
CX, CY = 32.5, 31.5
ENDS = {'top': (CX, 0), 'bottom': (CX, H), 'left': (0, CY), 'right': (W, CY)}
TILES = {
    0: ['right'], 1: ['bottom', 'right', 'left'], 2: ['left', 'top'], 3: ['bottom', 'top'],
    4: ['bottom', 'left'], 5: ['right', 'bottom'], 6: ['top', 'left'], 7: ['right', 'top'],
    8: ['bottom', 'top'],
}
def tile(k):
    segs = TILES[k]
    o = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         f'<!-- map tile {k}: route from the centre to the {", ".join(segs)} edge midpoint(s) -->',
         f'<rect x="0.5" y="0.5" width="{W-1}" height="{H-1}" fill="#ffffff" stroke="#111111" stroke-width="1"/>']
    # grey corner ticks (L shapes), inset 4 px, arms 6 px
    i, a = 4.5, 7
    tick = (f'M{i},{i+a} L{i},{i} L{i+a},{i} M{W-i-a},{i} L{W-i},{i} L{W-i},{i+a} '
            f'M{W-i},{H-i-a} L{W-i},{H-i} L{W-i-a},{H-i} M{i+a},{H-i} L{i},{H-i} L{i},{H-i-a}')
    o.append(f'<path d="{tick}" fill="none" stroke="#9a9a9a" stroke-width="1.2" stroke-linecap="square"/>')
    d = ' '.join(f'M{CX},{CY} L{ENDS[s][0]},{ENDS[s][1]}' for s in segs)
    o.append(f'<path d="{d}" fill="none" stroke="#111111" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    if k == 0:
        o.append(f'<circle cx="{CX}" cy="{CY}" r="5" fill="#d62a1e" stroke="#7a140e" stroke-width="0.8"/>')
        o.append(f'<circle cx="{CX-1.6}" cy="{CY-1.7}" r="1.4" fill="#ffffff" opacity="0.55"/>')
    o.append('</svg>\n')
    return '\n'.join(o)
if __name__ == '__main__':
    out = os.path.dirname(os.path.abspath(__file__))
    for k in TILES:
        with open(os.path.join(out, f'tile{k}.svg'), 'w') as f:
            f.write(tile(k))
