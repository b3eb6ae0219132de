#!/usr/bin/env python3
"""Generator of the wolf pictures of Voraxiade (assets/common).

One model everywhere: the side-view parts below (shadow, tail, far leg, far arm,
torso, near leg, head, near arm -- back to front) build every side view, so the
plain wolf, the wolf with the rabbit-ears hat and the lives-badge head are the
same animal.  The view from above is one drawing rotated four ways.

Standard library only; deterministic (no randomness).  Run from anywhere:
    python3 gen_wolf.py
It writes, beside itself:
    wolf_right.svg wolf_left.svg          109 x 146
    wolf_hat_right.svg wolf_hat_left.svg  107 x 162
    hat.svg                               41 x 36
    wolf_head.svg                         47 x 37
    wolf_top_up.svg wolf_top_down.svg     54 x 44
    wolf_top_left.svg wolf_top_right.svg  44 x 53
Qt SVG (Tiny 1.2) safe: no filter/mask/clipPath/pattern/symbol/text.
"""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2b2420"          # warm dark outline
RIM = "#eef1f4"          # rim light colour (upper-left light)

HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')

# ---------------------------------------------------------------- gradients
GRAD_SIDE = """\
<linearGradient id="fN" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#c2c8d0"/><stop offset="0.5" stop-color="#8c939e"/><stop offset="1" stop-color="#5f6570"/></linearGradient>
<linearGradient id="fF" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#7c828c"/><stop offset="1" stop-color="#4c515a"/></linearGradient>
<radialGradient id="fH" cx="0.34" cy="0.28" r="0.8">
 <stop offset="0" stop-color="#ccd2da"/><stop offset="0.5" stop-color="#979ea9"/><stop offset="1" stop-color="#5f6570"/></radialGradient>
<linearGradient id="cr" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f7f3ea"/><stop offset="0.55" stop-color="#f1ece0"/><stop offset="1" stop-color="#c7bea9"/></linearGradient>
<linearGradient id="tl" x1="1" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#9aa1ab"/><stop offset="0.55" stop-color="#7a818c"/><stop offset="1" stop-color="#535964"/></linearGradient>
<radialGradient id="ey" cx="0.4" cy="0.35" r="0.65">
 <stop offset="0" stop-color="#fff3a0"/><stop offset="0.6" stop-color="#e8b020"/><stop offset="1" stop-color="#b57d10"/></radialGradient>
<linearGradient id="ea" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#8a5a5a"/><stop offset="1" stop-color="#4e3436"/></linearGradient>
<radialGradient id="gs" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="0.6" stop-color="#1e2a10" stop-opacity="0.2"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
<radialGradient id="sh" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1f2228" stop-opacity="0.42"/><stop offset="1" stop-color="#1f2228" stop-opacity="0"/></radialGradient>
"""

GRAD_HAT = """\
<linearGradient id="hb" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#ea5cb6"/><stop offset="0.45" stop-color="#c0288c"/><stop offset="1" stop-color="#7e145a"/></linearGradient>
<linearGradient id="hs" x1="0" y1="0" x2="1" y2="0.3">
 <stop offset="0" stop-color="#e04fab"/><stop offset="0.5" stop-color="#c0288c"/><stop offset="1" stop-color="#86165f"/></linearGradient>
<linearGradient id="he" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#fbeef3"/><stop offset="1" stop-color="#e6bccd"/></linearGradient>
<linearGradient id="hi" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#f9b9d2"/><stop offset="1" stop-color="#e47aa6"/></linearGradient>
<linearGradient id="hf" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#eadbe2"/><stop offset="1" stop-color="#c39db0"/></linearGradient>
"""


def g(body, sw=1.4):
    """Outlined group (warm dark outline, round joins)."""
    return ('<g stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round">\n%s</g>\n' % (INK, sw, body))


def detail(d, w=0.8, op=0.6, col=INK):
    return ('<path fill="none" stroke="%s" stroke-width="%s" stroke-opacity="%s" '
            'stroke-linecap="round" stroke-linejoin="round" d="%s"/>\n' % (col, w, op, d))


def rim(d, w=1.2, op=0.55):
    return detail(d, w, op, RIM)


