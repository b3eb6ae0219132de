#!/usr/bin/env python3
"""Generator for the form2 pictures ("L'entrée de la forêt"): background, big tree,
solved sign and the five arrow frames. Seeded, standard library only.
Run from anywhere: python3 gen_form2.py  (writes beside itself)."""
import math
import os
import random

OUT = os.path.dirname(os.path.abspath(__file__))
OL = '#2b2420'  # warm dark outline


def f(v):
    s = ('%.1f' % v)
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def header(w, h, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n' % (w, h, w, h, comment))


def write(name, text):
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(text)


# ----------------------------------------------------------------------------------------------
# shared gradients
LEAF_DEFS = '''
 <radialGradient id="lfL" cx="0.36" cy="0.3" r="0.72">
  <stop offset="0" stop-color="#c4e47a"/><stop offset="0.5" stop-color="#8cc453"/><stop offset="1" stop-color="#5e9c3c"/></radialGradient>
 <radialGradient id="lfM" cx="0.36" cy="0.3" r="0.72">
  <stop offset="0" stop-color="#9fd05e"/><stop offset="0.55" stop-color="#5e9c3c"/><stop offset="1" stop-color="#366b2e"/></radialGradient>
 <radialGradient id="lfD" cx="0.36" cy="0.3" r="0.72">
  <stop offset="0" stop-color="#5e9c3c"/><stop offset="0.6" stop-color="#3a6e30"/><stop offset="1" stop-color="#24502a"/></radialGradient>
 <radialGradient id="lfB" cx="0.36" cy="0.3" r="0.72">
  <stop offset="0" stop-color="#4a803a"/><stop offset="0.6" stop-color="#2f5e2e"/><stop offset="1" stop-color="#1d3f22"/></radialGradient>
 <radialGradient id="lfF" cx="0.36" cy="0.3" r="0.72">
  <stop offset="0" stop-color="#3d6e36"/><stop offset="1" stop-color="#1a3a1f"/></radialGradient>
 <linearGradient id="trunk" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#a8764a"/><stop offset="0.4" stop-color="#7a4e2a"/><stop offset="1" stop-color="#3f2614"/></linearGradient>
 <linearGradient id="trunkD" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#6e4a2c"/><stop offset="0.45" stop-color="#4e3320"/><stop offset="1" stop-color="#2a1a10"/></linearGradient>
 <radialGradient id="gshadow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
'''


def crown(rng, cx, cy, rx, ry, n, grads, outline, flecks=0, hole=None, sw=1.0):
    """A leafy crown: clumps (circles with a radial gradient lit from the upper left), back
    clumps first; lit clumps on the upper left, darker ones on the lower right."""
    out = []
    clumps = []
    R = (rx + ry) / 2.0
    # silhouette clumps around the rim, plus inner ones
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.25, 0.25)
        d = rng.uniform(0.55, 0.72)
        x = cx + math.cos(a) * rx * d
        y = cy + math.sin(a) * ry * d
        r = R * rng.uniform(0.34, 0.46)
        clumps.append((x, y, r))
    for i in range(max(3, n // 3)):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.0, 0.4)
        clumps.append((cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, R * rng.uniform(0.36, 0.5)))
    if hole:
        clumps = [c for c in clumps if not hole(*c)]
    # back-to-front: lower-right ones are darker and drawn first, upper-left lit ones on top
    def key(c):
        return (c[0] - cx) / rx * 0.4 + (c[1] - cy) / ry
    clumps.sort(key=key, reverse=True)
    # dark under-mass so no holes show
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (
        f(cx + rx * 0.04), f(cy + ry * 0.06), f(rx * 0.78), f(ry * 0.78), grads[-1]))
    for (x, y, r) in clumps:
        t = key((x, y, r))
        g = grads[0] if t < -0.35 else (grads[1] if t < 0.35 else grads[2])
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%s)" stroke="%s" stroke-width="%s" stroke-opacity="0.75"/>' % (
            f(x), f(y), f(r), g, outline, f(sw)))
    for i in range(flecks):
        a = rng.uniform(math.pi * 0.95, math.pi * 1.75)
        d = rng.uniform(0.25, 0.8)
        x = cx + math.cos(a) * rx * d
        y = cy + math.sin(a) * ry * d
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%d %s %s)" fill="#e0f29c" fill-opacity="0.55"/>' % (
            f(x), f(y), f(R * 0.06 + 1.2), f(R * 0.03 + 0.8), rng.randint(-40, 40), f(x), f(y)))
    return '\n'.join(out)


def pine(x, y, h, w, shade='#17361f'):
    """Dark storybook pine: 4 tiers, base at (x, y)."""
    out = ['<rect x="%s" y="%s" width="%s" height="%s" fill="url(#trunkD)"/>' % (f(x - w * 0.06), f(y - h * 0.12), f(w * 0.12), f(h * 0.12 + 1))]
    tiers = 4
    for i in range(tiers):
        tw = w * (1 - i * 0.2) / 2
        base = y - h * 0.1 - i * h * 0.2
        top = base - h * 0.42
        out.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="url(#pine)" stroke="%s" stroke-width="1" stroke-linejoin="round"/>' % (
            f(x - tw), f(base), f(x - tw * 0.45), f(base - 3), f(x - tw * 0.2), f(base + 2), f(x + tw * 0.25), f(base - 2),
            f(x + tw * 0.55), f(base + 1), f(x + tw), f(base - 1), f(x), f(top), shade))
        out.append('<path d="M%s,%s L%s,%s L%s,%s Z" fill="#6a9f55" fill-opacity="0.35"/>' % (
            f(x - tw * 0.75), f(base - 2), f(x), f(top + 4), f(x - tw * 0.15), f(base - 1)))
    return '\n'.join(out)


def tuft(x, y, s, col):
    return '<use xlink:href="#tuft" transform="translate(%s,%s) scale(%s)" fill="%s"/>' % (f(x), f(y), '%.2f' % s, col)


# ----------------------------------------------------------------------------------------------
# the sign, in its own 104 x 128 box (background draws it translated to 448,192)
SIGN_DEFS = '''
 <linearGradient id="sgFrame" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#c98a4a"/><stop offset="0.45" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <linearGradient id="sgFace" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#e2ab6a"/><stop offset="0.5" stop-color="#c68a4c"/><stop offset="1" stop-color="#a66a34"/></linearGradient>
 <linearGradient id="sgPost" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#b8763c"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <linearGradient id="sgPaper" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e4ddd0"/></linearGradient>
 <radialGradient id="sgRed" cx="0.38" cy="0.32" r="0.7">
  <stop offset="0" stop-color="#ff8a6e"/><stop offset="0.45" stop-color="#d62a1e"/><stop offset="1" stop-color="#8e140c"/></radialGradient>
 <radialGradient id="sgDisc" cx="0.38" cy="0.32" r="0.7">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#f4f0e8"/><stop offset="1" stop-color="#cfc7b8"/></radialGradient>
 <radialGradient id="sgShadow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
 <path id="sgTuft" d="M-6,0 C-5.5,-4 -4,-7 -5,-10 C-2.5,-7 -2,-4 -1.3,-1.5 C-0.6,-5.5 0.8,-9 0,-12.5 C2.2,-8 2,-4 1.4,-0.8 C2.8,-4 4.6,-6 6,-8 C5.4,-4.6 4,-2 4,0 Z"/>
'''
GX, GY, GC = 30, 22, 16  # grid origin and cell size inside the sign box


