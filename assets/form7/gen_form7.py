#!/usr/bin/env python3
"""Generator for the pictures of grandmother's second bedroom ("Chambre #2 de mère-grand").

Writes, beside itself:
    background.svg   732 x 549  dark blue wall over a speckled magenta carpet; at the left a chest of three drawers
                                with a red lamp and a wall socket beside it; at the right the tall wardrobe with both
                                doors open, its rail with empty hangers, two shelves, three pairs of shoes (red, blue,
                                green) and, on its back panel, the front door's code painted in dark strokes
    rug.svg          377 x 135  the oval green rug with its teal centre
    sweater.svg      132 x 120  grandmother's yellow star-patterned sweater, lying flat
    trousers.svg      93 x 173  grandmother's yellow star-patterned trousers on their hanger

The code on the wardrobe is drawn from CODE below, the code the lock of the wolf's front door opens to.
Its strokes are grouped under id="code-D-D-D" (the digits of CODE in order), so a test can read the
digits back from the picture and hold them against the lock's code.

Seeded, standard library only.  Run from anywhere: python3 gen_form7.py
"""
import math
import os
import random
import sys

OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(OUT, '..', 'form2'))
from gen_form2 import f, header  # noqa: E402

# the front door's code, in the lock's order (painted "3:8:5" on the wardrobe's back panel)
CODE = (3, 8, 5)

OL = '#2b2420'

# hand-painted digits, one stroke path each in a 20 x 34 box
DIGITS = {
    0: 'M10,2 C3,2 2,10 2,17 C2,25 4,32 10,32 C16,32 18,25 18,17 C18,10 17,2 10,2 Z',
    1: 'M5,8 C8,6 10,4 11,2 L11,32 M6,32 L16,32',
    2: 'M2.6,8 C4,2 16,0 17,8 C18,15 8,21 2,32 L18,32',
    3: 'M2,6 C4,1 16,0 17,7 C18,13 12,16 8,16 C13,16 19,19 18,26 C17,33 5,34 2,28',
    4: 'M14,32 L14,2 L2,22 L19,22',
    5: 'M17,2 L5,2 L4,14 C8,11 17,12 17,22 C17,31 6,34 2,28',
    6: 'M16,4 C10,0 2,4 2,18 C2,28 6,32 10,32 C15,32 18,28 18,23 C18,17 14,14 10,14 C6,14 3,17 2,20',
    7: 'M2,2 L18,2 C12,10 8,20 7,32',
    8: 'M10,16 C3,14 3,2 10,2 C17,2 17,14 10,16 C2,18 2,32 10,32 C18,32 18,18 10,16 Z',
    9: 'M18,14 C17,17 14,20 10,20 C5,20 2,17 2,11 C2,5 6,2 10,2 C15,2 18,6 18,14 C18,24 14,32 4,31',
}


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


def g(body, sw=1.4, col=OL):
    return '<g stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">\n%s</g>\n' % (col, sw, body)


def detail(d, w=0.8, op=0.6, col=OL):
    return '<path fill="none" stroke="%s" stroke-width="%s" stroke-opacity="%s" stroke-linecap="round" stroke-linejoin="round" d="%s"/>\n' % (col, w, op, d)


def code_strokes(x, y, scale):
    """The code as strokes scratched into the wood of the back panel with a nail and rubbed dark:
    each digit a little askew and off the line, a dark groove over the pale wood it bared (lit on
    its lower edge, the light coming from the upper left), the colons two gouged dots."""
    gid = 'code-' + '-'.join(str(d) for d in CODE)
    rng = random.Random(385)
    o = ['<g id="%s" transform="translate(%s,%s) scale(%s)" fill="none" stroke-linecap="round" stroke-linejoin="round">'
         % (gid, f(x), f(y), '%.2f' % scale)]
    cx = 0
    for i, d in enumerate(CODE):
        t = 'translate(%s,%s) rotate(%s 10 17)' % (f(cx + rng.uniform(-0.8, 0.8)), f(rng.uniform(-1.6, 1.6)), f(rng.uniform(-6, 5)))
        o.append('<g transform="%s">' % t)
        o.append('<path d="%s" transform="translate(0.9,1)" stroke="#f2cf98" stroke-width="3.4" stroke-opacity="0.7"/>' % DIGITS[d])
        o.append('<path d="%s" stroke="#4a2a14" stroke-width="3.4" stroke-opacity="0.85"/>' % DIGITS[d])
        o.append('<path d="%s" transform="translate(-0.4,-0.3)" stroke="#1e1410" stroke-width="1.4" stroke-opacity="0.8"/>' % DIGITS[d])
        o.append('</g>')
        cx += 20
        if i < len(CODE) - 1:
            for cy in (11, 25):
                dx, dy = rng.uniform(-0.6, 0.6), rng.uniform(-0.8, 0.8)
                o.append('<circle cx="%s" cy="%s" r="2" fill="#f2cf98" fill-opacity="0.7"/>'
                         '<circle cx="%s" cy="%s" r="1.9" fill="#4a2a14" fill-opacity="0.85"/>'
                         '<circle cx="%s" cy="%s" r="0.9" fill="#1e1410"/>' % (
                             f(cx + 7.8 + dx), f(cy + 0.9 + dy), f(cx + 7 + dx), f(cy + dy), f(cx + 6.7 + dx), f(cy - 0.3 + dy)))
            cx += 14
    o.append('</g>')
    return '\n'.join(o)