def shade(d, op=0.35):
    """Darker overhang shadow, no outline."""
    return '<path fill="#2e323a" fill-opacity="%s" stroke="none" d="%s"/>\n' % (op, d)


# ======================================================= SIDE-VIEW PARTS
# Coordinates: the 109 x 146 frame, facing right, feet on y = 141.

P_SHADOW = '<ellipse cx="60" cy="141.2" rx="33" ry="4.2" fill="url(#gs)"/>\n'

P_TAIL = (g(
    # bushy tail hanging down behind, jagged fur edge
    '<path fill="url(#tl)" d="M47,89 C39,86 29,88 21,94 L22,91 L17,97 '
    'C12,102 8,110 6,117 L3,125 L8,122.5 L9.5,127 L13.5,123 L16,127 L19,121.5 '
    'C22,117 27,112 33,108 L32,111 L37,105.5 C41,104 45,103 49,101 Z"/>\n'
    # cream tip
    '<path fill="url(#cr)" d="M3,125 L8,122.5 L9.5,127 L13.5,123 L16,127 L19,121.5 '
    'C17,118 14,114 11,111 L10,114 L7,112.5 C5,116 4,120 3,125 Z"/>\n')
    + detail('M30,92 C24,96 19,102 15,108 M36,96 C30,100 25,106 22,112 M40,101 C35,103 31,106 28,109', 0.8, 0.45)
    + rim('M21,94.5 C15,100 11,106 8.5,113', 1.1, 0.5))

P_FAR_LEG = g(
    '<path fill="url(#fF)" d="M41,92 C35,100 36,113 44,118 C45,124 45,129 45,133 '
    'L44,137.5 C43.5,140.6 46,141.4 49,141.4 L63,141.4 C66.5,141.4 66.8,137.6 63.5,136 '
    'L56,133 C55,126 55,120 57,114 C60,106 58,96 52,92 Z"/>\n'
    + detail('M57,141.4 l0,-2.6 M61,141.4 l0,-2.4', 0.8, 0.6))

P_FAR_ARM = g(
    '<path fill="url(#fF)" d="M57,55 C53,65 53,76 57,84 C61,90 69,90 77,86 L83,86.2 '
    'C86.4,85.6 86.4,81 83,80.4 L77,79.2 C71,80 67,78 65,72 C64,66 65,60 65,56 Z"/>\n'
    '<path fill="#d9d3c6" stroke-width="0.6" d="M85.6,80.6 l2.6,-0.9 l-2,1.9 Z M86.2,83.4 l2.8,0.1 l-2.5,1.2 Z"/>\n')

P_TORSO = (g(
    '<path fill="url(#fN)" d="M55,43 C66,45 75,56 75,70 C75,84 71,96 65,104 '
    'C59,110 46,110 41,102 C36,92 38,78 42,66 C45,56 49,46 55,43 Z"/>\n')
    # cream chest with jagged fur edge
    + '<path fill="url(#cr)" stroke="%s" stroke-width="0.7" stroke-opacity="0.55" stroke-linejoin="round" '
      'd="M65,52 C72,60 74,75 71,88 C69,96 65,102 60,105 L61.5,100 L59,101 L61.5,95 L59.5,95.5 '
      'L62,89 L60,89 L62.6,82 L60.8,82 L63,75 L61.2,74.5 L63,68 L61.6,67 L63.6,60 Z"/>\n' % INK
    + detail('M68,66 l2,2 M66.5,78 l2.8,1.4 M64,91 l3,0.8', 0.8, 0.55)
    # shadow of the head on the top of the chest
    + shade('M55,45 C60,50 66,52 72,52 C70,48 66,45 60,44 Z', 0.3)
    + rim('M43.5,72 C45,61 49,52 54.5,46.5'))

