#!/usr/bin/env python3
"""Generator for the pictures of grandmother's house seen from outside ("La maison de mère-grand").

Writes, beside itself:
    background.svg           732 x 549  the brown wooden house in its clearing; door at 300..397 x 172..355,
                                        the lit four-pane window left of it, a tree on each side, the dirt
                                        path across the lower part and its branch leaving downwards at 205..360
    fleche1.svg .. fleche5.svg          the red arrow pointing down the branch, one frame per size:
                                        36x74, 36x65, 36x59, 36x52, 38x47 (the arrow keeps its top-left corner,
                                        so every frame hangs from the same tail and only the point moves)
    log_pile.svg             160 x 187  the logs stacked upright across the path
    cut_wood.svg             150 x 100  the same logs cut, lying on their side in a low heap
    tree.svg                 168 x 271  the forest entrance's big tree with its full crown (gen_form2.py)

Shares the leaf, tree and path helpers of the forest entrance's generator so the woods look the same.
Seeded, standard library only.  Run from anywhere: python3 gen_form5.py
"""
import math
import os
import random
import sys

OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(OUT, '..', 'form2'))
import gen_form2 as g2  # noqa: E402
from gen_form2 import f, header, smooth, interp, crown, LEAF_DEFS, tuft, pine, bg_tree  # noqa: E402

OL = '#2b2420'
W, H = 732, 549


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


# ----------------------------------------------------------------------------------------------
# the path: a band across the scene where the wolf walks (his feet near y 421), the short walk
# from the door, and the branch that goes down out of the picture at 205..360
PATH_TOP = [(-5, 392), (90, 388), (200, 386), (300, 385), (420, 386), (540, 389), (640, 392), (737, 394)]
PATH_BOT = [(737, 474), (640, 472), (520, 470), (420, 469), (372, 470)]
PATH_BOT_L = [(190, 471), (100, 473), (-5, 476)]
BRANCH_L = [(190, 471), (212, 490), (212, 515), (205, 552)]
BRANCH_R = [(372, 470), (352, 490), (354, 518), (360, 552)]
WALK_L = [(286, 362), (278, 372), (268, 386)]
WALK_R = [(411, 362), (420, 372), (432, 386)]


def path_shape():
    d = smooth(PATH_TOP)
    d += ' L' + smooth(PATH_BOT)[1:]
    d += ' L' + smooth(BRANCH_R)[1:]
    d += ' L205,552'
    d += ' L' + smooth(list(reversed(BRANCH_L)))[1:]
    d += ' L' + smooth(PATH_BOT_L)[1:]
    d += ' Z'
    return d


# ----------------------------------------------------------------------------------------------
# background
BG_DEFS = '''
 <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7fbfe6"/><stop offset="0.6" stop-color="#c2e1ee"/><stop offset="1" stop-color="#f7e2b0"/></linearGradient>
 <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fff8dc" stop-opacity="0.85"/><stop offset="0.4" stop-color="#fff1c0" stop-opacity="0.4"/><stop offset="1" stop-color="#fff1c0" stop-opacity="0"/></radialGradient>
 <linearGradient id="forestBase" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="350">
  <stop offset="0" stop-color="#24502a"/><stop offset="0.6" stop-color="#1a3a20"/><stop offset="1" stop-color="#12281a"/></linearGradient>
 <linearGradient id="pine" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#3f7a40"/><stop offset="0.5" stop-color="#2a5e34"/><stop offset="1" stop-color="#173a22"/></linearGradient>
 <linearGradient id="clearing" gradientUnits="userSpaceOnUse" x1="0" y1="310" x2="0" y2="549">
  <stop offset="0" stop-color="#6c9f42"/><stop offset="0.25" stop-color="#86b852"/><stop offset="0.7" stop-color="#78ad47"/><stop offset="1" stop-color="#4f8432"/></linearGradient>
 <linearGradient id="road" gradientUnits="userSpaceOnUse" x1="0" y1="360" x2="0" y2="549">
  <stop offset="0" stop-color="#caa06a"/><stop offset="0.2" stop-color="#c0925b"/><stop offset="0.6" stop-color="#a7773f"/><stop offset="1" stop-color="#86582c"/></linearGradient>
 <radialGradient id="roadLit" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#e2bf8a" stop-opacity="0.5"/><stop offset="1" stop-color="#e2bf8a" stop-opacity="0"/></radialGradient>
 <radialGradient id="pebble" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#e6ddcc"/><stop offset="1" stop-color="#8d8272"/></radialGradient>
 <radialGradient id="rock" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#d2ccc0"/><stop offset="0.5" stop-color="#b9b3a8"/><stop offset="1" stop-color="#7b756d"/></radialGradient>
 <radialGradient id="crownShade" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#10200c" stop-opacity="0.5"/><stop offset="1" stop-color="#10200c" stop-opacity="0"/></radialGradient>
 <linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="140" y1="150" x2="510" y2="362">
  <stop offset="0" stop-color="#c98d52"/><stop offset="0.45" stop-color="#a8703c"/><stop offset="1" stop-color="#7a4a24"/></linearGradient>
 <linearGradient id="gable" gradientUnits="userSpaceOnUse" x1="200" y1="60" x2="450" y2="170">
  <stop offset="0" stop-color="#c48a50"/><stop offset="1" stop-color="#8a5528"/></linearGradient>
 <linearGradient id="roof" gradientUnits="userSpaceOnUse" x1="120" y1="30" x2="540" y2="180">
  <stop offset="0" stop-color="#b8603a"/><stop offset="0.45" stop-color="#9b4e2c"/><stop offset="1" stop-color="#6a3019"/></linearGradient>
 <linearGradient id="post" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#a86f3a"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <linearGradient id="door" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#a0602e"/><stop offset="0.5" stop-color="#80461e"/><stop offset="1" stop-color="#5a3014"/></linearGradient>
 <linearGradient id="frame" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#d79a58"/><stop offset="0.5" stop-color="#b8763c"/><stop offset="1" stop-color="#8a5128"/></linearGradient>
 <radialGradient id="lamp" cx="0.42" cy="0.4" r="0.7">
  <stop offset="0" stop-color="#fffbe0"/><stop offset="0.45" stop-color="#ffe08a"/><stop offset="1" stop-color="#e8a040"/></radialGradient>
 <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffe9a0" stop-opacity="0.55"/><stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient>
 <linearGradient id="shutter" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#6f9a52"/><stop offset="1" stop-color="#3f6a36"/></linearGradient>
 <linearGradient id="stone" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#c9c3b8"/><stop offset="0.5" stop-color="#a9a398"/><stop offset="1" stop-color="#7b756d"/></linearGradient>
 <radialGradient id="smoke" cx="0.4" cy="0.4" r="0.6">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/><stop offset="1" stop-color="#dfe4ea" stop-opacity="0.5"/></radialGradient>
 <linearGradient id="houseShade" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#10200c" stop-opacity="0.42"/><stop offset="1" stop-color="#10200c" stop-opacity="0"/></linearGradient>
 <radialGradient id="mushCap" cx="0.38" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#ff8a6e"/><stop offset="0.5" stop-color="#d62a1e"/><stop offset="1" stop-color="#8e140c"/></radialGradient>
 <radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75">
  <stop offset="0.62" stop-color="#1a2410" stop-opacity="0"/><stop offset="1" stop-color="#1a2410" stop-opacity="0.32"/></radialGradient>
 <path id="tuft" d="M-9,0 C-8,-6 -6,-10 -7,-15 C-4,-10 -3,-6 -2,-2 C-1,-8 1,-13 0,-19 C3,-12 3,-6 2,-1 C4,-6 7,-9 9,-12 C8,-7 6,-3 6,0 Z"/>
 <path id="frond" d="M0,0 C-4,-10 -6,-22 -4,-34 C-1,-22 1,-10 0,0 Z"/>
 <g id="flowerW"><circle r="2.2" fill="#fffdf2"/><circle r="0.9" fill="#f2c230"/></g>
 <g id="flowerY"><circle r="2" fill="#f7d23a"/><circle r="0.8" fill="#b5651d"/></g>
 <g id="flowerR"><circle r="2" fill="#e0503a"/><circle r="0.8" fill="#fbe08a"/></g>
 <g id="flowerB"><circle r="1.9" fill="#8fa6e8"/><circle r="0.8" fill="#fff4c0"/></g>
'''