def sign(solved, pid=''):
    """Sign board on two posts, local coordinates 0..104 x 0..128."""
    p = pid
    o = []
    # ground shadow and posts
    o.append('<ellipse cx="55" cy="125" rx="46" ry="3" fill="url(#%ssgShadow)"/>' % p)
    for x in (14, 80):
        o.append('<path d="M%d,86 L%d,126 Q%d,127.2 %d,126 L%d,86 Z" fill="url(#%ssgPost)" stroke="#4a2a12" stroke-width="1.2" stroke-linejoin="round"/>' % (
            x, x, x + 4, x + 8, x + 8, p))
        o.append('<path d="M%s,98 L%s,124" stroke="#d9a468" stroke-width="1.2" stroke-linecap="round" stroke-opacity="0.6"/>' % (f(x + 2), f(x + 2)))
        o.append('<path d="M%d,97.5 L%d,97.5" stroke="#2e1a0c" stroke-width="2" stroke-opacity="0.4"/>' % (x + 0.6, x + 7.4))  # overhang shadow
        o.append('<path d="M%s,108 q2,1 3,4 M%s,116 q-1,2 -2,3" fill="none" stroke="#4a2a12" stroke-width="0.7" stroke-opacity="0.6" stroke-linecap="round"/>' % (
            f(x + 4), f(x + 6)))
    # grass at the feet of the posts (the verge)
    for (x, y, s, c) in ((12, 127, 0.8, '#5e9a3c'), (21, 127.5, 0.65, '#78ad47'), (17, 128, 0.55, '#4a8030'),
                         (78, 127, 0.7, '#78ad47'), (88, 127.5, 0.8, '#5e9a3c'), (84, 128, 0.5, '#4a8030')):
        o.append('<use xlink:href="#%ssgTuft" transform="translate(%s,%s) scale(%s)" fill="%s"/>' % (p, f(x), f(y - 1), '%.2f' % s, c))
    # board frame and face
    o.append('<rect x="1" y="2" width="102" height="95" rx="4.5" fill="url(#%ssgFrame)" stroke="#3e2210" stroke-width="1.4"/>' % p)
    o.append('<path d="M4,10 L4,6 Q4,4.6 6,4.6 L98,4.6" fill="none" stroke="#eab57a" stroke-width="1.2" stroke-opacity="0.6" stroke-linecap="round"/>')
    o.append('<rect x="6" y="7.5" width="92" height="84.5" rx="2" fill="url(#%ssgFace)" stroke="#5e3518" stroke-width="1"/>' % p)
    o.append('<path d="M7,9 L97,9" stroke="#3e2210" stroke-width="1.6" stroke-opacity="0.35"/>')  # frame overhang shadow
    o.append('<path d="M7.5,9 L7.5,91" stroke="#3e2210" stroke-width="1.2" stroke-opacity="0.3"/>')
    # plank seams and grain
    o.append('<path d="M6.5,36 L97.5,36 M6.5,64 L97.5,64" stroke="#7a4620" stroke-width="0.8" stroke-opacity="0.65"/>')
    o.append('<path d="M6.5,37 L97.5,37 M6.5,65 L97.5,65" stroke="#f0c48c" stroke-width="0.6" stroke-opacity="0.5"/>')
    o.append('<path d="M10,28 q10,-1.5 18,0 M82,20 q6,-1 12,0.5 M10,50 q6,-1 12,0 M82,76 q5,1 12,0 M30,84 q14,-1.5 26,0 M64,86 q9,1 18,0" '
             'fill="none" stroke="#8a5128" stroke-width="0.7" stroke-opacity="0.55" stroke-linecap="round"/>')
    # nails in the frame corners
    for (x, y) in ((5, 5.6), (99, 5.6), (5, 93.5), (99, 93.5)):
        o.append('<circle cx="%s" cy="%s" r="1.2" fill="#3a2a20"/><circle cx="%s" cy="%s" r="0.45" fill="#c9b8a0"/>' % (f(x), f(y), f(x - 0.35), f(y - 0.35)))
    # small white panel, top-left
    o.append('<rect x="10" y="11" width="16" height="9" rx="0.8" fill="#5e3518" fill-opacity="0.45" transform="translate(0.9,1)"/>')
    o.append('<rect x="10" y="11" width="16" height="9" rx="0.8" fill="url(#%ssgPaper)" stroke="#6e6458" stroke-width="0.6"/>' % p)
    o.append('<circle cx="12" cy="13" r="0.6" fill="#7a6a5a"/><circle cx="24" cy="13" r="0.6" fill="#7a6a5a"/>')
    # red button, lower-left
    o.append('<circle cx="17" cy="80" r="6.6" fill="#4a2a12" fill-opacity="0.55" transform="translate(0.7,0.8)"/>')
    o.append('<circle cx="17" cy="80" r="6.4" fill="#6e4a2e" stroke="#3e2210" stroke-width="0.8"/>')
    o.append('<circle cx="17" cy="80" r="4.6" fill="url(#%ssgRed)" stroke="#6a0e08" stroke-width="0.8"/>' % p)
    o.append('<ellipse cx="15.6" cy="78.4" rx="1.8" ry="1.1" transform="rotate(-35 15.6 78.4)" fill="#ffffff" fill-opacity="0.6"/>')
    # the grid: recessed white cells
    gx, gy, gc = GX, GY, GC
    gw = 3 * gc
    o.append('<rect x="%s" y="%s" width="%d" height="%d" fill="#3e2210" fill-opacity="0.45"/>' % (f(gx - 1.6), f(gy - 1.6), gw + 2.6, gw + 2.6))
    o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#fbf8f0"/>' % (gx, gy, gw, gw))
    # cells' inner shade (light from the upper left: shade on the top and left inner edges)
    for i in range(3):
        for j in range(3):
            x, y = gx + j * gc, gy + i * gc
            o.append('<path d="M%s,%s L%s,%s L%s,%s" fill="none" stroke="#b9ad98" stroke-width="1.1" stroke-opacity="0.55"/>' % (
                f(x + 0.8), f(y + gc - 0.5), f(x + 0.8), f(y + 0.8), f(x + gc - 0.5), f(y + 0.8)))
    if solved:
        # the nine tiles in place: cream paper, fine light seams, and the route inked over
        # them as the boldest line of the sign, like on the tiles themselves
        o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#f6edd6" fill-opacity="0.7"/>' % (gx, gy, gw, gw))
        d = ' '.join('M%d,%d L%d,%d M%d,%d L%d,%d' % (gx + k * gc, gy, gx + k * gc, gy + gw, gx, gy + k * gc, gx + gw, gy + k * gc) for k in (1, 2))
        o.append('<path d="%s" stroke="#9c8866" stroke-width="0.6" stroke-opacity="0.8"/>' % d)
        o.append('<rect x="%s" y="%s" width="%d" height="%d" fill="none" stroke="#5e3518" stroke-width="0.9"/>' % (f(gx - 0.45), f(gy - 0.45), gw + 0.9, gw + 0.9))
        c = lambda col, row: (gx + gc / 2 + col * gc, gy + gc / 2 + row * gc)
        pts = [(c(1, 2)[0], gy + gw), c(1, 2), c(2, 2), c(2, 0), c(1, 0), c(1, 1), c(0, 1), c(0, 0), (c(0, 0)[0], gy)]
        route = 'M%s M%s,%s L%s,%s' % (' L'.join('%s,%s' % (f(a), f(b)) for a, b in pts), f(c(1, 2)[0]), f(c(1, 2)[1]), f(c(0, 2)[0]), f(c(0, 2)[1]))
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="4.2" stroke-opacity="0.13" stroke-linejoin="round" stroke-linecap="round"/>' % (route, OL))
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>' % (route, OL))
        b1 = c(0, 2)
        o.append('<circle cx="%s" cy="%s" r="3.6" fill="url(#%ssgRed)" stroke="%s" stroke-width="0.8"/>' % (f(b1[0]), f(b1[1]), p, OL))
        o.append('<circle cx="%s" cy="%s" r="1" fill="#ffb09a"/>' % (f(b1[0] - 1.1), f(b1[1] - 1.1)))
    else:
        # grid lines of the empty frame
        d = ' '.join('M%d,%d L%d,%d M%d,%d L%d,%d' % (gx + k * gc, gy, gx + k * gc, gy + gw, gx, gy + k * gc, gx + gw, gy + k * gc) for k in (1, 2))
        o.append('<path d="%s" stroke="%s" stroke-width="0.7"/>' % (d, '#3a302a'))
        o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="%s" stroke-width="1"/>' % (gx, gy, gw, gw, '#3a302a'))
    if not solved:
        # nine loose tiles (small white discs) beside the grid, right of it
        discs = [(85.5, 27), (93, 30), (86, 36.5), (93.5, 40), (85, 46.5), (92.5, 50), (86.5, 56.5), (93.5, 60.5), (86, 66)]
        for (x, y) in discs:
            o.append('<circle cx="%s" cy="%s" r="3.3" fill="#3e2210" fill-opacity="0.45"/>' % (f(x + 0.8), f(y + 0.9)))
            o.append('<circle cx="%s" cy="%s" r="3.3" fill="url(#%ssgDisc)" stroke="#5a5048" stroke-width="0.6"/>' % (f(x), f(y), p))
    return '\n'.join(o)