P_NEAR_LEG = (g(
    '<path fill="url(#fN)" d="M48,89 C40,97 41.5,113 52,118 C54,124 55,129 55,133 '
    'L54,137.5 C53.6,140.6 56.6,141.4 59.6,141.4 L78.5,141.4 C82.6,141.4 82.8,136.4 78.6,134.6 '
    'L66.4,132.6 C64.4,126 64.4,120 66.4,114 C70.4,106 68.4,94 60.4,89.6 Z"/>\n')
    + detail('M66.5,141.4 l0,-3.2 M71.5,141.4 l0,-3.2 M76,141.4 l0,-2.8', 0.9, 0.7)
    + '<path fill="#e3ddd0" stroke="%s" stroke-width="0.5" d="M80.5,139.6 l2.6,0.4 l-2.4,1.2 Z M80.8,136.6 l2.5,-0.2 l-2.1,1.5 Z"/>\n' % INK
    + detail('M57,118.5 C59,120 62,120 64.5,118.5', 0.8, 0.5)
    + shade('M53,117.5 C56,121 61,121.5 65,118 L64.6,121 C61,123 57,122.5 54.4,121 Z', 0.3)
    + rim('M45.2,99 C44.5,106 46.5,111.5 50.5,115', 1.2, 0.55)
    + rim('M55.8,124 C56.4,128 56.6,131 56.2,134', 1.0, 0.45))

# head and everything on it; the neck ruff sits under the head
P_RUFF = g(
    '<path fill="url(#fH)" d="M50,40 C47.5,47 49,53 53.5,58.5 L55.5,54.5 L57.5,61 L60.5,56 '
    'L63.5,61.5 L66,55.5 L70,58.5 L69.5,53.5 L73,54 L71,45 Z"/>\n'
    + detail('M56,50 l1.5,4 M61,51 l1.4,4.4 M66,50.5 l0.8,3.6', 0.7, 0.5))

P_FAR_EAR = g('<path fill="url(#fF)" d="M58,22 L54.6,4.5 C60,7.5 65,12.5 67.4,18 Z"/>\n')

P_SKULL = g(
    # head: cranium, long snout, cheek fur tufts at the back
    '<path fill="url(#fH)" d="M52,31 C50,21 56,13.5 66,12.6 C74,11.8 80,15.6 84.2,20.6 '
    'L99.2,24.6 C104.2,25.6 106.2,28.8 105.2,31.8 C104.2,34.8 101.2,35.8 97.2,36.8 '
    'L86.2,40 C82,46 74.4,50.2 66,50.2 C60,50.2 56,48 53.6,45 L50.4,46.6 L51.6,42 '
    'L47.6,42.4 L50.4,38.4 L47,37.4 Z"/>\n'
    # muzzle and jaw (cream)
    '<path fill="url(#cr)" d="M86,33 C90,34 96,34 101,34 C100,37 96,39 92,40 L86,42 '
    'C82,45 76,47.2 71.6,46.4 C76,43 80,38 86,33 Z"/>\n'
    # grin: mouth and teeth
    '<path fill="#6e1a1c" d="M99.4,35.6 C94,40 88,42 81.6,41.4 C85,39.2 90,37 94.4,35.8 Z"/>\n'
    '<path fill="#c84a4e" stroke="none" d="M90,39.4 C87,40.6 84.4,41 82.6,41.1 C85,40 87.6,39.4 90,39.4 Z"/>\n'
    '<path fill="#ffffff" stroke-width="0.55" d="M97,36.3 l-0.9,2.6 l-1.5,-2 Z M91.6,37.6 l-0.9,2.7 l-1.6,-2.2 Z '
    'M87,38.8 l-0.6,2.2 l-1.4,-1.8 Z"/>\n'
    '<path fill="#ffffff" stroke-width="0.55" d="M93.6,38.4 l0.8,-2.1 l1,1.8 Z"/>\n'
    # cheek line and jaw fur
    '<path fill="none" stroke-width="1" d="M59.5,40 C62.6,44 67,46.2 72,46.4"/>\n')

P_EAR = g(
    '<path fill="url(#fH)" d="M61.6,20.4 L61.8,1.8 C68,4.8 73,11 74.4,18.6 Z"/>\n'
    '<path fill="url(#ea)" stroke="none" d="M63.8,17.4 L63.8,6.8 C67.2,9 70.2,13 71.2,16.4 Z"/>\n'
    + detail('M64.6,16 l1.8,-2.4 M66.6,16.4 l1.6,-2', 0.7, 0.5, "#d8d2cc"))