def fern(x, y, s, rng):
    """A fern: fronds fanning out from one root."""
    o = []
    for a in (-62, -38, -16, 8, 30, 55):
        a2 = a + rng.uniform(-6, 6)
        col = '#5e9c3c' if a2 < 0 else '#3f7a34'
        o.append('<use xlink:href="#frond" transform="translate(%s,%s) rotate(%s) scale(%s)" fill="%s" stroke="#24502a" stroke-width="0.6"/>' % (
            f(x), f(y), f(a2), '%.2f' % s, col))
    return '\n'.join(o)


def house():
    o = []
    # the house's shadow on the clearing, thrown to the right
    o.append('<path d="M508,200 L560,214 L575,366 L508,366 Z" fill="url(#houseShade)"/>')
    o.append('<ellipse cx="340" cy="366" rx="215" ry="9" fill="url(#gs2)"/>')
    # stone footing
    o.append('<path d="M136,346 L514,346 L516,366 L134,366 Z" fill="url(#stone)" stroke="#5e5850" stroke-width="1.2" stroke-linejoin="round"/>')
    rng = random.Random(77)
    x = 136
    row = 0
    for yy in (346, 356):
        x = 136 - (row * 9)
        while x < 516:
            w = rng.uniform(14, 24)
            o.append('<path d="M%s,%s L%s,%s" stroke="#6b655d" stroke-width="0.8" stroke-opacity="0.7"/>' % (f(max(x, 136)), yy, f(max(x, 136)), yy + 10))
            x += w
        row += 1
    o.append('<path d="M136,356 L514,356" stroke="#6b655d" stroke-width="0.8" stroke-opacity="0.7"/>')
    o.append('<path d="M138,348 L512,348" stroke="#e8e4dc" stroke-width="1" stroke-opacity="0.5"/>')
    # walls: horizontal boards
    o.append('<rect x="142" y="150" width="368" height="197" fill="url(#wall)" stroke="#5e3518" stroke-width="1.4"/>')
    for i, yy in enumerate(range(160, 346, 12)):
        o.append('<path d="M143,%d L509,%d" stroke="#5e3518" stroke-width="1" stroke-opacity="0.6"/>' % (yy, yy))
        o.append('<path d="M143,%d L509,%d" stroke="#e2b27a" stroke-width="0.8" stroke-opacity="0.45"/>' % (yy + 1.5, yy + 1.5))
        # board ends staggered
        for bx in ((190 + 57 * i) % 300 + 150, (330 + 41 * i) % 300 + 190):
            o.append('<path d="M%d,%d L%d,%d" stroke="#5e3518" stroke-width="0.8" stroke-opacity="0.5"/>' % (bx, yy - 12, bx, yy))
    # grain strokes
    for i in range(40):
        gx = rng.uniform(150, 500)
        gy = 150 + 12 * rng.randint(0, 15) + rng.uniform(4, 9)
        o.append('<path d="M%s,%s q8,-1.2 16,0" fill="none" stroke="#6e3e1c" stroke-width="0.6" stroke-opacity="0.45" stroke-linecap="round"/>' % (f(gx), f(gy)))
    # corner posts
    for px in (138, 500):
        o.append('<rect x="%d" y="146" width="14" height="202" fill="url(#post)" stroke="#4a2a12" stroke-width="1.2"/>' % px)
        o.append('<path d="M%d,150 L%d,344" stroke="#e2b27a" stroke-width="1.2" stroke-opacity="0.5"/>' % (px + 3, px + 3))
    # the roof's overhang shadow on the wall
    o.append('<path d="M142,150 L510,150 L510,166 C400,160 260,160 142,166 Z" fill="#2a1608" fill-opacity="0.4"/>')
    # gable and roof
    o.append('<path d="M150,150 L326,52 L502,150 Z" fill="url(#gable)" stroke="#5e3518" stroke-width="1.2" stroke-linejoin="round"/>')
    for yy in range(70, 150, 10):
        half = (yy - 52) * 176.0 / 98
        o.append('<path d="M%s,%d L%s,%d" stroke="#5e3518" stroke-width="0.8" stroke-opacity="0.55"/>' % (f(326 - half + 2), yy, f(326 + half - 2), yy))
    # round attic window
    o.append('<circle cx="326" cy="112" r="17" fill="url(#frame)" stroke="#4a2a12" stroke-width="1.3"/>')
    o.append('<circle cx="326" cy="112" r="12" fill="url(#lamp)" stroke="#5e3518" stroke-width="1"/>')
    o.append('<path d="M326,100 L326,124 M314,112 L338,112" stroke="#6e3e1c" stroke-width="2"/>')
    o.append('<path d="M317,106 a12,12 0 0 1 8,-5" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.6" stroke-linecap="round"/>')
    # chimney (behind the roof edge on the right slope)
    o.append('<path d="M410,92 L410,40 L444,40 L444,108 Z" fill="url(#stone)" stroke="#5e5850" stroke-width="1.2" stroke-linejoin="round"/>')
    o.append('<path d="M406,34 L448,34 L448,42 L406,42 Z" fill="#8f897f" stroke="#5e5850" stroke-width="1.1"/>')
    o.append('<path d="M410,56 L444,56 M410,72 L444,72 M424,42 L424,56 M436,56 L436,72 M418,72 L418,88 M432,72 L432,96" stroke="#6b655d" stroke-width="0.8" stroke-opacity="0.7"/>')
    o.append('<path d="M412,44 L412,90" stroke="#ece8e0" stroke-width="1.2" stroke-opacity="0.5"/>')
    for (cx, cy, r, op) in ((430, 24, 8, 0.8), (440, 10, 10, 0.6), (455, -2, 12, 0.45)):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="url(#smoke)" fill-opacity="%s"/>' % (cx, cy, r, op))
    # roof: two slopes of wooden shingles seen from the front, a broad thatch-like band
    roof = 'M112,176 L326,30 L540,176 L526,184 L326,48 L126,184 Z'
    o.append('<path d="M104,170 L326,22 L548,170 L548,182 L530,190 L326,52 L122,190 L104,182 Z" fill="url(#roof)" stroke="#4a1c0c" stroke-width="1.4" stroke-linejoin="round"/>')
    # shingle rows along each slope
    for k in range(1, 6):
        t = k / 6.0
        xa, ya = 326 + (104 - 326) * t, 22 + (170 - 22) * t
        xb, yb = 326 + (122 - 326) * t, 52 + (190 - 52) * t
        o.append('<path d="M%s,%s L%s,%s" stroke="#5a240e" stroke-width="1" stroke-opacity="0.6"/>' % (f(xa), f(ya), f(xb), f(yb)))
        xa2, xb2 = 652 - xa, 652 - xb
        o.append('<path d="M%s,%s L%s,%s" stroke="#5a240e" stroke-width="1" stroke-opacity="0.6"/>' % (f(xa2), f(ya), f(xb2), f(yb)))
    for k in range(1, 13):
        t = k / 13.0
        x1, y1 = 326 + (104 - 326) * t, 22 + (170 - 22) * t
        x2, y2 = 326 + (548 - 326) * t, 22 + (170 - 22) * t
        # short tabs between rows: little scallops under the ridge lines
        o.append('<path d="M%s,%s l%s,%s" stroke="#c77a50" stroke-width="1" stroke-opacity="0.5"/>' % (f(x1 + 2), f(y1 + 6), f(18 * (1 - t) + 4), f(-12 * (1 - t) - 2)))
        o.append('<path d="M%s,%s l%s,%s" stroke="#4a1c0c" stroke-width="1" stroke-opacity="0.35"/>' % (f(x2 - 2), f(y2 + 6), f(-18 * (1 - t) - 4), f(-12 * (1 - t) - 2)))
    # rows of rounded shingle tabs along both slopes
    def slope_pt(u, v, side):
        xt, yt = 326 + (104 - 326) * u, 22 + (170 - 22) * u
        xb, yb = 326 + (122 - 326) * u, 52 + (190 - 52) * u
        x, y = xt + (xb - xt) * v, yt + (yb - yt) * v
        return (652 - x if side else x), y
    for side in (0, 1):
        for v in (0.36, 0.7, 0.98):
            u = 0.06
            while u < 0.97:
                a = slope_pt(u, v, side)
                b = slope_pt(u + 0.045, v, side)
                m = slope_pt(u + 0.0225, v + 0.1, side)
                o.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#5a240e" stroke-width="0.9" stroke-opacity="0.55"/>' % (
                    f(a[0]), f(a[1]), f(m[0]), f(m[1]), f(b[0]), f(b[1])))
                u += 0.045
    o.append('<path d="M108,171 L326,26" stroke="#e89a6e" stroke-width="1.6" stroke-opacity="0.6" stroke-linecap="round"/>')
    o.append('<path d="M124,186 L326,50 L528,186" fill="none" stroke="#3a1406" stroke-width="1.6" stroke-opacity="0.5"/>')
    # the door: frame at 300..397 x 172..355, arched leaf of planks
    o.append('<path d="M300,355 L300,196 C300,182 312,172 326,172 L371,172 C385,172 397,182 397,196 L397,355 Z" fill="url(#frame)" stroke="#4a2a12" stroke-width="1.4"/>')
    o.append('<path d="M306,355 L306,198 C306,186 315,178 328,178 L369,178 C382,178 391,186 391,198 L391,355 Z" fill="url(#door)" stroke="#3a1c0a" stroke-width="1.1"/>')
    for px in (323, 340, 357, 374):
        o.append('<path d="M%d,%d L%d,355" stroke="#3a1c0a" stroke-width="1" stroke-opacity="0.7"/>' % (px, 180 if 330 < px < 370 else 184, px))
        o.append('<path d="M%d,%d L%d,353" stroke="#c48248" stroke-width="0.7" stroke-opacity="0.5"/>' % (px + 1.5, 186, px + 1.5))
    o.append('<path d="M307,196 L390,196" stroke="#2a1206" stroke-width="2" stroke-opacity="0.35"/>')
    # iron strap hinges, heart window, knob
    for hy in (214, 318):
        o.append('<path d="M306,%d L356,%d L360,%d L356,%d L306,%d Z" fill="#3a3430" stroke="#1c1814" stroke-width="0.8"/>' % (hy - 3, hy - 3, hy, hy + 3, hy + 3))
        o.append('<circle cx="314" cy="%d" r="1" fill="#8a8278"/><circle cx="340" cy="%d" r="1" fill="#8a8278"/>' % (hy, hy))
    o.append('<path d="M348.5,252 C342,246 338,240 342,235 C345,231.5 348.5,234 348.5,236.5 C348.5,234 352,231.5 355,235 C359,240 355,246 348.5,252 Z" '
             'fill="url(#lamp)" stroke="#3a1c0a" stroke-width="1.2" stroke-linejoin="round"/>')
    o.append('<circle cx="380" cy="272" r="4.2" fill="#c9a040" stroke="#5a3a10" stroke-width="1"/><circle cx="379" cy="270.8" r="1.3" fill="#fff2c0"/>')
    o.append('<path d="M378,280 L382,280 L381,292 L379,292 Z" fill="#3a3430"/>')
    # doorstep
    o.append('<path d="M290,355 L407,355 L411,364 L286,364 Z" fill="url(#stone)" stroke="#5e5850" stroke-width="1.1" stroke-linejoin="round"/>')
    o.append('<path d="M292,357 L404,357" stroke="#ece8e0" stroke-width="1" stroke-opacity="0.55"/>')
    # lit four-pane window, left of the door: glow, shutters, frame, panes, cross, flower box
    o.append('<ellipse cx="228" cy="238" rx="80" ry="62" fill="url(#glow)"/>')
    o.append('<path d="M166,194 L186,196 L186,280 L166,282 Z" fill="url(#shutter)" stroke="#24402a" stroke-width="1.1" stroke-linejoin="round"/>')
    o.append('<path d="M290,194 L270,196 L270,280 L290,282 Z" fill="url(#shutter)" stroke="#24402a" stroke-width="1.1" stroke-linejoin="round"/>')
    for sx in (170, 274):
        for sy in range(204, 276, 9):
            o.append('<path d="M%d,%d l12,0" stroke="#24402a" stroke-width="0.8" stroke-opacity="0.6"/>' % (sx, sy))
    o.append('<rect x="184" y="192" width="88" height="90" rx="2" fill="url(#frame)" stroke="#4a2a12" stroke-width="1.3"/>')
    o.append('<rect x="191" y="199" width="74" height="76" fill="url(#lamp)" stroke="#5e3518" stroke-width="1"/>')
    # warm room inside: a curtain edge on each side and the lamp's brighter heart
    o.append('<path d="M191,199 L205,199 C201,220 203,250 198,275 L191,275 Z" fill="#d0503a" fill-opacity="0.75"/>')
    o.append('<path d="M265,199 L251,199 C255,220 253,250 258,275 L265,275 Z" fill="#b8402c" fill-opacity="0.75"/>')
    o.append('<path d="M228,199 L228,275 M191,237 L265,237" stroke="#7a4a24" stroke-width="3.4"/>')
    o.append('<path d="M192,200 L264,200 M192,200 L192,274" stroke="#5e3518" stroke-width="1.6" stroke-opacity="0.45"/>')
    o.append('<path d="M212,205 L202,224 M250,242 L240,262" stroke="#ffffff" stroke-width="1.6" stroke-opacity="0.55" stroke-linecap="round"/>')
    o.append('<path d="M180,282 L276,282 L272,296 L184,296 Z" fill="url(#post)" stroke="#4a2a12" stroke-width="1.1" stroke-linejoin="round"/>')
    frng = random.Random(5)
    for i in range(13):
        fx = 188 + i * 6.8 + frng.uniform(-1, 1)
        fy = 279 + frng.uniform(-4, 1)
        o.append('<circle cx="%s" cy="%s" r="3.2" fill="#5e9c3c"/>' % (f(fx), f(fy + 3)))
        o.append('<use xlink:href="#%s" x="%s" y="%s"/>' % (frng.choice(('flowerR', 'flowerR', 'flowerY', 'flowerW')), f(fx), f(fy)))
    # little lantern right of the door
    o.append('<path d="M410,210 L420,210" stroke="#3a3430" stroke-width="2"/>')
    o.append('<path d="M413,212 L417,212 L420,218 L420,234 L410,234 L410,218 Z" fill="url(#lamp)" stroke="#3a3430" stroke-width="1.2" stroke-linejoin="round"/>')
    o.append('<ellipse cx="415" cy="226" rx="22" ry="22" fill="url(#glow)"/>')
    # a second, smaller window on the right wall, dark (the bedroom)
    o.append('<rect x="436" y="204" width="50" height="56" rx="2" fill="url(#frame)" stroke="#4a2a12" stroke-width="1.2"/>')
    o.append('<rect x="442" y="210" width="38" height="44" fill="#34506a" stroke="#5e3518" stroke-width="1"/>')
    o.append('<path d="M461,210 L461,254 M442,232 L480,232" stroke="#7a4a24" stroke-width="2.6"/>')
    o.append('<path d="M446,214 L452,224" stroke="#dcecf4" stroke-width="1.4" stroke-opacity="0.5" stroke-linecap="round"/>')
    o.append('<path d="M442,210 C452,216 456,230 452,254 L442,254 Z" fill="#e8dcc0" fill-opacity="0.8"/>')
    o.append('<path d="M432,260 L490,260 L487,268 L435,268 Z" fill="url(#post)" stroke="#4a2a12" stroke-width="1"/>')
    return '\n'.join(o)


