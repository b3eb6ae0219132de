#!/usr/bin/env python3
"""Generator of the wolf pictures of Voraxiade (assets/common).

One model everywhere: the side-view parts below (shadow, tail, far leg, far arm,
torso, near leg, head, near arm -- back to front) build every side view, so the
plain wolf, the wolf with the rabbit-ears hat and the lives-badge head are the
same animal.  The view from above is one outline turned four ways, shaded
after the turn so that the light stays at the upper left.

Standard library only; deterministic (no randomness).  Run from anywhere:
    python3 gen_wolf.py
It writes, beside itself:
    wolf_right.svg wolf_left.svg          109 x 146
    wolf_hat_right.svg wolf_hat_left.svg  107 x 162
    hat.svg                               41 x 36
    wolf_head.svg                         47 x 37
    wolf_top_up.svg wolf_top_down.svg     54 x 44
    wolf_top_left.svg wolf_top_right.svg  44 x 53
    wolf_intro_right.svg wolf_intro_left.svg, wolf_intro_up.svg wolf_intro_down.svg
                                          the same on a pool of light, for the introduction
Qt SVG (Tiny 1.2) safe: no filter/mask/clipPath/pattern/symbol/text.
"""
import math
import os
import re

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
# Drawn in the wolf's frame: a magenta band over the crown just behind his own ears,
# coming down the back of his head, so his brow and his eye stay clear; the rabbit
# ears stand upright from it, each behind the wolf's ear on its side.  The ears rise
# to y -8.6 at most: with SIDE_TF that is 1.9 px under the top of the hat picture, so
# the wolf keeps the very same place whether he wears the hat or not.
def hat_on_head():
    # behind the far wolf ear, leaning a little back
    far_ear = g('<path fill="url(#hf)" d="M57.2,14.6 C54.4,9.4 51.6,3 50.8,-2.6 '
                'C50.4,-5.6 54,-6.8 55.4,-4.4 C57.6,0.4 59.4,6.6 60.4,13.2 Z"/>\n'
                '<path fill="#d77aa0" stroke="none" d="M57.6,11.6 C55.6,7.4 53.8,2.6 52.9,-1.9 '
                'C55,1.6 56.9,6.2 58.6,10.8 Z"/>\n', 1.2)
    # the band: arches over the crown behind the ears, down the back of the head
    band = g('<path fill="url(#hs)" d="M56.4,15.2 C57.4,12.6 60.4,10.8 63.8,11.2 '
             'C64.2,11.3 64.4,11.8 64.2,12.3 C61.6,14 60.2,17.6 59.8,22 '
             'C59.4,27 59.6,31.4 60.6,35.2 C60.8,37 56.6,37.6 56.2,35.6 '
             'C54.8,31 54.4,26 54.8,21.4 C55,19 55.6,17 56.4,15.2 Z"/>\n', 1.1)
    # upright, just behind the near wolf ear (which hides its front edge)
    near_ear = g('<path fill="url(#he)" d="M57.8,13.2 C57,6.6 57,0 58.2,-5.6 '
                 'C58.8,-8.4 62.8,-8.6 63.2,-5.6 C63.8,0.4 63.4,6.8 62.4,12.6 Z"/>\n'
                 '<path fill="url(#hi)" stroke="none" d="M59.4,11.4 C59,5.6 59.2,0 60.2,-4.6 '
                 'C61.6,-2.4 61.8,2.8 61.2,7 C61,8.8 60.6,10.2 60.2,11.6 Z"/>\n', 1.2)
    hl = (detail('M57.6,14.6 C58.8,12.8 60.6,11.9 62.6,11.8', 0.9, 0.7, "#ffc2e6")
          + detail('M58.4,22 C58,27 58.2,31 59,34.6', 0.9, 0.35)
          + rim('M58.6,4.6 C58.6,0 59,-3.4 60,-6', 0.9, 0.6))
    return far_ear, band + hl + near_ear


# ============================================================== writers
def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def side_group(extra_far="", extra_near=""):
    parts = list(PARTS)
    head = parts[6]
    if extra_far:
        # the far rabbit ear sits behind the wolf's head and his far ear; the band
        # and the near rabbit ear lie on the skull, behind his near ear
        # (the crown's rim light then starts past the band)
        face = P_FACE.replace(rim('M53.8,27 C55.4,20 60,15.6 66,14.6'), rim('M60.8,16.4 C62.4,15.4 64,14.9 66,14.6'))
        assert face != P_FACE
        head = P_RUFF + extra_far + P_FAR_EAR + P_SKULL + extra_near + P_EAR + face
    parts[6] = head
    return "".join(parts)