def write_sign_solved():
    s = header(104, 128, 'Forest-entrance sign board on two posts, solved: the nine tiles in place show the little black route map with a red dot. Light from upper left.')
    s += '<defs>' + SIGN_DEFS + '</defs>\n'
    s += sign(True) + '\n</svg>\n'
    write('sign_solved.svg', s)


# ----------------------------------------------------------------------------------------------
# arrow frames
def write_arrow(name, h):
    w = 38
    head = 30.0
    s = header(w, h, 'Red arrow pointing up into the forest, %d px tall. Light from upper left.' % h)
    s += '''<defs>
 <linearGradient id="arG" x1="0" y1="0" x2="1" y2="0.35">
  <stop offset="0" stop-color="#f46a4c"/><stop offset="0.45" stop-color="#d62a1e"/><stop offset="1" stop-color="#a01a10"/></linearGradient>
</defs>
'''
    b = h - 1.2
    d = 'M19,1.2 L36.9,%s Q37.4,%s 36.4,%s L26,%s L26,%s Q26,%s 24,%s L14,%s Q12,%s 12,%s L12,%s L1.6,%s Q0.6,%s 1.1,%s Z' % (
        f(head - 0.6), f(head + 0.4), f(head + 0.6), f(head + 0.6), f(b - 2), f(b), f(b), f(b), f(b), f(b - 2), f(head + 0.6),
        f(head + 0.6), f(head + 0.4), f(head - 0.6))
    s += '<g stroke-linejoin="round" stroke-linecap="round">\n'
    s += '<path d="%s" fill="url(#arG)" stroke="#6e1008" stroke-width="1.4"/>\n' % d
    # overhang shadow of the head on the shaft
    s += '<path d="M12.7,%s L25.3,%s" stroke="#6e1008" stroke-width="2.4" stroke-opacity="0.4"/>\n' % (f(head + 2), f(head + 2))
    # right side of the shaft in shade
    s += '<path d="M23.5,%s L23.5,%s" stroke="#8e140c" stroke-width="2.6" stroke-opacity="0.45"/>\n' % (f(head + 3.5), f(b - 2.5))
    # rim highlights: upper-left edge of the head, left edge of the shaft
    s += '<path d="M17.6,5.2 L5,%s" stroke="#ffd2c0" stroke-width="1.8" stroke-opacity="0.6" fill="none"/>\n' % f(head - 2.5)
    s += '<path d="M14.6,%s L14.6,%s" stroke="#ffd2c0" stroke-width="1.6" stroke-opacity="0.55" fill="none"/>\n' % (f(head + 4.5), f(b - 3.5))
    s += '<path d="M19,8 L19,%s" stroke="#ffffff" stroke-width="1" stroke-opacity="0.18" fill="none"/>\n' % f(head - 4)
    s += '</g>\n</svg>\n'
    write(name, s)