def write_background():
    rng = random.Random(5150)
    s = header(W, H, "La maison de mere-grand: a brown wooden house in a forest clearing, door at 300..397 x 172..355, a lit "
               "four-pane window left of it, a tree on each side, a dirt path across the lower part and its branch leaving "
               "the picture downwards at 205..360. Light from upper left.")
    s += '<defs>' + LEAF_DEFS + BG_DEFS + '''
 <radialGradient id="gs2" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
</defs>
'''
    o = []
    # --- a patch of sky over the clearing, framed by the forest
    o.append('<rect width="%d" height="330" fill="url(#sky)"/>' % W)
    o.append('<circle cx="250" cy="30" r="150" fill="url(#sun)"/>')
    # --- the forest all round: dark mass, pines, canopy clumps
    floor = [(-5, 338), (120, 334), (250, 330), (400, 330), (560, 334), (737, 338)]
    o.append('<path d="M-5,-5 L150,-5 C160,40 170,60 190,62 C200,40 215,30 235,36 L236,70 L430,60 C460,30 500,20 540,40 '
             'C560,10 600,-5 640,-5 L737,-5 L737,345 L-5,345 Z" fill="url(#forestBase)"/>')
    for (x, y, h, w) in ((170, 330, 230, 80), (235, 318, 190, 60), (470, 320, 200, 66), (525, 334, 240, 80), (700, 340, 260, 90)):
        o.append(pine(x, y, h, w))
    for (x, y, r) in ((10, 30, 62), (80, 5, 58), (130, 60, 44), (20, 120, 52), (90, 100, 48), (560, 60, 44), (630, 20, 56),
                      (700, 60, 52), (660, 120, 48), (720, 160, 40), (40, 210, 50), (120, 200, 40), (600, 190, 44),
                      (690, 250, 44), (560, 150, 36), (210, 84, 30), (470, 70, 36), (250, 236, 36), (420, 236, 34)):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#lfF)" stroke="#10240f" stroke-width="1" stroke-opacity="0.6"/>' % (f(x), f(y), f(r)))
    for (x, y, r) in ((50, 60, 34), (120, 30, 30), (600, 90, 30), (680, 100, 28), (40, 170, 30), (640, 200, 30), (710, 210, 24)):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#lfB)" stroke="#10240f" stroke-width="1" stroke-opacity="0.6"/>' % (f(x), f(y), f(r)))
    # distant trunks along the forest floor
    for i in range(30):
        x = rng.uniform(0, 732)
        yb = interp(floor, x) + 2
        h = rng.uniform(60, 110)
        w = rng.uniform(4, 9)
        o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="#2a1e14" fill-opacity="0.7"/>' % (
            f(x - w / 2), f(yb), f(x - w / 3), f(yb - h), f(x + w / 3), f(yb - h), f(x + w / 2), f(yb)))
    # undergrowth bushes along the forest floor
    for i in range(34):
        x = rng.uniform(-5, 737)
        y = interp(floor, x)
        r = rng.uniform(9, 18)
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (f(x), f(y - r * 0.3), f(r), rng.choice(('lfD', 'lfB', 'lfD', 'lfM'))))
    # --- the clearing
    o.append('<path d="%s L737,560 L-5,560 Z" fill="url(#clearing)"/>' % smooth(floor))
    o.append('<path d="%s" fill="none" stroke="#16300f" stroke-width="10" stroke-opacity="0.18"/>' % smooth(floor))
    o.append('<ellipse cx="200" cy="360" rx="200" ry="40" fill="#c4e47a" fill-opacity="0.12"/>')
    # --- trees on each side of the house
    # the left crown stays below the lives badge so its yellow count reads on the dark wood
    o.append(bg_tree(rng, 78, 372, 190, 26, 66, 164, 84, 88, 15, ('lfL', 'lfM', 'lfD'), '#24502a', 14))
    o.append(bg_tree(rng, 620, 368, 190, 24, 628, 132, 86, 98, 15, ('lfL', 'lfM', 'lfD'), '#24502a', 12))
    # ferns at the feet of the trees and along the house
    for (x, y, s_) in ((30, 372, 0.75), (120, 376, 0.65), (560, 370, 0.6), (680, 372, 0.8), (128, 364, 0.5), (528, 362, 0.55)):
        o.append(fern(x, y, s_, rng))
    # --- the house
    o.append(house())
    # bushes hugging the footing
    for (x, y, r, g_) in ((150, 364, 14, 'lfM'), (172, 368, 11, 'lfL'), (262, 366, 10, 'lfM'), (440, 366, 12, 'lfM'), (470, 368, 14, 'lfL'), (500, 364, 11, 'lfD')):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="url(#%s)" stroke="#24502a" stroke-width="1" stroke-opacity="0.7"/>' % (x, y, r, g_))
    # --- the path: walk from the door, band across, branch going down
    o.append('<path d="%s L%s Z" fill="url(#road)"/>' % (smooth(WALK_L), smooth(list(reversed(WALK_R)))[1:]))
    o.append('<path d="%s" fill="url(#road)"/>' % path_shape())
    o.append('<path d="%s" fill="none" stroke="#86582c" stroke-width="1.3" stroke-opacity="0.55"/>' % smooth(PATH_TOP))
    o.append('<path d="%s" fill="none" stroke="#5e3a1a" stroke-width="1.3" stroke-opacity="0.45"/>' % smooth(PATH_BOT))
    o.append('<path d="%s" fill="none" stroke="#5e3a1a" stroke-width="1.3" stroke-opacity="0.45"/>' % smooth(PATH_BOT_L))
    o.append('<path d="%s" fill="none" stroke="#5e3a1a" stroke-width="1.3" stroke-opacity="0.4"/>' % smooth(BRANCH_L))
    o.append('<path d="%s" fill="none" stroke="#5e3a1a" stroke-width="1.3" stroke-opacity="0.4"/>' % smooth(BRANCH_R))
    # ruts and light patches
    for r, dy in (([(-5, 410), (150, 408), (330, 410), (520, 412), (737, 414)], 0), ([(-5, 452), (160, 452), (330, 450), (520, 452), (737, 455)], 0)):
        o.append('<path d="%s" fill="none" stroke="#7a4e26" stroke-width="4" stroke-opacity="0.25" stroke-linecap="round"/>' % smooth(r))
        o.append('<path d="%s" fill="none" stroke="#e2bd86" stroke-width="1.2" stroke-opacity="0.45" stroke-linecap="round"/>' % smooth([(x, y + 3) for x, y in r]))
    for (x, y, rx, ry) in ((110, 428, 90, 14), (350, 426, 110, 16), (560, 430, 90, 14), (285, 510, 40, 22)):
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="url(#roadLit)"/>' % (x, y, rx, ry))
    # dappled shade of the trees on the path
    for (x, y, rx, ry) in ((90, 430, 60, 10), (640, 428, 70, 11), (40, 460, 40, 7)):
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#1e2a10" fill-opacity="0.14"/>' % (x, y, rx, ry))
    for i in range(46):
        x = rng.uniform(0, 732)
        y = rng.uniform(interp(PATH_TOP, x) + 6, 466)
        sz = rng.uniform(0.8, 2.1)
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pebble)"/>' % (f(x), f(y), f(sz * 1.4), f(sz)))
    for i in range(10):
        y = rng.uniform(480, 545)
        x = rng.uniform(222, 345)
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pebble)"/>' % (f(x), f(y), f(2.4), f(1.6)))
    # --- foreground: rocks, mushrooms, grass and flowers (badge corners kept plain)
    o.append('<ellipse cx="470" cy="530" rx="30" ry="5" fill="url(#gs2)"/>')
    o.append('<path d="M446,530 C446,516 458,508 470,510 C484,511 492,520 490,530 Z" fill="url(#rock)" stroke="#5e5850" stroke-width="1.2"/>')
    o.append('<path d="M452,520 C456,514 462,512 468,513" fill="none" stroke="#f2eee6" stroke-width="1.5" stroke-opacity="0.6" stroke-linecap="round"/>')
    for (x, y, sc) in ((160, 500, 1.0), (172, 506, 0.7), (560, 360, 0.7)):
        o.append('<g transform="translate(%s,%s) scale(%s)"><path d="M-2,0 L-1.6,-6 L1.6,-6 L2,0 Z" fill="#f1ece0" stroke="#8a7a66" stroke-width="0.6"/>'
                 '<path d="M-7,-5 C-7,-11 -3,-13 0,-13 C3,-13 7,-11 7,-5 Z" fill="url(#mushCap)" stroke="#6a0e08" stroke-width="0.8"/>'
                 '<circle cx="-3" cy="-9" r="1.1" fill="#fff"/><circle cx="2" cy="-10" r="0.9" fill="#fff"/><circle cx="4" cy="-7" r="0.8" fill="#fff"/></g>' % (f(x), f(y), sc))

    def free(x, y):
        if x <= 135 and y <= 65:
            return False
        if 10 <= x <= 85 and y >= 470:
            return False
        if x >= 655 and y >= 445:
            return False
        if 205 <= x <= 360 and y >= 468:
            return False
        return True
    cols = ('#5e9a3c', '#6fae46', '#4a8030', '#78ad47')
    for i in range(70):
        x = rng.uniform(-5, 737)
        if rng.random() < 0.5:
            y = interp(PATH_TOP, x) + rng.uniform(0, 4)
            if 270 < x < 440:
                continue
        else:
            y = interp([(-5, 476), (100, 473), (190, 471), (372, 470), (520, 470), (640, 472), (737, 474)], x) + rng.uniform(4, 9)
        if free(x, y):
            o.append(tuft(x, y, rng.uniform(0.45, 0.9), rng.choice(cols)))
    for i in range(40):
        x = rng.uniform(0, 732)
        if rng.random() < 0.4:
            y = rng.uniform(370, 384)
            if 130 < x < 520:
                continue
            sc = 0.5
        else:
            y = rng.uniform(488, 548)
            sc = rng.uniform(0.8, 1.3)
        if free(x, y):
            o.append(tuft(x, y, sc, rng.choice(cols)))
    for i in range(40):
        x = rng.uniform(0, 732)
        if rng.random() < 0.35:
            y = rng.uniform(366, 382)
            if 130 < x < 520:
                continue
        else:
            y = rng.uniform(486, 545)
        if free(x, y):
            o.append('<use xlink:href="#%s" x="%s" y="%s"/>' % (rng.choice(('flowerW', 'flowerY', 'flowerW', 'flowerR', 'flowerB')), f(x), f(y)))
    o.append('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H))
    s += '\n'.join(x for x in o if x) + '\n</svg>\n'
    write('background.svg', s)


# ----------------------------------------------------------------------------------------------
# the arrow that sends the wolf back down the path to the forest entrance
ARROW_FRAMES = (('fleche1.svg', 36, 74), ('fleche2.svg', 36, 65), ('fleche3.svg', 36, 59), ('fleche4.svg', 36, 52), ('fleche5.svg', 38, 47))


def write_arrow(name, w, h):
    """Red arrow pointing down, hanging from its top-left corner: the tail stays put while the
    point bobs.  The shortest frame is a touch wider: the arrow squashes as it shortens.  Its
    axis stays on x 18 in every frame so it never jumps sideways."""
    ax = 18.0
    hw = 17.0 if w == 36 else 17.6  # half-width of the head
    sw = 6.0 if w == 36 else 6.8    # half-width of the shaft
    head = 26.0 if h > 55 else 23.0
    t = h - 1.2                     # the point
    hb = t - head                   # where the head begins
    s = header(w, h, 'Red arrow pointing down the path, %d x %d px. Light from upper left.' % (w, h))
    s += '''<defs>
 <linearGradient id="arG" x1="0" y1="0" x2="1" y2="0.35">
  <stop offset="0" stop-color="#f46a4c"/><stop offset="0.45" stop-color="#d62a1e"/><stop offset="1" stop-color="#a01a10"/></linearGradient>
</defs>
'''
    d = ('M%s,%s Q%s,1.2 %s,1.2 L%s,1.2 Q%s,1.2 %s,%s L%s,%s L%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (
        f(ax - sw), f(3.2), f(ax - sw), f(ax - sw + 2), f(ax + sw - 2), f(ax + sw), f(ax + sw), f(3.2),
        f(ax + sw), f(hb), f(ax + hw - 0.4), f(hb), f(ax + hw + 0.4), f(hb + 0.6), f(ax + hw - 0.2), f(hb + 1.4),
        f(ax), f(t), f(ax - hw + 0.2), f(hb + 1.4), f(ax - hw - 0.4), f(hb + 0.6), f(ax - hw + 0.4), f(hb)))
    d = d.replace('Z', 'L%s,%s Z' % (f(ax - sw), f(hb)))
    s += '<g stroke-linejoin="round" stroke-linecap="round">\n'
    s += '<path d="%s" fill="url(#arG)" stroke="#6e1008" stroke-width="1.4"/>\n' % d
    # the right of the shaft and the lower right of the head in shade
    s += '<path d="M%s,4 L%s,%s" stroke="#8e140c" stroke-width="2.4" stroke-opacity="0.45" fill="none"/>\n' % (f(ax + sw - 1.8), f(ax + sw - 1.8), f(hb - 1))
    s += '<path d="M%s,%s L%s,%s" stroke="#8e140c" stroke-width="2.2" stroke-opacity="0.4" fill="none"/>\n' % (f(ax + hw - 3), f(hb + 3), f(ax + 1.5), f(t - 4))
    # rim highlights from the upper left: the shaft's left edge, the head's upper-left edge
    s += '<path d="M%s,4.5 L%s,%s" stroke="#ffd2c0" stroke-width="1.6" stroke-opacity="0.55" fill="none"/>\n' % (f(ax - sw + 2.4), f(ax - sw + 2.4), f(hb - 1.5))
    s += '<path d="M%s,%s L%s,%s" stroke="#ffd2c0" stroke-width="1.6" stroke-opacity="0.55" fill="none"/>\n' % (f(ax - hw + 4), f(hb + 2.2), f(ax - sw + 1), f(hb + 2.2))
    s += '<path d="M%s,%s L%s,%s" stroke="#ffffff" stroke-width="1" stroke-opacity="0.2" fill="none"/>\n' % (f(ax), f(hb + 4), f(ax), f(t - 6))
    s += '</g>\n</svg>\n'
    write(name, s)


