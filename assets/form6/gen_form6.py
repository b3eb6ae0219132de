#!/usr/bin/env python3
"""Generator for the pictures of grandmother's first bedroom ("Chambre #1 de mère-grand").

Writes, beside itself:
    background.svg        733 x 549  the bedroom: dark blue left wall with its door in perspective (37..113 x 160..470),
                                     green back wall with the brown door to the second bedroom (230..368 x 115..370),
                                     the small grey clock frame (452..548 x 176..216), the plank floor and grandmother's
                                     bed with its red blanket (432..693 x 314..400), its pillow under the bonnet (693.., 379..408)
    grandmother.svg        99 x 152  grandmother in her yellow nightdress and bonnet, facing left, with her stick
    wolf_in_bed.svg        81 x 112  the wolf in grandmother's bonnet and nightdress, sitting up in the bed, facing left
    red_riding_hood.svg    55 x 157  Little Red Riding Hood in her red hood, her basket on her arm, facing right
    bonnet.svg             46 x 29   grandmother's yellow bonnet lying on the pillow

The bonnet is one drawing (BONNET_*) worn by grandmother, by the wolf and lying on the pillow, and the
nightdress shares its yellows, so the wolf in bed is visibly dressed in her things.  The wolf's head is
the very head of assets/common/gen_wolf.py.  Seeded, standard library only.  Run: python3 gen_form6.py
"""
import os
import random
import sys

OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(OUT, '..', 'common'))
sys.path.insert(0, os.path.join(OUT, '..', 'form2'))
import gen_wolf as gw  # noqa: E402
from gen_form2 import f, header  # noqa: E402

OL = '#2b2420'


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


def g(body, sw=1.4):
    return '<g stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">\n%s</g>\n' % (OL, sw, body)


def detail(d, w=0.8, op=0.6, col=OL):
    return '<path fill="none" stroke="%s" stroke-width="%s" stroke-opacity="%s" stroke-linecap="round" stroke-linejoin="round" d="%s"/>\n' % (col, w, op, d)


def rim(d, w=1.1, op=0.55, col='#fffbe8'):
    return detail(d, w, op, col)


# ----------------------------------------------------------------------------------------------
# grandmother's things: the yellow of the nightdress and of the bonnet
CLOTH_DEFS = '''
<linearGradient id="yel" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#fff2a8"/><stop offset="0.45" stop-color="#f7d54a"/><stop offset="1" stop-color="#c99a1a"/></linearGradient>
<linearGradient id="yelD" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#e8c040"/><stop offset="1" stop-color="#a87a12"/></linearGradient>
<radialGradient id="bon" cx="0.36" cy="0.3" r="0.8">
 <stop offset="0" stop-color="#fff6c0"/><stop offset="0.5" stop-color="#f7d54a"/><stop offset="1" stop-color="#c0901a"/></radialGradient>
<linearGradient id="frill" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#fffdf0"/><stop offset="1" stop-color="#f0dca0"/></linearGradient>
<radialGradient id="gsh" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#2a1a0c" stop-opacity="0.42"/><stop offset="1" stop-color="#2a1a0c" stop-opacity="0"/></radialGradient>
'''


def bonnet_worn(cx, cy, s, facing_left=True):
    """The bonnet on a head whose crown is centred on (cx, cy): a puffed yellow cap over the back of
    the head, a ruffled white-and-yellow brim framing the face, dots of a print, a ribbon bow.
    Drawn facing left; facing right is its mirror."""
    o = []
    m = -1 if not facing_left else 1

    def P(x, y):
        return '%s,%s' % (f(cx + m * x * s), f(cy + y * s))
    cap = 'M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z' % (
        P(-8, -14), P(-2, -22), P(14, -22), P(20, -12), P(26, -2), P(24, 12), P(14, 16), P(6, 20), P(-4, 14), P(-6, 6),
        P(-12, 0), P(-14, -8), P(-8, -14))
    o.append(g('<path fill="url(#bon)" d="%s"/>' % cap, 1.3))
    # gathered seam and print dots
    o.append(detail('M%s C%s %s %s' % (P(2, -18), P(12, -14), P(16, -2), P(12, 10)), 0.8, 0.45))
    for (x, y) in ((8, -12), (16, -6), (4, -4), (14, 6), (20, 2)):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity="0.75"/>' % (f(cx + m * x * s), f(cy + y * s), f(1.1 * s)))
    o.append(rim('M%s C%s %s %s' % (P(-4, -16), P(2, -20), P(10, -20), P(16, -16)), 1.2 * s, 0.65))
    # the ruffled brim framing the face
    pts = [(-10, -12), (-14, -6), (-15, 1), (-14, 8), (-10, 14), (-4, 18)]
    d = 'M' + P(*pts[0])
    for (a, b) in zip(pts, pts[1:]):
        mx, my = (a[0] + b[0]) / 2.0 - 3.2, (a[1] + b[1]) / 2.0
        d += ' Q%s %s' % (P(mx, my), P(*b))
    d += ' L%s C%s %s %s Z' % (P(0, 14), P(-6, 8), P(-8, -4), P(-6, -12))
    o.append(g('<path fill="url(#frill)" d="%s"/>' % d, 1.1))
    return '\n'.join(o)


def bow(x, y, s):
    return g('<path fill="url(#yel)" d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"/>'
             '<circle cx="%s" cy="%s" r="%s" fill="url(#yelD)"/>' % (
                 f(x), f(y), f(x - 4 * s), f(y - 4 * s), f(x - 7 * s), f(y - 1 * s), f(x - 6 * s), f(y + 2 * s), f(x - 5 * s), f(y + 4 * s), f(x - 2 * s), f(y + 2 * s), f(x), f(y),
                 f(x), f(y), f(x + 4 * s), f(y - 4 * s), f(x + 7 * s), f(y - 1 * s), f(x + 6 * s), f(y + 2 * s), f(x + 5 * s), f(y + 4 * s), f(x + 2 * s), f(y + 2 * s), f(x), f(y),
                 f(x), f(y), f(1.4 * s)), 0.9)