# ----------------------------------------------------------------------------------------------
# the big tree blocking the road (168 x 271, drawn at 521,108 in front of the wolf)
def write_tree(path=None, clear_for_sign=True):
    """The forest entrance's tree keeps its crown clear of the sign; grandmother's house
    (gen_form5.py) asks for the same tree with its full crown, written to its own folder."""
    rng = random.Random(1721)
    if clear_for_sign:
        note = 'Left part kept clear (x<34, y 80..212) so the sign stays visible. '
    else:
        note = 'Full crown on both sides. '
    s = header(168, 271, 'Big old tree grown right in the road, blocking the way east: roots heaving the road up, a massive trunk, '
               'a heavy crown hanging low over the way east, its shadow on the road. ' + note +
               'Light from upper left.')
    s += '<defs>' + LEAF_DEFS + '''
 <linearGradient id="barkU" gradientUnits="userSpaceOnUse" x1="36" y1="0" x2="160" y2="0">
  <stop offset="0" stop-color="#b07c4c"/><stop offset="0.35" stop-color="#8a5a32"/><stop offset="0.75" stop-color="#5e3a1e"/><stop offset="1" stop-color="#3a2212"/></linearGradient>
 <linearGradient id="heave" x1="0" y1="0" x2="0.3" y2="1">
  <stop offset="0" stop-color="#d2a872"/><stop offset="0.45" stop-color="#b3844c"/><stop offset="1" stop-color="#86582c"/></linearGradient>
 <radialGradient id="clod" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#c99c64"/><stop offset="0.6" stop-color="#a7773f"/><stop offset="1" stop-color="#6e4622"/></radialGradient>
 <radialGradient id="crownShade" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1a2e10" stop-opacity="0.55"/><stop offset="1" stop-color="#1a2e10" stop-opacity="0"/></radialGradient>
 <radialGradient id="roadShade" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.5"/><stop offset="0.6" stop-color="#1e2a10" stop-opacity="0.28"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
</defs>
'''
    o = []
    # its shadow on the road: the crown's, broad and thrown to the right, then the dark core under the trunk
    o.append('<ellipse cx="118" cy="252" rx="54" ry="15" fill="url(#roadShade)"/>')
    o.append('<ellipse cx="102" cy="264" rx="66" ry="7.5" fill="url(#gshadow)"/>')
    # east of the trunk the great boughs hang right down onto the road: a wall of leaves closing the
    # way, a rounded mass kept inside the picture (its right edge is no straight cut)
    o.append('<path d="M104,176 C120,169 136,172 146,186 C151,202 151,230 147,250 L139,250 C141,232 140,210 136,197 C128,187 118,184 108,188 Z" '
             'fill="url(#trunkD)" stroke="#2e1a0c" stroke-width="1.2" stroke-linejoin="round"/>')
    o.append('<ellipse cx="140" cy="262" rx="26" ry="6" fill="url(#gshadow)"/>')
    o.append('<ellipse cx="136" cy="224" rx="19" ry="32" fill="url(#lfB)"/>')
    for (x, y, r, g) in ((143, 249, 10, 'lfF'), (126, 251, 12, 'lfB'), (148, 234, 11, 'lfB'), (133, 236, 14, 'lfD'),
                         (122, 210, 14, 'lfD'), (145, 208, 12, 'lfD'), (134, 189, 16, 'lfM'), (114, 191, 14, 'lfD'),
                         (151, 221, 9, 'lfD')):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="url(#%s)" stroke="#24502a" stroke-width="1.1" stroke-opacity="0.75"/>' % (x, y, r, g))
    o.append('<path d="M120,240 C124,232 130,228 136,226 M140,216 C144,212 148,210 152,210" fill="none" stroke="#1a2e10" stroke-width="1" stroke-opacity="0.45" stroke-linecap="round"/>')
    # the road heaved up and cracked where the roots broke through it
    o.append('<path d="M8,268 C14,260 30,252 50,246 C76,239 114,239 138,245 C152,249 162,256 166,264 '
             'C150,268.6 124,269.6 92,269.6 C58,269.6 28,269.2 8,268 Z" fill="url(#heave)" stroke="#6e4622" stroke-width="1" stroke-linejoin="round"/>')
    o.append('<path d="M14,262 C26,254 40,249 56,245.4" fill="none" stroke="#ecc894" stroke-width="1.4" stroke-opacity="0.65" stroke-linecap="round"/>')
    # cracks running out into the road from the heave
    o.append('<path d="M10,263 L4,262 L0,264 M16,258 L8,254 L2,254.6 M30,251 L22,246 L14,245 M144,248 L150,243 L158,242 M158,256 L166,253" '
             'fill="none" stroke="#6e4622" stroke-width="0.9" stroke-opacity="0.65" stroke-linecap="round" stroke-linejoin="round"/>')
    o.append('<path d="M22,264 L30,262 L36,264.6 M132,266 L140,264 L146,266" fill="none" stroke="#6e4622" stroke-width="0.8" stroke-opacity="0.5" stroke-linecap="round" stroke-linejoin="round"/>')
    # trunk: a massive bole; two great limbs fork under the crown. Trunk and roots share one bark
    # gradient laid across the picture so the roots grow out of the bole without a seam.
    trunk = ('M40,262 C50,254 58,244 62,228 C66,212 66,196 62,182 C58,168 48,154 38,144 L50,136 '
             'C60,144 68,152 72,160 C72,146 68,132 62,120 L78,116 C84,130 86,144 86,156 '
             'C96,140 110,128 130,120 L136,132 C120,140 110,152 108,166 C106,184 108,204 114,222 '
             'C120,238 134,250 156,258 C144,264 128,265 114,263 C104,265 92,266 80,265 C66,266 52,266 40,262 Z')
    o.append('<path d="%s" fill="url(#barkU)"/>' % trunk)
    # roots: each one's free edge outlined, its other end lost inside the bole; side roots first
    roots = [
        ('M62,228 C58,244 40,254 14,264.4 C8,266.4 9,268.8 15,268.2 C30,266.4 44,262 56,256', ' L70,252 L70,228 Z',
         'M24,262 C36,256 48,249 58,240'),
        ('M114,222 C120,238 136,250 158,256.6 C164,258.4 166,262 162,263.8 C150,265 136,262 122,256', ' L108,252 L104,222 Z',
         'M118,232 C126,242 138,249 152,254'),
        ('M70,246 C66,254 58,261 48,265.4 C42,267.8 43,270 49,269.6 C60,269 70,266 80,261', ' L84,250 Z',
         'M66,254 C60,259 54,262.6 48,265.6'),
        ('M94,250 C102,258 112,263.6 126,265.8 C131,266.8 131,269.8 126,269.8 C112,269.8 100,267 88,262', ' L86,252 Z',
         'M98,256 C106,261 114,264 122,265.6'),
    ]
    for edge, close, lit in roots:
        o.append('<path d="%s" fill="none" stroke="#2e1a0c" stroke-width="2.6" stroke-opacity="0.35" transform="translate(0.8,1.2)" stroke-linecap="round"/>' % edge)
        o.append('<path d="%s%s" fill="url(#barkU)"/>' % (edge, close))
        o.append('<path d="%s" fill="none" stroke="#2e1a0c" stroke-width="1.4" stroke-linejoin="round" stroke-linecap="round"/>' % edge)
        o.append('<path d="%s" fill="none" stroke="#d8a674" stroke-width="1.2" stroke-opacity="0.5" stroke-linecap="round"/>' % lit)
    o.append('<path d="M62,228 C66,212 66,196 62,182 C58,168 48,154 38,144 L50,136 C60,144 68,152 72,160 C72,146 68,132 62,120 L78,116 '
             'C84,130 86,144 86,156 C96,140 110,128 130,120 L136,132 C120,140 110,152 108,166 C106,184 108,204 114,222" '
             'fill="none" stroke="#2e1a0c" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round"/>')
    # bark furrows, rim light on the lit side, shade on the right, a knot hole
    o.append('<path d="M76,250 C78,226 78,202 75,178 M92,252 C94,232 94,208 93,184 M84,240 C85,226 84,214 84,202 '
             'M100,248 C101,230 100,212 100,196 M70,240 C71,232 71,224 71,216 M106,244 C110,236 112,228 112,222" '
             'fill="none" stroke="#2e1a0c" stroke-width="1" stroke-opacity="0.5" stroke-linecap="round"/>')
    o.append('<path d="M66,232 C69,212 69,196 66,182 M45,141 C54,148 62,156 67,164" fill="none" stroke="#d8a674" stroke-width="2.4" stroke-opacity="0.55" stroke-linecap="round"/>')
    o.append('<path d="M109,226 C104,204 103,184 105,168" fill="none" stroke="#24140a" stroke-width="4" stroke-opacity="0.32" stroke-linecap="round"/>')
    o.append('<ellipse cx="82" cy="206" rx="4.5" ry="6.5" fill="#3a2212" stroke="#24140a" stroke-width="0.8"/>')
    o.append('<path d="M78.6,201.6 q2.2,-3.2 5.6,-1.2" fill="none" stroke="#c99464" stroke-width="0.9" stroke-opacity="0.7"/>')
    # clods of road earth thrown up by the roots
    for (x, y, rx, ry) in ((30, 258, 3.4, 2.2), (148, 252.5, 3, 2), (88, 266, 2.6, 1.7), (140, 266.4, 2.2, 1.5), (10, 266, 2.4, 1.6)):
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#clod)" stroke="#6e4622" stroke-width="0.8"/>' % (f(x), f(y), f(rx), f(ry)))
    o.append('<ellipse cx="92" cy="160" rx="40" ry="13" fill="url(#crownShade)"/>')
    # crown: big and heavy, hanging lowest on the east side; clear of the sign (x < 34 below y 80)
    def hole(x, y, r):
        low = 205 if x > 120 else (176 if x > 96 else 156)
        return (clear_for_sign and x - r < 33 and y + r > 80) or y + r > low or x + r > 163 or y - r < 1 or x - r < 1
    o.append(crown(rng, 96, 90, 72, 84, 19, ('lfL', 'lfM', 'lfD'), '#24502a', flecks=0, hole=hole, sw=1.1))
    for (x, y, r, g) in ((42, 48, 29, 'lfM'), (56, 30, 26, 'lfL'), (86, 24, 23, 'lfL'), (120, 28, 23, 'lfM'), (72, 62, 27, 'lfL')):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="url(#%s)" stroke="#24502a" stroke-width="1.1" stroke-opacity="0.75"/>' % (x, y, r, g))
    for i in range(22):  # leaf flecks on the lit upper-left clumps
        x, y = rng.uniform(28, 112), rng.uniform(10, 84)
        if (x - 96) ** 2 + (y - 90) ** 2 > 76 ** 2 or x + y > 152:
            continue
        o.append('<ellipse cx="%s" cy="%s" rx="3.4" ry="1.7" transform="rotate(%d %s %s)" fill="#e0f29c" fill-opacity="0.5"/>' % (f(x), f(y), rng.randint(-40, 30), f(x), f(y)))
    s += '\n'.join(o) + '\n</svg>\n'
    if path:
        with open(path, 'w') as fh:
            fh.write(s)
    else:
        write('tree.svg', s)


