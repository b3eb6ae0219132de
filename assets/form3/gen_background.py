#!/usr/bin/env python3
"""Generate form3/background.svg ("La pencarte"): wooden sign board at the forest entrance.
Standard library only, seeded."""
import os, random, math
R = random.Random(3303)
W, H = 733, 549
o = []
def a(s): o.append(s)
def f(v): return ('%.1f' % v).rstrip('0').rstrip('.')

a(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
a('<!-- La pencarte: a wooden sign board on two posts at the forest entrance. Light from upper left. -->')
a('''<defs>
 <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7fbfe6"/><stop offset="0.6" stop-color="#c4e2ee"/><stop offset="1" stop-color="#f7e2b0"/></linearGradient>
 <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fff8dc" stop-opacity="0.9"/><stop offset="0.4" stop-color="#fff1c0" stop-opacity="0.45"/><stop offset="1" stop-color="#fff1c0" stop-opacity="0"/></radialGradient>
 <radialGradient id="crownFar" cx="0.38" cy="0.32" r="0.7">
  <stop offset="0" stop-color="#b8d895"/><stop offset="1" stop-color="#86ad6c"/></radialGradient>
 <radialGradient id="crownMid" cx="0.38" cy="0.32" r="0.7">
  <stop offset="0" stop-color="#8cc453"/><stop offset="0.65" stop-color="#5e9c3c"/><stop offset="1" stop-color="#3f7532"/></radialGradient>
 <radialGradient id="crownNear" cx="0.36" cy="0.3" r="0.72">
  <stop offset="0" stop-color="#c4e47a"/><stop offset="0.5" stop-color="#8cc453"/><stop offset="1" stop-color="#4f8a3c"/></radialGradient>
 <linearGradient id="pine" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#4f8f4a"/><stop offset="0.5" stop-color="#2f6b3a"/><stop offset="1" stop-color="#1c4428"/></linearGradient>
 <linearGradient id="meadow" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#93c15c"/><stop offset="0.45" stop-color="#78ad47"/><stop offset="1" stop-color="#4f8432"/></linearGradient>
 <radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
 <linearGradient id="post" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#c88b4e"/><stop offset="0.4" stop-color="#a86c36"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <linearGradient id="plank" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#d79a58"/><stop offset="0.45" stop-color="#c4843f"/><stop offset="0.85" stop-color="#b8763c"/><stop offset="1" stop-color="#8a5128"/></linearGradient>
 <linearGradient id="plank2" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#d1924f"/><stop offset="0.45" stop-color="#bd7d3c"/><stop offset="0.85" stop-color="#b0703a"/><stop offset="1" stop-color="#855026"/></linearGradient>
 <linearGradient id="beamH" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#c08048"/><stop offset="0.5" stop-color="#9a5f2e"/><stop offset="1" stop-color="#6e4020"/></linearGradient>
 <linearGradient id="beamV" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#c08048"/><stop offset="0.5" stop-color="#9a5f2e"/><stop offset="1" stop-color="#6e4020"/></linearGradient>
 <linearGradient id="tray" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#6a3d1c"/><stop offset="0.55" stop-color="#7c4823"/><stop offset="1" stop-color="#8a5128"/></linearGradient>
 <linearGradient id="trayShT" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2a160a" stop-opacity="0.6"/><stop offset="1" stop-color="#2a160a" stop-opacity="0"/></linearGradient>
 <linearGradient id="trayShL" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#2a160a" stop-opacity="0.5"/><stop offset="1" stop-color="#2a160a" stop-opacity="0"/></linearGradient>
 <radialGradient id="nail" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#e4e0da"/><stop offset="0.6" stop-color="#8d8a86"/><stop offset="1" stop-color="#4a4642"/></radialGradient>
 <radialGradient id="btnFace" cx="0.32" cy="0.2" r="0.85">
  <stop offset="0" stop-color="#ffb0a2"/><stop offset="0.35" stop-color="#f58473"/><stop offset="0.8" stop-color="#ea6654"/><stop offset="1" stop-color="#d94838"/></radialGradient>
 <linearGradient id="btnSide" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#c8382a"/><stop offset="0.5" stop-color="#a3241a"/><stop offset="1" stop-color="#6e120c"/></linearGradient>
 <radialGradient id="gloss" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
 <radialGradient id="knot" cx="0.45" cy="0.45" r="0.55">
  <stop offset="0" stop-color="#5e3518"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#8a5128" stop-opacity="0"/></radialGradient>
 <path id="tuft" d="M-9,0 C-8,-6 -6,-10 -7,-15 C-4,-10 -3,-6 -2,-2 C-1,-8 1,-13 0,-19 C3,-12 3,-6 2,-1 C4,-6 7,-9 9,-12 C8,-7 6,-3 6,0 Z"/>
 <g id="flowerW"><circle r="2.2" fill="#fffdf2"/><circle r="0.9" fill="#f2c230"/></g>
 <g id="flowerY"><circle r="2" fill="#f7d23a"/><circle r="0.8" fill="#b5651d"/></g>
</defs>''')

# --- sky and the forest edge behind ---
a(f'<rect width="{W}" height="300" fill="url(#sky)"/>')
a('<circle cx="150" cy="20" r="170" fill="url(#sun)"/>')
def crown(cx, cy, r, grad, n=5):
    parts = []
    for i in range(n):
        ang = R.uniform(0, 2 * math.pi)
        d = R.uniform(0.2, 0.55) * r
        rr = r * R.uniform(0.5, 0.75)
        parts.append(f'<circle cx="{f(cx + math.cos(ang) * d)}" cy="{f(cy + math.sin(ang) * d * 0.8)}" r="{f(rr)}" fill="url(#{grad})"/>')
    parts.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.7)}" fill="url(#{grad})"/>')
    return ''.join(parts)
# far layer: pale tree crowns with a solid band below
a('<path d="M0,60 L733,60 L733,320 L0,320 Z" fill="#86ad6c"/>')
x = -20
while x < W + 30:
    r = R.uniform(22, 34)
    a(crown(x, R.uniform(48, 62), r, 'crownFar', 4))
    x += r * 1.25
# some pines in the middle distance
for px in (10, 92, 640, 712):
    h = R.uniform(120, 150); base = 300; w = h * 0.34
    a(f'<path d="M{f(px)},{f(base - h)} L{f(px + w)},{f(base)} L{f(px - w)},{f(base)} Z" fill="url(#pine)"/>')
# mid layer of leafy crowns
a('<path d="M0,95 L733,95 L733,320 L0,320 Z" fill="#4f8a3c"/>')
x = -10
while x < W + 30:
    r = R.uniform(26, 40)
    a(crown(x, R.uniform(86, 104), r, 'crownMid', 5))
    x += r * 1.3
for i in range(70):
    lx = R.uniform(0, W); ly = R.uniform(62, 120)
    a(f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="3" ry="1.6" transform="rotate({R.randint(-40, 40)} {f(lx)} {f(ly)})" fill="#d6ef8e" opacity="0.3"/>')
for i in range(40):
    lx = R.uniform(0, W); ly = R.uniform(90, 135)
    a(f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="4" ry="2.2" transform="rotate({R.randint(-40, 40)} {f(lx)} {f(ly)})" fill="#2f5e2c" opacity="0.35"/>')
# dark understorey line at the forest floor
a('<path d="M0,262 C120,256 250,266 380,260 C500,255 620,264 733,258 L733,300 L0,300 Z" fill="#2f5e2c"/>')
# meadow
a(f'<path d="M0,284 C150,278 300,288 450,282 C560,278 650,286 733,281 L733,{H} L0,{H} Z" fill="url(#meadow)"/>')
a('<path d="M0,284 C150,278 300,288 450,282 C560,278 650,286 733,281 L733,292 L0,292 Z" fill="#8fbe5a" opacity="0.8"/>')
# a few bushes flanking the board at the sides (visible beside it)
for bx, by, br in ((6, 300, 34), (724, 296, 36), (14, 430, 26), (718, 420, 24)):
    a(f'<ellipse cx="{bx + 10}" cy="{by + br * 0.7}" rx="{br * 1.3}" ry="{br * 0.3}" fill="url(#shadow)"/>')
    a(crown(bx, by, br, 'crownNear', 5))

# --- ground shadow of the sign ---
a('<ellipse cx="400" cy="505" rx="330" ry="26" fill="url(#shadow)"/>')
# --- posts ---
for px in (128, 574):
    a(f'<ellipse cx="{px + 26}" cy="508" rx="34" ry="7" fill="url(#shadow)"/>')
    a(f'<path d="M{px},405 L{px + 34},405 L{px + 34},503 C{px + 26},507 {px + 8},507 {px},503 Z" fill="url(#post)" stroke="#4a2a12" stroke-width="1.4" stroke-linejoin="round"/>')
    a(f'<path d="M{px + 6},430 C{px + 7},455 {px + 5},475 {px + 7},498" fill="none" stroke="#e8b47a" stroke-width="1.4" stroke-linecap="round" opacity="0.55"/>')
    a(f'<path d="M{px + 22},440 C{px + 23},460 {px + 21},478 {px + 23},495 M{px + 14},452 C{px + 15},468 {px + 14},480 {px + 15},490" fill="none" stroke="#4a2a12" stroke-width="0.8" stroke-linecap="round" opacity="0.5"/>')
    # shadow of the board onto the post
    a(f'<rect x="{px + 1}" y="430" width="{33}" height="14" fill="#2a160a" opacity="0.35"/>')
    # grass at the foot of the post
    for i in range(6):
        tx = px - 6 + i * 9 + R.uniform(-2, 2)
        s = R.uniform(0.8, 1.2)
        col = R.choice(['#5e9c3c', '#4f8432', '#78ad47'])
        a(f'<use xlink:href="#tuft" transform="translate({f(tx)},{f(509 + R.uniform(-1, 2))}) scale({f(s)})" fill="{col}"/>')

# --- board ---
BX0, BY0, BX1, BY1 = 30, 100, 700, 430
a(f'<rect x="{BX0 + 8}" y="{BY0 + 8}" width="{BX1 - BX0}" height="{BY1 - BY0}" rx="8" fill="#1e2a10" opacity="0.28"/>')
a(f'<rect x="{BX0}" y="{BY0}" width="{BX1 - BX0}" height="{BY1 - BY0}" rx="6" fill="#5e3518"/>')
FR = 15
IX0, IY0, IX1, IY1 = BX0 + FR, BY0 + FR, BX1 - FR, BY1 - FR
n = 5
ph = (IY1 - IY0) / n
for i in range(n):
    y0 = IY0 + i * ph
    g = 'plank' if i % 2 == 0 else 'plank2'
    a(f'<rect x="{IX0}" y="{f(y0)}" width="{IX1 - IX0}" height="{f(ph)}" fill="url(#{g})"/>')
    # light top edge of each plank
    a(f'<path d="M{IX0},{f(y0 + 1.2)} L{IX1},{f(y0 + 1.2)}" stroke="#f0c58c" stroke-width="1.2" opacity="0.55"/>')
    # grain
    for k in range(6):
        gy = y0 + R.uniform(8, ph - 8)
        gx = R.uniform(IX0, IX1 - 120)
        L = R.uniform(90, 260)
        gx1 = min(gx + L, IX1)
        amp = R.uniform(-2.5, 2.5)
        a(f'<path d="M{f(gx)},{f(gy)} C{f(gx + (gx1 - gx) * 0.3)},{f(gy + amp)} {f(gx + (gx1 - gx) * 0.7)},{f(gy - amp)} {f(gx1)},{f(gy + R.uniform(-1, 1))}" fill="none" stroke="#6b3d1c" stroke-width="{f(R.uniform(0.6, 1.0))}" stroke-linecap="round" opacity="{f(R.uniform(0.3, 0.5))}"/>')
    # a knot now and then
    if R.random() < 0.8:
        for _ in range(R.choice([1, 1, 2])):
            kx = R.uniform(IX0 + 30, IX1 - 30); ky = y0 + R.uniform(16, ph - 16)
            a(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="9" ry="4" fill="url(#knot)" opacity="0.8"/>')
            a(f'<path d="M{f(kx - 22)},{f(ky - 1)} C{f(kx - 12)},{f(ky - 8)} {f(kx + 12)},{f(ky - 8)} {f(kx + 24)},{f(ky - 1)} M{f(kx - 20)},{f(ky + 2)} C{f(kx - 10)},{f(ky + 8)} {f(kx + 10)},{f(ky + 8)} {f(kx + 22)},{f(ky + 2)}" fill="none" stroke="#6b3d1c" stroke-width="0.8" opacity="0.45"/>')
    # gap below the plank
    if i < n - 1:
        a(f'<path d="M{IX0},{f(y0 + ph)} L{IX1},{f(y0 + ph)}" stroke="#4a2a12" stroke-width="2"/>')
    # nails at both ends
    for nx in (IX0 + 7, IX1 - 8):
        for ny in (y0 + ph * 0.3, y0 + ph * 0.7):
            if nx > 470 and 148 < ny < 395: continue
            a(f'<circle cx="{f(nx + 0.8)}" cy="{f(ny + 0.8)}" r="2.6" fill="#2a160a" opacity="0.4"/><circle cx="{f(nx)}" cy="{f(ny)}" r="2.2" fill="url(#nail)"/>')
# frame beams (top, bottom, left, right) with mitred corners
a(f'<path d="M{BX0},{BY0} L{BX1},{BY0} L{IX1},{IY0} L{IX0},{IY0} Z" fill="url(#beamH)"/>')
a(f'<path d="M{BX0},{BY1} L{BX1},{BY1} L{IX1},{IY1} L{IX0},{IY1} Z" fill="url(#beamH)"/>')
a(f'<path d="M{BX0},{BY0} L{IX0},{IY0} L{IX0},{IY1} L{BX0},{BY1} Z" fill="url(#beamV)"/>')
a(f'<path d="M{BX1},{BY0} L{IX1},{IY0} L{IX1},{IY1} L{BX1},{BY1} Z" fill="url(#beamV)"/>')
a(f'<path d="M{BX0},{BY0} L{IX0},{IY0} M{BX1},{BY0} L{IX1},{IY0} M{BX0},{BY1} L{IX0},{IY1} M{BX1},{BY1} L{IX1},{IY1}" stroke="#4a2a12" stroke-width="1" opacity="0.7"/>')
# beam grain
for (x0, y0, x1, y1) in ((BX0 + 20, BY0 + 6, BX1 - 20, BY0 + 6), (BX0 + 20, BY0 + 10, BX1 - 20, BY0 + 10), (BX0 + 20, BY1 - 9, BX1 - 20, BY1 - 9), (BX0 + 20, BY1 - 5, BX1 - 20, BY1 - 5)):
    segs = []
    x = x0
    while x < x1:
        L = R.uniform(60, 160); xe = min(x + L, x1)
        segs.append(f'M{f(x)},{f(y0 + R.uniform(-1, 1))} Q{f((x + xe) / 2)},{f(y0 + R.uniform(-2, 2))} {f(xe)},{f(y0 + R.uniform(-1, 1))}')
        x = xe + R.uniform(20, 60)
    a(f'<path d="{" ".join(segs)}" fill="none" stroke="#4a2a12" stroke-width="0.7" opacity="0.45"/>')
for (x0, y0, x1, y1) in ((BX0 + 6, BY0 + 20, BX0 + 6, BY1 - 20), (BX0 + 10, BY0 + 30, BX0 + 10, BY1 - 30), (BX1 - 6, BY0 + 20, BX1 - 6, BY1 - 20), (BX1 - 10, BY0 + 40, BX1 - 10, BY1 - 40)):
    a(f'<path d="M{x0},{y0} Q{x0 + R.uniform(-2, 2)},{(y0 + y1) / 2} {x1},{y1}" fill="none" stroke="#4a2a12" stroke-width="0.7" opacity="0.4"/>')
# frame inner shadow onto the planks (frame stands proud, light from upper left)
a(f'<rect x="{IX0}" y="{IY0}" width="{IX1 - IX0}" height="6" fill="url(#trayShT)" opacity="0.7"/>')
a(f'<rect x="{IX0}" y="{IY0}" width="6" height="{IY1 - IY0}" fill="url(#trayShL)" opacity="0.7"/>')
a(f'<path d="M{IX0},{IY1} L{IX0},{IY0} L{IX1},{IY0} L{IX1},{IY1} Z" fill="none" stroke="#4a2a12" stroke-width="1.2"/>')
# rim highlight along the top-left of the board, outline
a(f'<path d="M{BX0 + 2},{BY1 - 8} L{BX0 + 2},{BY0 + 6} Q{BX0 + 2},{BY0 + 2} {BX0 + 6},{BY0 + 2} L{BX1 - 8},{BY0 + 2}" fill="none" stroke="#f0c58c" stroke-width="1.6" stroke-linecap="round" opacity="0.6"/>')
a(f'<rect x="{BX0}" y="{BY0}" width="{BX1 - BX0}" height="{BY1 - BY0}" rx="6" fill="none" stroke="#3e2210" stroke-width="2"/>')
# corner bolts on the frame
for cx, cy in ((BX0 + 8, BY0 + 8), (BX1 - 8, BY0 + 8), (BX0 + 8, BY1 - 8), (BX1 - 8, BY1 - 8)):
    a(f'<circle cx="{cx + 1}" cy="{cy + 1}" r="3.6" fill="#2a160a" opacity="0.45"/><circle cx="{cx}" cy="{cy}" r="3.2" fill="url(#nail)" stroke="#3a3632" stroke-width="0.6"/>')

# --- recessed tray for the loose tiles (x 480..673, y 160..383) ---
TX0, TY0, TX1, TY1 = 475, 155, 678, 388
a(f'<rect x="{TX0 - 3}" y="{TY0 - 3}" width="{TX1 - TX0 + 6}" height="{TY1 - TY0 + 6}" rx="5" fill="#e3a868" opacity="0.55"/>')
a(f'<rect x="{TX0}" y="{TY0}" width="{TX1 - TX0}" height="{TY1 - TY0}" rx="4" fill="url(#tray)" stroke="#3e2210" stroke-width="1.6"/>')
# faint boards at the bottom of the tray
for i in range(1, 4):
    yy = TY0 + i * (TY1 - TY0) / 4
    a(f'<path d="M{TX0 + 2},{f(yy)} L{TX1 - 2},{f(yy)}" stroke="#4a2a12" stroke-width="1.2" opacity="0.55"/>')
    a(f'<path d="M{TX0 + 2},{f(yy + 1.3)} L{TX1 - 2},{f(yy + 1.3)}" stroke="#a8693a" stroke-width="0.8" opacity="0.5"/>')
for k in range(10):
    gy = R.uniform(TY0 + 8, TY1 - 8); gx = R.uniform(TX0 + 4, TX1 - 90); L = R.uniform(50, 110)
    a(f'<path d="M{f(gx)},{f(gy)} Q{f(gx + L / 2)},{f(gy + R.uniform(-2, 2))} {f(gx + L)},{f(gy + R.uniform(-1, 1))}" fill="none" stroke="#4a2a12" stroke-width="0.7" opacity="0.4"/>')
# inner shadows (top and left walls) and lit lower-right lip
a(f'<rect x="{TX0 + 1}" y="{TY0 + 1}" width="{TX1 - TX0 - 2}" height="14" fill="url(#trayShT)"/>')
a(f'<rect x="{TX0 + 1}" y="{TY0 + 1}" width="12" height="{TY1 - TY0 - 2}" fill="url(#trayShL)"/>')
a(f'<path d="M{TX0 + 4},{TY1 - 1.5} L{TX1 - 1.5},{TY1 - 1.5} L{TX1 - 1.5},{TY0 + 4}" fill="none" stroke="#c88b4e" stroke-width="1.4" opacity="0.6"/>')
a(f'<path d="M{TX0 - 2},{TY1 + 2.5} L{TX1 + 2.5},{TY1 + 2.5} L{TX1 + 2.5},{TY0 - 2}" fill="none" stroke="#4a2a12" stroke-width="1" opacity="0.5"/>')

# --- red push button (x 78..162, y 384..427) ---
a('<ellipse cx="125" cy="424" rx="44" ry="9" fill="url(#shadow)"/>')
# dark mounting ring
a('<rect x="77" y="392" width="86" height="34" rx="17" fill="#4a2a12"/>')
# side of the button (a rounded pill, seen slightly from above)
a('<rect x="79" y="394" width="82" height="33" rx="16.5" fill="url(#btnSide)" stroke="#5a100a" stroke-width="1.2"/>')
# face: plain light red where the caption is drawn (y 392..409)
a('<rect x="79" y="384.5" width="82" height="32" rx="16" fill="url(#btnFace)" stroke="#8e1a12" stroke-width="1.2"/>')
# gloss highlight at upper left (kept off the caption band)
a('<path d="M82.6,401 C82.4,392 88,386.6 97,386.2 C91,387.8 86.6,392 85.4,398 C84.8,400.6 83.6,401.6 82.6,401 Z" fill="#ffffff" opacity="0.8"/>')
a('<ellipse cx="112" cy="388.3" rx="20" ry="2.6" fill="url(#gloss)"/>')
a('<path d="M158.4,404 C157,411 151,415.4 142,415.8" fill="none" stroke="#b82c20" stroke-width="1" stroke-linecap="round" opacity="0.6"/>')

# --- grass in front (keeping the badge and object slot areas plain) ---
for i in range(40):
    tx = R.uniform(0, W); ty = R.uniform(450, 548)
    if tx > 640 and ty > 440: continue
    if tx < 85 and ty > 470: continue
    if 120 < tx < 170 and ty < 512: continue
    if 566 < tx < 616 and ty < 512: continue
    s = R.uniform(0.6, 1.1)
    col = R.choice(['#5e9c3c', '#4f8432', '#8cc453', '#6a9f40'])
    a(f'<use xlink:href="#tuft" transform="translate({f(tx)},{f(ty)}) scale({f(s)})" fill="{col}"/>')
for i in range(14):
    tx = R.uniform(90, 640); ty = R.uniform(455, 545)
    a(f'<use xlink:href="#{R.choice(["flowerW", "flowerY"])}" transform="translate({f(tx)},{f(ty)})"/>')
a('</svg>')
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'background.svg')
open(out, 'w').write('\n'.join(o) + '\n')