P_FACE = (
    # nose
    '<ellipse cx="102.6" cy="28.4" rx="3.3" ry="2.7" fill="#1d1a18"/>\n'
    '<ellipse cx="101.6" cy="27.4" rx="1.2" ry="0.7" fill="#ffffff" fill-opacity="0.7"/>\n'
    # snout bridge line, whisker dots
    + detail('M84.6,21.4 C90,23.2 95,24.4 99.4,25', 0.8, 0.5)
    + '<circle cx="93" cy="31" r="0.5" fill="%s" fill-opacity="0.6"/>' % INK
    + '<circle cx="95.6" cy="31.4" r="0.5" fill="%s" fill-opacity="0.6"/>' % INK
    + '<circle cx="94.2" cy="32.8" r="0.5" fill="%s" fill-opacity="0.6"/>\n' % INK
    # eye: white almond, yellow iris, slit pupil, glint
    + '<path fill="#fffbe8" stroke="%s" stroke-width="1.1" stroke-linejoin="round" '
      'd="M73.6,25 C75.6,21 80.8,20 84,23 C82,26 77.6,27 73.6,25 Z"/>\n' % INK
    + '<circle cx="79.8" cy="23.5" r="2.3" fill="url(#ey)"/>\n'
    + '<ellipse cx="80.4" cy="23.6" rx="0.8" ry="1.6" fill="#141110"/>\n'
    + '<circle cx="79.3" cy="22.6" r="0.55" fill="#ffffff"/>\n'
    # sly, menacing eyebrow
    + '<path fill="#3a3636" d="M71.4,18.2 C76.6,17 82.4,18.2 88.4,22.8 C83,21.4 77.8,20.6 72.6,20.8 Z"/>\n'
    # cheek shadow under the eye, rim light on the crown
    + shade('M66,34 C70,37 76,37.6 82,36 C78,40 72,41 67,38.6 Z', 0.25)
    + rim('M53.8,27 C55.4,20 60,15.6 66,14.6')
    + rim('M86,22.6 C91,23.4 96,24.6 100,25.6', 1.0, 0.5))

P_NEAR_ARM = (g(
    '<path fill="url(#fN)" d="M58,55 C54,63 54,74 58,80 C62,85 68,86 74,84 L82,84.2 '
    'C86.4,84.2 88.4,80 85,78 L79,77 C77,76 73,77 70,76 C66,74 65,68 66,60 Z"/>\n'
    '<path fill="#e9e4d8" stroke-width="0.55" d="M86,78.4 l3.2,-0.9 l-2.5,2.1 Z M86.7,81 l3.2,0 l-2.8,1.5 Z '
    'M85.6,83.5 l3,0.9 l-3,0.6 Z"/>\n')
    + detail('M82,84 l-1,-3 M78.2,84 l-0.6,-3', 0.9, 0.7)
    + detail('M60,60 C59,64 58.5,67 59,70 M62,76 l2,2.4', 0.8, 0.45)
    + rim('M56.6,64 C56,69 56.4,74 58.6,78.6'))

# the body under the head's shadow, used by every side view
PARTS = [P_SHADOW, P_TAIL, P_FAR_LEG, P_FAR_ARM, P_TORSO, P_NEAR_LEG,
         P_RUFF + P_FAR_EAR + P_SKULL + P_EAR + P_FACE, P_NEAR_ARM]