# Every side view puts the wolf at the same place from its picture's top-left corner (the
# game shows the hat picture at the plain one's Left/Top, so he must not jump when he puts
# the hat on): a touch smaller than the parts' frame, scaled about the middle of his feet so
# they stay on y 141.4 where the scenes' roads expect them, which leaves headroom above his
# ears for the rabbit ears.  Mirrors turn about the plain picture's width in both files.
SIDE_SCALE = 0.93
SIDE_FEET = (62.0, 141.4)
SIDE_TF = "translate(%.3f,%.3f) scale(%s)" % (SIDE_FEET[0] * (1 - SIDE_SCALE), SIDE_FEET[1] * (1 - SIDE_SCALE), SIDE_SCALE)
SIDE_W = 109


def side_file(name, w, h, body, mirror, grads, tf=SIDE_TF):
    s = HEAD.format(w=w, h=h)
    s += "<!-- Voraxiade: the big bad wolf, side view (made by gen_wolf.py) -->\n"
    s += "<defs>\n" + grads + '<g id="w"%s>\n' % (' transform="%s"' % tf if tf else "") + body + "</g>\n</defs>\n"
    if mirror:
        s += '<use xlink:href="#w" transform="translate(%d,0) scale(-1,1)"/>\n' % SIDE_W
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
# The same wolf seen from above, walking: big head with the long cream muzzle
# and the black nose leading, the two tall ears, the ragged neck ruff, arms
# close to the body, short feet, and the bushy tail with its cream tip
# swinging behind.  The outline is drawn once, heading up, in a frame centred
# on (0, 0); each heading turns the points themselves (never the painted
# result), and the gradients, rim lights, the head's shadow on the shoulders
# and the ground shadow are laid on afterwards in screen space, so the light
# keeps coming from the upper left whichever way the wolf walks.

LIGHT = (-0.7071, -0.7071)          # where the light comes from, on screen

# heading -> picture size and where a point of the drawing lands on screen
HEADINGS = {
    "up": (54, 44, lambda x, y: (27 + x, 22 + y)),
    "down": (54, 44, lambda x, y: (27 - x, 22 - y)),
    "right": (44, 53, lambda x, y: (22 - y, 26.5 + x)),
    "left": (44, 53, lambda x, y: (22 + y, 26.5 - x)),
}

GRAD_TOP = """\
<linearGradient id="tb" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#c2c8d0"/><stop offset="0.5" stop-color="#8c939e"/><stop offset="1" stop-color="#5f6570"/></linearGradient>
<radialGradient id="th" cx="0.34" cy="0.3" r="0.78">
 <stop offset="0" stop-color="#ccd2da"/><stop offset="0.55" stop-color="#979ea9"/><stop offset="1" stop-color="#5f6570"/></radialGradient>
<linearGradient id="tf" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#7c828c"/><stop offset="1" stop-color="#4c515a"/></linearGradient>
<linearGradient id="tt" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#a9b0ba"/><stop offset="0.55" stop-color="#7a818c"/><stop offset="1" stop-color="#535964"/></linearGradient>
<linearGradient id="tc" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f7f3ea"/><stop offset="0.55" stop-color="#f1ece0"/><stop offset="1" stop-color="#c7bea9"/></linearGradient>
<linearGradient id="ea" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#8a5a5a"/><stop offset="1" stop-color="#4e3436"/></linearGradient>
<radialGradient id="ey" cx="0.4" cy="0.35" r="0.65">
 <stop offset="0" stop-color="#fff3a0"/><stop offset="1" stop-color="#e8b020"/></radialGradient>
<radialGradient id="ts" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="0.55" stop-color="#1e2a10" stop-opacity="0.22"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
<radialGradient id="to" cx="0.5" cy="0.5" r="0.5">
 <stop offset="0" stop-color="#2e323a" stop-opacity="0.4"/><stop offset="1" stop-color="#2e323a" stop-opacity="0"/></radialGradient>
"""