# ----------------------------------------------------------------------------------------------
def write_grandmother():
    s = header(99, 152, "Grandmother, facing left, standing by her bed: yellow nightdress with a white collar, the yellow bonnet, "
               "white curls, round spectacles, slippers, leaning on her stick. Light from upper left.")
    s += '<defs>' + CLOTH_DEFS + '''
<radialGradient id="skin" cx="0.38" cy="0.32" r="0.75">
 <stop offset="0" stop-color="#fde6d2"/><stop offset="0.6" stop-color="#f2c4a2"/><stop offset="1" stop-color="#c98e6c"/></radialGradient>
<linearGradient id="stick" x1="0" y1="0" x2="1" y2="0">
 <stop offset="0" stop-color="#b8763c"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
<radialGradient id="slip" cx="0.38" cy="0.3" r="0.8">
 <stop offset="0" stop-color="#f6a0b0"/><stop offset="1" stop-color="#b84a60"/></radialGradient>
</defs>
'''
    o = []
    o.append('<ellipse cx="65" cy="147.6" rx="31" ry="4" fill="url(#gsh)"/>')
    # she stands a little right of the bubble's trail, stooped: her back rounds, her head sinks over her stick
    o.append('<g transform="translate(14,0)">')
    # far arm (behind the body), a sleeve and a hand on the hip
    o.append(g('<path fill="url(#yelD)" d="M62,62 C72,66 76,80 72,92 C70,97 64,97 63,92 C64,84 62,76 58,70 Z"/>'))
    o.append(g('<ellipse cx="68" cy="94" rx="4.4" ry="3.8" fill="url(#skin)"/>', 1.1))
    # slippers peeping out under the hem
    o.append(g('<path fill="url(#slip)" d="M26,141 C22,141 18,143 18,145.6 C18,147.6 22,148 28,148 L38,148 C40,148 40,143 36,141 Z"/>'
               '<path fill="url(#slip)" d="M48,142 C45,142 42,144 42,146 C42,148 45,148.4 50,148.4 L60,148.4 C62,148.4 62,143 58,142 Z"/>', 1.1))
    o.append('<circle cx="21" cy="143.4" r="2" fill="#fff4f6"/><circle cx="45" cy="144" r="2" fill="#fff4f6"/>')
    # the nightdress: a long bell from the shoulders to the ankles, with a ruffled hem
    dress = ('M40,58 C34,64 30,78 28,94 C26,110 22,124 18,138 C28,143 40,144 52,144 C64,144 76,142 84,138 '
             'C80,122 76,104 72,88 C70,76 68,64 62,58 C56,56 46,56 40,58 Z')
    o.append(g('<path fill="url(#yel)" d="%s"/>' % dress))
    hem = 'M18,138 Q22,143 26,139.6 Q30,144 34,140.6 Q38,145 42,141.2 Q46,145 50,141.4 Q54,145 58,141.2 Q62,145 66,140.8 Q70,144.6 74,140.2 Q78,143.6 84,138'
    o.append(g('<path fill="url(#frill)" d="%s L83,134 C64,138 38,138 19,134 Z"/>' % hem, 1.1))
    # folds and the print of little white dots
    o.append(detail('M44,80 C42,98 40,116 38,136 M56,80 C57,100 58,118 60,138 M66,86 C70,104 72,118 74,136', 0.9, 0.35))
    rng = random.Random(12)
    for i in range(26):
        x, y = rng.uniform(30, 76), rng.uniform(66, 132)
        if abs(x - 52) > 12 + (y - 60) * 0.28:
            continue
        o.append('<circle cx="%s" cy="%s" r="1" fill="#ffffff" fill-opacity="0.8"/>' % (f(x), f(y)))
    o.append(rim('M37,64 C33,74 31,86 30,98', 1.3, 0.6))
    o.append('<path d="M63,60 C68,72 70,86 72,96 L66,98 C64,84 62,72 58,62 Z" fill="#8a6a10" fill-opacity="0.25"/>')
    # white collar with a yellow bow
    o.append(g('<path fill="url(#frill)" d="M38,58 Q42,64 46,60 Q50,65 54,60 Q58,64 63,58 C58,54 44,54 38,58 Z"/>', 1.0))
    o.append(bow(50, 61, 0.8))
    # the stick, held in front of her
    o.append(g('<path fill="url(#stick)" d="M13.4,80 C13.4,74 18,71 22,73 C25,74.6 25,78.6 22.6,79.6 L21.6,77.6 C22.6,77 22.2,75.6 21,75.4 '
               'C18.6,75 17,77 17,80 L16,146 L13.6,146 Z"/>', 1.1))
    # near arm: puffed sleeve, forearm forward, hand on the stick
    o.append(g('<path fill="url(#yel)" d="M44,60 C36,60 32,68 32,76 C32,82 34,86 30,88 L22,86 C20,84 21,80 24,79 C28,78 27,72 28,66 C30,60 36,57 44,60 Z"/>'))
    o.append(g('<path fill="url(#frill)" d="M30,86 Q27,90 24,87 Q21,89 20,85 L22,82 C25,84 28,84 31,82 Z"/>', 0.9))
    o.append(g('<ellipse cx="19.4" cy="83" rx="4.6" ry="4" fill="url(#skin)"/>', 1.1))
    o.append(detail('M16.6,82 l3.6,0 M16.8,84.4 l3.4,0', 0.7, 0.6))
    # the rounded back of a stooped old lady, under the bonnet's fall
    o.append(g('<path fill="url(#yel)" d="M52,57 C60,54 68,58 70,66 C71,72 68,76 64,77 C62,70 58,62 52,60 Z"/>', 1.2))
    o.append('<path d="M62,60 C66,62 68,66 68.6,70" fill="none" stroke="#fffbe8" stroke-width="1" stroke-opacity="0.5"/>')
    # her head a little back over her shoulders, so the bubble's last dot floats before her face
    o.append('<g transform="translate(9,7) rotate(-10 50 56)">')
    # head: round face turned left, little nose, spectacles, rosy cheek, white curls, then the bonnet
    o.append(g('<path fill="#f4f2ee" d="M50,30 C60,28 66,36 64,46 C62,52 58,56 52,56 L46,52 Z"/>', 1.0))  # hair bun behind
    o.append(g('<path fill="url(#skin)" d="M47,26 C38,25 32,30 30,36 C28,38 25,40 25.6,43 C26.2,45 28,45.4 29.4,46 '
               'C30,50 33,54 39,55.4 C45,56.6 51,54 53,49 C56,42 55,30 47,26 Z"/>'))
    o.append(g('<path fill="url(#skin)" d="M29.4,40 C27,40 24.6,41.6 24.8,43.6 C25,45.4 27,46 29,45.4 Z"/>', 1.0))  # nose
    o.append('<ellipse cx="36" cy="47" rx="4" ry="2.6" fill="#f08a80" fill-opacity="0.55"/>')
    o.append('<path d="M31,49.6 C33,51.6 36,51.8 38.4,50.4" fill="none" stroke="%s" stroke-width="0.9" stroke-linecap="round"/>' % OL)
    o.append(detail('M40,52 C42,53 44,52.6 45.4,51.4 M43,36.4 C44.6,35.6 46.4,35.8 47.6,37', 0.7, 0.5))
    # spectacles
    o.append('<circle cx="33.6" cy="40.6" r="4" fill="#dff0f8" fill-opacity="0.45" stroke="#5e4a36" stroke-width="1"/>')
    o.append('<circle cx="42.8" cy="40.2" r="3.4" fill="#dff0f8" fill-opacity="0.45" stroke="#5e4a36" stroke-width="1"/>')
    o.append('<path d="M37.6,40.4 L39.4,40.2 M46.2,40 L52,38" stroke="#5e4a36" stroke-width="0.9" fill="none"/>')
    o.append('<circle cx="33.2" cy="41" r="1.1" fill="%s"/><circle cx="42.4" cy="40.6" r="1" fill="%s"/>' % (OL, OL))
    o.append('<path d="M31.6,38.6 l1.4,-1.2" stroke="#ffffff" stroke-width="0.8" stroke-opacity="0.9"/>')
    o.append(detail('M30.4,35 C32.4,33.4 35,33 37,33.8 M40.4,33.6 C42.4,32.8 44.6,33.2 46,34.4', 0.9, 0.7, '#9a9a9a'))
    # white curls at the brow, under the brim
    for (x, y, r) in ((34, 29, 3.2), (39, 27, 3.4), (44.6, 26.8, 3.2), (49.6, 28.6, 3)):
        o.append(g('<circle cx="%s" cy="%s" r="%s" fill="#f6f4f0"/>' % (f(x), f(y), f(r)), 0.8))
    o.append(bonnet_worn(50, 29, 0.9, True))
    # ribbon tied under the chin
    o.append(detail('M47.6,48 C46,52 44,55 42,57', 1.6, 1, '#c99a1a'))
    o.append(bow(42, 57.6, 0.55))
    o.append('</g></g>')
    s += ''.join(o) + '</svg>\n'
    write('grandmother.svg', s)


