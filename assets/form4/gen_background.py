#!/usr/bin/env python3
"""Generate form4/background.svg ("La foret"): forest crossroads seen from above.
The vertical road (x 255..450) and horizontal road (y 170..360) meet the picture edges at the
same places on opposite sides, so the picture wraps. Standard library only, seeded."""
import os, random, math
R = random.Random(4404)
W, H = 732, 549
VX0, VX1, HY0, HY1 = 255, 450, 170, 360
CALM = [(0, 0, 140, 70), (650, 445, 732, 549), (10, 475, 80, 545)]   # lives, object slot, map badge
CENTRE = (318, 246, 387, 310)                                     # keep plain road here (hat)
o = []
def a(s): o.append(s)
def f(v): return ('%.1f' % v).rstrip('0').rstrip('.')
def inside(x, y, box, m=0): return box[0] - m <= x <= box[2] + m and box[1] - m <= y <= box[3] + m
def calm(x, y, m=0): return any(inside(x, y, b, m) for b in CALM)
def on_road(x, y, m=0): return (VX0 - m <= x <= VX1 + m) or (HY0 - m <= y <= HY1 + m)

a(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
a('<!-- La foret: crossroads in the forest seen from above. Light from upper left, shadows to the lower right. -->')
a('''<defs>
 <radialGradient id="grassL" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#93c15c" stop-opacity="0.8"/><stop offset="1" stop-color="#93c15c" stop-opacity="0"/></radialGradient>
 <radialGradient id="grassD" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#4f8432" stop-opacity="0.6"/><stop offset="1" stop-color="#4f8432" stop-opacity="0"/></radialGradient>
 <radialGradient id="dustL" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#c0925b" stop-opacity="0.85"/><stop offset="1" stop-color="#c0925b" stop-opacity="0"/></radialGradient>
 <radialGradient id="dustD" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#86582c" stop-opacity="0.35"/><stop offset="1" stop-color="#86582c" stop-opacity="0"/></radialGradient>
 <radialGradient id="plain" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#b98b52"/><stop offset="0.55" stop-color="#b78950" stop-opacity="0.9"/><stop offset="1" stop-color="#b58750" stop-opacity="0"/></radialGradient>
 <linearGradient id="shR" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#4a2c12" stop-opacity="0.4"/><stop offset="1" stop-color="#4a2c12" stop-opacity="0"/></linearGradient>
 <linearGradient id="shD" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#4a2c12" stop-opacity="0.4"/><stop offset="1" stop-color="#4a2c12" stop-opacity="0"/></linearGradient>
 <linearGradient id="edL" x1="1" y1="0" x2="0" y2="0">
  <stop offset="0" stop-color="#86582c" stop-opacity="0.3"/><stop offset="1" stop-color="#86582c" stop-opacity="0"/></linearGradient>
 <linearGradient id="edU" x1="0" y1="1" x2="0" y2="0">
  <stop offset="0" stop-color="#86582c" stop-opacity="0.3"/><stop offset="1" stop-color="#86582c" stop-opacity="0"/></linearGradient>
 <radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.5"/><stop offset="0.6" stop-color="#1e2a10" stop-opacity="0.3"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
 <radialGradient id="bush" cx="0.36" cy="0.32" r="0.72">
  <stop offset="0" stop-color="#c4e47a"/><stop offset="0.45" stop-color="#8cc453"/><stop offset="0.85" stop-color="#5e9c3c"/><stop offset="1" stop-color="#3f7a30"/></radialGradient>
 <radialGradient id="clump" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#d2ec8c"/><stop offset="0.5" stop-color="#9ccf5e"/><stop offset="1" stop-color="#6aa842"/></radialGradient>
 <radialGradient id="crown" cx="0.34" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#8cc453"/><stop offset="0.5" stop-color="#5e9c3c"/><stop offset="1" stop-color="#24502a"/></radialGradient>
 <radialGradient id="crownClump" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#9ccf5e"/><stop offset="0.6" stop-color="#5e9c3c"/><stop offset="1" stop-color="#3a6e30"/></radialGradient>
 <radialGradient id="pebble" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#e6ddcc"/><stop offset="1" stop-color="#8d8272"/></radialGradient>
 <g id="tuftA" fill="none" stroke-linecap="round"><path d="M0,0 L-5,-4 M0,0 L-1,-6 M0,0 L4,-5 M0,0 L6,-1 M0,0 L-6,1 M0,0 L2,4" stroke="#4f8432" stroke-width="1.4"/><path d="M0,0 L-3,-5 M0,0 L3,-4 M0,0 L-5,-1" stroke="#b6dc78" stroke-width="1"/></g>
 <g id="tuftB" fill="none" stroke-linecap="round"><path d="M0,0 L-6,-2 M0,0 L-3,-6 M0,0 L2,-7 M0,0 L6,-4 M0,0 L5,3 M0,0 L-4,4" stroke="#5e9c3c" stroke-width="1.4"/><path d="M0,0 L-4,-4 M0,0 L1,-5" stroke="#c4e47a" stroke-width="1"/></g>
 <g id="flW"><circle cx="-1.6" cy="0" r="1.5" fill="#fffdf2"/><circle cx="1.6" cy="0" r="1.5" fill="#fffdf2"/><circle cx="0" cy="-1.6" r="1.5" fill="#fffdf2"/><circle cx="0" cy="1.6" r="1.5" fill="#fffdf2"/><circle r="1" fill="#f2c230"/></g>
 <g id="flY"><circle cx="-1.4" cy="0" r="1.3" fill="#f7d23a"/><circle cx="1.4" cy="0" r="1.3" fill="#f7d23a"/><circle cx="0" cy="-1.4" r="1.3" fill="#f7d23a"/><circle cx="0" cy="1.4" r="1.3" fill="#f7d23a"/><circle r="0.8" fill="#b5651d"/></g>
 <g id="flP"><circle cx="-1.4" cy="0" r="1.3" fill="#e9a6d8"/><circle cx="1.4" cy="0" r="1.3" fill="#e9a6d8"/><circle cx="0" cy="-1.4" r="1.3" fill="#e9a6d8"/><circle cx="0" cy="1.4" r="1.3" fill="#e9a6d8"/><circle r="0.8" fill="#fff3b0"/></g>
</defs>''')

# ---------------- road (whole picture as road, grass blocks laid over) ----------------
a(f'<rect width="{W}" height="{H}" fill="#b08248"/>')
# dusty light and darker patches, kept inside the picture so the edges stay uniform
for i in range(26):
    if R.random() < 0.5:
        x = R.uniform(VX0 + 20, VX1 - 20); y = R.uniform(40, H - 40)
    else:
        x = R.uniform(40, W - 40); y = R.uniform(HY0 + 20, HY1 - 20)
    g = 'dustL' if R.random() < 0.6 else 'dustD'
    rx = R.uniform(30, 70); ry = rx * R.uniform(0.5, 0.9)
    a(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#{g})"/>')
# wheel ruts: vertical pair and horizontal pair (fading out under the trampled crossing)
def rut(pts, vertical):
    d = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts)
    a(f'<path d="{d}" fill="none" stroke="#86582c" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.5"/>')
    d2 = 'M' + ' L'.join(f'{f(x + (2.6 if vertical else 0))},{f(y + (0 if vertical else 2.6))}' for x, y in pts)
    a(f'<path d="{d2}" fill="none" stroke="#d2a771" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round" opacity="0.6"/>')
def wob(n, amp):
    ph = [R.uniform(0, 6.3) for _ in range(3)]
    return lambda t: amp * (math.sin(t * 2 * math.pi * 2 + ph[0]) * 0.6 + math.sin(t * 2 * math.pi * 5 + ph[1]) * 0.3) * math.sin(math.pi * t)
for rx_ in (316, 390):
    w_ = wob(0, 3)
    rut([(rx_ + w_(t / 40), H * t / 40) for t in range(41)], True)
for ry_ in (228, 302):
    w_ = wob(0, 3)
    rut([(W * t / 60, ry_ + w_(t / 60)) for t in range(61)], False)
# trampled, plain crossing
a(f'<ellipse cx="352" cy="265" rx="120" ry="110" fill="url(#plain)"/>')
a(f'<ellipse cx="352" cy="277" rx="62" ry="46" fill="url(#dustL)" opacity="0.6"/>')
# specks of grit (outside the crossing centre)
specks = []
for i in range(120):
    if R.random() < 0.5:
        x = R.uniform(VX0 + 4, VX1 - 4); y = R.uniform(2, H - 2)
    else:
        x = R.uniform(2, W - 2); y = R.uniform(HY0 + 4, HY1 - 4)
    if inside(x, y, CENTRE, 12): continue
    specks.append(f'M{f(x)},{f(y)} h{f(R.uniform(0.8, 2))}')
a(f'<path d="{" ".join(specks)}" stroke="#7a4f26" stroke-width="1.3" stroke-linecap="round" opacity="0.5"/>')
# pebbles on the road
for i in range(34):
    for _ in range(20):
        if R.random() < 0.5:
            x = R.uniform(VX0 + 10, VX1 - 10); y = R.uniform(8, H - 8)
        else:
            x = R.uniform(8, W - 8); y = R.uniform(HY0 + 10, HY1 - 10)
        if not inside(x, y, CENTRE, 20) and not calm(x, y, 6): break
    r = R.uniform(1.6, 3.6)
    a(f'<ellipse cx="{f(x + r * 0.4)}" cy="{f(y + r * 0.45)}" rx="{f(r * 1.1)}" ry="{f(r * 0.8)}" fill="#4a2c12" opacity="0.35"/>')
    a(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.1)}" ry="{f(r * 0.8)}" transform="rotate({R.randint(-40, 40)} {f(x)} {f(y)})" fill="url(#pebble)"/>')

# ---------------- grass corners ----------------
def edge(p0, p1, amp, n):
    """points from p0 to p1 (straight) with a wobble that is zero at both ends"""
    ph = [R.uniform(0, 6.3) for _ in range(3)]
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]; L = math.hypot(dx, dy); nx, ny = -dy / L, dx / L
    pts = []
    for i in range(n + 1):
        t = i / n
        w = amp * (math.sin(t * L / 23 + ph[0]) * 0.55 + math.sin(t * L / 9 + ph[1]) * 0.3 + math.sin(t * L / 51 + ph[2]) * 0.4)
        w *= min(1, t * L / 25, (1 - t) * L / 25)
        pts.append((p0[0] + dx * t + nx * w, p0[1] + dy * t + ny * w))
    return pts