# --- the drawing, heading up (nose toward -y); x -26..26, y -21.6..21.6
# tail: out from under the hips, swinging to the right, cream tip at the end
T_TAIL = ('M-2.8,8.6 C-2.6,13.2 0,16.8 4.4,18.6 L4,20 L7,19.8 L8,21.4 '
          'L10.2,20.2 L13,21.6 L14.4,19.6 L17.6,19.8 C17,16.6 14.6,13.8 11.2,12.8 '
          'L12.2,11.8 L9.4,11.2 C7.2,10 5.6,8.4 4.2,6.4 Z')
T_TAIL_TIP = ('M8,21.4 L10.2,20.2 L13,21.6 L14.4,19.6 L17.6,19.8 C17.4,17.6 16.4,15.8 15,14.6 '
              'L14.2,16.4 L12.8,15.2 L12,17.2 L10.4,16.4 L10,18.6 L8.2,18.2 Z')
T_TAIL_FUR = 'M0.6,11 C1.8,13.6 3.8,15.4 6.4,16.6 M4.6,9.8 C6,12 8,13.6 10.4,14.6'
# feet, short legs in a stride: the left foot trails behind, sole up, the
# right one is under the chest and only its toes show
T_FEET = ['M-3.4,8.6 C-5.6,9.4 -7.2,11.6 -7.4,14 C-7.6,16 -6.4,17.2 -4.8,16.8 '
          'C-3.2,16.4 -2.4,14.4 -2.2,12.2 Z']
T_TOES = 'M-6.4,14.2 L-6.8,16.4 M-5,14.4 L-5,16.8'
# body: shoulders under the head, narrower hips, ragged fur at the back
T_BODY = ('M0,-6.4 C5.4,-6.4 8.8,-3.6 8.8,0.4 C8.8,3.6 7.8,6.4 6.2,8.4 L6.6,9.8 L4.8,9.8 '
          'L4.4,11.4 L2.6,10.6 L1.4,12.2 L0,10.8 L-1.4,12.2 L-2.6,10.6 L-4.4,11.4 L-4.8,9.8 '
          'L-6.6,9.8 L-6.2,8.4 C-7.8,6.4 -8.8,3.6 -8.8,0.4 C-8.8,-3.6 -5.4,-6.4 0,-6.4 Z')
T_BACK = 'M-6.2,0.4 L-5.4,1.8 M-6.4,3.6 L-5.4,4.8 M6.2,0.4 L5.4,1.8 M6.4,3.6 L5.4,4.8 M-1.2,6.6 L-0.6,8 M1.6,4.2 L1.2,5.6'
# arms close to the body, swinging against the feet: the left one forward,
# bent, its paw by the chest; the right one back along the hip
T_ARMS = ['M-7.2,-4.4 C-9.4,-3.8 -10.4,-1.8 -10.4,0.4 C-10.4,1.6 -10.2,2.6 -10.6,3.6 '
          'C-11,5.2 -10.2,6.6 -8.8,6.6 C-7.4,6.6 -6.8,5.4 -7.2,4 C-7.6,2.4 -7.6,0.4 -6.6,-1.6 Z',
          'M7.2,-3.8 C9.4,-3 10.4,-0.8 10.4,1.8 C10.4,3.4 10.4,4.6 10.8,5.8 '
          'C11.2,7.6 10.2,9.2 8.8,9.2 C7.4,9.2 6.8,8 7.2,6.6 C7.6,4.8 7.4,2.6 6.4,0.6 Z']
T_FINGERS = 'M-9.8,5.2 L-9.4,6.4 M-8.4,5 L-8.2,6.4 M9.2,7.8 L9,9 M10.4,7.4 L10.2,8.8'
# ragged neck ruff between head and shoulders
T_RUFF = ('M-7,-9 C-8.6,-7 -8.8,-4.8 -8,-3.2 L-6.2,-4 L-5.4,-1.4 L-3.4,-3 L-1.6,-0.4 '
          'L0,-2.6 L1.6,-0.4 L3.4,-3 L5.4,-1.4 L6.2,-4 L8,-3.2 C8.8,-4.8 8.6,-7 7,-9 Z')