# ----------------------------------------------------------------------------------------------
def write_bonnet():
    s = header(46, 29, "Grandmother's yellow bonnet lying on the pillow: puffed cap with white dots, ruffled brim, ribbons. Light from upper left.")
    s += '<defs>' + CLOTH_DEFS + '</defs>\n'
    o = []
    o.append('<ellipse cx="25" cy="25.6" rx="20" ry="3" fill="url(#gsh)"/>')
    # ribbons spread out on the pillow
    o.append(detail('M14,20 C10,23 6,24 2.4,23.4 M30,21 C34,24 38,25.4 43,24.6', 2.2, 1, '#a87a12'))
    o.append(detail('M14,20 C10,23 6,24 2.4,23.4 M30,21 C34,24 38,25.4 43,24.6', 1.2, 1, '#f7d54a'))
    # the cap lying on its back, brim towards us
    o.append(g('<path fill="url(#bon)" d="M6,18 C5,9 13,2.6 23,2.6 C33,2.6 41,9 40,18 C34,21.4 12,21.4 6,18 Z"/>', 1.2))
    o.append(detail('M12,7 C18,4.6 28,4.6 34,7.6 M10,12 C18,9.4 30,9.4 37,12.6', 0.7, 0.4))
    for (x, y) in ((15, 6.4), (22, 5.2), (29, 6), (35, 9.6), (12, 11.4), (19, 10), (27, 10.4), (33, 13.6)):
        o.append('<circle cx="%s" cy="%s" r="1" fill="#ffffff" fill-opacity="0.8"/>' % (f(x), f(y)))
    o.append(rim('M9,12 C10,7.4 15,4.2 21,3.8', 1.1, 0.7))
    # the ruffled brim
    d = 'M4.6,17.4'
    for k in range(9):
        x0 = 4.6 + k * 4.1
        d += ' Q%s,%s %s,%s' % (f(x0 + 2.05), f(24.6 - abs(k - 4) * 0.3), f(x0 + 4.1), f(17.6 + (0.6 if k % 2 else 0)))
    d += ' C34,20.6 12,20.6 4.6,17.4 Z'
    o.append(g('<path fill="url(#frill)" d="%s"/>' % d, 1.0))
    o.append(bow(23, 20.6, 0.65))
    s += ''.join(o) + '</svg>\n'
    write('bonnet.svg', s)


# ----------------------------------------------------------------------------------------------
def write_wolf_in_bed():
    """Drawn facing right with the parts of gen_wolf.py, then mirrored: he faces the door, where
    Little Red Riding Hood comes in."""
    s = header(81, 112, "The wolf sitting up in grandmother's bed, facing left, in her yellow bonnet and nightdress, "
               "the red blanket over his lap. Light from upper left (mirrored).")
    s += '<defs>\n' + gw.GRAD_SIDE + CLOTH_DEFS + '''
<linearGradient id="lap" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#e25444"/><stop offset="1" stop-color="#c0302a"/></linearGradient>
'''
    # the head in the side frame (x 47..106.6, y 1.2..50.8), scaled into the bed picture
    sc = 0.86
    tx, ty = 26 - 47 * sc, 3 - 1.2 * sc
    bon = bonnet_worn(63, 21, 1.2, False)
    head = ('<g transform="translate(%s,%s) scale(%s)">\n' % (f(tx), f(ty), '%.3f' % sc)
            + gw.P_FAR_EAR + gw.P_SKULL + bon + gw.P_EAR + gw.P_FACE
            + detail('M78,40 C76,46 72,50 68,53', 2.2, 1, '#c99a1a') + bow(68, 53.6, 0.9)
            + '</g>\n')
    o = []
    # far arm in its sleeve
    o.append(g('<path fill="url(#yelD)" d="M54,52 C62,56 66,68 64,80 L58,88 C54,86 54,80 56,74 C57,68 55,62 50,58 Z"/>'))
    # the nightdress: round shoulders and chest, dots, the collar
    o.append(g('<path fill="url(#yel)" d="M20,56 C24,46 40,42 52,46 C62,50 66,64 66,96 L10,96 C10,76 14,64 20,56 Z"/>'))
    rng = random.Random(31)
    for i in range(18):
        x, y = rng.uniform(16, 62), rng.uniform(56, 92)
        o.append('<circle cx="%s" cy="%s" r="0.9" fill="#ffffff" fill-opacity="0.8"/>' % (f(x), f(y)))
    o.append(rim('M16,62 C13,70 12,80 12,90', 1.3, 0.6))
    o.append(detail('M32,64 C31,74 31,82 32,92 M50,62 C52,72 53,82 52,92', 0.9, 0.35))
    o.append(g('<path fill="url(#fH)" d="M30,44 C34,48 44,50 50,46 L48,52 L44,49 L41,53 L38,49 L34,52 Z"/>', 1.0))
    o.append(g('<path fill="url(#frill)" d="M24,48 Q28,54 32,50 Q36,55 40,51 Q44,55 48,50 Q52,53 55,48 C48,44 32,43 24,48 Z"/>', 1.0))
    o.append(bow(40, 51.6, 0.7))
    o.append(head)
    # near arm: puffed sleeve, grey paw with its claws on the blanket
    o.append(g('<path fill="url(#yel)" d="M22,52 C14,54 10,64 12,76 C14,84 22,88 32,88 L42,88 C44,84 42,80 38,80 L28,78 C24,74 24,66 28,58 Z"/>'))
    o.append(g('<path fill="url(#frill)" d="M36,79 Q39,82 38,86 Q41,88 39,90 L34,90 C35,86 35,82 33,79 Z"/>', 0.9))
    o.append(g('<path fill="url(#fN)" d="M38,80.6 C42,79 48,80 50,83 C51.6,85.4 50,88.4 46,88.6 L38,88.6 Z"/>', 1.1))
    o.append('<path fill="#e9e4d8" stroke="%s" stroke-width="0.5" d="M49.4,82.2 l2.6,-0.6 l-2,1.6 Z M50.4,84.6 l2.8,0.2 l-2.6,1.2 Z M49.6,87 l2.6,0.8 l-2.6,0.4 Z"/>' % OL)
    o.append(rim('M13.6,68 C13,74 14,80 18,84', 1.1, 0.55))
    body = ''.join(o)
    s += '<g id="w">\n' + body + '</g>\n</defs>\n'
    s += '<use xlink:href="#w" transform="translate(81,0) scale(-1,1)"/>\n'
    # the red blanket heaped over his lap, lying on the bed's surface (its near edge runs from
    # y 111 at the left to 119 at the right of this picture); the sheet folded back at his waist
    s += '<path fill="url(#lap)" d="M0,112 L0,104 C8,94 20,88 34,88 C50,88 66,90 81,98 L81,112 Z"/>'
    s += detail('M0,104 C8,94 20,88 34,88 C50,88 66,90 81,98', 1.2, 0.9, '#5a0e0c')
    s += g('<path fill="#f6f2ea" d="M10,93 C20,88 34,87 48,88 C60,89 70,91 78,95 L79,99 C68,96 56,95 46,95 C32,95 20,96 11,98 Z"/>', 0.9)
    s += detail('M14,106 C20,101 28,100 36,102 M46,108 C54,102 62,101 72,104', 1.0, 0.45, '#4a0e0c')
    s += rim('M4,103 C10,99 16,98 22,98', 1.0, 0.45, '#ffc0b0')
    s += '</svg>\n'
    write('wolf_in_bed.svg', s)