def corner(cx, cy, sx, sy, rad=26):
    """grass block whose inner corner is (cx, cy); sx, sy = direction away from the road (-1/1)
       returns its outline points starting at the picture edge on the vertical road side"""
    ex = 0 if sx < 0 else W; ey = 0 if sy < 0 else H
    # along the vertical road edge (x = cx) from the picture edge to near the corner
    p = edge((cx, ey), (cx, cy + sy * rad), 2.2, 18)
    # rounded corner
    ccx, ccy = cx + sx * rad, cy + sy * rad
    a0 = math.atan2(0, -sx)
    for i in range(1, 6):
        t = i / 6
        ang0 = math.atan2(cy + sy * rad - ccy, cx - ccx)
        ang1 = math.atan2(cy - ccy, cx + sx * rad - ccx)
        d = ang1 - ang0
        if d > math.pi: d -= 2 * math.pi
        if d < -math.pi: d += 2 * math.pi
        ang = ang0 + d * t
        p.append((ccx + math.cos(ang) * rad, ccy + math.sin(ang) * rad))
    p += edge((cx + sx * rad, cy), (ex, cy), 2.2, 22)
    return p, (ex, ey)
def pstr(pts): return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts)
blocks = [corner(VX0, HY0, -1, -1), corner(VX1, HY0, 1, -1), corner(VX0, HY1, -1, 1), corner(VX1, HY1, 1, 1)]
for k, (pts, (ex, ey)) in enumerate(blocks):
    sx = 1 if ex > 0 else -1; sy = 1 if ey > 0 else -1
    # the grass block, extended beyond the picture so its drop shadow stays even at the edges
    first, last = pts[0], pts[-1]
    ext = [(first[0], first[1] + sy * 20)] + pts + [(last[0] + sx * 20, last[1]), (last[0] + sx * 20, first[1] + sy * 20)]
    a(f'<defs><path id="edge{k}" d="{pstr(pts)}" fill="none"/><path id="blk{k}" d="{pstr(ext)}Z"/></defs>')
    # worn, darker dirt shoulder along the grass edge
    a(f'<use xlink:href="#edge{k}" stroke="#86582c" stroke-width="18" stroke-linejoin="round" opacity="0.22"/>')
    # soft drop shadow of the slightly raised grass bank (light from the upper left)
    a(f'<use xlink:href="#blk{k}" transform="translate(7,7)" fill="#4a2c12" opacity="0.14"/>')
    a(f'<use xlink:href="#blk{k}" transform="translate(3.5,3.5)" fill="#4a2c12" opacity="0.18"/>')
    a(f'<use xlink:href="#edge{k}" stroke="#7f9a48" stroke-width="9" stroke-linejoin="round" opacity="0.3"/>')
    a(f'<use xlink:href="#blk{k}" fill="#78ad47"/>')
    a(f'<use xlink:href="#edge{k}" stroke="#5e8f38" stroke-width="2.2" stroke-linejoin="round" opacity="0.55"/>')