# head: skull with cheek tufts, long snout to a point
T_HEAD = ('M0,-21.4 C1.3,-21.4 1.8,-20.6 2.1,-19.6 C2.6,-17.6 3.2,-15.6 4.4,-14.2 '
          'C6.4,-13.2 7.4,-11.4 7.6,-9.4 L9,-7.8 L7.3,-7.4 L7.6,-5.6 L5.8,-5.8 '
          'C4.4,-4 2.6,-3.2 0,-3.2 C-2.6,-3.2 -4.4,-4 -5.8,-5.8 L-7.6,-5.6 L-7.3,-7.4 '
          'L-9,-7.8 L-7.6,-9.4 C-7.4,-11.4 -6.4,-13.2 -4.4,-14.2 C-3.2,-15.6 -2.6,-17.6 -2.1,-19.6 '
          'C-1.8,-20.6 -1.3,-21.4 0,-21.4 Z')
# cream muzzle on both sides of the grey bridge of the nose
T_MUZZLE = ('M-4.1,-14.4 C-3.1,-15.8 -2.5,-17.7 -2.1,-19.6 C-1.8,-20.6 -1.3,-21.2 0,-21.2 '
            'C1.3,-21.2 1.8,-20.6 2.1,-19.6 C2.5,-17.7 3.1,-15.8 4.1,-14.4 '
            'C2.8,-14 2,-15 1.3,-16.4 C0.8,-17.4 -0.8,-17.4 -1.3,-16.4 C-2,-15 -2.8,-14 -4.1,-14.4 Z')
T_NOSE = ('M0,-21.6 C1.4,-21.6 2,-21 2,-20.1 C2,-19.2 1.1,-18.6 0,-18.6 '
          'C-1.1,-18.6 -2,-19.2 -2,-20.1 C-2,-21 -1.4,-21.6 0,-21.6 Z')
# eyes: only a sly yellow glint under each brow, at the root of the snout
T_EYES = ['M-5.2,-12.4 C-4.7,-13.6 -3.8,-14.2 -2.9,-14 C-3.3,-13 -4.1,-12.4 -5.2,-12.4 Z',
          'M5.2,-12.4 C4.7,-13.6 3.8,-14.2 2.9,-14 C3.3,-13 4.1,-12.4 5.2,-12.4 Z']
T_BROWS = 'M-5.8,-11.6 C-4.8,-13.4 -3.4,-14.4 -1.8,-14.6 M5.8,-11.6 C4.8,-13.4 3.4,-14.4 1.8,-14.6'
# ears: tall and pointed, set at the back of the skull, leaning out and
# back, their dark insides turned forward
T_EARS = ['M-6.2,-10.8 C-8,-9.2 -9.8,-6.8 -11.2,-3.4 C-8.6,-4 -5.6,-4.6 -2.8,-6 C-3.2,-8.2 -4.4,-9.8 -6.2,-10.8 Z',
          'M6.2,-10.8 C8,-9.2 9.8,-6.8 11.2,-3.4 C8.6,-4 5.6,-4.6 2.8,-6 C3.2,-8.2 4.4,-9.8 6.2,-10.8 Z']
T_EAR_IN = ['M-6,-9.2 C-7.6,-7.8 -9,-6.2 -10,-4.4 C-8.2,-5 -6.4,-5.6 -4.6,-6.6 C-4.8,-7.6 -5.2,-8.4 -6,-9.2 Z',
            'M6,-9.2 C7.6,-7.8 9,-6.2 10,-4.4 C8.2,-5 6.4,-5.6 4.6,-6.6 C4.8,-7.6 5.2,-8.4 6,-9.2 Z']
# the head is what tells the wolf at this size: it is drawn a little larger
# than the body would have it, growing from the neck
HEAD_GROW = 1.12


def _grown(x, y):
    return x * HEAD_GROW, -4 + (y + 4) * HEAD_GROW


T_HEAD_FUR = 'M-1.1,-11.2 L-1.1,-9 M1.1,-11.2 L1.1,-9 M0,-13.2 L0,-11.8'

_TOK = re.compile(r'[A-Za-z]|-?\d*\.?\d+')