# ----------------------------------------------------------------------------------------------
# background (733 x 549)
def smooth(pts, closed=False, start=True):
    """Catmull-Rom through pts -> cubic Bezier path data."""
    P = list(pts)
    d = ('M%s,%s' % (f(P[0][0]), f(P[0][1]))) if start else ('L%s,%s' % (f(P[0][0]), f(P[0][1])))
    for i in range(len(P) - 1):
        p0 = P[i - 1] if i > 0 else P[i]
        p1, p2 = P[i], P[i + 1]
        p3 = P[i + 2] if i + 2 < len(P) else P[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += ' C%s,%s %s,%s %s,%s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d


def interp(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / float(x1 - x0)
            return y0 + (y1 - y0) * t
    return pts[-1][1] if x > pts[-1][0] else pts[0][1]


FLOOR = [(-5, 258), (70, 254), (140, 240), (200, 214), (245, 182), (275, 157), (296, 143), (320, 142), (342, 150),
         (370, 171), (405, 203), (445, 232), (500, 250), (560, 257), (620, 258), (680, 254), (738, 252)]
ROAD_TOP = [(-5, 290), (120, 292), (200, 297), (300, 300), (400, 304), (462, 313), (500, 316), (545, 316), (600, 311), (680, 303), (738, 299)]
ROAD_BOT = [(738, 451), (600, 458), (450, 462), (300, 461), (150, 456), (-5, 451)]
PATH_L = [(192, 302), (228, 268), (258, 228), (278, 196), (291, 170), (298, 150), (301, 140)]
PATH_R = [(318, 140), (323, 150), (333, 172), (350, 200), (372, 232), (392, 266), (410, 304)]


def bg_tree(rng, x, y, th, tw, ccx, ccy, crx, cry, n, grads, outline, flecks, dark=False, branches=True):
    """A deciduous tree: tapered trunk from (x, y) up th px, then a crown."""
    o = []
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#gshadow)"/>' % (f(x + tw * 0.6), f(y), f(tw * 2.4), f(tw * 0.35 + 2)))
    top = y - th
    hw, tw2 = tw / 2.0, tw * 0.32
    d = ('M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x - hw - tw * 0.35), f(y + 1), f(x - hw), f(y - 4), f(x - tw2), f(y - th * 0.5), f(x - tw2), f(top),
        f(x + tw2), f(top), f(x + tw2), f(y - th * 0.5), f(x + hw), f(y - 4), f(x + hw + tw * 0.4), f(y + 1),
        f(x + tw * 0.1), f(y + 2.5), f(x - tw * 0.3), f(y + 2.5), f(x - hw - tw * 0.35), f(y + 1)))
    o.append('<path d="%s" fill="url(#%s)" stroke="#24160c" stroke-width="1.1" stroke-linejoin="round"/>' % (d, 'trunkD' if dark else 'trunk'))
    if branches:
        o.append('<path d="M%s,%s Q%s,%s %s,%s M%s,%s Q%s,%s %s,%s" fill="none" stroke="#4e3320" stroke-width="%s" stroke-linecap="round"/>' % (
            f(x - tw2 * 0.5), f(top + 6), f(x - tw * 0.8), f(top - th * 0.1), f(x - tw * 1.6), f(top - th * 0.25),
            f(x + tw2 * 0.5), f(top + 4), f(x + tw * 0.7), f(top - th * 0.12), f(x + tw * 1.3), f(top - th * 0.3), f(max(2, tw * 0.28))))
    if not dark:
        o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#d8a674" stroke-width="%s" stroke-opacity="0.5" stroke-linecap="round"/>' % (
            f(x - hw + 2), f(y - 4), f(x - tw2 + 1), f(y - th * 0.4), f(x - tw2 + 1), f(y - th * 0.7), f(x - tw2 + 1.2), f(top + 4), f(max(1, tw * 0.12))))
        o.append('<path d="M%s,%s L%s,%s" fill="none" stroke="#24160c" stroke-width="0.8" stroke-opacity="0.5" stroke-linecap="round"/>' % (
            f(x + tw * 0.1), f(y - 5), f(x + tw * 0.05), f(y - th * 0.6)))
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#crownShade)"/>' % (f(ccx + 4), f(ccy + cry * 0.8), f(crx * 0.6), f(cry * 0.22)))
    o.append(crown(rng, ccx, ccy, crx, cry, n, grads, outline, flecks=flecks))
    return '\n'.join(o)