# ------------------------------------------------- rabbit-ears hat on the head
# Drawn in the wolf's frame: a magenta band over the crown, ears tall above.
def hat_on_head():
    far_ear = g('<path fill="url(#hf)" d="M69.4,13.4 C64.6,6 60.6,-3 60,-10.6 '
                'C59.8,-14 63.2,-15 64.8,-12 C67.8,-5.6 70.8,3 72.4,11.8 Z"/>\n'
                '<path fill="#d77aa0" stroke="none" d="M69.2,10.4 C66,4.6 63.4,-2.6 62.8,-9.4 '
                'C64.8,-4 67.6,3 70.2,9.6 Z"/>\n', 1.2)
    near_ear = g('<path fill="url(#he)" d="M71.6,13.4 C71.4,4.4 73,-5.6 76.4,-13 '
                 'C78,-16 81.8,-15.2 81.8,-11.6 C81.6,-3.6 79.4,5 76.8,13.6 Z"/>\n'
                 '<path fill="url(#hi)" stroke="none" d="M73.8,11 C73.8,3.4 75.2,-4.6 77.8,-10.6 '
                 'C79.4,-7.6 79,-0.6 77,4.4 C76.4,7.4 75.6,9.4 74.8,11.4 Z"/>\n', 1.2)
    # the band: arches over the crown, comes down the near side to the cheek
    band = g('<path fill="url(#hs)" d="M64.2,13 C66.6,9 73,8.4 76.8,11 '
             'C77.2,18.6 76,25.8 73.4,32.4 C72.6,34.4 68.4,34.2 68.8,31.6 '
             'C70.8,25.6 71.8,19.2 71.4,13.8 C69,12.6 66.4,12.6 64.2,13 Z"/>\n', 1.1)
    hl = (detail('M67,11.6 C69.4,10.4 72.4,10.2 74.4,11.2', 0.9, 0.7, "#ffc2e6")
          + detail('M75,14 C75.2,20 74,26 72,31.6', 0.9, 0.35)
          + rim('M73.6,4 C73.8,-3 75.2,-8.6 77.2,-12', 0.9, 0.6))
    return far_ear, near_ear + band + hl


# ============================================================== writers
def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def side_group(extra_far="", extra_near=""):
    parts = list(PARTS)
    head = parts[6]
    if extra_far:
        # the far rabbit ear sits behind the wolf's head
        head = P_RUFF + P_FAR_EAR + extra_far + P_SKULL + P_EAR + P_FACE + extra_near
    parts[6] = head
    return "".join(parts)


def side_file(name, w, h, body, mirror, grads, tf=""):
    s = HEAD.format(w=w, h=h)
    s += "<!-- Voraxiade: the big bad wolf, side view (made by gen_wolf.py) -->\n"
    s += "<defs>\n" + grads + '<g id="w"%s>\n' % (' transform="%s"' % tf if tf else "") + body + "</g>\n</defs>\n"
    if mirror:
        s += '<use xlink:href="#w" transform="translate(%d,0) scale(-1,1)"/>\n' % w
    else:
        s += '<use xlink:href="#w"/>\n'
    s += "</svg>\n"
    write(name, s)


def hat_file():
    # front view: band seen as an arch, two upright ears, light from upper left
    s = HEAD.format(w=41, h=36)
    s += "<!-- Voraxiade: the rabbit-ears hat (made by gen_wolf.py) -->\n<defs>\n" + GRAD_HAT
    s += ('<radialGradient id="gs" cx="0.5" cy="0.5" r="0.5">\n <stop offset="0" stop-color="#1e2a10" stop-opacity="0.4"/>'
          '<stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>\n</defs>\n')
    s += '<ellipse cx="22" cy="33.6" rx="17" ry="2.3" fill="url(#gs)"/>\n'
    body = (
        # left ear (near the light)
        '<path fill="url(#he)" d="M13,22.6 C10,16 8.2,8.6 8.6,3.2 C8.9,0.4 12.4,0 13.6,2.4 '
        'C16.2,7.4 17.8,14.6 18.2,21.6 Z"/>\n'
        '<path fill="url(#hi)" stroke="none" d="M14.2,20 C12.2,14.4 11,8.8 11,4.4 '
        'C13.2,7.6 14.8,12.6 15.8,19.6 Z"/>\n'
        # right ear, slightly turned, a touch darker
        '<path fill="url(#he)" d="M23.2,21.4 C23.8,14.4 25.4,7.4 28.4,2.6 C29.8,0.4 33,1 33,3.8 '
        'C33,9.4 30.8,16.4 27.8,22.4 Z"/>\n'
        '<path fill="url(#hi)" stroke="none" d="M25.2,19.8 C25.8,14 27.4,8.6 30.6,4.4 '
        'C30.8,9.4 29,15 26.8,20.2 Z"/>\n'
        # band: an arch (alice band) with its inner face showing
        '<path fill="url(#hb)" d="M4.6,34 C3.8,26 11,19.6 20.6,19.4 C30.2,19.6 37.4,26 36.6,34 '
        'L32.4,34 C33,28 28,23.6 20.6,23.6 C13.2,23.6 8.2,28 8.8,34 Z"/>\n'
        '<path fill="#8e1766" stroke="none" d="M32.4,34 C33,28 28,23.6 20.6,23.6 C13.2,23.6 8.2,28 8.8,34 '
        'L10.2,34 C10,28.8 14.4,25 20.6,25 C26.8,25 31.2,28.8 31,34 Z"/>\n')
    s += g(body, 1.3)
    s += rim('M6.2,30 C6.4,24.6 11.8,20.8 19,20.6', 1.1, 0.6)
    s += rim('M10.2,4.6 C10.4,9.6 11.6,14.6 13.4,19', 1.0, 0.7)
    s += rim('M28.2,5 C26.8,8.6 25.8,12.4 25,16.4', 0.9, 0.55)
    s += "</svg>\n"
    write("hat.svg", s)