STAR = 'M0,-3 L0.9,-0.9 L3,-0.8 L1.4,0.6 L1.9,2.8 L0,1.6 L-1.9,2.8 L-1.4,0.6 L-3,-0.8 L-0.9,-0.9 Z'
CLOTH_DEFS = '''
<linearGradient id="yel" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#fff2a8"/><stop offset="0.45" stop-color="#f7d54a"/><stop offset="1" stop-color="#c99a1a"/></linearGradient>
<linearGradient id="yelD" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#e8c040"/><stop offset="1" stop-color="#a87a12"/></linearGradient>
<path id="star" d="%s"/>
''' % STAR


def stars(rng, inside, box, n, scale=1.0):
    """A printed pattern: stars on a staggered grid, orange and white by turns, slightly jittered
    and turned, kept clear of the garment's edges."""
    o = []
    x0, y0, x1, y1 = box
    step = 12.5
    row = 0
    y = y0
    while y <= y1:
        x = x0 + (step / 2 if row % 2 else 0)
        col_i = row
        while x <= x1:
            px, py = x + rng.uniform(-1.5, 1.5), y + rng.uniform(-1.5, 1.5)
            if inside(px, py):
                col = ('#e8742a', '#ffffff')[col_i % 2]
                o.append('<use xlink:href="#star" transform="translate(%s,%s) rotate(%d) scale(%s)" fill="%s" stroke="#8a4a10" stroke-width="0.3"/>' % (
                    f(px), f(py), rng.randint(0, 70), '%.2f' % (scale * rng.uniform(0.9, 1.1)), col))
            x += step
            col_i += 1
        y += step * 0.9
        row += 1
    return '\n'.join(o)


# ----------------------------------------------------------------------------------------------
def write_sweater():
    rng = random.Random(17)
    s = header(132, 120, "Grandmother's yellow sweater with a print of orange and white stars, lying flat, sleeves spread. Light from upper left.")
    s += '<defs>' + CLOTH_DEFS + '''
<radialGradient id="gsh" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1a0a14" stop-opacity="0.4"/><stop offset="1" stop-color="#1a0a14" stop-opacity="0"/></radialGradient>
</defs>
'''
    body = ('M46,10 C52,14 60,16 66,16 C72,16 80,14 86,10 L104,18 C112,22 118,30 122,40 L130,66 C131,70 128,72 124,72 L112,72 '
            'C110,72 108,70 107,66 L101,46 L100,106 C100,110 97,112 94,112 L38,112 C35,112 32,110 32,106 L31,46 L25,66 '
            'C24,70 22,72 20,72 L8,72 C4,72 1,70 2,66 L10,40 C14,30 20,22 28,18 Z')
    # drawn a little inside its picture so that all of it lies within the rug's oval
    o = ['<g transform="translate(4,-2) scale(0.94)">', '<ellipse cx="70" cy="113" rx="60" ry="5" fill="url(#gsh)"/>']
    o.append(g('<path fill="url(#yel)" d="%s"/>' % body))

    def inside(x, y):
        return (37 < x < 95 and 22 < y < 96) or (14 < x < 28 and 46 < y < 62) or (104 < x < 118 and 46 < y < 62)
    o.append(stars(rng, inside, (10, 26, 124, 96), 0, 1.3))
    # ribbing at the hem, the cuffs and the neck
    o.append(g('<path fill="url(#yelD)" d="M32,100 L100,100 L100,106 C100,110 97,112 94,112 L38,112 C35,112 32,110 32,106 Z"/>', 1.1))
    o.append(detail(' '.join('M%d,101 L%d,111' % (x, x) for x in range(36, 98, 4)), 0.7, 0.5))
    o.append(g('<path fill="url(#yelD)" d="M8,66 L23,66 L21,70 C21,71 20,72 19,72 L8,72 C4,72 1,70 2,66 Z M109,66 L124,66 C128,66 131,68 130,70 C129,72 126,72 124,72 L112,72 C110,72 109,70 109,66 Z"/>', 1.0))
    o.append(g('<path fill="url(#yelD)" d="M46,10 C52,14 60,16 66,16 C72,16 80,14 86,10 L82,8 C76,12 70,13 66,13 C62,13 56,12 50,8 Z"/>', 1.0))
    o.append(detail('M31,46 C31,38 32,30 34,24 M101,46 C101,38 100,30 98,24', 0.9, 0.45))
    o.append(detail('M14,40 C18,30 24,23 32,19 M40,30 C38,50 38,80 40,98', 1.3, 0.55, '#fffbe0'))
    o.append(detail('M80,40 C86,56 88,76 86,96', 1.0, 0.3))
    o.append('</g>')
    s += ''.join(o) + '</svg>\n'
    write('sweater.svg', s)