# ----------------------------------------------------------------------------------------------
# logs
LOG_DEFS = '''
 <linearGradient id="bark" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#a8764a"/><stop offset="0.35" stop-color="#8a5a32"/><stop offset="0.8" stop-color="#5e3a1e"/><stop offset="1" stop-color="#3a2212"/></linearGradient>
 <linearGradient id="barkH" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#a8764a"/><stop offset="0.35" stop-color="#8a5a32"/><stop offset="0.8" stop-color="#5e3a1e"/><stop offset="1" stop-color="#3a2212"/></linearGradient>
 <radialGradient id="endGrain" cx="0.42" cy="0.4" r="0.62">
  <stop offset="0" stop-color="#f4d6a0"/><stop offset="0.55" stop-color="#dcae70"/><stop offset="1" stop-color="#b07a40"/></radialGradient>
 <radialGradient id="gsL" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
'''


def upright_log(x, base, w, h, rng):
    """A log standing on its end: bark body, cut top with rings, seen a little from above."""
    o = []
    ry = w * 0.26
    top = base - h
    o.append('<path d="M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" fill="url(#bark)" stroke="#2e1a0c" stroke-width="1.2" stroke-linejoin="round"/>' % (
        f(x), f(top), f(x), f(base), f(x), f(base + ry * 1.2), f(x + w), f(base + ry * 1.2), f(x + w), f(base),
        f(x + w), f(top), f(x + w), f(top + ry), f(x), f(top + ry), f(x), f(top)))
    # bark furrows
    for k in range(3):
        fx = x + w * (0.22 + 0.25 * k) + rng.uniform(-1.5, 1.5)
        o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#2e1a0c" stroke-width="0.8" stroke-opacity="0.5" stroke-linecap="round"/>' % (
            f(fx), f(top + ry + 4), f(fx + 1.5), f(top + h * 0.35), f(fx - 1.5), f(top + h * 0.7), f(fx), f(base - 2)))
    o.append('<path d="M%s,%s L%s,%s" stroke="#d8a674" stroke-width="1.4" stroke-opacity="0.5" stroke-linecap="round"/>' % (f(x + 2.2), f(top + ry + 2), f(x + 2.2), f(base - 2)))
    # knot
    ky = top + rng.uniform(0.3, 0.7) * h
    o.append('<ellipse cx="%s" cy="%s" rx="2" ry="3" fill="#3a2212" stroke="#24140a" stroke-width="0.6"/>' % (f(x + w * 0.55), f(ky)))
    # the cut top
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#endGrain)" stroke="#5e3518" stroke-width="1.1"/>' % (f(x + w / 2), f(top), f(w / 2), f(ry)))
    for k in (0.66, 0.36):
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#a06a34" stroke-width="0.7" stroke-opacity="0.7"/>' % (f(x + w / 2), f(top), f(w / 2 * k), f(ry * k)))
    o.append('<circle cx="%s" cy="%s" r="0.9" fill="#8a5128"/>' % (f(x + w / 2), f(top)))
    return '\n'.join(o)