def head_file():
    # lives badge / window icon: the same head parts, scaled to fill 47 x 37
    # head box in the side frame: x 47..106.6, y 1.2..50.8 (the neck ruff is cut)
    sc = 0.735
    tx = 46.6 - 106.6 * sc
    ty = 0.3 - 1.2 * sc
    sw = 1.4 / sc * 0.9
    head = P_RUFF + P_FAR_EAR + P_SKULL + P_EAR + P_FACE
    head = head.replace('stroke-width="1.4"', 'stroke-width="%.2f"' % sw)
    s = HEAD.format(w=47, h=37)
    s += "<!-- Voraxiade: the wolf's head, lives badge and window icon (made by gen_wolf.py) -->\n"
    s += "<defs>\n" + GRAD_SIDE + "</defs>\n"
    s += '<g transform="translate(%.3f,%.3f) scale(%.3f)">\n' % (tx, ty, sc) + head + "</g>\n</svg>\n"
    write("wolf_head.svg", s)


# ------------------------------------------------------------ from above
GRAD_TOP = """\
<radialGradient id="tb" cx="0.36" cy="0.32" r="0.75">
 <stop offset="0" stop-color="#c2c8d0"/><stop offset="0.55" stop-color="#8c939e"/><stop offset="1" stop-color="#5f6570"/></radialGradient>
<radialGradient id="tf" cx="0.36" cy="0.32" r="0.75">
 <stop offset="0" stop-color="#9aa0aa"/><stop offset="1" stop-color="#4c515a"/></radialGradient>
<radialGradient id="th" cx="0.38" cy="0.36" r="0.7">
 <stop offset="0" stop-color="#d2d8df"/><stop offset="0.6" stop-color="#979ea9"/><stop offset="1" stop-color="#656b76"/></radialGradient>
<radialGradient id="ey" cx="0.4" cy="0.35" r="0.65">
 <stop offset="0" stop-color="#fff3a0"/><stop offset="1" stop-color="#e8b020"/></radialGradient>
<linearGradient id="tc" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f7f3ea"/><stop offset="1" stop-color="#cfc6b2"/></linearGradient>
<radialGradient id="ts" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
"""