def write_trousers():
    rng = random.Random(23)
    s = header(93, 173, "Grandmother's yellow star-patterned trousers hanging from a wooden hanger on the wardrobe's rail. Light from upper left.")
    s += '<defs>' + CLOTH_DEFS + '''
<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#d79a58"/><stop offset="1" stop-color="#8a5128"/></linearGradient>
</defs>
'''
    o = []
    # hook over the rail (the rail runs at y 5 of this picture) and the hanger's bar
    o.append('<path d="M46.5,22 L46.5,10 C46.5,4 52,2 54,6" fill="none" stroke="#5e5a56" stroke-width="1.8" stroke-linecap="round"/>')
    o.append(g('<path fill="url(#wood)" d="M12,30 C24,22 36,18 46.5,18 C57,18 69,22 81,30 C82,32 81,34 79,34 L14,34 C12,34 11,32 12,30 Z"/>', 1.2))
    o.append(detail('M20,28 C30,23 40,21 46,21', 1.0, 0.6, '#ffe0b0'))
    # the trousers folded over the hanger's bar: waistband, two legs hanging down
    legs = ('M16,34 L77,34 C80,70 82,110 84,166 C84,169 82,171 79,171 L56,171 C53,171 51,169 51,166 L47,86 L42,166 '
            'C42,169 40,171 37,171 L14,171 C11,171 9,169 9,166 C11,110 13,70 16,34 Z')
    o.append(g('<path fill="url(#yel)" d="%s"/>' % legs))

    def inside(x, y):
        if y < 40 or y > 164:
            return False
        lx = 16 - (y - 34) * 0.05
        rx = 77 + (y - 34) * 0.05
        if not (lx + 5 < x < rx - 5):
            return False
        if y > 80 and 41 < x < 54:
            return False
        return True
    o.append(stars(rng, inside, (12, 52, 84, 158), 0, 1.3))
    o.append(g('<path fill="url(#yelD)" d="M15.6,34 L77.4,34 L77.8,44 L15.2,44 Z"/>', 1.1))
    o.append('<path d="M15.4,44 L77.6,44" stroke="#8a6a10" stroke-width="2" stroke-opacity="0.3"/>')
    o.append(detail('M47,44 L47,86', 1.0, 0.5))
    o.append(detail('M18,48 C16,90 14,130 12,164', 1.4, 0.55, '#fffbe0'))
    o.append(detail('M62,60 C64,100 66,130 68,164 M28,70 C28,110 28,140 27,164', 0.9, 0.35))
    o.append(g('<path fill="url(#yelD)" d="M9.2,160 L42.2,160 L42,166 C42,169 40,171 37,171 L14,171 C11,171 9,169 9,166 Z '
               'M51.2,160 L83.8,160 L84,166 C84,169 82,171 79,171 L56,171 C53,171 51,169 51,166 Z"/>', 1.0))
    s += ''.join(o) + '</svg>\n'
    write('trousers.svg', s)