# grass mottling, inside the grass blocks
for i in range(76):
    for _ in range(30):
        x = R.uniform(0, W); y = R.uniform(0, H)
        r = R.uniform(20, 50)
        if not on_road(x, y, r * 0.6): break
    g = 'grassL' if R.random() < 0.55 else 'grassD'
    a(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * R.uniform(0.55, 0.9))}" fill="url(#{g})"/>')
# lit rims of the banks facing the light (grass edges at x 450 and y 360) and soft edge line
for pts, (ex, ey) in blocks:
    seg_v = [p for p in pts if abs(p[0] - VX1) < 4]
    seg_h = [p for p in pts if abs(p[1] - HY1) < 4]
    for seg in (seg_v, seg_h):
        if len(seg) > 2:
            a(f'<path d="{pstr(seg)}" fill="none" stroke="#c4e47a" stroke-width="1.4" stroke-linecap="round" opacity="0.55"/>')

# tufts along the road edges (soft edges) and on the grass
def tuft(x, y, s=1.0):
    a(f'<use xlink:href="#{R.choice(["tuftA", "tuftB"])}" transform="translate({f(x)},{f(y)}) rotate({R.randint(-30, 30)}) scale({f(s)})"/>')
for i in range(56):
    side = R.randrange(4)
    if side == 0: x, y = VX0 + R.uniform(-4, 3), R.uniform(5, H - 5)
    elif side == 1: x, y = VX1 + R.uniform(-3, 4), R.uniform(5, H - 5)
    elif side == 2: x, y = R.uniform(5, W - 5), HY0 + R.uniform(-4, 3)
    else: x, y = R.uniform(5, W - 5), HY1 + R.uniform(-3, 4)
    if on_road(x, y, -8) and (VX0 - 8 < x < VX1 + 8) and (HY0 - 8 < y < HY1 + 8): continue
    if calm(x, y, 8): continue
    tuft(x, y, R.uniform(0.8, 1.2))

# ---------------- far-corner tree crowns and the four bushes ----------------
def blob(cx, cy, r, bumps, amp=0, rot=0):
    """cloud-like outline: convex scallops meeting in small notches"""
    pts = []
    for i in range(bumps):
        ang = rot + 2 * math.pi * i / bumps + R.uniform(-0.08, 0.08)
        k = 1 + R.uniform(-0.05, 0.05)
        pts.append((cx + math.cos(ang) * r * k, cy + math.sin(ang) * r * k))
    d = f'M{f(pts[0][0])},{f(pts[0][1])}'
    for i in range(bumps):
        x0, y0 = pts[i]; x1, y1 = pts[(i + 1) % bumps]
        rr = math.hypot(x1 - x0, y1 - y0) * R.uniform(0.55, 0.7)
        d += f'A{f(rr)},{f(rr)} 0 0 1 {f(x1)},{f(y1)}'
    return d + 'Z'
def leaves(cx, cy, r, n, light, dark):
    lit_d, dark_d = [], []
    for i in range(n):
        ang = R.uniform(0, 2 * math.pi); d = R.uniform(0.1, 0.86) * r
        x, y = cx + math.cos(ang) * d, cy + math.sin(ang) * d
        lit = (x - cx) + (y - cy) < R.uniform(-r * 0.2, r * 0.3)
        th = R.uniform(0, math.pi); L = R.uniform(2.8, 4.2); wd = R.uniform(1.5, 2.1)
        ux, uy = math.cos(th) * L, math.sin(th) * L; vx, vy = -math.sin(th) * wd, math.cos(th) * wd
        # a leaf: two arcs-ish quadratic curves between its tips
        (lit_d if lit else dark_d).append(f'M{f(x - ux)},{f(y - uy)}Q{f(x + vx * 2)},{f(y + vy * 2)} {f(x + ux)},{f(y + uy)}Q{f(x - vx * 2)},{f(y - vy * 2)} {f(x - ux)},{f(y - uy)}Z')
    a(f'<path d="{"".join(lit_d)}" fill="{light}" opacity="0.7"/>')
    a(f'<path d="{"".join(dark_d)}" fill="{dark}" opacity="0.45"/>')
NC = [0]
def bush(cx, cy, r, grad='bush', cgrad='clump', outline='#24502a', light='#e2f5a4', dark='#2f6b2e', nleaf=36):
    a(f'<ellipse cx="{f(cx + r * 0.2)}" cy="{f(cy + r * 0.22)}" rx="{f(r * 1.2)}" ry="{f(r * 1.14)}" fill="url(#shadow)"/>')
    a(f'<path d="{blob(cx, cy, r * 0.9, 13, 0, R.uniform(0, 1))}" fill="url(#{grad})" stroke="{outline}" stroke-width="1.6" stroke-linejoin="round"/>')
    # inner clumps, each lit from the upper left, with a soft shadow on its lower right
    cl = []
    for i in range(5):
        ang = -2.2 + i * 1.256 + R.uniform(-0.2, 0.2)
        cl.append((cx + math.cos(ang) * r * 0.47, cy + math.sin(ang) * r * 0.47, r * R.uniform(0.36, 0.44)))
    cl.sort(key=lambda c: -(c[0] + c[1]))          # back (lower right) first
    cl.append((cx - r * 0.12, cy - r * 0.14, r * 0.4))
    for x, y, rr in cl:
        NC[0] += 1
        a(f'<defs><path id="c{NC[0]}" d="{blob(0, 0, rr * 0.85, 7, 0, R.uniform(0, 1))}"/></defs>')
        a(f'<use xlink:href="#c{NC[0]}" transform="translate({f(x + rr * 0.14)},{f(y + rr * 0.18)})" fill="{dark}" opacity="0.35"/>')
        a(f'<use xlink:href="#c{NC[0]}" transform="translate({f(x)},{f(y)})" fill="url(#{cgrad})" stroke="{outline}" stroke-width="0.7" stroke-opacity="0.25"/>')
    leaves(cx, cy, r, nleaf, light, dark)

# tree crowns in the far corners (darker, bigger, partly outside)
bush(748, -8, 74, 'crown', 'crownClump', '#1b3d20', '#b6dc78', '#1e4424', 24)
bush(-14, 112, 46, 'crown', 'crownClump', '#1b3d20', '#b6dc78', '#1e4424', 24)
bush(754, 410, 42, 'crown', 'crownClump', '#1b3d20', '#b6dc78', '#1e4424', 24)

# small tufts and flowers on the forest floor
for i in range(60):
    for _ in range(30):
        x = R.uniform(6, W - 6); y = R.uniform(6, H - 6)
        if not on_road(x, y, 10) and not calm(x, y, 10): break
    else: continue
    tuft(x, y, R.uniform(0.7, 1.1))
flw = []
for i in range(34):
    for _ in range(30):
        x = R.uniform(6, W - 6); y = R.uniform(6, H - 6)
        if not on_road(x, y, 8) and not calm(x, y, 10): break
    else: continue
    flw.append((x, y))
BUSHES = ((178, 98, 64), (592, 88, 66), (150, 446, 64), (564, 450, 64))
# the bushes (drawn after so tufts/flowers under them are covered)
for cx, cy, r in BUSHES:
    bush(cx, cy, r)
for x, y in flw:
    if any(math.hypot(x - bx, y - by) < br + 8 for bx, by, br in BUSHES + ((748, -8, 80), (-14, 112, 50), (754, 410, 48))): continue
    a(f'<use xlink:href="#{R.choice(["flW", "flW", "flY", "flP"])}" transform="translate({f(x)},{f(y)})"/>')
a('</svg>')
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'background.svg')
open(out, 'w').write('\n'.join(o) + '\n')