def fallen_bough():
    """A great bough torn from the old tree lies across the near lane east of it: with the tree in
    the far lane, the road east is closed; the road into the forest stays open. Its own seed."""
    rng = random.Random(733)
    o = ['<defs><linearGradient id="bough" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c08a58"/>'
         '<stop offset="0.45" stop-color="#8a5a32"/><stop offset="1" stop-color="#4a2c16"/></linearGradient>'
         '<radialGradient id="splinter" cx="0.4" cy="0.4" r="0.7"><stop offset="0" stop-color="#f2d4a4"/>'
         '<stop offset="1" stop-color="#c08a58"/></radialGradient></defs>']
    o.append('<ellipse cx="672" cy="426" rx="92" ry="10" fill="url(#gshadow)"/>')
    # twigs rising from the bough, with their leaves, behind the limb
    twigs = 'M636,398 C628,386 620,378 608,372 M662,396 C664,384 672,376 684,370 M700,397 C706,386 716,380 728,376'
    o.append('<path d="%s" fill="none" stroke="#3a2212" stroke-width="4" stroke-linecap="round"/>' % twigs)
    o.append('<path d="%s" fill="none" stroke="#8a5a32" stroke-width="2.2" stroke-linecap="round"/>' % twigs)
    for (x, y, r, g) in ((604, 368, 10, 'lfD'), (617, 375, 9, 'lfM'), (600, 380, 7, 'lfM'), (612, 362, 7, 'lfL'),
                         (686, 366, 11, 'lfD'), (674, 373, 9, 'lfM'), (695, 374, 8, 'lfM'), (684, 358, 8, 'lfL'),
                         (729, 371, 11, 'lfD'), (718, 378, 8, 'lfM'), (733, 384, 8, 'lfM'), (724, 362, 8, 'lfL')):
        o.append('<circle cx="%d" cy="%d" r="%d" fill="url(#%s)" stroke="#24502a" stroke-width="1" stroke-opacity="0.7"/>' % (x, y, r, g))
    # the limb, thick where it tore from the trunk (its splintered end towards the tree), thinning east
    limb = 'M594,392 C632,390 686,395 740,398 L740,418 C690,420 640,424 596,424 Z'
    o.append('<path d="%s" fill="url(#bough)" stroke="#2e1a0c" stroke-width="1.4" stroke-linejoin="round"/>' % limb)
    o.append('<path d="M600,396 C640,394.5 690,399 738,401.4" fill="none" stroke="#e0b07a" stroke-width="2" stroke-opacity="0.55" stroke-linecap="round"/>')
    o.append('<path d="M610,410 C630,409 650,411 668,411 M684,409 C700,410 716,410 732,411 M620,417 C640,417 656,418 676,417" '
             'fill="none" stroke="#2e1a0c" stroke-width="0.9" stroke-opacity="0.5" stroke-linecap="round"/>')
    o.append('<ellipse cx="652" cy="404" rx="3.4" ry="2.6" fill="#3a2212" stroke="#24140a" stroke-width="0.6"/>')
    # the torn end: pale wood and splinters
    o.append('<path d="M596,392 L589,396 L594,400 L586,405 L593,409 L587,414 L594,419 L590,423 L598,424 C602,414 602,400 596,392 Z" '
             'fill="url(#splinter)" stroke="#5e3518" stroke-width="1" stroke-linejoin="round"/>')
    for _ in range(5):
        x, y = rng.uniform(576, 592), rng.uniform(418, 430)
        o.append('<path d="M%s,%s l%s,%s" stroke="#d8a674" stroke-width="1.4" stroke-linecap="round"/>' % (
            f(x), f(y), f(rng.uniform(-6, 6)), f(rng.uniform(-1.5, 1.5))))
    # a few leaves fallen beside it
    for _ in range(6):
        x, y = rng.uniform(606, 726), rng.uniform(426, 436)
        o.append('<ellipse cx="%s" cy="%s" rx="2.6" ry="1.3" transform="rotate(%d %s %s)" fill="#5e9c3c" stroke="#24502a" stroke-width="0.6"/>' % (
            f(x), f(y), rng.randint(-40, 40), f(x), f(y)))
    return o