def _num(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def turn(d, f):
    """The path d with every point moved by f (absolute M/L/C/Q/Z, relative l)."""
    out, nums, cmd, last = [], [], None, (0.0, 0.0)

    def flush():
        nonlocal last
        if cmd is None:
            return
        if cmd == 'l':
            # a short relative stroke: turn it as a vector
            pts = []
            for i in range(0, len(nums), 2):
                x0, y0 = f(0, 0)
                x1, y1 = f(nums[i], nums[i + 1])
                pts.append('%s,%s' % (_num(x1 - x0), _num(y1 - y0)))
            out.append('l' + ' '.join(pts))
            return
        pts = []
        for i in range(0, len(nums), 2):
            x, y = f(nums[i], nums[i + 1])
            pts.append('%s,%s' % (_num(x), _num(y)))
        out.append(cmd + ' '.join(pts))

    for t in _TOK.findall(d):
        if t.isalpha():
            flush()
            cmd, nums = t, []
            if t == 'Z':
                out.append('Z')
                cmd = None
        else:
            nums.append(float(t))
    flush()
    return ' '.join(out)


def outline_points(d):
    """Sample a closed absolute path (M/L/C) into a list of points."""
    toks = _TOK.findall(d)
    pts, i, cmd = [], 0, None
    cur = (0.0, 0.0)
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            continue
        if cmd == 'M' or cmd == 'L':
            cur = (float(toks[i]), float(toks[i + 1]))
            pts.append(cur)
            i += 2
        elif cmd == 'C':
            c = [float(v) for v in toks[i:i + 6]]
            p0, p1, p2, p3 = cur, (c[0], c[1]), (c[2], c[3]), (c[4], c[5])
            for k in range(1, 13):
                s = k / 12.0
                a, b, e, h = (1 - s) ** 3, 3 * s * (1 - s) ** 2, 3 * s * s * (1 - s), s ** 3
                pts.append((a * p0[0] + b * p1[0] + e * p2[0] + h * p3[0],
                            a * p0[1] + b * p1[1] + e * p2[1] + h * p3[1]))
            cur = p3
            i += 6
        else:
            i += 1
    if len(pts) > 1 and abs(pts[0][0] - pts[-1][0]) < 1e-6 and abs(pts[0][1] - pts[-1][1]) < 1e-6:
        pts.pop()
    return pts


def _area(pts):
    return 0.5 * sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
                     for i in range(len(pts)))


def lit_edge(pts, toward=LIGHT, thr=0.35, inset=0.9, trim=1):
    """Polylines just inside the part of an outline that faces `toward`."""
    n = len(pts)
    sgn = 1.0 if _area(pts) > 0 else -1.0
    norms = []
    for i in range(n):
        tx = pts[(i + 1) % n][0] - pts[i - 1][0]
        ty = pts[(i + 1) % n][1] - pts[i - 1][1]
        ln = math.hypot(tx, ty) or 1.0
        norms.append((sgn * ty / ln, -sgn * tx / ln))
    ok = [nx * toward[0] + ny * toward[1] > thr for nx, ny in norms]
    if all(ok) or not any(ok):
        return []
    start = ok.index(False)
    runs, run = [], []
    for k in range(1, n + 1):
        i = (start + k) % n
        if ok[i]:
            run.append(i)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    lines = []
    for run in runs:
        run = run[trim:len(run) - trim]
        if len(run) < 3:
            continue
        p = [(pts[i][0] - norms[i][0] * inset, pts[i][1] - norms[i][1] * inset) for i in run]
        lines.append('M' + ' L'.join('%s,%s' % (_num(x), _num(y)) for x, y in p))
    return lines


def clip_convex(poly, hull):
    """Sutherland-Hodgman: the part of poly inside the convex polygon hull."""
    sgn = 1.0 if _area(hull) > 0 else -1.0

    def inside(p, a, b):
        return sgn * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(poly)
    for i in range(len(hull)):
        a, b = hull[i], hull[(i + 1) % len(hull)]
        src, out = out, []
        if not src:
            break
        for j in range(len(src)):
            p, q = src[j - 1], src[j]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cut(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cut(p, q, a, b))
    return out