# ----------------------------------------------------------------------------------------------
def write_red_riding_hood():
    s = header(55, 157, "Little Red Riding Hood, facing right: red hooded cape, blond plaits, blue dress with a white apron, "
               "white socks, black shoes, her wicker basket on her arm (a green chain-saw's bar under the cloth). Light from upper left.")
    s += '<defs>' + '''
<linearGradient id="cape" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f0604c"/><stop offset="0.45" stop-color="#d62a1e"/><stop offset="1" stop-color="#8e140c"/></linearGradient>
<linearGradient id="capeIn" x1="0" y1="0" x2="1" y2="0">
 <stop offset="0" stop-color="#8e140c"/><stop offset="1" stop-color="#5e0c08"/></linearGradient>
<radialGradient id="skin" cx="0.38" cy="0.32" r="0.75">
 <stop offset="0" stop-color="#fde6d2"/><stop offset="0.6" stop-color="#f6cba8"/><stop offset="1" stop-color="#d09872"/></radialGradient>
<linearGradient id="dress" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#6a8ad8"/><stop offset="1" stop-color="#2e4890"/></linearGradient>
<linearGradient id="apron" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dcd6ca"/></linearGradient>
<linearGradient id="hair" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#fbe08a"/><stop offset="1" stop-color="#d09a30"/></linearGradient>
<linearGradient id="wicker" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#e2b070"/><stop offset="0.5" stop-color="#b8803c"/><stop offset="1" stop-color="#7a4e20"/></linearGradient>
<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#eef0f2"/><stop offset="1" stop-color="#7a8088"/></linearGradient>
<radialGradient id="gsh" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#2a1a0c" stop-opacity="0.42"/><stop offset="1" stop-color="#2a1a0c" stop-opacity="0"/></radialGradient>
</defs>
'''
    o = []
    o.append('<ellipse cx="29" cy="153.4" rx="22" ry="3.2" fill="url(#gsh)"/>')
    # the cape's back, flowing behind her
    o.append(g('<path fill="url(#capeIn)" d="M14,40 C6,60 4,90 3,124 C8,126 12,124 16,122 L22,60 Z"/>'))
    # legs: white socks, black shoes
    o.append(g('<path fill="#f4f0e8" d="M20,120 L20,146 L25,146 L26,120 Z M30,120 L31,146 L36,146 L35,120 Z"/>', 1.1))
    o.append(g('<path fill="#2a2226" d="M18.6,145 C18.6,150 20,151.6 24,151.6 L30,151.6 C31,148 28,145 25.6,145 Z '
               'M29.6,145 C29.6,150 31,151.6 35,151.6 L42,151.6 C43,148 39,145 36.6,145 Z"/>', 1.1))
    o.append('<path d="M22,147 l3,-0.6 M33,147 l3,-0.6" stroke="#8a8088" stroke-width="0.8"/>')
    # dress and apron
    o.append(g('<path fill="url(#dress)" d="M20,62 C16,78 12,100 10,122 C20,126 36,126 46,122 C44,100 40,78 36,62 Z"/>'))
    o.append(g('<path fill="url(#apron)" d="M22,80 C20,94 18,108 18,120 C26,122 36,122 42,120 C41,106 39,92 36,80 Z"/>', 1.1))
    o.append(detail('M26,90 C25,100 25,110 26,119 M34,90 C35,100 36,110 36,119', 0.8, 0.3))
    o.append(g('<path fill="#ffffff" d="M18,120 Q21,124 24,121 Q27,125 30,121.4 Q33,125 36,121.4 Q39,124.6 42,120.6 L42,118 C34,120 26,120 18,118 Z"/>', 0.8))
    # the cape: over the shoulders down to the knees, open at the front
    o.append(g('<path fill="url(#cape)" d="M16,36 C8,50 6,76 8,104 C12,108 16,108 20,106 C20,86 22,70 26,58 C30,50 34,46 38,44 C34,38 26,34 16,36 Z"/>'))
    o.append(rim('M13,48 C10,62 9,78 10,96', 1.4, 0.6, '#ffd2c0'))
    o.append(detail('M14,64 C13,76 13,88 14,100', 0.9, 0.4))
    # head: round face turned right, rosy cheek, fair plaits
    o.append(g('<path fill="url(#hair)" d="M18,38 C16,44 16,52 19,56 L23,54 C21,50 21,44 22,40 Z"/>', 1.0))
    o.append(g('<path fill="url(#skin)" d="M28,16 C36,15 42,20 43,27 C45,28 46.4,30 45.6,31.6 C45,33 43.6,33 43,33.4 C42,39 38,43 32,43.4 C25,43.8 21,38 21,30 C21,22 23,17 28,16 Z"/>'))
    o.append('<ellipse cx="38" cy="35" rx="3.4" ry="2.2" fill="#f08a80" fill-opacity="0.55"/>')
    o.append('<ellipse cx="38.6" cy="28.6" rx="1.4" ry="1.9" fill="%s"/><circle cx="38.2" cy="28" r="0.5" fill="#ffffff"/>' % OL)
    o.append(detail('M36.4,25 C37.6,24.2 39.4,24.2 40.6,25', 0.8, 0.8))
    o.append('<path d="M36.6,38 C38.4,39.4 40.6,39.2 42,37.8" fill="none" stroke="#a03a30" stroke-width="1" stroke-linecap="round"/>')
    o.append(g('<path fill="url(#hair)" d="M24,22 C28,16 36,15 42,20 C38,20 34,21 31,24 C29,22 26,22 24,25 Z"/>', 0.9))
    # the hood, up over her head
    o.append(g('<path fill="url(#cape)" d="M20,40 C14,32 15,18 22,11 C29,5 40,6 44,14 C45,16 45,19 44,21 C40,16 34,14 28,16 C22,19 20,28 22,38 Z"/>'))
    o.append(rim('M19,30 C18,22 21,15 27,11', 1.3, 0.6, '#ffd2c0'))
    o.append(g('<path fill="url(#hair)" d="M21,40 C19,46 19,54 21,60 C22,62 24,62 24,60 C24,54 24,46 25,42 Z"/>', 0.9))
    o.append('<circle cx="22.6" cy="61.6" r="1.6" fill="#d62a1e"/>')
    # hood ties
    o.append(detail('M32,44 C33,48 31,51 29,53 M33,44 C35,47 37,50 38,53', 1.4, 1, '#b01e14'))
    # the near arm, bent, the basket hooked on it
    o.append(g('<path fill="url(#cape)" d="M22,50 C18,58 18,68 22,74 L34,76 C36,74 36,70 33,69 L27,68 C26,62 27,58 29,54 Z"/>'))
    o.append(g('<ellipse cx="35.4" cy="73" rx="3.4" ry="3" fill="url(#skin)"/>', 1.0))
    # basket: handle, wicker body, checked cloth, a chain-saw bar poking out
    o.append(g('<path fill="none" stroke-width="3" d="M28,76 C28,64 48,64 48,76"/>', 1.0))
    o.append('<path d="M28,76 C28,64 48,64 48,76" fill="none" stroke="#c99050" stroke-width="1.6"/>')
    o.append(g('<path fill="url(#bar)" d="M40,74 L51,62 C52.4,60.8 54.4,62.4 53.2,64 L44,76 Z"/>', 1.0))
    o.append('<path d="M42,73 L52,62" stroke="#2b2420" stroke-width="0.9" stroke-dasharray="1,1"/>')
    o.append(g('<path fill="#e8e0d0" d="M27,76 C30,72 36,71 40,72 C44,71 48,72 50,76 Z"/>', 0.9))
    o.append('<path d="M31,74.6 L33,72.6 M36,75 L38,72.2 M42,75 L44,72.4" stroke="#d62a1e" stroke-width="1.3"/>')
    o.append(g('<path fill="url(#wicker)" d="M26,76 L51,76 C51,84 48,90 44,92 L33,92 C29,90 26,84 26,76 Z"/>', 1.2))
    o.append(detail('M27,80 L50,80 M28,84 L49,84 M30,88 L47,88', 0.8, 0.5, '#5e3518'))
    o.append(detail('M32,76 L33,92 M38,76 L38.6,92 M44,76 L43.6,92', 0.7, 0.4, '#5e3518'))
    o.append(rim('M28,78 C28,84 30,88 32,90', 1.1, 0.55, '#fff0c8'))
    s += ''.join(o) + '</svg>\n'
    write('red_riding_hood.svg', s)