# drawn centred on (0,0), head toward -y, fits x -26.5..26.5, y -22..22
TOP = g(
    # tail, bushy, swinging a little to the right, cream tip
    '<path fill="url(#tf)" d="M-3.6,7 C-5.2,11 -4.4,15 -1.6,18.2 C0.4,20.2 3,21.2 5.2,21 '
    'C6.4,19 6.6,16.4 5.6,13.4 C4.8,11 4,9 3.6,7 Z"/>\n'
    '<path fill="url(#tc)" d="M-0.2,19.4 C1.6,20.6 3.4,21.2 5.2,21 C6.2,19.4 6.6,17.6 6.2,15.4 '
    'C4.6,17.6 2.4,19 -0.2,19.6 Z"/>\n'
    # legs (walking stride: left foot back, right foot ahead), toes forward
    '<path fill="url(#tf)" d="M-6,5 C-9.6,7.4 -12.4,10.6 -13.6,13.6 C-14.8,16.6 -11.6,18.2 -9.8,16 '
    'C-8.6,14.4 -8.2,12.6 -8.4,11.6 C-6.6,10.6 -5,9.4 -3.6,8 Z"/>\n'
    '<path fill="url(#tf)" d="M6,4 C9.2,4 12.2,2.4 14,0 C15.8,-2.6 18.6,-1.4 18,1.6 '
    'C17.4,4.4 15.4,6.4 13.6,7 C11,8.2 8,8.6 5,8.4 Z"/>\n'
    # arms swinging the other way (left arm forward, right arm back), paws out
    '<path fill="url(#tb)" d="M-8.6,-5.6 C-12.6,-8.6 -16.4,-10.6 -19.4,-11.4 C-23.4,-12.4 -25.4,-9.2 -23,-7 '
    'C-20.6,-5 -16.2,-3 -10.8,-1.4 Z"/>\n'
    '<path fill="url(#tb)" d="M9.4,-3.4 C13.6,-1.4 17.4,1.8 19.8,4.6 C22.2,7.6 20.4,10.8 17.4,9.6 '
    'C14.4,8 11.4,4.8 8.4,1.6 Z"/>\n'
    # body: shoulders broader than the hips
    '<path fill="url(#tb)" d="M0,-9.8 C7.2,-9.8 11.4,-6.4 11.4,-1.6 C11.4,3.8 7.6,9.6 0,10.8 '
    'C-7.6,9.6 -11.4,3.8 -11.4,-1.6 C-11.4,-6.4 -7.2,-9.8 0,-9.8 Z"/>\n', 1.3) \
    + '<path fill="#4c515a" fill-opacity="0.55" stroke="none" d="M0,-5 C2.6,-3 3.6,1 3,5 C2.4,7.6 1.4,9 0,9.8 ' \
      'C-1.4,9 -2.4,7.6 -3,5 C-3.6,1 -2.6,-3 0,-5 Z"/>\n' \
    + detail('M-6.8,1.6 l1.6,1.2 M-5.6,5.6 l1.4,0.8 M6.8,1.6 l-1.6,1.2 M5.6,5.6 l-1.4,0.8', 0.8, 0.45) \
    + detail('M-22.6,-10.6 l-1.8,-1 M-24.2,-8.6 l-2,-0.2 M20.6,9.6 l0.8,1.8 M22.2,7.8 l1.8,0.8 '
             'M-12.8,17 l-0.4,1.8 M-14.6,15.8 l-1.2,1.2 M17.4,-0.6 l1.2,-1.4 M18.6,1.4 l1.8,-0.6', 0.7, 0.75) \
    + g(
    # neck ruff, ragged
    '<path fill="url(#tb)" d="M-8.6,-6.4 L-9.6,-3.6 L-7,-4 L-5.6,-1.8 L-3,-3.4 L0,-1.8 '
    'L3,-3.4 L5.6,-1.8 L7,-4 L9.6,-3.6 L8.6,-6.4 C5,-9.6 -5,-9.6 -8.6,-6.4 Z"/>\n'
    # ears, pointed, tips forward-outward, pink inside
    '<path fill="url(#th)" d="M-2.2,-11.6 L-8.8,-14.6 C-9.4,-11.4 -8.6,-8.4 -6.4,-7 Z"/>\n'
    '<path fill="url(#th)" d="M2.2,-11.6 L8.8,-14.6 C9.4,-11.4 8.6,-8.4 6.4,-7 Z"/>\n'
    '<path fill="#7a5052" stroke="none" d="M-4,-11.4 L-7.8,-13 C-8,-11.2 -7.6,-9.8 -6.4,-8.8 Z '
    'M4,-11.4 L7.8,-13 C8,-11.2 7.6,-9.8 6.4,-8.8 Z"/>\n'
    # skull and long snout pointing up
    '<path fill="url(#th)" d="M0,-21.4 C1.6,-21.4 2.4,-20 2.6,-18.4 C2.8,-17 3.6,-16.2 4.8,-15.6 '
    'C6.6,-14.6 7,-12.4 7,-10.6 C7,-6.8 3.8,-4.6 0,-4.6 C-3.8,-4.6 -7,-6.8 -7,-10.6 '
    'C-7,-12.4 -6.6,-14.6 -4.8,-15.6 C-3.6,-16.2 -2.8,-17 -2.6,-18.4 C-2.4,-20 -1.6,-21.4 0,-21.4 Z"/>\n'
    # cream cheeks showing at the sides of the muzzle
    '<path fill="url(#tc)" stroke-width="0.7" d="M-4.8,-15.6 C-6.4,-14.6 -7.2,-12.8 -7,-11 '
    'C-5.8,-12.4 -4.6,-13.8 -3.4,-16.4 Z M4.8,-15.6 C6.4,-14.6 7.2,-12.8 7,-11 '
    'C5.8,-12.4 4.6,-13.8 3.4,-16.4 Z"/>\n'
    '<ellipse cx="0" cy="-20.6" rx="2" ry="1.5" fill="#1d1a18" stroke="none"/>\n'
    # yellow eyes at the base of the snout, under sly brows
    '<path fill="url(#ey)" stroke-width="0.6" d="M-4.6,-14.2 C-4,-15.6 -2.8,-16 -2.2,-15.4 C-2.6,-14.4 -3.6,-14 -4.6,-14.2 Z '
    'M4.6,-14.2 C4,-15.6 2.8,-16 2.2,-15.4 C2.6,-14.4 3.6,-14 4.6,-14.2 Z"/>\n', 1.3) \
    + detail('M-5.2,-13 C-4,-14.2 -2.6,-14.6 -1.4,-14.8 M5.2,-13 C4,-14.2 2.6,-14.6 1.4,-14.8', 0.9, 0.75) \
    + detail('M-1,-18.4 L-1,-16.4 M1,-18.4 L1,-16.4', 0.6, 0.4) \
    + '<ellipse cx="-0.7" cy="-21" rx="0.8" ry="0.45" fill="#ffffff" fill-opacity="0.6"/>\n' \
    + rim('M-10.2,-3.4 C-10.8,-0.6 -10.2,3 -8.4,6', 1.1, 0.55) \
    + rim('M-5.6,-10.6 C-5.6,-12.6 -4.8,-14 -3.6,-14.8', 0.9, 0.55) \
    + rim('M-21.8,-10.8 C-18,-10 -14.6,-8.4 -11.4,-6.6', 0.9, 0.5)