def top_wolf(f):
    """The wolf from above, its points placed by f, shaded in screen space."""
    P = lambda d: turn(d, f)
    fh = lambda x, y: f(*_grown(x, y))
    H = lambda d: turn(d, fh)
    pts = lambda d: outline_points(P(d))
    hpts = lambda d: outline_points(H(d))
    s = ''
    # tail, behind everything
    s += g('<path fill="url(#tt)" d="%s"/>\n<path fill="url(#tc)" d="%s"/>\n'
           % (P(T_TAIL), P(T_TAIL_TIP)), 1.3)
    s += detail(P(T_TAIL_FUR), 0.7, 0.45)
    for ln in lit_edge(pts(T_TAIL), trim=2):
        s += rim(ln, 0.9, 0.5)
    # feet, the lowest limbs: the far-limb greys
    s += g(''.join('<path fill="url(#tf)" d="%s"/>\n' % P(d) for d in T_FEET), 1.3)
    s += detail(P(T_TOES), 0.6, 0.55)
    # body, then the head's shadow across the shoulders
    s += g('<path fill="url(#th)" d="%s"/>\n' % P(T_BODY), 1.3)
    s += detail(P(T_BACK), 0.7, 0.4)
    for ln in lit_edge(pts(T_BODY), trim=2):
        s += rim(ln, 1.0, 0.55)
    # arms close to the body
    s += g(''.join('<path fill="url(#tb)" d="%s"/>\n' % P(d) for d in T_ARMS), 1.3)
    s += detail(P(T_FINGERS), 0.6, 0.55)
    for d in T_ARMS:
        for ln in lit_edge(pts(d), trim=2):
            s += rim(ln, 0.8, 0.5)
    # ruff and the head's shadow on the shoulders (cut to the body)
    s += g('<path fill="url(#th)" d="%s"/>\n' % P(T_RUFF), 1.1)
    head_pts = hpts(T_HEAD)
    body_pts = pts(T_BODY)
    shadow = clip_convex([(x + 1.6, y + 1.6) for x, y in head_pts], body_pts)
    if len(shadow) > 2:
        s += ('<path fill="#2e323a" fill-opacity="0.3" stroke="none" d="M%sZ"/>\n'
              % ' L'.join('%s,%s' % (_num(x), _num(y)) for x, y in shadow))
    # head, muzzle, nose
    s += g('<path fill="url(#th)" d="%s"/>\n' % H(T_HEAD), 1.35)
    s += g('<path fill="url(#tc)" d="%s"/>\n' % H(T_MUZZLE), 0.6)
    s += detail(H(T_HEAD_FUR), 0.6, 0.35)
    for ln in lit_edge(head_pts, trim=2):
        s += rim(ln, 1.0, 0.6)
    s += '<path fill="#1d1a18" stroke="%s" stroke-width="0.6" d="%s"/>\n' % (INK, H(T_NOSE))
    nx, ny = fh(0, -20.9)
    s += '<circle cx="%s" cy="%s" r="0.6" fill="#ffffff" fill-opacity="0.7"/>\n' % (_num(nx - 0.6), _num(ny - 0.5))
    # sly yellow glints under the brows
    s += ''.join('<path fill="url(#ey)" stroke="%s" stroke-width="0.5" d="%s"/>\n' % (INK, H(d)) for d in T_EYES)
    s += detail(H(T_BROWS), 0.9, 0.8)
    # ears on top, dark inside
    s += g(''.join('<path fill="url(#th)" d="%s"/>\n' % H(d) for d in T_EARS), 1.3)
    s += ''.join('<path fill="url(#ea)" d="%s"/>\n' % H(d) for d in T_EAR_IN)
    for d in T_EARS:
        for ln in lit_edge(hpts(d), trim=1):
            s += rim(ln, 0.8, 0.55)
    return s


# the walk sways the body: the head leans a little to the left of the way
# the wolf goes and the tail swings out to the right, which lets the drawing
# fill the long side of its picture and read at the game's small size
LEAN = -8.0
HEADING_ANGLE = {"up": 0, "down": 180, "right": 90, "left": -90}
GROUND = ((0, 0, 12, 16), (9, 15.5, 8, 5.5))     # soft shadow blobs, body and tail


def _lean_fit():
    """Lean, scale and shift that make the drawing fill 53 x 44 (either way up)."""
    a = math.radians(LEAN)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for d in [T_TAIL, T_BODY, T_RUFF] + T_FEET + T_ARMS:
        pts += outline_points(d)
    for d in [T_HEAD, T_NOSE] + T_EARS:
        pts += [_grown(x, y) for x, y in outline_points(d)]
    xs = [x * ca - y * sa for x, y in pts]
    ys = [x * sa + y * ca for x, y in pts]
    m = 0.8                                   # half the outline's width, and a hair
    k = min((53 - 2 * m) / (max(xs) - min(xs)), (44 - 2 * m) / (max(ys) - min(ys)))
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return lambda x, y: (k * (x * ca - y * sa - cx), k * (x * sa + y * ca - cy)), k