def write_rug():
    s = header(377, 135, "An oval green rug with a teal centre, braided rings and a fringe at both ends, lying on the carpet. Light from upper left.")
    s += '''<defs>
<radialGradient id="rugOut" cx="0.42" cy="0.36" r="0.62">
 <stop offset="0" stop-color="#8cc453"/><stop offset="0.7" stop-color="#5e9c3c"/><stop offset="1" stop-color="#3a6e30"/></radialGradient>
<radialGradient id="rugIn" cx="0.42" cy="0.36" r="0.62">
 <stop offset="0" stop-color="#7ad6c8"/><stop offset="0.6" stop-color="#2fa598"/><stop offset="1" stop-color="#1a7068"/></radialGradient>
<radialGradient id="gsh" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1a0a14" stop-opacity="0.45"/><stop offset="1" stop-color="#1a0a14" stop-opacity="0"/></radialGradient>
</defs>
'''
    o = []
    cx, cy, rx, ry = 188.5, 66.5, 170, 64  # big enough to hide the whole sweater under it
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#gsh)"/>' % (f(cx + 6), f(cy + 6), f(rx + 4), f(ry + 4)))
    # fringe at both ends
    for side in (-1, 1):
        for k in range(-8, 9):
            y = cy + k * 5.6
            xe = cx + side * rx * math.sqrt(max(0.0, 1 - ((y - cy) / ry) ** 2)) - side * 2
            o.append('<path d="M%s,%s l%s,%s" stroke="#e8e0c0" stroke-width="1.3" stroke-linecap="round"/>' % (f(xe), f(y), f(side * 7), f(k * 0.3)))
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#rugOut)" stroke="#24502a" stroke-width="1.4"/>' % (f(cx), f(cy), f(rx), f(ry)))
    # braided rings
    for k in (0.9, 0.8, 0.7):
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#24502a" stroke-width="1.2" stroke-opacity="0.45" stroke-dasharray="5,3"/>' % (
            f(cx), f(cy), f(rx * k), f(ry * k)))
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#f0e6b0" stroke-width="2.2" stroke-opacity="0.75"/>' % (f(cx), f(cy), f(rx * 0.6), f(ry * 0.6)))
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#rugIn)" stroke="#145650" stroke-width="1.2"/>' % (f(cx), f(cy), f(rx * 0.56), f(ry * 0.56)))
    for k in (0.42, 0.28):
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#145650" stroke-width="1.1" stroke-opacity="0.45" stroke-dasharray="4,3"/>' % (
            f(cx), f(cy), f(rx * k), f(ry * k)))
    # a little flower motif in the middle
    for a in range(0, 360, 60):
        x = cx + 12 * math.cos(math.radians(a))
        y = cy + 4.5 * math.sin(math.radians(a))
        o.append('<ellipse cx="%s" cy="%s" rx="6" ry="2.6" fill="#f0e6b0" fill-opacity="0.8"/>' % (f(x), f(y)))
    o.append('<ellipse cx="%s" cy="%s" rx="4" ry="2" fill="#e8742a"/>' % (f(cx), f(cy)))
    # light on the upper-left of the pile
    o.append('<path d="M40,52 C70,20 150,8 220,10" fill="none" stroke="#e0f29c" stroke-width="2" stroke-opacity="0.5" stroke-linecap="round"/>')
    s += '\n'.join(o) + '\n</svg>\n'
    write('rug.svg', s)