def top_file(name, w, h, tf, shadow):
    s = HEAD.format(w=w, h=h)
    s += "<!-- Voraxiade: the wolf seen from above (made by gen_wolf.py) -->\n"
    s += "<defs>\n" + GRAD_TOP + '<g id="t">\n' + TOP + "</g>\n</defs>\n"
    s += shadow
    s += '<use xlink:href="#t" transform="%s"/>\n' % tf
    s += "</svg>\n"
    write(name, s)


def main():
    body = side_group()
    side_file("wolf_right.svg", 109, 146, body, False, GRAD_SIDE)
    side_file("wolf_left.svg", 109, 146, body, True, GRAD_SIDE)
    far, near = hat_on_head()
    hbody = side_group(far, near)
    # same drawing, shifted down 16 px and 1 px left: fits 107 x 162 exactly
    side_file("wolf_hat_right.svg", 107, 162, hbody, False, GRAD_SIDE + GRAD_HAT, "translate(-0.6,16)")
    side_file("wolf_hat_left.svg", 107, 162, hbody, True, GRAD_SIDE + GRAD_HAT, "translate(-0.6,16)")
    hat_file()
    head_file()
    # from above: ground shadow stays down-right whatever the heading
    sh_v = '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#ts)"/>\n'
    top_file("wolf_top_up.svg", 54, 44, "translate(27,22)", sh_v % (28.5, 23.5, 16, 18))
    top_file("wolf_top_down.svg", 54, 44, "translate(27,22) rotate(180)", sh_v % (28.5, 23.5, 16, 18))
    top_file("wolf_top_left.svg", 44, 53, "translate(22,26.5) rotate(-90)", sh_v % (23.5, 28, 18, 16))
    top_file("wolf_top_right.svg", 44, 53, "translate(22,26.5) rotate(90)", sh_v % (23.5, 28, 18, 16))


if __name__ == "__main__":
    main()