def write_log_pile():
    rng = random.Random(808)
    s = header(160, 187, 'Tall pile of logs stacked upright across the path, bound with rope, barring the way east. Light from upper left.')
    s += '<defs>' + LOG_DEFS + '</defs>\n'
    o = []
    o.append('<ellipse cx="88" cy="178" rx="76" ry="9" fill="url(#gsL)"/>')
    # back row (taller, darker by the overhang of the front row), then the front row
    back = [(4, 24, 150), (26, 27, 172), (51, 25, 160), (74, 28, 178), (100, 24, 166), (122, 28, 158)]
    front = [(0, 30, 126), (28, 32, 142), (58, 30, 132), (86, 33, 146), (117, 31, 128)]
    for (x, w, h) in back:
        o.append(upright_log(x + 2, 170, w, h, rng))
    o.append('<path d="M4,60 L156,60 L156,170 L4,170 Z" fill="#1e1208" fill-opacity="0.28"/>')
    for (x, w, h) in front:
        o.append(upright_log(x + 6, 180, w, h, rng))
    # two bands of rope round the front row
    for ry_ in (84, 138):
        o.append('<path d="M6,%d C50,%d 110,%d 154,%d" fill="none" stroke="#5e4420" stroke-width="4.4" stroke-linecap="round"/>' % (ry_, ry_ + 7, ry_ + 7, ry_ - 1))
        o.append('<path d="M6,%d C50,%d 110,%d 154,%d" fill="none" stroke="#d8bc80" stroke-width="2.6" stroke-linecap="round" stroke-dasharray="2.4,1.6"/>' % (ry_, ry_ + 7, ry_ + 7, ry_ - 1))
    # grass at its foot
    for (x, y, sc, c) in ((8, 186, 0.6, '#5e9a3c'), (40, 187, 0.5, '#78ad47'), (100, 187, 0.55, '#4a8030'), (148, 185, 0.6, '#5e9a3c')):
        o.append('<path d="M%s,%s c-1,-4 -3,-7 -2,-10 c2,3 3,6 3,8 c0,-4 1,-7 3,-9 c0,3 -1,6 -1,9 c1,-3 3,-5 5,-6 c-1,3 -2,6 -2,8 Z" fill="%s" transform="translate(0,0)"/>' % (f(x), f(y), c))
    s += '\n'.join(o) + '\n</svg>\n'
    write('log_pile.svg', s)