def write_background():
    rng = random.Random(4242)
    W, H = 733, 549
    s = header(W, H, "L'entree de la foret: road across the scene, a path climbing into a dark forest opening, trees, and a puzzle sign board (448..552 x 192..320). Light from upper left.")
    s += '<defs>' + LEAF_DEFS + SIGN_DEFS + '''
 <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7fbfe6"/><stop offset="0.55" stop-color="#bfe0ee"/><stop offset="1" stop-color="#f7e2b0"/></linearGradient>
 <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fff8dc" stop-opacity="0.9"/><stop offset="0.4" stop-color="#fff1c0" stop-opacity="0.45"/><stop offset="1" stop-color="#fff1c0" stop-opacity="0"/></radialGradient>
 <radialGradient id="cloud" cx="0.45" cy="0.35" r="0.6">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.7" stop-color="#f4f2ee"/><stop offset="1" stop-color="#d9dde6"/></radialGradient>
 <linearGradient id="hillFar" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b3cf96"/><stop offset="1" stop-color="#8fb372"/></linearGradient>
 <linearGradient id="meadow" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#93c15c"/><stop offset="0.5" stop-color="#78ad47"/><stop offset="1" stop-color="#4f8432"/></linearGradient>
 <linearGradient id="knoll" gradientUnits="userSpaceOnUse" x1="0" y1="140" x2="0" y2="310">
  <stop offset="0" stop-color="#5f9440"/><stop offset="0.45" stop-color="#7cb14b"/><stop offset="1" stop-color="#93c15c"/></linearGradient>
 <radialGradient id="slopeLit" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#c4e47a" stop-opacity="0.45"/><stop offset="1" stop-color="#c4e47a" stop-opacity="0"/></radialGradient>
 <radialGradient id="slopeShade" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e3a14" stop-opacity="0.35"/><stop offset="1" stop-color="#1e3a14" stop-opacity="0"/></radialGradient>
 <linearGradient id="forestBase" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="260">
  <stop offset="0" stop-color="#24502a"/><stop offset="0.6" stop-color="#1a3a20"/><stop offset="1" stop-color="#102418"/></linearGradient>
 <radialGradient id="hole" cx="0.5" cy="0.55" r="0.5">
  <stop offset="0" stop-color="#050a06"/><stop offset="0.55" stop-color="#0a150c"/><stop offset="1" stop-color="#122418" stop-opacity="0"/></radialGradient>
 <linearGradient id="path" gradientUnits="userSpaceOnUse" x1="0" y1="138" x2="0" y2="305">
  <stop offset="0" stop-color="#2c2014"/><stop offset="0.1" stop-color="#6e5032"/><stop offset="0.3" stop-color="#b88c58"/><stop offset="0.65" stop-color="#caa06a"/><stop offset="1" stop-color="#c0925b"/></linearGradient>
 <linearGradient id="road" gradientUnits="userSpaceOnUse" x1="0" y1="292" x2="0" y2="462">
  <stop offset="0" stop-color="#c99c64"/><stop offset="0.3" stop-color="#c0925b"/><stop offset="0.75" stop-color="#a7773f"/><stop offset="1" stop-color="#86582c"/></linearGradient>
 <linearGradient id="pine" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#3f7a40"/><stop offset="0.5" stop-color="#2a5e34"/><stop offset="1" stop-color="#173a22"/></linearGradient>
 <radialGradient id="crownShade" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#10200c" stop-opacity="0.5"/><stop offset="1" stop-color="#10200c" stop-opacity="0"/></radialGradient>
 <radialGradient id="roadLit" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#e2bf8a" stop-opacity="0.5"/><stop offset="1" stop-color="#e2bf8a" stop-opacity="0"/></radialGradient>
 <radialGradient id="pebble" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#e6ddcc"/><stop offset="1" stop-color="#8d8272"/></radialGradient>
 <radialGradient id="rock" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#d2ccc0"/><stop offset="0.5" stop-color="#b9b3a8"/><stop offset="1" stop-color="#7b756d"/></radialGradient>
 <radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75">
  <stop offset="0.62" stop-color="#3a2410" stop-opacity="0"/><stop offset="1" stop-color="#3a2410" stop-opacity="0.3"/></radialGradient>
 <path id="tuft" d="M-9,0 C-8,-6 -6,-10 -7,-15 C-4,-10 -3,-6 -2,-2 C-1,-8 1,-13 0,-19 C3,-12 3,-6 2,-1 C4,-6 7,-9 9,-12 C8,-7 6,-3 6,0 Z"/>
 <g id="flowerW"><circle r="2.2" fill="#fffdf2"/><circle r="0.9" fill="#f2c230"/></g>
 <g id="flowerY"><circle r="2" fill="#f7d23a"/><circle r="0.8" fill="#b5651d"/></g>
 <g id="flowerR"><circle r="2" fill="#e0503a"/><circle r="0.8" fill="#fbe08a"/></g>
</defs>
'''
    o = []
    # --- sky, sun glow, clouds
    o.append('<rect width="%d" height="300" fill="url(#sky)"/>' % W)
    o.append('<circle cx="150" cy="40" r="170" fill="url(#sun)"/>')
    def cloud(x, y, sc):
        return ('<g transform="translate(%s,%s) scale(%s)"><ellipse cx="0" cy="8" rx="62" ry="14" fill="#dfe6ee"/><circle cx="-30" cy="0" r="18" fill="url(#cloud)"/>'
                '<circle cx="-5" cy="-10" r="24" fill="url(#cloud)"/><circle cx="24" cy="-2" r="19" fill="url(#cloud)"/><circle cx="44" cy="5" r="12" fill="url(#cloud)"/></g>' % (f(x), f(y), sc))
    o.append(cloud(690, 62, 0.75))
    o.append(cloud(716, 148, 0.42))
    # --- distant hills on the right, horizon ~238
    o.append('<path d="' + smooth([(430, 250), (500, 236), (560, 228), (630, 232), (690, 226), (745, 232)]) + ' L745,300 L430,300 Z" fill="url(#hillFar)"/>')
    for i in range(16):
        x = 520 + i * 14 + rng.uniform(-4, 4)
        y = interp([(430, 250), (500, 236), (560, 228), (630, 232), (690, 226), (745, 232)], x) + 2
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#7fa56a" fill-opacity="0.8"/>' % (f(x), f(y - 4), f(rng.uniform(6, 9)), f(rng.uniform(5, 8))))
    o.append('<path d="M420,250 C520,244 620,246 745,240 L745,310 L420,310 Z" fill="url(#meadow)"/>')
    # --- the forest mass: a dark base, back pines, canopy clumps
    forest = ('M-5,-5 L140,-5 C150,40 170,70 200,72 L560,72 C600,72 630,90 634,150 C636,200 634,236 628,256 L560,257 '
              + smooth(list(reversed(FLOOR[:14])), start=False) + ' Z')
    o.append('<path d="%s" fill="url(#forestBase)"/>' % forest)
    # back pines (their tips give the forest a skyline against the little sky gaps)
    for (x, y, h, w) in ((20, 150, 175, 70), (172, 150, 160, 60), (222, 128, 150, 56), (318, 82, 110, 46), (424, 128, 150, 58),
                         (498, 150, 175, 66), (560, 198, 224, 74), (622, 190, 185, 66)):
        o.append(pine(x, y, h, w))
    # back canopy clumps: dense forest edge; the top-left corner (lives badge) kept dark and calm
    for (x, y, r) in ((10, 20, 60), (70, 10, 55), (122, 40, 44), (0, 90, 50), (60, 85, 55), (258, 40, 34), (356, 34, 28),
                      (540, 50, 40), (598, 86, 40), (628, 130, 34), (15, 170, 45), (75, 175, 50), (168, 92, 36), (212, 96, 30),
                      (500, 110, 45), (560, 120, 48), (610, 178, 38), (292, 64, 32), (330, 70, 32), (265, 84, 30), (470, 76, 30)):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#lfF)" stroke="#10240f" stroke-width="1" stroke-opacity="0.6"/>' % (f(x), f(y), f(r)))
    for (x, y, r) in ((40, 50, 34), (100, 55, 30), (30, 120, 30), (292, 46, 22), (332, 50, 22), (486, 86, 26), (575, 88, 28),
                      (520, 165, 34), (612, 112, 24), (636, 150, 22), (642, 192, 24), (634, 232, 26), (655, 246, 14)):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#lfB)" stroke="#10240f" stroke-width="1" stroke-opacity="0.6"/>' % (f(x), f(y), f(r)))
    # under-forest: distant dark trunks along the floor line
    for i in range(26):
        x = rng.uniform(0, 640)
        if 278 < x < 340:
            continue
        yb = interp(FLOOR, x) + 2
        h = rng.uniform(50, 85)
        w = rng.uniform(4, 8)
        o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="#2a1e14" fill-opacity="0.75"/>' % (
            f(x - w / 2), f(yb), f(x - w / 3), f(yb - h), f(x + w / 3), f(yb - h), f(x + w / 2), f(yb)))
    # the dark opening where the path enters the forest
    o.append('<ellipse cx="309" cy="118" rx="40" ry="38" fill="url(#hole)"/>')
    o.append('<path d="M281,146 C280,120 290,96 309,92 C328,96 338,120 337,146 Z" fill="#070e08" fill-opacity="0.8"/>')
    # undergrowth bushes along the floor line
    for i in range(30):
        x = rng.uniform(-5, 640)
        if 270 < x < 348:
            continue
        y = interp(FLOOR, x)
        r = rng.uniform(8, 16)
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (f(x), f(y - r * 0.35), f(r), rng.choice(('lfD', 'lfB', 'lfD'))))
    # --- the knoll of grass the path climbs, in front of the forest
    knoll = smooth(FLOOR) + ' L738,320 L-5,320 Z'
    o.append('<path d="%s" fill="url(#knoll)"/>' % knoll)
    o.append('<ellipse cx="200" cy="250" rx="150" ry="70" fill="url(#slopeLit)"/>')
    o.append('<ellipse cx="420" cy="250" rx="110" ry="60" fill="url(#slopeShade)"/>')
    fl = smooth(FLOOR)
    for (w, op) in ((22, 0.12), (12, 0.14), (5, 0.18)):
        o.append('<path d="%s" fill="none" stroke="#16300f" stroke-width="%d" stroke-opacity="%s"/>' % (fl, w, op))
    # --- the path rising from the road into the opening
    pd = smooth(PATH_L) + ' L' + smooth(PATH_R)[1:] + ' C390,308 214,308 192,302 Z'
    o.append('<path d="%s" fill="url(#path)"/>' % pd)
    o.append('<path d="%s" fill="none" stroke="#8a6038" stroke-width="1.4" stroke-opacity="0.55"/>' % smooth(PATH_L[:-1]))
    o.append('<path d="%s" fill="none" stroke="#6e4a28" stroke-width="1.4" stroke-opacity="0.55"/>' % smooth(PATH_R[1:]))
    o.append('<path d="M300,262 C304,236 306,210 307,186 M330,268 C325,240 320,214 315,190" fill="none" stroke="#a47a48" stroke-width="1.6" stroke-opacity="0.45" stroke-linecap="round"/>')
    for i in range(14):
        y = rng.uniform(170, 296)
        l = interp([(p[1], p[0]) for p in sorted(PATH_L, key=lambda q: q[1])], y)
        r = interp([(p[1], p[0]) for p in sorted(PATH_R, key=lambda q: q[1])], y)
        x = rng.uniform(l + 4, r - 4)
        sz = 0.6 + (y - 160) / 140.0 * 1.4
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pebble)"/>' % (f(x), f(y), f(sz * 1.5), f(sz)))
    # --- flanking trees (back to front)
    o.append(bg_tree(rng, 262, 172, 62, 13, 240, 66, 56, 54, 11, ('lfL', 'lfM', 'lfD'), '#24502a', 10))
    o.append(bg_tree(rng, 356, 160, 56, 12, 376, 58, 54, 50, 11, ('lfL', 'lfM', 'lfD'), '#24502a', 10))
    o.append(bg_tree(rng, 430, 226, 62, 17, 452, 118, 68, 58, 12, ('lfL', 'lfM', 'lfD'), '#24502a', 12))
    o.append(bg_tree(rng, 150, 238, 78, 22, 140, 124, 78, 68, 13, ('lfL', 'lfM', 'lfD'), '#24502a', 14))
    o.append(bg_tree(rng, 18, 258, 60, 20, 8, 160, 56, 50, 10, ('lfM', 'lfD', 'lfB'), '#1d3f22', 6))
    # --- the road
    road = smooth(ROAD_TOP) + ' L' + smooth(ROAD_BOT)[1:] + ' Z'
    o.append('<path d="%s" fill="url(#road)"/>' % road)
    o.append('<path d="%s" fill="none" stroke="#86582c" stroke-width="1.2" stroke-opacity="0.5"/>' % smooth(ROAD_TOP))
    # ruts and worn light patches
    rut1 = [(-5, 338), (150, 340), (320, 346), (480, 352), (600, 350), (738, 344)]
    rut2 = [(-5, 414), (150, 420), (320, 424), (480, 426), (600, 422), (738, 414)]
    for r in (rut1, rut2):
        o.append('<path d="%s" fill="none" stroke="#7a4e26" stroke-width="5" stroke-opacity="0.28" stroke-linecap="round"/>' % smooth(r))
        o.append('<path d="%s" fill="none" stroke="#e2bd86" stroke-width="1.4" stroke-opacity="0.45" stroke-linecap="round"/>' % smooth([(x, y + 4) for x, y in r]))
    for (x, y, rx, ry) in ((90, 378, 90, 16), (300, 384, 110, 18), (520, 388, 100, 16), (690, 376, 70, 14)):
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="url(#roadLit)"/>' % (x, y, rx, ry))
    for i in range(40):
        x = rng.uniform(0, 733)
        y = rng.uniform(interp(ROAD_TOP, x) + 8, interp(list(reversed(ROAD_BOT)), x) - 6)
        sz = rng.uniform(0.8, 2.2)
        o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pebble)"/>' % (f(x), f(y), f(sz * 1.4), f(sz)))
    # --- foreground meadow below the road
    o.append('<path d="' + smooth(ROAD_BOT) + ' L-5,560 L745,560 Z" fill="url(#meadow)"/>')
    o.append('<path d="%s" fill="none" stroke="#5e3a1a" stroke-width="1.2" stroke-opacity="0.35"/>' % smooth(ROAD_BOT))
    # rock
    o.append('<ellipse cx="404" cy="520" rx="34" ry="6" fill="url(#gshadow)"/>')
    o.append('<path d="M376,520 C376,504 390,494 404,496 C420,497 430,508 428,520 Z" fill="url(#rock)" stroke="#5e5850" stroke-width="1.2"/>')
    o.append('<path d="M384,508 C388,501 396,499 402,500" fill="none" stroke="#f2eee6" stroke-width="1.6" stroke-opacity="0.6" stroke-linecap="round"/>')
    # --- the sign (unsolved), in its 104 x 128 box at 448,192
    o.append('<g transform="translate(448,192)">\n%s\n</g>' % sign(False))
    # --- grass tufts and flowers (keep the badge corners plain)
    def free(x, y):
        if 0 <= x <= 135 and y <= 65: return False
        if 10 <= x <= 80 and 475 <= y <= 549: return False
        if x >= 650 and y >= 445: return False
        if 440 <= x <= 560 and 185 <= y <= 330: return False  # sign
        return True
    cols = ('#5e9a3c', '#6fae46', '#4a8030', '#78ad47')
    for i in range(70):  # road edges
        x = rng.uniform(-5, 738)
        top = rng.random() < 0.5
        y = (interp(ROAD_TOP, x) + rng.uniform(1, 5)) if top else (interp(list(reversed(ROAD_BOT)), x) + rng.uniform(2, 7))
        if free(x, y):
            o.append(tuft(x, y, rng.uniform(0.45, 0.95), rng.choice(cols)))
    for i in range(34):  # path edges
        y = rng.uniform(180, 300)
        side = PATH_L if rng.random() < 0.5 else PATH_R
        x = interp([(p[1], p[0]) for p in sorted(side, key=lambda q: q[1])], y) + rng.uniform(-3, 3)
        o.append(tuft(x, y, 0.3 + (y - 170) / 130.0 * 0.5, rng.choice(cols)))
    for i in range(40):  # knoll and meadow
        x = rng.uniform(0, 733)
        if rng.random() < 0.5:
            y = rng.uniform(interp(FLOOR, x) + 12, interp(ROAD_TOP, x) - 2)
            sc = 0.35 + (y - 150) / 150.0 * 0.5
        else:
            y = rng.uniform(interp(list(reversed(ROAD_BOT)), x) + 16, 548)
            sc = rng.uniform(0.8, 1.4)
        if free(x, y) and not (185 < x < 415 and y < 305 and abs(x - 300) < (y - 130) * 0.65):
            o.append(tuft(x, y, sc, rng.choice(cols)))
    for i in range(44):
        x = rng.uniform(0, 733)
        if rng.random() < 0.45:
            y = rng.uniform(interp(FLOOR, x) + 14, interp(ROAD_TOP, x) - 4)
        else:
            y = rng.uniform(interp(list(reversed(ROAD_BOT)), x) + 12, 545)
        if free(x, y) and not (185 < x < 415 and y < 305 and abs(x - 300) < (y - 130) * 0.65):
            o.append('<use xlink:href="#%s" x="%s" y="%s"/>' % (rng.choice(('flowerW', 'flowerY', 'flowerW', 'flowerR')), f(x), f(y)))
    o.extend(fallen_bough())
    o.append('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H))
    s += '\n'.join(x for x in o if x) + '\n</svg>\n'
    write('background.svg', s)


if __name__ == '__main__':
    write_background()
    write_sign_solved()
    for name, h in (('fleche1.svg', 99), ('fleche2.svg', 90), ('fleche3.svg', 81), ('fleche4.svg', 74), ('fleche5.svg', 64)):
        write_arrow(name, h)
    write_tree()