# ----------------------------------------------------------------------------------------------
# the bedroom
VP = (440.0, 200.0)   # vanishing point of the room (eye height)
CORNER_X = 190.0      # where the left wall meets the back wall
FLOOR_Y = 370.0       # foot of the back wall


def left_floor(x):
    return FLOOR_Y + (CORNER_X - x) * 0.68


def left_ceiling(x):
    return (x - CORNER_X) * 0.8


def on_left_wall(x, frac):
    """Point of the left wall at x, frac of the way up from the floor (0) to the ceiling (1)."""
    fl, ce = left_floor(x), left_ceiling(x)
    return fl + (ce - fl) * frac


def write_background():
    rng = random.Random(606)
    W, H = 733, 549
    s = header(W, H, "Chambre #1 de mere-grand: dark blue left wall with its door in perspective (37..113 x 160..470), green back "
               "wall with the brown door to the second bedroom (230..368 x 115..370), grey clock frame (452..548 x 176..216), plank "
               "floor, bed with a red blanket (432..693 x 314..400) and its pillow at the right. Light from upper left.")
    s += '<defs>' + '''
<linearGradient id="backWall" gradientUnits="userSpaceOnUse" x1="190" y1="0" x2="733" y2="370">
 <stop offset="0" stop-color="#8cbf6a"/><stop offset="0.5" stop-color="#6ea452"/><stop offset="1" stop-color="#4a7a3a"/></linearGradient>
<linearGradient id="leftWall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="190" y2="300">
 <stop offset="0" stop-color="#2a3c74"/><stop offset="1" stop-color="#1c2856"/></linearGradient>
<linearGradient id="floor" gradientUnits="userSpaceOnUse" x1="0" y1="370" x2="0" y2="549">
 <stop offset="0" stop-color="#9a6234"/><stop offset="0.5" stop-color="#b8763c"/><stop offset="1" stop-color="#8a5128"/></linearGradient>
<linearGradient id="wains" gradientUnits="userSpaceOnUse" x1="190" y1="290" x2="733" y2="370">
 <stop offset="0" stop-color="#b8763c"/><stop offset="1" stop-color="#6e3e1c"/></linearGradient>
<linearGradient id="door" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#a86a34"/><stop offset="0.5" stop-color="#84491e"/><stop offset="1" stop-color="#5a3014"/></linearGradient>
<linearGradient id="frame" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#d79a58"/><stop offset="0.5" stop-color="#b8763c"/><stop offset="1" stop-color="#8a5128"/></linearGradient>
<linearGradient id="sideDoor" gradientUnits="userSpaceOnUse" x1="37" y1="0" x2="113" y2="0">
 <stop offset="0" stop-color="#8a5128"/><stop offset="1" stop-color="#4e2a10"/></linearGradient>
<linearGradient id="grey" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#d2ccc4"/><stop offset="0.5" stop-color="#a9a39a"/><stop offset="1" stop-color="#6e6860"/></linearGradient>
<linearGradient id="screen" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#1a2420"/><stop offset="1" stop-color="#0c1210"/></linearGradient>
<linearGradient id="blanket" x1="0" y1="0" x2="0.3" y2="1">
 <stop offset="0" stop-color="#e65a48"/><stop offset="0.5" stop-color="#c0302a"/><stop offset="1" stop-color="#7e1a18"/></linearGradient>
<linearGradient id="blanketSide" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#c0302a"/><stop offset="1" stop-color="#6e1614"/></linearGradient>
<linearGradient id="bedWood" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#c68b4f"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
<radialGradient id="pillow" cx="0.38" cy="0.32" r="0.8">
 <stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#f1ece0"/><stop offset="1" stop-color="#c9bfae"/></radialGradient>
<radialGradient id="light" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#fff4d0" stop-opacity="0.35"/><stop offset="1" stop-color="#fff4d0" stop-opacity="0"/></radialGradient>
<radialGradient id="shade" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1a0e06" stop-opacity="0.45"/><stop offset="1" stop-color="#1a0e06" stop-opacity="0"/></radialGradient>
<radialGradient id="rugG" cx="0.4" cy="0.35" r="0.7">
 <stop offset="0" stop-color="#e8c07a"/><stop offset="0.6" stop-color="#c8964a"/><stop offset="1" stop-color="#8a5a28"/></radialGradient>
<radialGradient id="vignette" cx="0.5" cy="0.45" r="0.78">
 <stop offset="0.6" stop-color="#1a0e06" stop-opacity="0"/><stop offset="1" stop-color="#1a0e06" stop-opacity="0.38"/></radialGradient>
<g id="sprig"><path d="M0,-5 C2,-3 2,1 0,4 C-2,1 -2,-3 0,-5 Z" fill="#3e6a30" fill-opacity="0.55"/><circle cy="-6" r="1.8" fill="#f4d6a0" fill-opacity="0.6"/></g>
</defs>
'''
    o = []
    # --- back wall: green paper with a small print, a wainscot, a ceiling beam
    o.append('<rect x="180" y="0" width="560" height="372" fill="url(#backWall)"/>')
    for yy in range(24, 290, 30):
        for xx in range(200 + (yy // 30 % 2) * 20, 733, 40):
            o.append('<use xlink:href="#sprig" x="%d" y="%d"/>' % (xx, yy))
    o.append('<ellipse cx="250" cy="90" rx="260" ry="170" fill="url(#light)"/>')
    o.append('<path d="M190,290 L733,290 L733,372 L190,372 Z" fill="url(#wains)" stroke="#4a2a12" stroke-width="1"/>')
    for xx in range(210, 733, 58):
        o.append('<rect x="%d" y="300" width="44" height="58" rx="2" fill="none" stroke="#4a2a12" stroke-width="1" stroke-opacity="0.6"/>' % xx)
        o.append('<path d="M%d,358 L%d,300 L%d,300" fill="none" stroke="#e2b27a" stroke-width="0.9" stroke-opacity="0.45"/>' % (xx + 1, xx + 1, xx + 44))
    o.append('<path d="M190,288 L733,288" stroke="#e2b27a" stroke-width="3" stroke-opacity="0.5"/>')
    o.append('<path d="M190,291 L733,291" stroke="#3a1c0a" stroke-width="1.6" stroke-opacity="0.5"/>')
    o.append('<rect x="180" y="0" width="560" height="16" fill="url(#bedWood)" stroke="#4a2a12" stroke-width="1"/>')
    o.append('<path d="M190,17 L733,17" stroke="#1a0e06" stroke-width="4" stroke-opacity="0.3"/>')
    # --- the door to the second bedroom: 230..368 x 115..370
    o.append('<path d="M230,370 L230,115 L368,115 L368,370 Z" fill="url(#frame)" stroke="#4a2a12" stroke-width="1.4"/>')
    o.append('<path d="M240,370 L240,125 L358,125 L358,370 Z" fill="url(#door)" stroke="#3a1c0a" stroke-width="1.2"/>')
    for (x0, y0, w_, h_) in ((250, 137, 44, 92), (304, 137, 44, 92), (250, 245, 44, 112), (304, 245, 44, 112)):
        o.append('<rect x="%d" y="%d" width="%d" height="%d" rx="2" fill="#6e3a16" fill-opacity="0.45" stroke="#3a1c0a" stroke-width="1"/>' % (x0, y0, w_, h_))
        o.append('<path d="M%d,%d L%d,%d L%d,%d" fill="none" stroke="#e2a872" stroke-width="1" stroke-opacity="0.5"/>' % (x0 + 1, y0 + h_ - 1, x0 + 1, y0 + 1, x0 + w_ - 1, y0 + 1))
    o.append('<path d="M241,126 L357,126" stroke="#1a0e06" stroke-width="3" stroke-opacity="0.35"/>')
    o.append('<circle cx="346" cy="244" r="4.6" fill="#c9a040" stroke="#5a3a10" stroke-width="1"/><circle cx="344.8" cy="242.8" r="1.4" fill="#fff2c0"/>')
    o.append('<path d="M344,252 L348,252 L347.4,262 L344.6,262 Z" fill="#3a3430"/>')
    o.append('<path d="M358,128 L368,118 L368,370 L358,370 Z" fill="#1a0e06" fill-opacity="0.25"/>')
    # --- the clock's small grey frame: 452..548 x 176..216, dark glass where the time runs
    o.append('<rect x="455" y="180" width="96" height="40" rx="4" fill="#1a0e06" fill-opacity="0.3"/>')
    o.append('<rect x="452" y="176" width="96" height="40" rx="4" fill="url(#grey)" stroke="#4a4640" stroke-width="1.3"/>')
    o.append('<rect x="458" y="182" width="84" height="28" rx="2" fill="url(#screen)" stroke="#3a3630" stroke-width="1"/>')
    o.append('<path d="M455,190 L455,180 Q455,178.6 457,178.6 L545,178.6" fill="none" stroke="#f4f0ea" stroke-width="1.1" stroke-opacity="0.6"/>')
    o.append('<path d="M462,185 L490,185" stroke="#ffffff" stroke-width="1" stroke-opacity="0.15"/>')
    o.append('<circle cx="500" cy="171" r="2" fill="#6e6860"/><path d="M500,171 L466,177 M500,171 L534,177" stroke="#6e6860" stroke-width="0.8"/>')
    # --- a framed picture of the forest above the bed
    o.append('<rect x="592" y="96" width="74" height="58" rx="2" fill="url(#frame)" stroke="#4a2a12" stroke-width="1.3"/>')
    o.append('<rect x="599" y="103" width="60" height="44" fill="#bfe0ee" stroke="#5e3518" stroke-width="0.9"/>')
    o.append('<path d="M599,130 C612,122 626,126 640,120 C648,118 654,120 659,122 L659,147 L599,147 Z" fill="#78ad47"/>')
    o.append('<path d="M612,138 L618,118 L624,138 Z M632,134 L637,114 L642,134 Z" fill="#2a5e34"/>')
    o.append('<path d="M628,147 L630,140 L640,134 L646,140 L646,147 Z" fill="#b8763c" stroke="#5e3518" stroke-width="0.6"/>')
    o.append('<path d="M626,136 L638,128 L650,136 Z" fill="#9b4e2c"/>')
    o.append('<path d="M629,84 L592,98 M629,84 L666,98" stroke="#6e6860" stroke-width="0.8"/><circle cx="629" cy="84" r="2" fill="#6e6860"/>')
    # --- the left wall in perspective, dark blue, with its own wainscot and the side door
    o.append('<path d="M0,0 L%s,0 L%s,%s L0,%s Z" fill="url(#leftWall)"/>' % (f(CORNER_X), f(CORNER_X), f(FLOOR_Y), f(left_floor(0))))
    wa = [(x, on_left_wall(x, 0.16)) for x in (0, CORNER_X)]
    o.append('<path d="M0,%s L%s,%s L%s,%s L0,%s Z" fill="#1a2048" fill-opacity="0.6"/>' % (
        f(wa[0][1]), f(CORNER_X), f(wa[1][1]), f(CORNER_X), f(FLOOR_Y), f(left_floor(0))))
    o.append('<path d="M0,%s L%s,%s" stroke="#5a6ab0" stroke-width="2" stroke-opacity="0.6"/>' % (f(wa[0][1]), f(CORNER_X), f(wa[1][1])))
    o.append('<path d="M%s,0 L%s,%s" stroke="#0e1430" stroke-width="3" stroke-opacity="0.6"/>' % (f(CORNER_X), f(CORNER_X), f(FLOOR_Y)))
    o.append('<path d="M0,%s L%s,%s" stroke="#0e1430" stroke-width="6" stroke-opacity="0.4"/>' % (f(left_floor(0) - 2), f(CORNER_X), f(FLOOR_Y - 1)))
    # the beam runs on along the left wall
    o.append('<path d="M0,0 L%s,0 L%s,16 L0,%s Z" fill="#5e3518"/>' % (f(CORNER_X), f(CORNER_X), f(16 + 0)))
    # the side door: near edge x 37 (160..474), far edge x 113 (167..422); light from it on the floor
    n_top, n_bot = 160.0, left_floor(37)
    f_top, f_bot = 167.4, left_floor(113)
    o.append('<path d="M31,%s L119,%s L119,%s L31,%s Z" fill="url(#frame)" stroke="#3a1c0a" stroke-width="1.3" stroke-linejoin="round"/>' % (
        f(n_top - 8), f(f_top - 5), f(f_bot + 1), f(n_bot + 1)))
    o.append('<path d="M37,%s L113,%s L113,%s L37,%s Z" fill="url(#sideDoor)" stroke="#2a1206" stroke-width="1.2" stroke-linejoin="round"/>' % (
        f(n_top), f(f_top), f(f_bot), f(n_bot)))
    for t in (0.33, 0.66):
        x = 37 + 76 * t
        o.append('<path d="M%s,%s L%s,%s" stroke="#2a1206" stroke-width="1" stroke-opacity="0.7"/>' % (
            f(x), f(n_top + (f_top - n_top) * t + 2), f(x), f(n_bot + (f_bot - n_bot) * t - 2)))
    def door_pt(x, v):
        """Point of the side door at x, v of the way down from its top edge to its bottom edge."""
        t = (x - 37) / 76.0
        top, bot = n_top + (f_top - n_top) * t, n_bot + (f_bot - n_bot) * t
        return '%s,%s' % (f(x), f(top + (bot - top) * v))
    for v in (0.14, 0.86):  # strap hinges on the near edge
        o.append('<path d="M%s L%s" stroke="#2e2824" stroke-width="4" stroke-linecap="round"/>' % (door_pt(38, v), door_pt(66, v)))
    # a little window in the side door, with daylight, its edges following the door's perspective
    o.append('<path d="M%s L%s L%s L%s Z" fill="#cfe6f0" stroke="#3a1c0a" stroke-width="1.4" stroke-linejoin="round"/>' % (
        door_pt(54, 0.1), door_pt(96, 0.1), door_pt(96, 0.34), door_pt(54, 0.34)))
    o.append('<path d="M%s L%s M%s L%s" stroke="#3a1c0a" stroke-width="1.6"/>' % (
        door_pt(75, 0.1), door_pt(75, 0.34), door_pt(54, 0.22), door_pt(96, 0.22)))
    o.append('<path d="M%s L%s" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.7" stroke-linecap="round"/>' % (door_pt(58, 0.2), door_pt(66, 0.13)))
    o.append('<circle cx="98" cy="%s" r="3.4" fill="#c9a040" stroke="#5a3a10" stroke-width="0.9"/>' % f((f_top + f_bot) / 2 + 8))
    # --- the plank floor, converging on the vanishing point
    fl = 'M0,%s L%s,%s L733,%s L733,549 L0,549 Z' % (f(left_floor(0)), f(CORNER_X), f(FLOOR_Y), f(FLOOR_Y))
    o.append('<path d="%s" fill="url(#floor)"/>' % fl)
    for k in range(-14, 20):
        xb = 366 + k * 44
        # line from the bottom edge toward the VP, clipped at the wall foot
        t = (FLOOR_Y - 549) / (VP[1] - 549)
        xt = xb + (VP[0] - xb) * t
        yt = FLOOR_Y
        if xt < CORNER_X:
            # meets the left wall's foot instead
            # solve left_floor(x) on the line
            for step in range(200):
                tt = step / 200.0
                x = xb + (VP[0] - xb) * tt
                y = 549 + (VP[1] - 549) * tt
                if x < CORNER_X and y <= left_floor(x):
                    xt, yt = x, y
                    break
        o.append('<path d="M%s,549 L%s,%s" stroke="#5e3518" stroke-width="1.1" stroke-opacity="0.6"/>' % (f(xb), f(xt), f(yt)))
        o.append('<path d="M%s,549 L%s,%s" stroke="#e2b27a" stroke-width="0.7" stroke-opacity="0.3"/>' % (f(xb + 1.6), f(xt + 0.6), f(yt)))
    for i in range(40):
        y = rng.uniform(380, 545)
        x = rng.uniform(0, 733)
        if y < left_floor(x) + 4:
            continue
        o.append('<path d="M%s,%s l%s,0" stroke="#5e3518" stroke-width="0.9" stroke-opacity="0.5"/>' % (f(x), f(y), f(rng.uniform(6, 14))))
    o.append('<path d="M190,372 L733,372" stroke="#1a0e06" stroke-width="5" stroke-opacity="0.35"/>')
    # daylight from the side door across the floor
    o.append('<ellipse cx="150" cy="470" rx="150" ry="40" fill="url(#light)"/>')
    # a braided round rug in the middle of the room
    o.append('<ellipse cx="300" cy="500" rx="120" ry="30" fill="url(#rugG)" stroke="#6e4420" stroke-width="1.2"/>')
    for k in (0.75, 0.5, 0.25):
        o.append('<ellipse cx="300" cy="500" rx="%s" ry="%s" fill="none" stroke="#8a5a28" stroke-width="1.4" stroke-opacity="0.55"/>' % (f(120 * k), f(30 * k)))
    o.append('<path d="M196,494 C230,478 300,474 360,478" fill="none" stroke="#fff0c8" stroke-width="1.4" stroke-opacity="0.5"/>')
    # --- grandmother's bed: footboard at the left, head at the right behind the pillow
    o.append('<ellipse cx="575" cy="412" rx="165" ry="14" fill="url(#shade)"/>')
    # headboard, tall, against the right edge
    o.append('<path d="M708,406 L708,276 C708,262 720,256 733,256 L740,256 L740,420 L708,420 Z" fill="url(#bedWood)" stroke="#3a1c0a" stroke-width="1.3"/>')
    o.append('<path d="M712,300 C714,276 722,266 733,264" fill="none" stroke="#e2b27a" stroke-width="1.4" stroke-opacity="0.5"/>')
    o.append('<circle cx="718" cy="270" r="5" fill="url(#frame)" stroke="#3a1c0a" stroke-width="1"/>')
    # mattress side and the blanket over it
    o.append('<path d="M432,344 C500,350 600,362 700,372 L700,402 L432,374 Z" fill="#efe8da" stroke="#8a7a66" stroke-width="1"/>')
    top = 'M452,316 C540,320 630,328 712,338 L700,372 C600,362 500,350 432,344 Z'
    o.append('<path d="%s" fill="#f6f2ea" stroke="#8a7a66" stroke-width="1"/>' % top)
    # pillow at the head, under the bonnet
    o.append('<path d="M676,346 C672,332 690,322 708,330 C726,334 738,346 736,364 C738,382 734,404 720,410 C704,414 690,406 684,394 C676,382 676,360 676,346 Z" '
             'fill="url(#pillow)" stroke="#8a7a66" stroke-width="1.2"/>')
    o.append('<path d="M684,352 C690,340 700,336 712,338" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.8"/>')
    o.append('<path d="M690,392 C700,398 712,400 724,396" fill="none" stroke="#a89a86" stroke-width="1" stroke-opacity="0.7"/>')
    # the red blanket: over the top, hanging down the near side to y 400, its sheet folded back at the head
    o.append('<path d="M448,314 C530,318 600,326 676,334 C680,344 682,356 684,368 L693,400 C620,392 520,382 432,372 L432,342 Z" fill="url(#blanket)" stroke="#5a0e0c" stroke-width="1.3" stroke-linejoin="round"/>')
    o.append('<path d="M432,344 C520,352 610,362 684,368 L693,400 C620,392 520,382 432,372 Z" fill="url(#blanketSide)" stroke="#5a0e0c" stroke-width="1.2" stroke-linejoin="round"/>')
    o.append('<path d="M650,330 C656,342 660,356 664,366 L684,368 C682,356 680,344 676,334 Z" fill="#f6f2ea" stroke="#8a7a66" stroke-width="1"/>')
    # quilting on the blanket and a fold of light
    o.append('<path d="M500,320 C498,332 496,342 494,350 M560,324 C558,336 556,348 554,356 M620,330 C618,342 616,352 614,362" fill="none" stroke="#5a0e0c" stroke-width="0.9" stroke-opacity="0.45"/>')
    o.append('<path d="M470,360 L472,378 M530,366 L532,384 M590,372 L592,390 M650,378 L652,396" stroke="#5a0e0c" stroke-width="0.9" stroke-opacity="0.45"/>')
    o.append('<path d="M454,318 C520,322 580,328 640,334" fill="none" stroke="#ff9a80" stroke-width="1.4" stroke-opacity="0.55"/>')
    for (x, y) in ((470, 330), (530, 336), (590, 342), (470, 352), (530, 358), (590, 364)):
        o.append('<path d="M%d,%d l4,-3 l4,3 l-4,3 Z" fill="#f7d54a" fill-opacity="0.6"/>' % (x, y))
    # footboard at the left end, and the legs
    o.append('<path d="M422,304 C422,294 430,290 438,292 L444,294 L444,386 L422,384 Z" fill="url(#bedWood)" stroke="#3a1c0a" stroke-width="1.3"/>')
    o.append('<circle cx="433" cy="290" r="5" fill="url(#frame)" stroke="#3a1c0a" stroke-width="1"/>')
    o.append('<path d="M426,300 L426,380" stroke="#e2b27a" stroke-width="1.3" stroke-opacity="0.5"/>')
    o.append('<path d="M424,384 L424,396 L432,396 L432,384 Z M694,404 L694,418 L702,418 L702,404 Z" fill="#5e3518" stroke="#3a1c0a" stroke-width="1"/>')
    # --- slippers by the bed, and a nightstand with a candle at the left of the bed
    o.append('<path d="M392,388 L418,388 L418,300 L392,300 Z" fill="url(#bedWood)" stroke="#3a1c0a" stroke-width="1.2"/>')
    o.append('<path d="M388,300 L422,300 L422,292 L388,292 Z" fill="url(#frame)" stroke="#3a1c0a" stroke-width="1.1"/>')
    o.append('<rect x="396" y="312" width="18" height="26" rx="1.5" fill="none" stroke="#3a1c0a" stroke-width="0.9"/><circle cx="405" cy="325" r="1.5" fill="#c9a040"/>')
    o.append('<path d="M400,292 L410,292 L409,286 L401,286 Z" fill="#c9a040" stroke="#5a3a10" stroke-width="0.8"/>')
    o.append('<rect x="403" y="270" width="4" height="16" fill="#f6f2ea" stroke="#8a7a66" stroke-width="0.7"/>')
    o.append('<path d="M405,262 C403,266 403,268 405,270 C407,268 407,266 405,262 Z" fill="#ffcc40"/><ellipse cx="405" cy="266" rx="12" ry="12" fill="url(#light)"/>')
    o.append('<ellipse cx="480" cy="398" rx="26" ry="4" fill="url(#shade)"/>')
    o.append('<path d="M458,392 C458,386 466,386 472,388 L476,396 L460,396 Z M478,394 C478,388 486,388 492,390 L496,398 L480,398 Z" fill="#e07a90" stroke="#7a2a3a" stroke-width="1"/>')
    o.append('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H))
    s += '\n'.join(x for x in o if x) + '\n</svg>\n'
    write('background.svg', s)


if __name__ == '__main__':
    write_background()
    write_grandmother()
    write_wolf_in_bed()
    write_red_riding_hood()
    write_bonnet()