def top_file(name, heading):
    w, h, place = HEADINGS[heading]
    lean, k = _lean_fit()
    f = lambda x, y: place(*lean(x, y))
    s = HEAD.format(w=w, h=h)
    s += "<!-- Voraxiade: the wolf seen from above, heading %s (made by gen_wolf.py) -->\n" % heading
    s += "<defs>\n" + GRAD_TOP + "</defs>\n"
    # soft ground shadow: under the body and under the tail, always down-right
    for cx, cy, rx, ry in GROUND:
        x, y = f(cx, cy)
        s += ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#ts)" transform="rotate(%s %s %s)"/>\n'
              % (_num(x + 2.2), _num(y + 2.2), _num(rx * k), _num(ry * k),
                 _num(LEAN + HEADING_ANGLE[heading]), _num(x + 2.2), _num(y + 2.2)))
    s += top_wolf(f)
    s += "</svg>\n"
    write(name, s)


def main():
    body = side_group()
    side_file("wolf_right.svg", 109, 146, body, False, GRAD_SIDE)
    side_file("wolf_left.svg", 109, 146, body, True, GRAD_SIDE)
    far, near = hat_on_head()
    hbody = side_group(far, near)
    # same drawing at the same place as the plain wolf; the hat picture's last 16 rows stay empty
    side_file("wolf_hat_right.svg", 107, 162, hbody, False, GRAD_SIDE + GRAD_HAT)
    side_file("wolf_hat_left.svg", 107, 162, hbody, True, GRAD_SIDE + GRAD_HAT)
    hat_file()
    head_file()
    # from above, walking up, down, left and right
    for heading in ("up", "down", "left", "right"):
        top_file("wolf_top_%s.svg" % heading, heading)
    # the introduction's wolf walks on black: the same pictures, a pool of warm light
    # on the floor under him, so that he stands somewhere as in the scenes, and the
    # soft glow of the scenes' one light about him, brightest to his upper left, for
    # his warm outline to stand against as it does against a scene
    side_pool = ('<ellipse cx="%s" cy="71" rx="53" ry="71" fill="url(#lamp)"/>\n'
                 '<ellipse cx="%s" cy="139.5" rx="46" ry="6.4" fill="url(#pool)"/>\n')
    lit_floor("wolf_right.svg", "wolf_intro_right.svg",
              side_pool % (_num(SIDE_W / 2), _num(SIDE_FEET[0])), POOL + LAMP)
    lit_floor("wolf_left.svg", "wolf_intro_left.svg",
              side_pool % (_num(SIDE_W / 2), _num(SIDE_W - SIDE_FEET[0])), POOL + LAMP)
    for heading in ("up", "down"):
        w, h, _ = HEADINGS[heading]
        lit_floor("wolf_top_%s.svg" % heading, "wolf_intro_%s.svg" % heading,
                  '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pool)"/>\n'
                  % (_num(w / 2), _num(h / 2), _num(w / 2), _num(h / 2)))


POOL = ('<defs><radialGradient id="pool" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0" stop-color="#fff1c8" stop-opacity="0.55"/>'
        '<stop offset="0.6" stop-color="#f7e2b0" stop-opacity="0.22"/>'
        '<stop offset="1" stop-color="#f7e2b0" stop-opacity="0"/></radialGradient></defs>\n')
LAMP = ('<defs><radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5" fx="0.4" fy="0.36">'
        '<stop offset="0" stop-color="#f7e2b0" stop-opacity="0.24"/>'
        '<stop offset="0.5" stop-color="#e9c98f" stop-opacity="0.1"/>'
        '<stop offset="1" stop-color="#e9c98f" stop-opacity="0"/></radialGradient></defs>\n')


def lit_floor(src, name, pool, defs=POOL):
    """A copy of a wolf picture with a pool of light drawn first, under him."""
    with open(os.path.join(OUT, src)) as fh:
        text = fh.read()
    at = text.index("</defs>\n") + len("</defs>\n")
    text = text[:at] + defs + pool + text[at:]
    text = text.replace("(made by gen_wolf.py)", "on a pool of light, for the introduction (made by gen_wolf.py)", 1)
    write(name, text)


if __name__ == "__main__":
    main()