def write_cut_wood():
    rng = random.Random(909)
    s = header(150, 100, 'The log pile cut with the chain-saw: a low heap of logs lying on their side, cut ends towards us, '
               'sawdust around. Light from upper left.')
    s += '<defs>' + LOG_DEFS + '</defs>\n'
    o = []
    o.append('<ellipse cx="80" cy="92" rx="72" ry="7" fill="url(#gsL)"/>')
    # sawdust and chips
    o.append('<ellipse cx="72" cy="93" rx="62" ry="5" fill="#e6c48c" fill-opacity="0.7"/>')
    for i in range(18):
        x, y = rng.uniform(14, 140), rng.uniform(88, 97)
        o.append('<ellipse cx="%s" cy="%s" rx="1.6" ry="0.8" transform="rotate(%d %s %s)" fill="#f0d8a8" stroke="#b08050" stroke-width="0.4"/>' % (
            f(x), f(y), rng.randint(-60, 60), f(x), f(y)))

    def log_end(cx, cy, r, length):
        # a log lying on its side going back and to the right: bark body then the cut end
        e = []
        dx, dy = length * 0.5, -length * 0.22
        e.append('<path d="M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" fill="url(#barkH)" stroke="#2e1a0c" stroke-width="1.1" stroke-linejoin="round"/>' % (
            f(cx), f(cy - r), f(cx + dx), f(cy - r + dy), f(r * 0.7), f(r), f(cx + dx), f(cy + r + dy), f(cx), f(cy + r)))
        e.append('<path d="M%s,%s L%s,%s" stroke="#d8a674" stroke-width="1.1" stroke-opacity="0.5" stroke-linecap="round"/>' % (f(cx + 2), f(cy - r + 1.5), f(cx + dx - 2), f(cy - r + dy + 1.5)))
        e.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#endGrain)" stroke="#5e3518" stroke-width="1.1"/>' % (f(cx), f(cy), f(r * 0.72), f(r)))
        for k in (0.7, 0.42):
            e.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#a06a34" stroke-width="0.7" stroke-opacity="0.7"/>' % (f(cx), f(cy), f(r * 0.72 * k), f(r * k)))
        e.append('<path d="M%s,%s l%s,%s" stroke="#8a5128" stroke-width="0.6" stroke-opacity="0.6"/>' % (f(cx), f(cy), f(r * 0.4), f(r * 0.5)))
        return '\n'.join(e)
    # back to front, top to bottom: three rows of log ends
    rows = [
        [(50, 40, 12, 40), (78, 38, 12, 42)],
        [(34, 60, 13, 44), (62, 59, 13, 44), (90, 58, 13, 44)],
        [(20, 80, 13, 46), (48, 80, 13.5, 46), (76, 80, 13, 46), (104, 79, 13.5, 44)],
    ]
    for row in rows:
        for (cx, cy, r, l) in reversed(row):
            o.append(log_end(cx, cy, r, l))
    # a loose log rolled in front on the right
    o.append(log_end(128, 88, 8, 24))
    s += '\n'.join(o) + '\n</svg>\n'
    write('cut_wood.svg', s)


if __name__ == '__main__':
    write_background()
    for name, w, h in ARROW_FRAMES:
        write_arrow(name, w, h)
    write_log_pile()
    write_cut_wood()
    g2.write_tree(os.path.join(OUT, 'tree.svg'), clear_for_sign=False)