# ----------------------------------------------------------------------------------------------
def write_background():
    rng = random.Random(707)
    W, H = 732, 549
    FLOOR = 395
    s = header(W, H, "Chambre #2 de mere-grand: dark blue wall, speckled magenta carpet, chest of three drawers with a red lamp "
               "and a wall socket at the left, the open wardrobe at the right with its rail, empty hangers, two shelves, three "
               "pairs of shoes and the front door's code on its back panel. Light from upper left.")
    s += '<defs>' + '''
<linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="732" y2="395">
 <stop offset="0" stop-color="#34508e"/><stop offset="0.5" stop-color="#243a70"/><stop offset="1" stop-color="#16254e"/></linearGradient>
<linearGradient id="carpet" gradientUnits="userSpaceOnUse" x1="0" y1="395" x2="0" y2="549">
 <stop offset="0" stop-color="#8a2a6e"/><stop offset="0.4" stop-color="#b23a8c"/><stop offset="1" stop-color="#8a2470"/></linearGradient>
<linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#d79a58"/><stop offset="0.45" stop-color="#b8763c"/><stop offset="1" stop-color="#7a4520"/></linearGradient>
<linearGradient id="woodD" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#a86a34"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
<linearGradient id="inside" gradientUnits="userSpaceOnUse" x1="450" y1="50" x2="700" y2="450">
 <stop offset="0" stop-color="#c08a54"/><stop offset="0.5" stop-color="#9a6436"/><stop offset="1" stop-color="#6e4220"/></linearGradient>
<linearGradient id="doorOpen" x1="0" y1="0" x2="1" y2="0">
 <stop offset="0" stop-color="#8a5128"/><stop offset="1" stop-color="#c68b4f"/></linearGradient>
<radialGradient id="shadeIn" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1a0e06" stop-opacity="0.55"/><stop offset="1" stop-color="#1a0e06" stop-opacity="0"/></radialGradient>
<radialGradient id="lampShade" cx="0.38" cy="0.3" r="0.8">
 <stop offset="0" stop-color="#ff8a6e"/><stop offset="0.5" stop-color="#d62a1e"/><stop offset="1" stop-color="#8e140c"/></radialGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#ffb080" stop-opacity="0.45"/><stop offset="1" stop-color="#ffb080" stop-opacity="0"/></radialGradient>
<radialGradient id="light" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#a8c0ff" stop-opacity="0.22"/><stop offset="1" stop-color="#a8c0ff" stop-opacity="0"/></radialGradient>
<linearGradient id="brass" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f4dc8a"/><stop offset="1" stop-color="#9a7a2a"/></linearGradient>
<linearGradient id="socket" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#c8c2b6"/></linearGradient>
<radialGradient id="floorShade" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1a0a14" stop-opacity="0.5"/><stop offset="1" stop-color="#1a0a14" stop-opacity="0"/></radialGradient>
<radialGradient id="vignette" cx="0.5" cy="0.45" r="0.78">
 <stop offset="0.6" stop-color="#0a0818" stop-opacity="0"/><stop offset="1" stop-color="#0a0818" stop-opacity="0.4"/></radialGradient>
<g id="fleur"><path d="M0,-4 C1.4,-2 1.4,0 0,2 C-1.4,0 -1.4,-2 0,-4 Z M-4,0 C-2,-1.2 0,-1.2 2,0 M-2,0 C0,1.2 2,1.2 4,0" fill="#4a68b0" fill-opacity="0.45" stroke="#4a68b0" stroke-opacity="0.45" stroke-width="0.6"/></g>
'''
    s += '</defs>\n'
    o = []
    # --- wall, with a faint print and the light from the upper left
    o.append('<rect width="%d" height="%d" fill="url(#wall)"/>' % (W, FLOOR + 2))
    for yy in range(30, FLOOR - 40, 36):
        for xx in range(20 + (yy // 36 % 2) * 22, W, 44):
            o.append('<use xlink:href="#fleur" x="%d" y="%d"/>' % (xx, yy))
    o.append('<ellipse cx="200" cy="90" rx="300" ry="190" fill="url(#light)"/>')
    o.append('<rect x="0" y="0" width="%d" height="12" fill="url(#woodD)"/>' % W)
    o.append('<path d="M0,13 L%d,13" stroke="#0a1030" stroke-width="3" stroke-opacity="0.5"/>' % W)
    # skirting board
    o.append('<rect x="0" y="%d" width="%d" height="14" fill="url(#woodD)" stroke="#3a1c0a" stroke-width="1"/>' % (FLOOR - 12, W))
    o.append('<path d="M0,%d L%d,%d" stroke="#e2b27a" stroke-width="1" stroke-opacity="0.5"/>' % (FLOOR - 11, W, FLOOR - 11))
    # --- the speckled magenta carpet
    o.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#carpet)"/>' % (FLOOR + 2, W, H - FLOOR - 2))
    o.append('<path d="M0,%d L%d,%d" stroke="#2a0a20" stroke-width="5" stroke-opacity="0.35"/>' % (FLOOR + 4, W, FLOOR + 4))
    for i in range(700):
        x, y = rng.uniform(0, W), rng.uniform(FLOOR + 4, H)
        col = rng.choice(('#e070b8', '#f4a0d8', '#5a1448', '#6a1a58', '#d05aa8'))
        r = rng.uniform(0.5, 1.2) * (0.6 + (y - FLOOR) / 200.0)
        o.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.7"/>' % (f(x), f(y), f(r), col))
    # --- a framed mirror on the wall between chest and wardrobe
    o.append('<ellipse cx="300" cy="170" rx="38" ry="52" fill="url(#brass)" stroke="#5a4212" stroke-width="1.4"/>')
    o.append('<ellipse cx="300" cy="170" rx="31" ry="45" fill="#9fb8d8" stroke="#5a4212" stroke-width="1"/>')
    o.append('<path d="M284,146 C288,136 296,130 304,130 M280,170 C282,160 286,152 290,148" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>')
    o.append('<path d="M300,118 L300,104" stroke="#5a4212" stroke-width="1.2"/><circle cx="300" cy="103" r="2.2" fill="#5a4212"/>')
    # --- the chest of three drawers at the left, the red lamp on it, the socket beside it
    o.append('<ellipse cx="130" cy="%d" rx="96" ry="8" fill="url(#floorShade)"/>' % (FLOOR + 12))
    o.append(g('<path fill="url(#wood)" d="M44,290 L204,290 L204,398 L44,398 Z"/>', 1.4, '#3a1c0a'))
    o.append(g('<path fill="url(#wood)" d="M36,280 L212,280 L214,292 L34,292 Z"/>', 1.3, '#3a1c0a'))
    o.append('<path d="M38,282 L208,282" stroke="#f4c890" stroke-width="1.2" stroke-opacity="0.6"/>')
    for k, yy in enumerate((298, 332, 366)):
        o.append(g('<rect x="52" y="%d" width="144" height="28" rx="2" fill="url(#wood)"/>' % yy, 1.1, '#3a1c0a'))
        o.append('<path d="M53,%d L195,%d" stroke="#f4c890" stroke-width="0.9" stroke-opacity="0.55"/>' % (yy + 1.5, yy + 1.5))
        for hx in (92, 156):
            o.append('<path d="M%d,%d C%d,%d %d,%d %d,%d" fill="none" stroke="url(#brass)" stroke-width="2.4" stroke-linecap="round"/>' % (
                hx - 8, yy + 12, hx - 6, yy + 18, hx + 6, yy + 18, hx + 8, yy + 12))
            o.append('<circle cx="%d" cy="%d" r="1.6" fill="#5a4212"/><circle cx="%d" cy="%d" r="1.6" fill="#5a4212"/>' % (hx - 8, yy + 12, hx + 8, yy + 12))
    o.append('<path d="M46,398 L46,406 L56,406 L56,398 Z M192,398 L192,406 L202,406 L202,398 Z" fill="#5e3518" stroke="#3a1c0a" stroke-width="1"/>')
    o.append('<path d="M200,292 L204,292 L204,398 L200,398 Z" fill="#1a0e06" fill-opacity="0.3"/>')
    # lamp
    o.append('<ellipse cx="124" cy="200" rx="70" ry="66" fill="url(#glow)"/>')
    o.append(g('<path fill="url(#brass)" d="M108,280 C108,274 116,272 124,272 C132,272 140,274 140,280 Z"/>', 1.1, '#5a4212'))
    o.append(g('<path fill="url(#brass)" d="M121,272 L121,232 L127,232 L127,272 Z"/>', 1.0, '#5a4212'))
    o.append(g('<path fill="url(#lampShade)" d="M104,230 L112,190 L136,190 L146,230 C132,234 116,234 104,230 Z"/>', 1.3, '#5a0e0c'))
    o.append('<path d="M110,226 L116,194" stroke="#ffc0a8" stroke-width="1.4" stroke-opacity="0.6" stroke-linecap="round"/>')
    o.append('<path d="M104,230 C116,234 132,234 146,230" fill="none" stroke="#fff0c0" stroke-width="1.2" stroke-opacity="0.6"/>')
    o.append('<path d="M148,276 C170,280 200,284 220,356" fill="none" stroke="#2a2226" stroke-width="1.4"/>')
    # wall socket, beside the chest, with the lamp's cord plugged in
    o.append(g('<rect x="214" y="342" width="22" height="26" rx="3" fill="url(#socket)"/>', 1.1, '#5a5450'))
    o.append('<circle cx="225" cy="355" r="7" fill="#e8e2d6" stroke="#8a847a" stroke-width="0.8"/>')
    o.append('<circle cx="222" cy="355" r="1.3" fill="#2a2226"/><circle cx="228" cy="355" r="1.3" fill="#2a2226"/>')
    o.append('<path d="M220,352 L226,352 L226,360 L220,360 Z" fill="#2a2226"/>')
    # --- the wardrobe: carcass 440..706 x 36..462, both doors swung open
    L, R, T, B = 444, 704, 40, 458
    o.append('<ellipse cx="%d" cy="%d" rx="170" ry="12" fill="url(#floorShade)"/>' % ((L + R) // 2 + 10, B + 4))
    o.append(g('<path fill="url(#wood)" d="M%d,%d L%d,%d L%d,%d L%d,%d Z"/>' % (L, T, R, T, R, B, L, B), 1.5, '#3a1c0a'))
    o.append(g('<path fill="url(#woodD)" d="M%d,%d L%d,%d L%d,%d L%d,%d Z"/>' % (L - 8, T - 14, R + 8, T - 14, R + 4, T, L - 4, T), 1.3, '#3a1c0a'))
    o.append('<path d="M%d,%d L%d,%d" stroke="#f4c890" stroke-width="1.2" stroke-opacity="0.5"/>' % (L - 6, T - 12, R + 6, T - 12))
    # the inside: back panel, rail, hangers, two shelves, shoes
    IL, IR, IT, IB = L + 10, R - 10, T + 10, B - 14
    o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#inside)" stroke="#3a1c0a" stroke-width="1.1"/>' % (IL, IT, IR - IL, IB - IT))
    for xx in range(IL + 26, IR, 26):
        o.append('<path d="M%d,%d L%d,%d" stroke="#5e3518" stroke-width="0.8" stroke-opacity="0.45"/>' % (xx, IT, xx, IB))
    o.append('<path d="M%d,%d L%d,%d L%d,%d" fill="none" stroke="#1a0e06" stroke-width="5" stroke-opacity="0.35"/>' % (IL + 2, IB, IL + 2, IT + 2, IR, IT + 2))
    # the front door's code, painted on the back panel right of the trousers
    o.append(code_strokes(600, 138, 1.0))
    # a carved medallion on the cornice, where the countdown is written: its figures sit on
    # its dark wood rather than across the cornice's edges
    o.append('<ellipse cx="651" cy="42" rx="33" ry="25" fill="#1a0e06" fill-opacity="0.3"/>')
    o.append(g('<ellipse cx="648.5" cy="38.5" rx="33" ry="25" fill="url(#woodD)"/>', 1.5, '#3a1c0a'))
    o.append('<ellipse cx="648.5" cy="38.5" rx="28.4" ry="20.6" fill="#4a2810" stroke="#e0b060" stroke-width="1.2" stroke-opacity="0.8"/>')
    o.append('<path d="M622.6,30 C627.6,20 638,15 648.5,14.8" fill="none" stroke="#f4c890" stroke-width="1.2" stroke-opacity="0.6" stroke-linecap="round"/>')
    # shelves (two), low in the wardrobe, with folded linen and a hat box
    for sy in (292, 362):
        o.append(g('<path fill="url(#wood)" d="M%d,%d L%d,%d L%d,%d L%d,%d Z"/>' % (IL, sy, IR, sy, IR, sy + 7, IL, sy + 7), 1.1, '#3a1c0a'))
        o.append('<path d="M%d,%d L%d,%d" stroke="#1a0e06" stroke-width="4" stroke-opacity="0.3"/>' % (IL, sy + 9, IR, sy + 9))
    yy = 292
    for (x0, w_, h_, col) in ((462, 56, 10, '#a8c8e8'), (465, 50, 9, '#e8a0b8'), (463, 54, 9, '#f4f0e8')):
        yy -= h_
        o.append(g('<rect x="%d" y="%d" width="%d" height="%d" rx="3" fill="%s"/>' % (x0, yy, w_, h_, col), 0.9, '#5a4a40'))
    o.append(g('<path fill="#c86070" d="M600,292 L600,262 C600,258 640,258 640,262 L640,292 Z"/>', 1.1, '#5a1a24'))
    o.append(g('<ellipse cx="620" cy="262" rx="21" ry="5" fill="#e08a98"/>', 1.0, '#5a1a24'))
    o.append('<path d="M604,272 L636,272" stroke="#f4e0a0" stroke-width="2"/>')
    for (x0, col) in ((470, '#f1ece0'), (540, '#d8c8a8'), (620, '#b8d8b0')):
        o.append(g('<rect x="%d" y="340" width="58" height="22" rx="3" fill="%s"/>' % (x0, col), 0.9, '#5a4a40'))
        o.append('<path d="M%d,350 L%d,350" stroke="#5a4a40" stroke-width="0.8" stroke-opacity="0.5"/>' % (x0 + 4, x0 + 54))
    # three pairs of shoes at the bottom: red, blue, green
    for (x0, col, dark) in ((466, '#d62a1e', '#6a0e08'), (546, '#3a5ab8', '#1a2a60'), (626, '#3f9a40', '#1a4a20')):
        for dx in (0, 24):
            x = x0 + dx
            o.append(g('<path fill="%s" d="M%d,%d C%d,%d %d,%d %d,%d L%d,%d C%d,%d %d,%d %d,%d Z"/>' % (
                col, x, IB - 2, x, IB - 12, x + 8, IB - 14, x + 12, IB - 12, x + 22, IB - 8, x + 24, IB - 6, x + 24, IB - 2, x, IB - 2), 1.0, dark))
            o.append('<path d="M%d,%d C%d,%d %d,%d %d,%d" fill="none" stroke="#ffffff" stroke-width="1" stroke-opacity="0.5" stroke-linecap="round"/>' % (
                x + 2, IB - 8, x + 3, IB - 11, x + 6, IB - 12, x + 10, IB - 12))
            o.append('<path d="M%d,%d L%d,%d" stroke="%s" stroke-width="2.2"/>' % (x + 2, IB - 2, x + 6, IB - 2, dark))
    # the rail (y 70) and the empty hangers on it, right of the trousers
    o.append('<path d="M%d,70 L%d,70" stroke="#8a8478" stroke-width="3" stroke-linecap="round"/>' % (IL + 2, IR - 2))
    o.append('<path d="M%d,69 L%d,69" stroke="#f0ece4" stroke-width="1" stroke-opacity="0.7"/>' % (IL + 2, IR - 2))
    for hx in (604, 636, 668):
        o.append('<path d="M%d,80 L%d,73 C%d,68 %d,66 %d,70" fill="none" stroke="#5e5a56" stroke-width="1.4" stroke-linecap="round"/>' % (hx, hx, hx, hx + 5, hx + 6))
        o.append(g('<path fill="url(#wood)" d="M%d,92 C%d,86 %d,80 %d,80 C%d,80 %d,86 %d,92 C%d,94 %d,94 %d,92 Z"/>' % (
            hx - 14, hx - 8, hx - 3, hx, hx + 3, hx + 8, hx + 14, hx + 8, hx - 8, hx - 14), 1.0, '#3a1c0a'))
    # --- the open doors: the left one swung out to the left, the right one to the right
    o.append(g('<path fill="url(#doorOpen)" d="M%d,%d L%d,%d L%d,%d L%d,%d Z"/>' % (L, T + 2, L - 40, T - 10, L - 40, B + 14, L, B - 2), 1.4, '#3a1c0a'))
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="none" stroke="#3a1c0a" stroke-width="1" stroke-opacity="0.6"/>' % (
        L - 8, T + 12, L - 32, T + 4, L - 32, B - 2, L - 8, B - 8))
    o.append('<circle cx="%d" cy="%d" r="3" fill="url(#brass)" stroke="#5a4212" stroke-width="0.8"/>' % (L - 34, (T + B) // 2))
    o.append(g('<path fill="url(#woodD)" d="M%d,%d L%d,%d L%d,%d L%d,%d Z"/>' % (R, T + 2, R + 34, T - 10, R + 34, B + 14, R, B - 2), 1.4, '#3a1c0a'))
    o.append('<path d="M%d,%d L%d,%d" stroke="#f4c890" stroke-width="1.2" stroke-opacity="0.4"/>' % (R + 3, T + 4, R + 3, B - 4))
    # feet of the wardrobe
    o.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#5e3518" stroke="#3a1c0a" stroke-width="1"/>' % (
        L + 4, B, L + 16, B, L + 14, B + 8, L + 6, B + 8, R - 16, B, R - 4, B, R - 6, B + 8, R - 14, B + 8))
    o.append('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H))
    s += '\n'.join(x for x in o if x) + '\n</svg>\n'
    write('background.svg', s)


if __name__ == '__main__':
    write_background()
    write_rug()
    write_sweater()
    write_trousers()
