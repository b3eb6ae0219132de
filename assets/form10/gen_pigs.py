#!/usr/bin/env python3
"""Generator for the three little pigs' pictures, shared by Form10 (the straw house),
Form11 (the wood house) and Form12 (the brick house):
  form10/: the forest path behind the three houses, the straw house, the three pigs
           facing right and left;
  form11/: the wood house, the three black arrows of the arrow game;
  form12/: the brick house, the dynamite with its fuse sparking, and bursting.
Seeded, standard library only. Run from anywhere: python3 gen_pigs.py"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
OL = '#2b2420'  # warm dark outline


def f(v):
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def header(w, h, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n' % (w, h, w, h, comment))


def write(folder, name, text):
    with open(os.path.join(ASSETS, folder, name), 'w') as fh:
        fh.write(text)


SHADOW = ('<radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#1e2a10" '
          'stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>\n')


def footprint():
    """Where the houses stand (each house's walls cover it while it stands): trampled bare earth,
    with straw, splinters and brick crumbs strewn on it and a scorch mark at the door, for when a
    house has been blown down. Its own seed, so that the rest of the path stays as it was."""
    R = random.Random(333)
    L, Rt, T, B = 237, 488, 295, 325  # inside every house's walls: x 233..492, down to y 327
    o = ['<defs>'
         '<linearGradient id="earth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8f6a3c"/>'
         '<stop offset="0.5" stop-color="#a47a45"/><stop offset="1" stop-color="#b49a62"/></linearGradient>'
         '<radialGradient id="scorch" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#1a120a" stop-opacity="0.75"/>'
         '<stop offset="0.45" stop-color="#2e1e10" stop-opacity="0.45"/><stop offset="1" stop-color="#3a2614" stop-opacity="0"/></radialGradient>'
         '<radialGradient id="trodden" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#6e4a24" stop-opacity="0.35"/>'
         '<stop offset="1" stop-color="#6e4a24" stop-opacity="0"/></radialGradient>'
         '<radialGradient id="crumb" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#d8704c"/>'
         '<stop offset="1" stop-color="#8e2e1c"/></radialGradient></defs>']
    # a ragged patch: the back edge nibbled by the grass, the front one running into the yard
    # (whose edge is the curve from 196,336 over 260,324 and 470,324 to 530,336), no lower than
    # the straw house's walls reach
    def yard_top(x):
        lo, hi = 0.0, 1.0
        for _ in range(40):
            t = (lo + hi) / 2
            bx = (1 - t) ** 3 * 196 + 3 * (1 - t) ** 2 * t * 260 + 3 * (1 - t) * t ** 2 * 470 + t ** 3 * 530
            lo, hi = (t, hi) if bx < x else (lo, t)
        return (1 - t) ** 3 * 336 + 3 * (1 - t) ** 2 * t * 324 + 3 * (1 - t) * t ** 2 * 324 + t ** 3 * 336

    def straw_bottom(x):  # the straw house's wall foot, 327 at its corners, 331 in the middle
        return 327 + 4 * (1 - ((x - 357) / 137.0) ** 2)
    n = 16
    back = []
    for i in range(n + 1):
        x = L + (Rt - L) * i / n
        back.append((x, T + R.uniform(0, 5) + (5 if i in (0, n) else 0)))
    front = []
    for i in range(n, -1, -1):
        x = L + 4 + (Rt - L - 8) * i / n
        front.append((x, min(yard_top(x) + 1, straw_bottom(x) - 1.5, B + 2)))
    d = 'M' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in back)
    d += ' C%s,%s %s,%s %s,%s' % (f(Rt + 3), f(T + 14), f(Rt + 1), f(B - 4), f(front[0][0]), f(front[0][1]))
    d += ' L' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in front[1:])
    d += ' C%s,%s %s,%s %s,%s Z' % (f(L - 1), f(B - 4), f(L - 3), f(T + 14), f(back[0][0]), f(back[0][1]))
    o.append('<path d="%s" fill="url(#earth)"/>' % d)
    # grass overhanging the back edge
    for i in range(12):
        x = L + 8 + (Rt - L - 16) * i / 11.0 + R.uniform(-6, 6)
        o.append('<use xlink:href="#tuft" transform="translate(%s,%s) scale(%s,%s)" fill="#6aa442"/>' % (
            f(x), f(T + 4), f(R.uniform(0.35, 0.55)), f(R.uniform(0.3, 0.45))))
    # the walls' line, pressed into the earth, and trodden darker patches
    o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#5e3a1a" stroke-width="1.4" stroke-opacity="0.35"/>' % (
        f(L + 6), f(T + 8), f(320), f(T + 5), f(410), f(T + 5), f(Rt - 6), f(T + 8)))
    for (x, y, rx, ry) in ((290, 312, 34, 7), (440, 309, 30, 6), (370, 305, 26, 5)):
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="url(#trodden)"/>' % (x, y, rx, ry))
    # the scorch mark where the dynamite burst, at the door
    o.append('<ellipse cx="364" cy="316" rx="46" ry="10" fill="url(#scorch)"/>')
    for _ in range(9):  # soot streaks thrown outwards
        a = R.uniform(-0.5, 0.5) + (math.pi if R.random() < 0.5 else 0)
        x, y = 364 + math.cos(a) * R.uniform(20, 30), 316 + math.sin(a) * R.uniform(2, 5)
        o.append('<path d="M%s,%s l%s,%s" stroke="#2a1a0c" stroke-width="%s" stroke-opacity="0.35" stroke-linecap="round"/>' % (
            f(x), f(y), f(math.cos(a) * R.uniform(8, 16)), f(math.sin(a) * R.uniform(1, 3)), f(R.uniform(1.2, 2.2))))

    def spot():
        while True:
            x, y = R.uniform(L + 6, Rt - 6), R.uniform(T + 6, B - 3)
            if abs(x - 364) > 14 or abs(y - 316) > 4:
                return x, y
    # straw blown about
    for _ in range(34):
        x, y = spot()
        a = R.uniform(-0.6, 0.6) + (math.pi if R.random() < 0.5 else 0)
        ln = R.uniform(4, 9)
        o.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="1" stroke-linecap="round"/>' % (
            f(x), f(y), f(math.cos(a) * ln), f(math.sin(a) * ln * 0.4), R.choice(['#f2d27a', '#e0b84e', '#c9962e'])))
    # splinters of plank
    for _ in range(12):
        x, y = spot()
        a = R.uniform(-0.4, 0.4)
        ln, w = R.uniform(6, 12), R.uniform(1.4, 2.4)
        c, sn = math.cos(a), math.sin(a)
        o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="#b8763c" stroke="#5e3518" stroke-width="0.7" stroke-linejoin="round"/>' % (
            f(x), f(y), f(x + c * ln), f(y + sn * ln - w * 0.3), f(x + c * ln * 0.8), f(y + sn * ln * 0.8 + w), f(x - 0.6), f(y + w * 0.8)))
    # crumbs of brick
    for _ in range(16):
        x, y = spot()
        r = R.uniform(1.2, 2.6)
        o.append('<path d="M%s,%s l%s,%s l%s,%s l%s,%s Z" fill="url(#crumb)" stroke="#5a1a10" stroke-width="0.6" stroke-linejoin="round"/>' % (
            f(x - r), f(y), f(r * 1.2), f(-r * 0.9), f(r * 1.1), f(r * 0.5), f(-r * 0.6), f(r * 0.9)))
    # a few stones of the groundwork, half sunk
    for x in (250, 476):
        o.append('<ellipse cx="%d" cy="320" rx="6" ry="3" fill="url(#stone)" stroke="#5a5650" stroke-width="0.8"/>' % x)
    # what is left to read as a foundation: the groundwork stones along the back wall's line
    x = L + 10
    while x < Rt - 12:
        w = R.uniform(9, 15)
        if abs(x + w / 2 - 364) > 18:  # the doorway: no stones there
            o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="1.6" fill="url(#stone)" stroke="#5a5650" '
                     'stroke-width="0.7"/>' % (f(x), f(T + 6 + R.uniform(-0.6, 0.6)), f(w), f(R.uniform(3.4, 4.6))))
            o.append('<path d="M%s,%s l%s,0" stroke="#f2eee6" stroke-width="0.7" stroke-opacity="0.6" stroke-linecap="round"/>' % (
                f(x + 1.6), f(T + 6.9), f(w - 3.2)))
        x += w + R.uniform(1, 4)
    # the door's sill burnt black, a darker scorch at its heart
    o.append('<ellipse cx="364" cy="315" rx="30" ry="7" fill="url(#scorch)"/>')
    o.append('<ellipse cx="364" cy="315" rx="14" ry="3.6" fill="#1a120a" fill-opacity="0.55"/>')
    # a broken plank of the wood house, its end splintered
    o.append('<path d="M258,311 L298,305.6 L300.6,307.4 L297.4,308.6 L301,310 L298.4,311.2 L260,316.4 Z" fill="#c48446" '
             'stroke="#5e3518" stroke-width="0.8" stroke-linejoin="round"/>')
    o.append('<path d="M262,312.6 C272,311 284,309.4 294,308.2" fill="none" stroke="#8a5128" stroke-width="0.6" stroke-opacity="0.7"/>'
             '<path d="M259,311.6 L296,306.6" stroke="#f0c890" stroke-width="0.7" stroke-opacity="0.6"/>'
             '<circle cx="264" cy="313" r="0.9" fill="#3a3430"/>')
    # two half bricks of the brick house
    for (bx, by, a) in ((414, 314, -8), (429, 318, 12)):
        o.append('<g transform="rotate(%d %d %d)"><path d="M%d,%d l10,0 l0.8,1.6 l-1.2,1.2 l1,1.4 l-0.6,1.6 l-10,0 Z" '
                 'fill="url(#crumb)" stroke="#5a1a10" stroke-width="0.7" stroke-linejoin="round"/>'
                 '<path d="M%s,%s l8,0" stroke="#f0a080" stroke-width="0.6" stroke-opacity="0.7"/></g>' % (
                     a, bx, by, bx, by, bx + 1, by + 1))
    # a tuft of the straw house's thatch, still bound
    for i in range(11):
        t = -0.9 + 1.8 * i / 10
        ln = 9 + 2 * math.cos(t * 2)
        o.append('<path d="M326,314 l%s,%s" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % (
            f(math.sin(t) * ln), f(-math.cos(t) * ln * 0.7), ['#f2d27a', '#e0b84e', '#c9962e'][i % 3]))
    o.append('<path d="M322.4,312 C324.6,313 327.4,313 329.6,312" fill="none" stroke="#8a5a1a" stroke-width="1.3" stroke-linecap="round"/>')
    return o


# ----------------------------------------------------------------------------------------------
# the forest path
def background():
    R = random.Random(1010)
    W, H = 733, 549
    o = [header(W, H, 'The forest path of the three little pigs: green grass, a leafy tree at the top left '
                      'and one at the top right, a brown path across the lower half. Made by gen_pigs.py')]
    o.append('''<defs>
 <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7fbfe6"/><stop offset="0.6" stop-color="#c2e1ee"/><stop offset="1" stop-color="#f7e2b0"/></linearGradient>
 <radialGradient id="cloud" cx="0.45" cy="0.35" r="0.6">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.7" stop-color="#f4f2ee"/><stop offset="1" stop-color="#d9dde6"/></radialGradient>
 <linearGradient id="hillFar" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b8d3a2"/><stop offset="1" stop-color="#9dbf86"/></linearGradient>
 <linearGradient id="hillMid" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#a3c786"/><stop offset="1" stop-color="#88b46a"/></linearGradient>
 <linearGradient id="meadow" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#93c15c"/><stop offset="0.45" stop-color="#78ad47"/><stop offset="1" stop-color="#4f8432"/></linearGradient>
 <linearGradient id="road" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#c0925b"/><stop offset="0.5" stop-color="#a7773f"/><stop offset="1" stop-color="#86582c"/></linearGradient>
 <linearGradient id="yard" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b49a62"/><stop offset="1" stop-color="#c0925b"/></linearGradient>
 <linearGradient id="trunk" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#9a6a3e"/><stop offset="0.45" stop-color="#7a4e2a"/><stop offset="1" stop-color="#3f2614"/></linearGradient>
 <radialGradient id="leafDark" cx="0.4" cy="0.35" r="0.65">
  <stop offset="0" stop-color="#4f8a3c"/><stop offset="1" stop-color="#24502a"/></radialGradient>
 <radialGradient id="leafMid" cx="0.38" cy="0.32" r="0.68">
  <stop offset="0" stop-color="#8cc453"/><stop offset="0.6" stop-color="#5e9c3c"/><stop offset="1" stop-color="#3a6e30"/></radialGradient>
 <radialGradient id="leafLight" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#c4e47a"/><stop offset="0.55" stop-color="#8cc453"/><stop offset="1" stop-color="#5e9c3c"/></radialGradient>
 <radialGradient id="bush" cx="0.38" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#9fd05e"/><stop offset="0.6" stop-color="#5e9c3c"/><stop offset="1" stop-color="#366b2e"/></radialGradient>
 <radialGradient id="pebble" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#e6ddcc"/><stop offset="1" stop-color="#8d8272"/></radialGradient>
 <linearGradient id="stone" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#b9b3a8"/><stop offset="1" stop-color="#7b756d"/></linearGradient>
 ''' + SHADOW + '''
 <path id="tuft" d="M-9,0 C-8,-6 -6,-10 -7,-15 C-4,-10 -3,-6 -2,-2 C-1,-8 1,-13 0,-19 C3,-12 3,-6 2,-1 C4,-6 7,-9 9,-12 C8,-7 6,-3 6,0 Z"/>
 <g id="flowerW"><circle r="2.2" fill="#fffdf2"/><circle r="0.9" fill="#f2c230"/></g>
 <g id="flowerY"><circle r="2" fill="#f7d23a"/><circle r="0.8" fill="#b5651d"/></g>
 <g id="flowerP"><circle r="2" fill="#f3a6c8"/><circle r="0.8" fill="#f7e27a"/></g>
 <g id="cloudG"><ellipse cx="0" cy="8" rx="62" ry="14" fill="#dfe6ee"/><circle cx="-30" cy="0" r="18" fill="url(#cloud)"/><circle cx="-5" cy="-10" r="24" fill="url(#cloud)"/><circle cx="24" cy="-2" r="19" fill="url(#cloud)"/><circle cx="44" cy="5" r="12" fill="url(#cloud)"/></g>
</defs>
''')
    o.append('<rect width="733" height="270" fill="url(#sky)"/>')
    o.append('<use xlink:href="#cloudG" transform="translate(300,58) scale(0.8)"/>')
    o.append('<use xlink:href="#cloudG" transform="translate(520,96) scale(0.55)"/>')
    o.append('<use xlink:href="#cloudG" transform="translate(190,126) scale(0.4)"/>')
    # far hills and a soft far tree line, no outline
    o.append('<path d="M0,208 C80,188 170,190 250,202 C330,214 400,194 480,188 C560,182 640,198 733,190 L733,300 L0,300 Z" fill="url(#hillFar)"/>')
    x = -6
    while x < W + 10:
        base = 224 + 7 * math.sin(x / 64.0)
        r = R.uniform(7, 12)
        o.append('<circle cx="%s" cy="%s" r="%s" fill="#7faa68" opacity="0.8"/>' % (f(x), f(base), f(r)))
        x += R.uniform(11, 16)
    o.append('<path d="M0,238 C100,226 200,230 300,238 C400,245 490,230 580,232 C660,234 700,240 733,236 L733,320 L0,320 Z" fill="url(#hillMid)"/>')
    o.append('<rect y="252" width="733" height="297" fill="url(#meadow)"/>')
    o.append('<path d="M0,252 C150,246 300,256 430,252 C560,248 650,256 733,250 L733,266 L0,266 Z" fill="#8fbe5a"/>')
    # far bushes along the meadow's back edge
    for bx, by, s in [(160, 262, 1.0), (238, 258, 0.8), (506, 260, 0.9), (574, 264, 1.1)]:
        o.append('<g transform="translate(%s,%s) scale(%s)"><ellipse cx="6" cy="2" rx="30" ry="5" fill="url(#shadow)"/>'
                 '<circle cx="-12" cy="-8" r="11" fill="url(#bush)"/><circle cx="6" cy="-12" r="14" fill="url(#bush)"/>'
                 '<circle cx="20" cy="-6" r="10" fill="url(#bush)"/></g>' % (f(bx), f(by), f(s)))

    def leafy_tree(tx, ty, s, flip=False, seed=0):
        rr = random.Random(seed)
        sx = -s if flip else s
        g = ['<g transform="translate(%s,%s) scale(%s,%s)">' % (f(tx), f(ty), repr(sx), repr(s))]
        g.append('<ellipse cx="16" cy="0" rx="88" ry="13" fill="url(#shadow)"/>')
        g.append('<path d="M-16,0 C-12,-30 -14,-70 -12,-110 L-30,-150 L-22,-152 L-6,-124 L2,-160 L10,-158 L8,-118 '
                 'L26,-140 L32,-134 L14,-104 C14,-70 12,-30 20,0 C10,4 -6,4 -16,0 Z" fill="url(#trunk)" '
                 'stroke="#2e1b0e" stroke-width="1.5" stroke-linejoin="round"/>')
        g.append('<path d="M-8,-10 C-6,-40 -8,-70 -6,-100" fill="none" stroke="#b58052" stroke-width="2" stroke-linecap="round" opacity="0.6"/>')
        g.append('<path d="M6,-20 C8,-40 6,-60 8,-80" fill="none" stroke="#2e1b0e" stroke-width="1.2" stroke-linecap="round" opacity="0.5"/>')
        for cx, cy, r in [(-60, -150, 42), (50, -160, 44), (-10, -205, 48), (0, -140, 40)]:
            g.append('<circle cx="%d" cy="%d" r="%d" fill="url(#leafDark)" stroke="#1f3f1c" stroke-width="1.4"/>' % (cx, cy, r))
        for cx, cy, r in [(-45, -175, 40), (35, -190, 42), (-5, -230, 36), (60, -135, 32), (-70, -130, 30)]:
            g.append('<circle cx="%d" cy="%d" r="%d" fill="url(#leafMid)"/>' % (cx, cy, r))
        for cx, cy, r in [(-30, -210, 28), (10, -182, 30), (-50, -160, 22), (40, -215, 22)]:
            g.append('<circle cx="%d" cy="%d" r="%d" fill="url(#leafLight)"/>' % (cx, cy, r))
        for _ in range(18):
            cx = rr.uniform(-75, 70)
            cy = rr.uniform(-240, -135)
            a = rr.uniform(-35, 35)
            g.append('<ellipse cx="%s" cy="%s" rx="4" ry="2.2" transform="rotate(%s %s %s)" fill="#d6ef8e" opacity="0.55"/>'
                     % (f(cx), f(cy), f(a), f(cx), f(cy)))
        g.append('</g>')
        return g

    o.extend(leafy_tree(70, 318, 0.95, seed=21))
    o.extend(leafy_tree(664, 314, 0.92, flip=True, seed=22))

    # the path across the lower half, and the bare yard where the houses stand
    o.append('<path d="M196,336 C260,324 470,324 530,336 L560,352 L170,352 Z" fill="url(#yard)"/>')
    o.append('<path d="M196,336 C260,324 470,324 530,336" fill="none" stroke="#7d5129" stroke-width="1.6" opacity="0.4"/>')
    o.extend(footprint())
    top = 'M0,348 C180,338 550,338 733,348'
    o.append('<path d="%s L733,478 C550,490 180,490 0,478 Z" fill="url(#road)"/>' % top)
    o.append('<path d="%s" fill="none" stroke="#6d4a26" stroke-width="2.5" opacity="0.55"/>' % top)
    o.append('<path d="M0,478 C180,490 550,490 733,478" fill="none" stroke="#5a3b1d" stroke-width="3" opacity="0.6"/>')
    o.append('<path d="M0,388 C180,380 550,380 733,388" fill="none" stroke="#77502a" stroke-width="7" opacity="0.35" stroke-linecap="round"/>')
    o.append('<path d="M0,393 C180,385 550,385 733,393" fill="none" stroke="#dcb57f" stroke-width="2" opacity="0.45"/>')
    o.append('<path d="M0,448 C180,456 550,456 733,448" fill="none" stroke="#77502a" stroke-width="7" opacity="0.35" stroke-linecap="round"/>')
    o.append('<path d="M0,453 C180,461 550,461 733,453" fill="none" stroke="#dcb57f" stroke-width="2" opacity="0.45"/>')
    o.append('<path d="M0,418 C180,412 550,412 733,418" fill="none" stroke="#c99c63" stroke-width="10" opacity="0.3" stroke-linecap="round"/>')
    for _ in range(50):
        px = R.uniform(4, 729)
        py = R.uniform(356, 472)
        rx = R.uniform(1.2, 3.0)
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pebble)" opacity="0.9"/>' % (f(px), f(py), f(rx), f(rx * 0.7)))

    def reserved(x, y):
        return (x < 134 and y < 64) or (x >= 640 and y >= 440) or (18 <= x <= 76 and y >= 480) \
            or (620 <= x <= 700 and y < 70)

    x = -4
    while x < W + 6:  # verge tufts along the road's edges
        y = 348 - 8 * (1 - ((x - 366) / 366) ** 2) + R.uniform(-1, 2)
        if not (180 < x < 545):
            o.append('<use xlink:href="#tuft" transform="translate(%s,%s) scale(%s)" fill="#5e9a3c"/>' % (f(x), f(y + 2), f(R.uniform(0.7, 1.1))))
        x += R.uniform(18, 26)
    x = -4
    while x < W + 6:
        y = 478 + 9 * (1 - ((x - 366) / 366) ** 2) + R.uniform(0, 3)
        if not reserved(x, y + 4):
            o.append('<use xlink:href="#tuft" transform="translate(%s,%s) scale(%s)" fill="#4a8030"/>' % (f(x), f(y + 4), f(R.uniform(0.8, 1.15))))
        x += R.uniform(18, 26)
    for _ in range(26):
        x = R.uniform(0, W)
        y = R.uniform(272, 330)
        if 170 < x < 550:
            continue
        o.append('<use xlink:href="#tuft" transform="translate(%s,%s) scale(%s)" fill="#5e9a3c"/>' % (f(x), f(y), f(R.uniform(0.45, 0.8))))
    for _ in range(18):
        x = R.uniform(90, 620)
        y = R.uniform(506, 546)
        o.append('<use xlink:href="#tuft" transform="translate(%s,%s) scale(%s)" fill="#4a8030"/>' % (f(x), f(y), f(R.uniform(0.8, 1.2))))
    for _ in range(50):
        if R.random() < 0.5:
            x = R.uniform(0, W)
            y = R.uniform(268, 334)
            if 180 < x < 545:
                continue
        else:
            x = R.uniform(84, 620)
            y = R.uniform(500, 546)
        if reserved(x, y):
            continue
        kind = R.choice(['flowerW', 'flowerW', 'flowerY', 'flowerP'])
        o.append('<use xlink:href="#%s" transform="translate(%s,%s) scale(%s)"/>' % (kind, f(x), f(y), '0.7' if y < 340 else '1'))
    o.append('<g transform="translate(590,524) scale(0.6)"><ellipse cx="4" cy="10" rx="30" ry="6" fill="url(#shadow)"/>'
             '<path d="M-24,8 C-26,-6 -14,-18 2,-18 C18,-18 28,-8 26,8 Z" fill="url(#stone)" stroke="#3d3a35" stroke-width="1.5" stroke-linejoin="round"/>'
             '<path d="M-14,-6 C-10,-12 -2,-14 6,-13" fill="none" stroke="#e4ded3" stroke-width="2" stroke-linecap="round" opacity="0.7"/></g>')
    o.append('</svg>\n')
    write('form10', 'background.svg', '\n'.join(o))


# ----------------------------------------------------------------------------------------------
# the pigs: one model, standing on two legs, facing right; the left is its mirror
PIG_DEFS = '''<defs>
 <linearGradient id="skin" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fcd3cc"/><stop offset="0.5" stop-color="#f2a7a4"/><stop offset="1" stop-color="#c9717a"/></linearGradient>
 <radialGradient id="head" cx="0.36" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#fddbd4"/><stop offset="0.55" stop-color="#f2a7a4"/><stop offset="1" stop-color="#c9717a"/></radialGradient>
 <linearGradient id="far" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#dc8f93"/><stop offset="1" stop-color="#a85a66"/></linearGradient>
 <radialGradient id="snout" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#fbc4c0"/><stop offset="1" stop-color="#d9848b"/></radialGradient>
 <linearGradient id="yellow" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fbe27a"/><stop offset="0.5" stop-color="#f0c232"/><stop offset="1" stop-color="#b98a12"/></linearGradient>
 <linearGradient id="red" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f07a5c"/><stop offset="0.5" stop-color="#d8322a"/><stop offset="1" stop-color="#8e1616"/></linearGradient>
 <linearGradient id="blue" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#6ea4e8"/><stop offset="1" stop-color="#2a56a8"/></linearGradient>
 ''' + SHADOW + '''</defs>
'''


def pig(kind):
    """kind 1: plain; 2: yellow shorts; 3: red shorts with blue braces."""
    g = ['<g id="pig" stroke-linejoin="round" stroke-linecap="round">']
    g.append('<ellipse cx="34" cy="101" rx="25" ry="3.4" fill="url(#shadow)"/>')
    # curly tail, behind the body
    g.append('<path d="M15,70 C8,70 6,63 11,61 C15,59 16,65 12,66 C8,67 5,63 7,59" fill="none" stroke="%s" stroke-width="3.6"/>' % OL)
    g.append('<path d="M15,70 C8,70 6,63 11,61 C15,59 16,65 12,66 C8,67 5,63 7,59" fill="none" stroke="#e9999c" stroke-width="1.8"/>')
    # far leg and far arm
    g.append('<path d="M22,82 C21,89 21,94 22,98 L30,98 C30,93 30,88 31,82 Z" fill="url(#far)" stroke="%s" stroke-width="1.4"/>' % OL)
    g.append('<path d="M21.6,96 L30.4,96 L30.4,99.4 L21.6,99.4 Z" fill="#5a3a36" stroke="%s" stroke-width="1.2"/>' % OL)
    g.append('<path d="M26,50 C22,56 20,62 21,67 C23,69 26,68 27,66 C27,61 29,56 31,52 Z" fill="url(#far)" stroke="%s" stroke-width="1.4"/>' % OL)
    # body, a soft pear
    g.append('<path d="M33,42 C46,42 51,56 50,68 C49,80 43,87 33,87 C22,87 15,80 15,68 C15,55 21,42 33,42 Z" fill="url(#skin)" stroke="%s" stroke-width="1.4"/>' % OL)
    g.append('<path d="M21,56 C19,62 19,68 20,73" fill="none" stroke="#fde4de" stroke-width="2" opacity="0.6"/>')
    g.append('<path d="M30,72 C34,76 41,76 45,72" fill="none" stroke="#b76470" stroke-width="0.8" opacity="0.6"/>')
    if kind == 2:
        g.append('<path d="M15.6,71 C24,74 42,74 49.6,70 C49.4,76 48,80 46,84 L40,86 L38,82 L29,82 L27,86 L19,84 C17,80 16,76 15.6,71 Z" '
                 'fill="url(#yellow)" stroke="%s" stroke-width="1.3"/>' % OL)
        g.append('<path d="M17,73.6 C25,76.4 41,76.4 48.6,73" fill="none" stroke="#8a6410" stroke-width="0.8" opacity="0.7"/>')
        g.append('<path d="M33.6,77 L33.6,82" fill="none" stroke="#8a6410" stroke-width="0.8" opacity="0.7"/>')
    if kind == 3:
        g.append('<path d="M15.6,69 C24,72 42,72 49.8,68 C49.6,75 48,80 46,84 L40,86 L38,82 L29,82 L27,86 L19,84 C17,80 16,75 15.6,69 Z" '
                 'fill="url(#red)" stroke="%s" stroke-width="1.3"/>' % OL)
        g.append('<path d="M17,71.8 C25,74.6 41,74.6 48.8,71" fill="none" stroke="#5a0e0e" stroke-width="0.8" opacity="0.6"/>')
        # braces from the shorts over the shoulders, buttons
        g.append('<path d="M25,71 C25,62 26,53 29,44" fill="none" stroke="%s" stroke-width="4.4"/>' % OL)
        g.append('<path d="M25,71 C25,62 26,53 29,44" fill="none" stroke="url(#blue)" stroke-width="2.8"/>')
        g.append('<path d="M41,71 C42,62 41,53 38,44" fill="none" stroke="%s" stroke-width="4.4"/>' % OL)
        g.append('<path d="M41,71 C42,62 41,53 38,44" fill="none" stroke="url(#blue)" stroke-width="2.8"/>')
        g.append('<circle cx="25" cy="70" r="1.3" fill="#f4d24a" stroke="%s" stroke-width="0.6"/>' % OL)
        g.append('<circle cx="41" cy="70" r="1.3" fill="#f4d24a" stroke="%s" stroke-width="0.6"/>' % OL)
    # near leg with its trotter
    g.append('<path d="M35,82 C35,89 35,94 36,98 L45,98 C45,93 45,88 46,82 Z" fill="url(#skin)" stroke="%s" stroke-width="1.4"/>' % OL)
    g.append('<path d="M35.4,96 L45.4,96 L45.6,99.6 L35.4,99.6 Z" fill="#5a3a36" stroke="%s" stroke-width="1.2"/>' % OL)
    g.append('<path d="M40.5,96.4 L40.5,99.4" stroke="%s" stroke-width="0.8"/>' % OL)
    # ears behind the head
    g.append('<path d="M22,14 C18,6 19,0 23,1 C28,3 30,8 31,12 Z" fill="url(#far)" stroke="%s" stroke-width="1.4"/>' % OL)
    # head
    g.append('<ellipse cx="34" cy="27" rx="18" ry="17" fill="url(#head)" stroke="%s" stroke-width="1.4"/>' % OL)
    g.append('<path d="M22,19 C24,14 29,11 34,11" fill="none" stroke="#fff0ea" stroke-width="2" opacity="0.6"/>')
    g.append('<path d="M36,11 C38,3 43,0 46,2 C48,4 46,10 43,15 Z" fill="url(#skin)" stroke="%s" stroke-width="1.4"/>' % OL)
    g.append('<path d="M39,10 C41,6 43,4 44.6,4.6" fill="none" stroke="#b76470" stroke-width="0.8" opacity="0.7"/>')
    # cheek blush, eye, brow, snout, smile
    g.append('<ellipse cx="40" cy="34" rx="4.4" ry="2.8" fill="#ee8a92" opacity="0.55"/>')
    g.append('<ellipse cx="42" cy="22" rx="2.6" ry="3.2" fill="#ffffff" stroke="%s" stroke-width="0.9"/>' % OL)
    g.append('<circle cx="43" cy="22.6" r="1.7" fill="%s"/>' % OL)
    g.append('<circle cx="43.6" cy="21.8" r="0.6" fill="#ffffff"/>')
    g.append('<path d="M39,17.4 C41,16 44,16 45.6,17.6" fill="none" stroke="%s" stroke-width="0.9"/>' % OL)
    g.append('<ellipse cx="52" cy="28" rx="6.6" ry="7.4" fill="url(#snout)" stroke="%s" stroke-width="1.3"/>' % OL)
    g.append('<ellipse cx="50.6" cy="26" rx="1.1" ry="1.8" fill="#8a3e48"/>')
    g.append('<ellipse cx="54.4" cy="27" rx="1.1" ry="1.8" fill="#8a3e48"/>')
    g.append('<path d="M50,24 C51,22.6 53,22.4 54,23" fill="none" stroke="#fde4de" stroke-width="1" opacity="0.8"/>')
    g.append('<path d="M40,37 C43,40 47,40 49,37.6" fill="none" stroke="%s" stroke-width="1"/>' % OL)
    # near arm with its trotter hand
    g.append('<path d="M37,48 C42,53 45,59 45,65 C44,68 40,68 39,66 C39,61 37,56 33,52 Z" fill="url(#skin)" stroke="%s" stroke-width="1.4"/>' % OL)
    g.append('<path d="M39.2,65.6 C40,68 44,68.4 45,65.4" fill="#5a3a36" stroke="%s" stroke-width="1"/>' % OL)
    g.append('</g>')
    return '\n'.join(g)


def pigs():
    names = {1: 'the first pig, plain', 2: 'the second pig, in yellow shorts',
             3: 'the third pig, in red shorts with blue braces'}
    for k in (1, 2, 3):
        body = PIG_DEFS.replace('<defs>', '<defs>\n' + pig(k))
        for side, use in (('right', '<use xlink:href="#pig"/>'),
                          ('left', '<use xlink:href="#pig" transform="translate(62,0) scale(-1,1)"/>')):
            write('form10', 'cochon%d_%s.svg' % (k, side),
                  header(62, 104, '%s, standing, facing %s. Made by gen_pigs.py' % (names[k], side)) + body + use + '\n</svg>\n')


# ----------------------------------------------------------------------------------------------
# the houses
def straw_house():
    R = random.Random(77)
    W, H = 316, 309
    o = [header(W, H, 'The straw house: yellow straw walls and thatched roof, a brown door (under the '
                      'door hot spot at x 120-187, y 184-309). Made by gen_pigs.py')]
    o.append('''<defs>
 <linearGradient id="wall" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f6df8a"/><stop offset="0.5" stop-color="#e2b64a"/><stop offset="1" stop-color="#a97c24"/></linearGradient>
 <linearGradient id="thatch" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f8e49a"/><stop offset="0.45" stop-color="#e0b34a"/><stop offset="1" stop-color="#9e7220"/></linearGradient>
 <linearGradient id="door" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#b8763c"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <radialGradient id="dark" cx="0.6" cy="0.65" r="0.75">
  <stop offset="0" stop-color="#4a2c16"/><stop offset="1" stop-color="#1c0f06"/></radialGradient>
 <linearGradient id="eave" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2a1608" stop-opacity="0.45"/><stop offset="1" stop-color="#2a1608" stop-opacity="0"/></linearGradient>
 ''' + SHADOW + '</defs>')
    o.append('<ellipse cx="166" cy="303" rx="160" ry="8" fill="url(#shadow)"/>')
    # walls: bundles of straw, bound with rope
    o.append('<path d="M26,132 L290,132 L294,304 C200,309 110,309 22,304 Z" fill="url(#wall)" stroke="#7a5614" stroke-width="1.6"/>')
    for _ in range(300):
        x = R.uniform(28, 288)
        y = R.uniform(136, 296)
        ln = R.uniform(8, 20)
        a = R.uniform(-0.25, 0.25)
        col = R.choice(['#fff0b0', '#f3d676', '#c99a34', '#a97c24', '#fbe7a0'])
        o.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.75"/>'
                 % (f(x), f(y), f(math.sin(a) * ln), f(math.cos(a) * ln), col, f(R.uniform(0.6, 1.2))))
    for y in (176, 236, 290):
        o.append('<path d="M24,%d C110,%d 210,%d 292,%d" fill="none" stroke="%s" stroke-width="4"/>' % (y, y + 3, y + 3, y, OL))
        o.append('<path d="M24,%d C110,%d 210,%d 292,%d" fill="none" stroke="#a8743a" stroke-width="2.4"/>' % (y, y + 3, y + 3, y))
    # the eave's shadow on the wall
    o.append('<rect x="26" y="132" width="264" height="22" fill="url(#eave)"/>')
    # round window on the right
    o.append('<circle cx="245" cy="214" r="20" fill="url(#dark)" stroke="#7a5614" stroke-width="3"/>')
    o.append('<path d="M245,194 L245,234 M225,214 L265,214" stroke="#8a5128" stroke-width="3"/>')
    o.append('<circle cx="245" cy="214" r="21.5" fill="none" stroke="%s" stroke-width="1.4"/>' % OL)
    o.append('<path d="M231,203 C235,197 241,195 247,195" fill="none" stroke="#fff0b0" stroke-width="2" opacity="0.6"/>')
    # small square window on the left
    o.append('<rect x="48" y="196" width="34" height="30" rx="3" fill="url(#dark)" stroke="#7a5614" stroke-width="3"/>')
    o.append('<path d="M65,196 L65,226" stroke="#8a5128" stroke-width="3"/>')
    o.append('<rect x="46.5" y="194.5" width="37" height="33" rx="4" fill="none" stroke="%s" stroke-width="1.4"/>' % OL)
    # door: planks under an arch of straw
    o.append('<path d="M122,309 L122,212 C122,192 136,186 153.5,186 C171,186 185,192 185,212 L185,309 Z" fill="url(#door)" stroke="%s" stroke-width="1.6"/>' % OL)
    for x in (138, 154, 170):
        o.append('<path d="M%d,%d L%d,308" stroke="#4a2a12" stroke-width="1.2" opacity="0.7"/>' % (x, 190 if x == 154 else 194, x))
    o.append('<path d="M125,226 L182,226 M125,284 L182,284" stroke="#4a2a12" stroke-width="2.6" opacity="0.8"/>')
    o.append('<path d="M126,214 C126,198 137,191 150,190" fill="none" stroke="#d79a58" stroke-width="1.6" opacity="0.6"/>')
    o.append('<circle cx="175" cy="254" r="3" fill="#e8c26a" stroke="%s" stroke-width="1"/>' % OL)
    o.append('<path d="M116,309 L116,210 C116,186 134,178 153.5,178 C173,178 191,186 191,210 L191,309" fill="none" stroke="#c99a34" stroke-width="6"/>')
    o.append('<path d="M116,309 L116,210 C116,186 134,178 153.5,178 C173,178 191,186 191,210 L191,309" fill="none" stroke="#7a5614" stroke-width="1.2"/>')
    # thatched roof, a rounded hat over the walls
    roof = 'M2,150 C12,110 60,40 120,14 C140,4 176,4 196,14 C256,40 304,110 314,150 C300,160 16,160 2,150 Z'
    o.append('<path d="%s" fill="url(#thatch)" stroke="#7a5614" stroke-width="1.6"/>' % roof)
    for row in range(9):
        y0 = 22 + row * 15
        half = 40 + row * 16
        for _ in range(34 + row * 4):
            x = R.uniform(158 - half, 158 + half)
            if x < 4 or x > 312:
                continue
            ln = R.uniform(10, 18)
            slope = (x - 158) / 160.0
            col = R.choice(['#fff0b0', '#f3d676', '#c99a34', '#a97c24', '#fbe7a0'])
            o.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.8"/>'
                     % (f(x), f(y0 + R.uniform(-4, 4)), f(slope * ln * 0.7), f(ln), col, f(R.uniform(0.7, 1.3))))
        if 0 < row < 8:
            o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#8a6418" stroke-width="1" opacity="0.45"/>'
                     % (f(158 - half), f(y0 + 12), f(158 - half / 2), f(y0 + 8), f(158 + half / 2), f(y0 + 8), f(158 + half), f(y0 + 12)))
    # the fringe of the eaves
    x = 4
    fr = []
    while x < 312:
        fr.append('%s,%s' % (f(x), f(153 + R.uniform(-1, 2))))
        fr.append('%s,%s' % (f(x + 3), f(162 + R.uniform(-2, 3))))
        x += 6
    o.append('<polyline points="%s" fill="none" stroke="#a97c24" stroke-width="2.2" stroke-linejoin="round"/>' % ' '.join(fr))
    o.append('<path d="M60,60 C80,36 110,20 140,12" fill="none" stroke="#fff6c8" stroke-width="3" opacity="0.55" stroke-linecap="round"/>')
    o.append('<path d="M150,6 C156,-2 162,-2 166,6" fill="none" stroke="#c99a34" stroke-width="3"/>')
    o.append('</svg>\n')
    write('form10', 'straw_house.svg', '\n'.join(o))


def plank_or_brick_house(brick):
    R = random.Random(88 if brick else 99)
    W, H = 317, 338
    what = ('The brick house: red brick walls and roof, a brown door' if brick else
            'The wood house: brown plank walls and roof, a brown door')
    o = [header(W, H, what + ' (under the door hot spot at x 128-195, y 195-321), a stone step. Made by gen_pigs.py')]
    o.append('''<defs>
 <linearGradient id="wall" x1="0" y1="0" x2="1" y2="1">
  %s</linearGradient>
 <linearGradient id="roof" x1="0" y1="0" x2="1" y2="1">
  %s</linearGradient>
 <linearGradient id="door" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#b8763c"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <radialGradient id="glass" cx="0.4" cy="0.4" r="0.75">
  <stop offset="0" stop-color="#e6f4fa"/><stop offset="0.5" stop-color="#a9d3e8"/><stop offset="1" stop-color="#5f8fa8"/></radialGradient>
 <linearGradient id="stone" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#b9b3a8"/><stop offset="1" stop-color="#7b756d"/></linearGradient>
 <linearGradient id="eave" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2a1608" stop-opacity="0.45"/><stop offset="1" stop-color="#2a1608" stop-opacity="0"/></linearGradient>
 %s</defs>''' % (
        ('<stop offset="0" stop-color="#d8735a"/><stop offset="0.5" stop-color="#b44a34"/><stop offset="1" stop-color="#7a2a1c"/>' if brick else
         '<stop offset="0" stop-color="#d79a58"/><stop offset="0.5" stop-color="#b8763c"/><stop offset="1" stop-color="#8a5128"/>'),
        ('<stop offset="0" stop-color="#c0603a"/><stop offset="0.5" stop-color="#9b4e2c"/><stop offset="1" stop-color="#6a3019"/>' if brick else
         '<stop offset="0" stop-color="#a8703e"/><stop offset="0.5" stop-color="#7a4a24"/><stop offset="1" stop-color="#4e2c12"/>'),
        SHADOW))
    o.append('<ellipse cx="168" cy="331" rx="162" ry="8" fill="url(#shadow)"/>')
    ink = '#5a1a10' if brick else '#4a2a12'
    # chimney behind the roof, on the right
    if brick:
        o.append('<rect x="226" y="22" width="30" height="70" fill="url(#wall)" stroke="%s" stroke-width="1.6"/>' % ink)
        for y in range(28, 92, 8):
            o.append('<path d="M226,%d L256,%d" stroke="#e8d2bc" stroke-width="1" opacity="0.8"/>' % (y, y))
            off = 0 if (y // 8) % 2 else 7
            for x in range(226 + off, 256, 14):
                o.append('<path d="M%d,%d L%d,%d" stroke="#e8d2bc" stroke-width="1" opacity="0.8"/>' % (x, y - 8, x, y))
        o.append('<rect x="222" y="16" width="38" height="9" fill="#8a3a26" stroke="%s" stroke-width="1.4"/>' % ink)
    else:
        o.append('<rect x="230" y="30" width="24" height="60" fill="#7b756d" stroke="#3d3a35" stroke-width="1.6"/>')
        o.append('<rect x="226" y="24" width="32" height="8" fill="#9a948a" stroke="#3d3a35" stroke-width="1.4"/>')
    # walls
    o.append('<rect x="28" y="146" width="261" height="186" fill="url(#wall)" stroke="%s" stroke-width="1.8"/>' % ink)
    if brick:
        rows = 0
        for y in range(150, 332, 9):
            o.append('<path d="M29,%d L288,%d" stroke="#ecd8c2" stroke-width="1.4" opacity="0.85"/>' % (y, y))
            off = 0 if rows % 2 else 11
            for x in range(29 + off, 288, 22):
                o.append('<path d="M%d,%d L%d,%d" stroke="#ecd8c2" stroke-width="1.4" opacity="0.85"/>' % (x, y, x, min(y + 9, 331)))
            # a few bricks a shade darker or lighter
            for _ in range(4):
                bx = R.randrange(29 + off, 270, 22)
                o.append('<rect x="%d" y="%d" width="20" height="7" fill="%s" opacity="0.35"/>'
                         % (bx + 1, y + 1, R.choice(['#f08a6a', '#6a1e12', '#c85a40'])))
            rows += 1
    else:
        for y in range(158, 332, 14):
            o.append('<path d="M29,%d L288,%d" stroke="#5e3518" stroke-width="1.6" opacity="0.85"/>' % (y, y))
            o.append('<path d="M29,%d L288,%d" stroke="#e2b07a" stroke-width="1" opacity="0.5"/>' % (y + 2, y + 2))
            for _ in range(3):
                x = R.uniform(40, 270)
                o.append('<ellipse cx="%s" cy="%s" rx="4" ry="1.6" fill="none" stroke="#5e3518" stroke-width="0.7" opacity="0.5"/>' % (f(x), f(y + 7)))
        for x in (30, 286):
            o.append('<rect x="%d" y="146" width="9" height="186" fill="#8a5128" stroke="%s" stroke-width="1.2"/>' % (x - 2, ink))
    o.append('<rect x="28" y="146" width="261" height="24" fill="url(#eave)"/>')
    # windows, one each side of the door
    for wx in (52, 224):
        o.append('<rect x="%d" y="202" width="44" height="46" fill="url(#glass)" stroke="%s" stroke-width="1.4"/>' % (wx, OL))
        frame = '#f1ece0' if brick else '#6a3e1c'
        o.append('<path d="M%d,225 L%d,225 M%d,202 L%d,248" stroke="%s" stroke-width="3"/>' % (wx, wx + 44, wx + 22, wx + 22, frame))
        o.append('<rect x="%d" y="200" width="48" height="50" fill="none" stroke="%s" stroke-width="4"/>' % (wx - 2, frame))
        o.append('<path d="M%d,206 L%d,214" stroke="#ffffff" stroke-width="2" opacity="0.6" stroke-linecap="round"/>' % (wx + 5, wx + 13))
        o.append('<rect x="%d" y="250" width="52" height="6" fill="%s" stroke="%s" stroke-width="1.2"/>' % (wx - 4, '#b9b3a8' if brick else '#8a5128', OL))
    # the door, arched for the brick house, square-headed for the wood house
    if brick:
        o.append('<path d="M132,321 L132,222 C132,204 146,197 161.5,197 C177,197 191,204 191,222 L191,321 Z" fill="url(#door)" stroke="%s" stroke-width="1.6"/>' % OL)
        o.append('<path d="M126,321 L126,220 C126,198 143,189 161.5,189 C180,189 197,198 197,220 L197,321" fill="none" stroke="#b9b3a8" stroke-width="6"/>')
        o.append('<path d="M126,321 L126,220 C126,198 143,189 161.5,189 C180,189 197,198 197,220 L197,321" fill="none" stroke="#3d3a35" stroke-width="1" opacity="0.7"/>')
    else:
        o.append('<rect x="132" y="198" width="59" height="123" fill="url(#door)" stroke="%s" stroke-width="1.6"/>' % OL)
        o.append('<path d="M136,212 L187,212 M136,306 L187,306 M136,306 L187,212" stroke="#4a2a12" stroke-width="3.4" opacity="0.85"/>')
        o.append('<rect x="127" y="193" width="69" height="7" fill="#6a3e1c" stroke="%s" stroke-width="1.2"/>' % OL)
    for x in (147, 161, 175):
        o.append('<path d="M%d,%d L%d,320" stroke="#4a2a12" stroke-width="1.1" opacity="0.65"/>' % (x, 200 if brick else 199, x))
    o.append('<path d="M136,226 L136,316" stroke="#d79a58" stroke-width="1.6" opacity="0.55"/>')
    o.append('<circle cx="182" cy="262" r="3.2" fill="#e8c26a" stroke="%s" stroke-width="1"/>' % OL)
    # the stone step
    o.append('<path d="M120,321 L203,321 L206,334 L117,334 Z" fill="url(#stone)" stroke="#3d3a35" stroke-width="1.4"/>')
    o.append('<path d="M123,323.5 L200,323.5" stroke="#e4ded3" stroke-width="1.4" opacity="0.7"/>')
    # the roof
    o.append('<path d="M6,158 L158.5,10 L311,158 Z" fill="url(#roof)" stroke="%s" stroke-width="1.8"/>' % ink)
    if brick:
        for row in range(1, 12):
            y = 10 + row * 13
            half = (y - 10) * 152.5 / 148
            o.append('<path d="M%s,%s L%s,%s" stroke="#5a1e10" stroke-width="1.2" opacity="0.7"/>' % (f(158.5 - half), f(y), f(158.5 + half), f(y)))
            step = 16
            off = 0 if row % 2 else step / 2
            x = 158.5 - half + off
            while x < 158.5 + half - 4:
                o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#5a1e10" stroke-width="1" opacity="0.6"/>'
                         % (f(x), f(y - 12), f(x + 2), f(y - 2), f(x + step - 2), f(y - 2), f(x + step), f(y - 12)))
                x += step
    else:
        for k in range(-9, 10):
            # boards running down the slopes
            t = k / 9.5
            x_top = 158.5 + t * 6
            x_bot = 158.5 + t * 152
            o.append('<path d="M%s,%s L%s,157" stroke="#3a1e0a" stroke-width="1.2" opacity="0.7"/>' % (f(x_top), f(10 + abs(t) * 6), f(x_bot)))
        for _ in range(26):
            x = R.uniform(40, 280)
            y = R.uniform(60, 150)
            if abs(x - 158.5) > (y - 10) * 152.5 / 148 - 6:
                continue
            o.append('<ellipse cx="%s" cy="%s" rx="1.4" ry="1.4" fill="#2b1a0c" opacity="0.6"/>' % (f(x), f(y)))
    o.append('<path d="M2,160 L158.5,6 L315,160" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % ('#6a3019' if brick else '#5e3518'))
    o.append('<path d="M2,160 L158.5,6 L315,160" fill="none" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % OL)
    o.append('<path d="M40,124 L150,18" stroke="#ffe0c0" stroke-width="3" opacity="0.45" stroke-linecap="round"/>')
    # a round attic window
    o.append('<circle cx="158.5" cy="92" r="15" fill="url(#glass)" stroke="%s" stroke-width="4"/>' % ('#f1ece0' if brick else '#6a3e1c'))
    o.append('<circle cx="158.5" cy="92" r="17" fill="none" stroke="%s" stroke-width="1.2"/>' % OL)
    o.append('<path d="M143.5,92 L173.5,92 M158.5,77 L158.5,107" stroke="%s" stroke-width="2.4"/>' % ('#f1ece0' if brick else '#6a3e1c'))
    o.append('</svg>\n')
    write('form12' if brick else 'form11', 'brick_house.svg' if brick else 'wood_house.svg', '\n'.join(o))


# ----------------------------------------------------------------------------------------------
# the arrows of the arrow game: painted with a brush in black, heavy where the brush
# came down, tapering where it lifted, a few bristle streaks; a thin light rim so they
# read on dark red and green
def arrows():
    shaft = ('M4.4,14.1 C9.4,13.1 16.2,13.3 23.8,14.5 C25.4,14.8 25.4,17.3 23.8,17.6 '
             'C16.4,18.7 9.6,19.1 4.8,18.3 C3,18 2.8,14.5 4.4,14.1 Z')
    upper = ('M28.8,15.2 C25.6,12.2 21.8,8.8 17.6,5.6 C16.6,4.9 15.4,6 16,7 '
             'C18.8,10.6 22.4,14 25.8,17.4 C27,18.4 29.8,16.4 28.8,15.2 Z')
    lower = ('M28.8,16.8 C25.6,19.8 21.8,23.2 17.6,26.4 C16.6,27.1 15.4,26 16,25 '
             'C18.8,21.4 22.4,18 25.8,14.6 C27,13.6 29.8,15.6 28.8,16.8 Z')
    streaks = ('M6,15.2 C10,14.6 14,14.5 17.4,14.7 M9,17.3 C13,17.5 18,17.2 21.6,16.7 '
               'M26.6,15 C23.6,12.4 20.6,9.6 17.8,7.2 M26.2,17.4 C23.4,19.8 20.6,22.2 18.2,24.2')
    for name, rot in (('right', 0), ('down', 90), ('left', 180)):
        body = ''.join(' <path d="%s" fill="none" stroke="#f1ece0" stroke-width="3" stroke-opacity="0.85"/>\n' % d
                       for d in (shaft, upper, lower))
        body += ''.join(' <path d="%s" fill="#1a1614" stroke="%s" stroke-width="0.8"/>\n' % (d, OL)
                        for d in (shaft, upper, lower))
        body += (' <path d="%s" fill="none" stroke="#6a6460" stroke-width="0.5" stroke-opacity="0.45" '
                 'stroke-linecap="round"/>\n' % streaks)
        write('form11', 'arrow_%s.svg' % name,
              header(32, 32, 'A black arrow pointing %s, painted with a brush. Made by gen_pigs.py' % name) +
              '<g transform="rotate(%d 16 16)" stroke-linejoin="round">\n' % rot + body +
              '</g>\n</svg>\n')


# ----------------------------------------------------------------------------------------------
# the dynamite at the door: the box's stick, its fuse sparking, then bursting
STICK = '''<g transform="rotate(-8 15 22.6)" stroke-linejoin="round" stroke-linecap="round">
 <rect x="4.4" y="18.6" width="18.2" height="8" rx="1.6" fill="url(#stick)" stroke="#5a0e0e" stroke-width="1.1"/>
 <rect x="11.2" y="18.6" width="5.2" height="8" fill="url(#band)" stroke="#5a0e0e" stroke-width="0.8"/>
 <path d="M6,19.9 L10.4,19.9 M17.6,19.9 L21.2,19.9" fill="none" stroke="#ffd0bc" stroke-width="0.9" stroke-opacity="0.6"/>
 <ellipse cx="22.4" cy="22.6" rx="1.4" ry="3.9" fill="#d9b888" stroke="#5a0e0e" stroke-width="0.8"/>
</g>'''
# lying on the ground: a dark contact shadow along the stick, a softer one spreading right
GROUND = ('<ellipse cx="15.4" cy="26.6" rx="12.4" ry="3.6" fill="url(#shadow)"/>\n'
          '<ellipse cx="13.6" cy="25.8" rx="9.6" ry="1.6" fill="#1e2a10" fill-opacity="0.35"/>')
DYN_DEFS = '''<defs>
 <linearGradient id="stick" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#f07a5c"/><stop offset="0.3" stop-color="#d8322a"/><stop offset="0.75" stop-color="#a51c1c"/><stop offset="1" stop-color="#6e1010"/></linearGradient>
 <linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fbf1d6"/><stop offset="0.4" stop-color="#e9d6a8"/><stop offset="1" stop-color="#a88e5c"/></linearGradient>
 <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fff6b0" stop-opacity="1"/><stop offset="0.35" stop-color="#ffc030" stop-opacity="0.8"/><stop offset="1" stop-color="#ff6a00" stop-opacity="0"/></radialGradient>
 <radialGradient id="fire" cx="0.45" cy="0.45" r="0.55">
  <stop offset="0" stop-color="#fffbe0"/><stop offset="0.3" stop-color="#ffe060"/><stop offset="0.65" stop-color="#ff8a1a"/><stop offset="1" stop-color="#c8280e"/></radialGradient>
 ''' + SHADOW + '</defs>\n'


def star(cx, cy, r1, r2, n, rot=0.0):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = rot + math.pi * i / n
        pts.append('%s,%s' % (f(cx + math.cos(a) * r), f(cy + math.sin(a) * r)))
    return ' '.join(pts)


def dynamite():
    lit = [header(32, 32, 'The dynamite lying at the door, its fuse burning: a shower of sparks at the tip. Made by gen_pigs.py'), DYN_DEFS]
    lit.append('<g transform="translate(-1,0)">')
    lit.append(GROUND)
    lit.append(STICK)
    lit.append('<path d="M22.5,21.5 C24.4,20.1 23.2,17.1 23.8,15.3" fill="none" stroke="#2b2420" stroke-width="2.4" stroke-linecap="round"/>')
    lit.append('<path d="M22.5,21.5 C24.4,20.1 23.2,17.1 23.8,15.3" fill="none" stroke="#6a5a44" stroke-width="1.2" stroke-linecap="round"/>')
    lit.append('<circle cx="23.6" cy="14.3" r="6" fill="url(#glow)"/>')
    lit.append('<polygon points="%s" fill="#ffe060" stroke="#ff8a1a" stroke-width="0.6" stroke-linejoin="round"/>' % star(23.6, 14.3, 3.8, 1.5, 6, 0.3))
    lit.append('<circle cx="23.6" cy="14.3" r="1.2" fill="#ffffff"/>')
    R = random.Random(5)
    for _ in range(9):
        a = R.uniform(math.pi * 0.9, math.pi * 2.1)
        d = R.uniform(4.2, 5.6)
        x, y = 23.6 + math.cos(a) * d, 14.3 + math.sin(a) * d
        lit.append('<path d="M%s,%s l%s,%s" stroke="#ffd040" stroke-width="0.9" stroke-linecap="round"/>' % (f(x), f(y), f(math.cos(a) * 1.6), f(math.sin(a) * 1.6)))
    lit.append('</g>\n</svg>\n')
    write('form12', 'dynamite_lit.svg', '\n'.join(lit))

    boom = [header(32, 32, 'The dynamite bursting: a bright flash, white at its heart, rays of fire and sparks '
                           'flying all over, scraps of its red paper. Made by gen_pigs.py'), DYN_DEFS]
    boom.append('<defs><radialGradient id="flash" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
                '<stop offset="0.3" stop-color="#fffbe0" stop-opacity="0.95"/><stop offset="0.6" stop-color="#ffd84a" stop-opacity="0.6"/>'
                '<stop offset="1" stop-color="#ff8a1a" stop-opacity="0"/></radialGradient></defs>')
    boom.append('<circle cx="16" cy="16" r="16" fill="url(#flash)"/>')
    boom.append('<polygon points="%s" fill="#ffe060" fill-opacity="0.55"/>' % star(16, 16, 15.6, 5, 12, 0.05))
    boom.append('<polygon points="%s" fill="url(#fire)" stroke="#ff8a1a" stroke-width="0.6" stroke-linejoin="round"/>' % star(16, 16, 12.5, 6.5, 9, 0.2))
    boom.append('<polygon points="%s" fill="#fffbe0" stroke-linejoin="round"/>' % star(16, 16, 8, 4.2, 7, 0.5))
    boom.append('<circle cx="16" cy="16" r="4.6" fill="#ffffff"/>')
    boom.append('<circle cx="16" cy="16" r="7" fill="#ffffff" fill-opacity="0.45"/>')
    R = random.Random(6)
    for _ in range(16):
        a = R.uniform(0, 2 * math.pi)
        d = R.uniform(10, 13)
        x, y = 16 + math.cos(a) * d, 16 + math.sin(a) * d
        boom.append('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>'
                    % (f(x), f(y), f(math.cos(a) * 2.2), f(math.sin(a) * 2.2), R.choice(['#ffe060', '#ffb030', '#ffffff'])))
    # scraps of the red paper flying off
    boom.append('<path d="M3,6 l3,-1.4 l0.8,2.2 l-3,1.2 Z" fill="#d8322a" stroke="#5a0e0e" stroke-width="0.5"/>')
    boom.append('<path d="M26,27 l3.2,0.6 l-0.6,2.2 l-3,-0.8 Z" fill="#d8322a" stroke="#5a0e0e" stroke-width="0.5"/>')
    boom.append('</svg>\n')
    write('form12', 'dynamite_boom.svg', '\n'.join(boom))


if __name__ == '__main__':
    background()
    pigs()
    straw_house()
    plank_or_brick_house(False)
    plank_or_brick_house(True)
    arrows()
    dynamite()
