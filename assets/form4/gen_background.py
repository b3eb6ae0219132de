#!/usr/bin/env python3
"""Generate form4/background.svg ("La foret"): a crossroads deep in the forest, seen from above.
The vertical road (x 255..450) and horizontal road (y 170..360) meet the picture edges at the
same places on opposite sides, so the picture wraps. The wolf walks anywhere on both roads, so
nothing opaque lies on them: the forest reaches them only as shade, sun flecks, a few roots and
leaves along their shoulders, and crowns that overhang the road ends a little at the window edges.
Standard library only, seeded."""
import os, random, math
R = random.Random(4404)          # the roads and the outline of the four corners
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
def road_dist(x, y):
    """distance from a point of the forest floor to the nearest road edge (negative on the road)"""
    return min(max(VX0 - x, x - VX1), max(HY0 - y, y - HY1))

a(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
a('<!-- La foret: a crossroads deep in the forest seen from above. Light from upper left, shadows to the lower right. -->')
a('''<defs>
 <radialGradient id="dustL" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#c0925b" stop-opacity="0.85"/><stop offset="1" stop-color="#c0925b" stop-opacity="0"/></radialGradient>
 <radialGradient id="dustD" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#86582c" stop-opacity="0.35"/><stop offset="1" stop-color="#86582c" stop-opacity="0"/></radialGradient>
 <radialGradient id="plain" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#b98b52"/><stop offset="0.55" stop-color="#b78950" stop-opacity="0.9"/><stop offset="1" stop-color="#b58750" stop-opacity="0"/></radialGradient>
 <radialGradient id="pebble" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#e6ddcc"/><stop offset="1" stop-color="#8d8272"/></radialGradient>
 <radialGradient id="floor" gradientUnits="userSpaceOnUse" cx="352" cy="265" r="430">
  <stop offset="0.3" stop-color="#5a8e37"/><stop offset="0.55" stop-color="#437a2d"/><stop offset="1" stop-color="#284e22"/></radialGradient>
 <radialGradient id="moss" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#8cc453" stop-opacity="0.45"/><stop offset="1" stop-color="#8cc453" stop-opacity="0"/></radialGradient>
 <radialGradient id="shade" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="0.55" stop-color="#1e2a10" stop-opacity="0.3"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
 <radialGradient id="fleck" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fff3c4" stop-opacity="0.75"/><stop offset="0.45" stop-color="#ffe9a8" stop-opacity="0.4"/><stop offset="1" stop-color="#ffe9a8" stop-opacity="0"/></radialGradient>
 <linearGradient id="armShade0001" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.32"/><stop offset="0.5" stop-color="#1e2a10" stop-opacity="0.12"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></linearGradient>
 <linearGradient id="armShade0100" href="#armShade0001" xlink:href="#armShade0001" x1="0" y1="1" x2="0" y2="0"/>
 <linearGradient id="armShade0010" href="#armShade0001" xlink:href="#armShade0001" x1="0" y1="0" x2="1" y2="0"/>
 <linearGradient id="armShade1000" href="#armShade0001" xlink:href="#armShade0001" x1="1" y1="0" x2="0" y2="0"/>
 <radialGradient id="clearing" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffe6a6" stop-opacity="0.3"/><stop offset="0.6" stop-color="#ffe6a6" stop-opacity="0.12"/><stop offset="1" stop-color="#ffe6a6" stop-opacity="0"/></radialGradient>
 <linearGradient id="dusk0" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#14200c" stop-opacity="0.38"/><stop offset="0.45" stop-color="#14200c" stop-opacity="0.14"/><stop offset="1" stop-color="#14200c" stop-opacity="0"/></linearGradient>
 <linearGradient id="dusk1" href="#dusk0" xlink:href="#dusk0" x1="1" y1="0" x2="0" y2="0"/>
 <linearGradient id="dusk2" href="#dusk0" xlink:href="#dusk0" x1="0" y1="0" x2="0" y2="1"/>
 <linearGradient id="dusk3" href="#dusk0" xlink:href="#dusk0" x1="0" y1="1" x2="0" y2="0"/>
 <radialGradient id="under" cx="0.38" cy="0.34" r="0.7">
  <stop offset="0" stop-color="#4f8432"/><stop offset="0.6" stop-color="#2f5a26"/><stop offset="1" stop-color="#1b3d20"/></radialGradient>
 <radialGradient id="cr0" cx="0.36" cy="0.32" r="0.75">
  <stop offset="0" stop-color="#5e9c3c"/><stop offset="0.55" stop-color="#2f6b2e"/><stop offset="1" stop-color="#1b3d20"/></radialGradient>
 <radialGradient id="cl0" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#78ad47"/><stop offset="0.6" stop-color="#3f7a30"/><stop offset="1" stop-color="#24502a"/></radialGradient>
 <radialGradient id="cr1" cx="0.36" cy="0.32" r="0.75">
  <stop offset="0" stop-color="#8cc453"/><stop offset="0.5" stop-color="#4f8a36"/><stop offset="1" stop-color="#24502a"/></radialGradient>
 <radialGradient id="cl1" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#a8d468"/><stop offset="0.55" stop-color="#5e9c3c"/><stop offset="1" stop-color="#2f6b2e"/></radialGradient>
 <radialGradient id="cr2" cx="0.36" cy="0.32" r="0.75">
  <stop offset="0" stop-color="#a8d468"/><stop offset="0.5" stop-color="#5e9c3c"/><stop offset="1" stop-color="#24502a"/></radialGradient>
 <radialGradient id="cl2" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#c4e47a"/><stop offset="0.5" stop-color="#8cc453"/><stop offset="1" stop-color="#4f8a36"/></radialGradient>
 <radialGradient id="cr3" cx="0.36" cy="0.32" r="0.75">
  <stop offset="0" stop-color="#c4e47a"/><stop offset="0.5" stop-color="#78a83c"/><stop offset="1" stop-color="#2f5a26"/></radialGradient>
 <radialGradient id="cl3" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#e2ec8e"/><stop offset="0.5" stop-color="#a8c858"/><stop offset="1" stop-color="#5e8a34"/></radialGradient>
 <radialGradient id="capR" cx="0.36" cy="0.32" r="0.7">
  <stop offset="0" stop-color="#f08a5c"/><stop offset="0.5" stop-color="#c8442c"/><stop offset="1" stop-color="#7a2418"/></radialGradient>
 <radialGradient id="capB" cx="0.36" cy="0.32" r="0.7">
  <stop offset="0" stop-color="#ecc48a"/><stop offset="0.5" stop-color="#b8763c"/><stop offset="1" stop-color="#6a3f1c"/></radialGradient>
 <radialGradient id="stone" cx="0.35" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#dcd6ca"/><stop offset="0.5" stop-color="#b9b3a8"/><stop offset="1" stop-color="#7b756d"/></radialGradient>
 <linearGradient id="root" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#b8763c"/><stop offset="0.5" stop-color="#8a5128"/><stop offset="1" stop-color="#5e3518"/></linearGradient>
 <g id="tuftA" fill="none"><path d="M0,0 L-5,-4 M0,0 L-1,-6 M0,0 L4,-5 M0,0 L6,-1 M0,0 L-6,1 M0,0 L2,4" stroke="#2f6b2e" stroke-width="1.4"/><path d="M0,0 L-3,-5 M0,0 L3,-4 M0,0 L-5,-1" stroke="#8cc453" stroke-width="1"/></g>
 <g id="tuftB" fill="none"><path d="M0,0 L-6,-2 M0,0 L-3,-6 M0,0 L2,-7 M0,0 L6,-4 M0,0 L5,3 M0,0 L-4,4" stroke="#3f7a30" stroke-width="1.4"/><path d="M0,0 L-4,-4 M0,0 L1,-5" stroke="#a8d468" stroke-width="1"/></g>
 <g id="flW"><circle cx="-1.4" cy="0" r="1.3" fill="#fffdf2"/><circle cx="1.4" cy="0" r="1.3" fill="#fffdf2"/><circle cx="0" cy="-1.4" r="1.3" fill="#fffdf2"/><circle cx="0" cy="1.4" r="1.3" fill="#fffdf2"/><circle r="0.8" fill="#f2c230"/></g>
 <g id="mushR" stroke-linecap="round">
  <ellipse cx="1.8" cy="2" rx="6" ry="5.4" fill="#1e2a10" fill-opacity="0.4"/>
  <circle r="5" fill="url(#capR)" stroke="#5e1e14" stroke-width="0.9"/>
  <path d="M-3.7,-0.6 A3.8,3.8 0 0 1 -0.6,-3.7" fill="none" stroke="#ffd2b8" stroke-width="0.9" stroke-opacity="0.65"/>
  <circle cx="-1.9" cy="-1.3" r="0.95" fill="#fff6e8"/><circle cx="1.2" cy="-2.3" r="0.7" fill="#fff6e8"/>
  <circle cx="1.8" cy="0.9" r="0.85" fill="#fff6e8"/><circle cx="-0.6" cy="2.2" r="0.6" fill="#fff6e8"/><circle cx="-2.9" cy="1.2" r="0.5" fill="#fff6e8"/></g>
 <g id="mushB" stroke-linecap="round">
  <ellipse cx="1.6" cy="1.8" rx="5.6" ry="5" fill="#1e2a10" fill-opacity="0.4"/>
  <circle r="4.6" fill="url(#capB)" stroke="#5e3518" stroke-width="0.9"/>
  <circle cx="-0.3" cy="-0.3" r="1.5" fill="#8a5128" fill-opacity="0.45"/>
  <path d="M-3.4,-0.5 A3.5,3.5 0 0 1 -0.5,-3.4" fill="none" stroke="#f7e2b0" stroke-width="0.9" stroke-opacity="0.6"/></g>
 <g id="leafO"><path d="M-4.2,0 Q0,-2.8 4.2,0 Q0,2.8 -4.2,0Z" fill="#d9893a" stroke="#8a5128" stroke-width="0.6"/><path d="M-5.4,0.5 L-4.2,0 L3.4,0" fill="none" stroke="#8a5128" stroke-width="0.5" stroke-opacity="0.7"/></g>
 <g id="leafY"><path d="M-4.2,0 Q0,-2.8 4.2,0 Q0,2.8 -4.2,0Z" fill="#e6b84c" stroke="#a0682c" stroke-width="0.6"/><path d="M-5.4,0.5 L-4.2,0 L3.4,0" fill="none" stroke="#a0682c" stroke-width="0.5" stroke-opacity="0.7"/></g>
 <g id="leafB"><path d="M-4.2,0 Q0,-2.8 4.2,0 Q0,2.8 -4.2,0Z" fill="#a8642c" stroke="#5e3518" stroke-width="0.6"/><path d="M-5.4,0.5 L-4.2,0 L3.4,0" fill="none" stroke="#5e3518" stroke-width="0.5" stroke-opacity="0.7"/></g>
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
    a(f'<path d="{d}" fill="none" stroke="#86582c" stroke-width="6" stroke-linejoin="bevel" opacity="0.5"/>')
    if not vertical: return
    d2 = 'M' + ' L'.join(f'{f(x + 2.6)},{f(y)}' for x, y in pts)
    a(f'<path d="{d2}" fill="none" stroke="#d2a771" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="bevel" opacity="0.6"/>')
def wob(n, amp):
    ph = [R.uniform(0, 6.3) for _ in range(3)]
    return lambda t: amp * (math.sin(t * 2 * math.pi * 2 + ph[0]) * 0.6 + math.sin(t * 2 * math.pi * 5 + ph[1]) * 0.3) * math.sin(math.pi * t)
for rx_ in (316, 390):
    w_ = wob(0, 3)
    rut([(rx_ + w_(t / 20), H * t / 20) for t in range(21)], True)
for ry_ in (228, 302):
    w_ = wob(0, 3)
    rut([(W * t / 30, ry_ + w_(t / 30)) for t in range(31)], False)
# trampled, plain crossing
a(f'<ellipse cx="352" cy="265" rx="120" ry="110" fill="url(#plain)"/>')
a(f'<ellipse cx="352" cy="277" rx="62" ry="46" fill="url(#dustL)" opacity="0.6"/>')
# grains of grit (outside the crossing centre)
grit = []
for i in range(120):
    if R.random() < 0.5:
        x = R.uniform(VX0 + 4, VX1 - 4); y = R.uniform(2, H - 2)
    else:
        x = R.uniform(2, W - 2); y = R.uniform(HY0 + 4, HY1 - 4)
    if inside(x, y, CENTRE, 12): continue
    w = R.uniform(0.8, 2) + 1.2
    grit.append(f'M{f(x - 0.6)},{f(y - 0.65)}h{f(w)}v1.3h{f(-w)}Z')
a(f'<path d="{"".join(grit)}" fill="#7a4f26" opacity="0.5"/>')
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

# ---------------- the four corners of forest floor ----------------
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
    # the block, extended beyond the picture so its drop shadow stays even at the edges
    first, last = pts[0], pts[-1]
    ext = [(first[0], first[1] + sy * 20)] + pts + [(last[0] + sx * 20, last[1]), (last[0] + sx * 20, first[1] + sy * 20)]
    a(f'<defs><path id="edge{k}" d="{pstr(pts)}" fill="none"/><path id="blk{k}" d="{pstr(ext)}Z"/></defs>')
    # worn, darker dirt shoulder along the forest edge
    a(f'<use xlink:href="#edge{k}" stroke="#86582c" stroke-width="18" stroke-linejoin="bevel" opacity="0.26"/>')
    # soft drop shadow of the slightly raised mossy bank (light from the upper left)
    # (only the band the bank's shadow can show on: the rest of it lies under the bank)
    ext_pts = [(first[0], first[1] + sy * 20)] + pts + [(last[0] + sx * 20, last[1])]
    for off, op in ((7, 0.16), (3.5, 0.2)):
        band = pstr([(x + off, y + off) for x, y in ext_pts] + ext_pts[::-1]) + 'Z'
        a(f'<path d="{band}" fill="#3a2410" opacity="{op}"/>')
    a(f'<use xlink:href="#edge{k}" stroke="#6b7f3a" stroke-width="9" stroke-linejoin="bevel" opacity="0.3"/>')
    # the floor grows darker away from the sunny crossing, toward the deep of the wood
    a(f'<use xlink:href="#blk{k}" fill="url(#floor)"/>')
    a(f'<use xlink:href="#edge{k}" stroke="#3f7a30" stroke-width="2.2" stroke-linejoin="bevel" opacity="0.6"/>')

# Everything below is the forest itself, drawn with its own seed so the roads never move.
R = random.Random(4471)

# trees: (x, y, radius, height 0 low .. 2 tallest); the tallest crowns are drawn last, on top
TREES = [
    # top left corner: the lives badge rests on a low, dark crown
    (58, 14, 64, 0), (-22, 112, 58, 1), (160, 52, 68, 3), (236, -22, 36, 1), (92, 128, 30, 0),
    # top right corner
    (530, 20, 50, 1), (636, 64, 78, 2), (756, 118, 50, 1), (744, -10, 48, 0),
    # bottom left corner: the map badge on a low, dark crown
    (28, 538, 60, 0), (-16, 410, 48, 1), (150, 462, 74, 2), (232, 574, 38, 1),
    # bottom right corner: the object slot on a low, dark crown
    (712, 520, 62, 0), (560, 462, 72, 3), (752, 412, 54, 1), (468, 568, 34, 1),
]
# firs among the broad trees: (x, y, radius)
FIRS = [(494, 118, 32), (66, 402, 30), (650, 404, 30)]

def road_overlap_ok(x, y, r):
    """a crown may not lie on the roads, except a little where a road leaves the window"""
    for k in range(72):
        ang = 2 * math.pi * k / 72
        px, py = x + math.cos(ang) * r, y + math.sin(ang) * r
        if not (0 <= px <= W and 0 <= py <= H): continue
        depth = -road_dist(px, py)
        if depth <= 2: continue
        near_edge = min(px, W - px, py, H - py)
        if depth > 15 or near_edge > 26: return False
    return True
for tx, ty, tr, lv in TREES:
    assert road_overlap_ok(tx, ty, tr * 1.1), (tx, ty, tr)
for tx, ty, tr in FIRS:
    assert road_overlap_ok(tx, ty, tr * 1.1), (tx, ty, tr)

def under_crown(x, y, m=0):
    return any(math.hypot(x - tx, y - ty) < tr * 0.96 - m for tx, ty, tr in [t[:3] for t in TREES] + FIRS)

# ---------------- forest floor: moss, undergrowth toward the edges ----------------
# soft patches of sunnier moss nearer the roads
for i in range(34):
    for _ in range(40):
        x = R.uniform(0, W); y = R.uniform(0, H)
        if road_dist(x, y) > 14 and not under_crown(x, y, 10): break
    else: continue
    r = R.uniform(14, 30)
    a(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * R.uniform(0.55, 0.85))}" fill="url(#moss)"/>')

def blob(cx, cy, r, bumps, rot=0, jit=0.05):
    """cloud-like outline: convex scallops meeting in small notches"""
    pts = []
    for i in range(bumps):
        ang = rot + 2 * math.pi * i / bumps + R.uniform(-0.08, 0.08)
        k = 1 + R.uniform(-jit, jit)
        pts.append((cx + math.cos(ang) * r * k, cy + math.sin(ang) * r * k))
    d = f'M{f(pts[0][0])},{f(pts[0][1])}'
    for i in range(bumps):
        x0, y0 = pts[i]; x1, y1 = pts[(i + 1) % bumps]
        rr = math.hypot(x1 - x0, y1 - y0) * R.uniform(0.55, 0.7)
        d += f'A{f(rr)},{f(rr)} 0 0 1 {f(x1)},{f(y1)}'
    return d + 'Z'

# dark undergrowth shrubs along the window edges of each corner, half hidden under the crowns
UNDER = []
for i in range(60):
    side = R.randrange(4)
    t = R.random()
    if side == 0: x, y = t * W, R.uniform(-10, 30)
    elif side == 1: x, y = t * W, H - R.uniform(-10, 30)
    elif side == 2: x, y = R.uniform(-10, 30), t * H
    else: x, y = W - R.uniform(-10, 30), t * H
    r = R.uniform(18, 30)
    if road_dist(x, y) < r + 10: continue
    UNDER.append((x, y, r))
for x, y, r in UNDER:
    a(f'<ellipse cx="{f(x + r * 0.3)}" cy="{f(y + r * 0.3)}" rx="{f(r * 1.1)}" ry="{f(r)}" fill="#14200c" opacity="0.3"/>')
    a(f'<path d="{blob(x, y, r, 9, R.uniform(0, 1))}" fill="url(#under)"/>')

# ---------------- roots crossing the road shoulders ----------------
def taper(pts, w0, w1):
    """closed outline around a centre line, w0 wide at its start and w1 at its end"""
    left, right = [], []
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        x0, y0 = pts[max(0, i - 1)]; x1, y1 = pts[min(n - 1, i + 1)]
        dx, dy = x1 - x0, y1 - y0; L = math.hypot(dx, dy) or 1
        t = i / (n - 1)
        w = (w1 + (w0 - w1) * (1 - t) ** 0.6) / 2
        left.append((x - dy / L * w, y + dx / L * w)); right.append((x + dy / L * w, y - dx / L * w))
    return pstr(left + right[::-1]) + 'Z'
def root(x0, y0, dx, dy, reach, w0):
    """a root from the forest floor (x0, y0) across the road edge, (dx, dy) pointing into the road"""
    n_ = math.hypot(dx, dy); dx, dy = dx / n_, dy / n_
    px, py = -dy, dx
    bend = R.uniform(-0.5, 0.5)
    pts = []
    L = reach
    for i in range(13):
        t = i / 12
        s = math.sin(t * math.pi) * bend * 14 + math.sin(t * 11 + bend * 5) * 2.2 * (1 - t * 0.6)
        pts.append((x0 + dx * L * t + px * s, y0 + dy * L * t + py * s))
    a(f'<path d="{taper([(x + 1.6, y + 1.8) for x, y in pts], w0 + 1, 1.2)}" fill="#1e2a10" opacity="0.35"/>')
    a(f'<path d="{taper(pts, w0, 0.8)}" fill="url(#root)" stroke="#5e3518" stroke-width="0.9"/>')
    lit = [(x - 0.12 * w0 * (1 - k / 12), y - 0.12 * w0 * (1 - k / 12)) for k, (x, y) in enumerate(pts[:10])]
    a(f'<path d="{pstr(lit)}" fill="none" stroke="#e0ac6c" stroke-width="0.9" opacity="0.55"/>')
    # a side rootlet
    k = R.randrange(3, 7)
    bx, by = pts[k]; side = R.choice((-1, 1))
    ex, ey = bx + (dx * 0.6 + px * side * 0.8) * reach * 0.3, by + (dy * 0.6 + py * side * 0.8) * reach * 0.3
    a(f'<path d="M{f(bx)},{f(by)} Q{f((bx + ex) / 2 + dx * 2)},{f((by + ey) / 2 + dy * 2)} {f(ex)},{f(ey)}" fill="none" stroke="#6e4020" stroke-width="1.5"/>')
# roots run from under a crown, across the moss and over the road's edge; the wheels have worn
# them away a hand's breadth into the road. (tree, direction, sideways offset)
ROOTS = [(2, 'R', -24), (2, 'R', 12), (2, 'D', -14), (1, 'D', 30), (4, 'D', 4),
         (5, 'L', 14), (6, 'D', -30), (6, 'D', 26), (17, 'L', 8),
         (11, 'R', -30), (11, 'U', 18), (11, 'R', 22), (10, 'U', 26),
         (14, 'L', -24), (14, 'U', -10), (14, 'U', 34), (15, 'U', -18)]
DIRS = {'R': (1, 0, VX0), 'L': (-1, 0, VX1), 'D': (0, 1, HY0), 'U': (0, -1, HY1)}
for ti, dn, off in ROOTS:
    tx, ty, tr = (TREES[ti][:3] if ti < len(TREES) else FIRS[ti - len(TREES)])
    dx, dy, e = DIRS[dn]
    x0 = tx + dx * tr * 0.72 + (0 if dx else off); y0 = ty + dy * tr * 0.72 + (off if dx else 0)
    end = e + (dx + dy) * R.uniform(10, 13)
    reach = (end - x0) * dx if dx else (end - y0) * dy
    dx2, dy2 = dx + dy * R.uniform(-0.12, 0.12), dy + dx * R.uniform(-0.12, 0.12)
    root(x0, y0, dx2, dy2, reach, R.uniform(6.5, 8.5))

# ---------------- ferns, mushrooms, stones, tufts and fallen leaves ----------------
def frond_path(L, curl, n=8):
    """one fern frond along +x, as a single outline: a curved stem with rounded leaflets on
    both sides, longest a third of the way up, each leaning toward the tip"""
    def axis(t): return (L * t, curl * L * t * t)
    def tang(t): return math.atan2(2 * curl * t, 1)
    def ll(t): return L * 0.34 * min(1, (t + 0.15) * 2.2) * (1.03 - t) ** 0.75
    ts = [0.1 + 0.86 * i / n for i in range(n)]
    sides = []
    for s in (1, -1):
        seg = []
        for t in ts:
            bx, by = axis(t); ta = tang(t); l = ll(t)
            tip = (bx + math.cos(ta + s * 1.0) * l, by + math.sin(ta + s * 1.0) * l)
            back = (bx + math.cos(ta + s * 1.45) * l * 0.6, by + math.sin(ta + s * 1.45) * l * 0.6)
            front = (bx + math.cos(ta + s * 0.6) * l * 0.85, by + math.sin(ta + s * 0.6) * l * 0.85)
            t2 = t + 0.43 / n; ta2 = tang(t2); nx_, ny_ = axis(t2)
            notch = (nx_ + math.cos(ta2 + s * 1.57) * l * 0.14, ny_ + math.sin(ta2 + s * 1.57) * l * 0.14)
            seg.append((back, tip, front, notch))
        sides.append(seg)
    def q(c, e): return f'Q{f(c[0])},{f(c[1])} {f(e[0])},{f(e[1])}'
    d = 'M0,0'
    for back, tip, front, notch in sides[0]:
        d += q(back, tip) + q(front, notch)
    tx, ty = axis(1.0)
    d += f'L{f(tx)},{f(ty)}'
    segs = sides[1]
    for k in range(len(segs) - 1, -1, -1):
        back, tip, front, notch = segs[k]
        d += f'L{f(notch[0])},{f(notch[1])}' + q(front, tip) + q(back, segs[k - 1][3] if k else (0, 0))
    stem = pstr([axis(i / 8) for i in range(9)])
    return d + 'Z', stem
for name, fill, rib in (('frondL', '#8cc453', '#c4e47a'), ('frondD', '#4f8a36', '#8cc453')):
    leafs, stem = frond_path(30, 0.12)
    # the dark rim is a copy of the frond nudged down and right: it outlines the shaded side
    # and costs far less to draw than a stroke along every leaflet
    a(f'<defs><path id="{name}F" d="{leafs}"/><g id="{name}"><use xlink:href="#{name}F" transform="translate(0.8,0.9)" fill="#1b3d20"/>'
      f'<use xlink:href="#{name}F" fill="{fill}"/>'
      f'<path d="{stem}" fill="none" stroke="{rib}" stroke-width="0.8" opacity="0.8"/></g></defs>')
def fern(x, y, s):
    a(f'<ellipse cx="{f(x + 6 * s)}" cy="{f(y + 6 * s)}" rx="{f(32 * s)}" ry="{f(29 * s)}" fill="url(#shade)"/>')
    n = R.randint(6, 8); rot = R.uniform(0, 6.3)
    fr = []
    for i in range(n):
        ang = rot + 2 * math.pi * i / n + R.uniform(-0.2, 0.2)
        lit = math.cos(ang - math.radians(225)) > -0.2
        fr.append((lit, ang, s * R.uniform(0.8, 1.08)))
    fr.sort(key=lambda q: q[0])                       # shaded fronds underneath
    for lit, ang, sc in fr:
        flip = ' scale(1,-1)' if R.random() < 0.5 else ''
        a(f'<use xlink:href="#{"frondL" if lit else "frondD"}" transform="translate({f(x)},{f(y)}) rotate({f(math.degrees(ang))}) scale({f(sc)}){flip}"/>')
    a(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(2.6 * s)}" fill="#24502a"/>')

placed = []
def free(x, y, r, road_m, crown_m=0):
    if road_dist(x, y) < road_m or calm(x, y, r + 4) or under_crown(x, y, crown_m - r): return False
    return all(math.hypot(x - px, y - py) > r + pr for px, py, pr in placed)
def spot(r, road_min, road_max, crown_m=0, tries=200):
    for _ in range(tries):
        x = R.uniform(4, W - 4); y = R.uniform(4, H - 4)
        if road_dist(x, y) > road_max: continue
        if free(x, y, r, road_min, crown_m):
            placed.append((x, y, r)); return x, y
    return None

# ferns: along the roadsides and in the gaps between the trees
FERNS = []
for i in range(14):
    s = R.uniform(0.8, 1.15)
    p = spot(30 * s, 30 * s, 80, 16)
    if p: FERNS.append((p[0], p[1], s))
# mushrooms in little families
MUSH = []
for i in range(9):
    p = spot(12, 10, 90, 4)
    if not p: continue
    kind = 'mushR' if R.random() < 0.45 else 'mushB'
    for j in range(R.randint(2, 4)):
        ang = R.uniform(0, 6.3); d = 0 if j == 0 else R.uniform(6, 11)
        mx, my, ms = p[0] + math.cos(ang) * d, p[1] + math.sin(ang) * d, R.uniform(0.6, 1.15)
        if road_dist(mx, my) > 6 * ms + 2: MUSH.append((kind, mx, my, ms))     # never on the road
# mossy stones on the floor
STONES = []
for i in range(10):
    rr = R.uniform(4, 9)
    p = spot(rr + 3, rr + 3, 60, 0)
    if p: STONES.append((p[0], p[1], rr))

for x, y, s in FERNS:
    fern(x, y, s)
for x, y, rr in STONES:
    rot = R.randint(-40, 40)
    a(f'<ellipse cx="{f(x + rr * 0.35)}" cy="{f(y + rr * 0.4)}" rx="{f(rr * 1.15)}" ry="{f(rr * 0.85)}" transform="rotate({rot} {f(x)} {f(y)})" fill="#14200c" opacity="0.4"/>')
    a(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rr * 1.15)}" ry="{f(rr * 0.85)}" transform="rotate({rot} {f(x)} {f(y)})" fill="url(#stone)" stroke="#5a554f" stroke-width="0.9"/>')
    a(f'<ellipse cx="{f(x + rr * 0.3)}" cy="{f(y + rr * 0.25)}" rx="{f(rr * 0.55)}" ry="{f(rr * 0.35)}" transform="rotate({rot} {f(x)} {f(y)})" fill="#5e9c3c" opacity="0.55"/>')
for kind, x, y, s in sorted(MUSH, key=lambda m: m[1] + m[2]):
    a(f'<use xlink:href="#{kind}" transform="translate({f(x)},{f(y)}) scale({f(s)})"/>')

# tufts along the road edges and on the floor
def tuft(x, y, s=1.0):
    a(f'<use xlink:href="#{R.choice(["tuftA", "tuftB"])}" transform="translate({f(x)},{f(y)}) rotate({R.randint(-30, 30)}) scale({f(s)})"/>')
for i in range(32):
    side = R.randrange(4)
    if side == 0: x, y = VX0 + R.uniform(-5, 2), R.uniform(5, H - 5)
    elif side == 1: x, y = VX1 + R.uniform(-2, 5), R.uniform(5, H - 5)
    elif side == 2: x, y = R.uniform(5, W - 5), HY0 + R.uniform(-5, 2)
    else: x, y = R.uniform(5, W - 5), HY1 + R.uniform(-2, 5)
    if (VX0 - 8 < x < VX1 + 8) and (HY0 - 8 < y < HY1 + 8): continue
    if calm(x, y, 8): continue
    tuft(x, y, R.uniform(0.8, 1.2))
for i in range(24):
    for _ in range(30):
        x = R.uniform(6, W - 6); y = R.uniform(6, H - 6)
        if road_dist(x, y) > 8 and not calm(x, y, 10) and not under_crown(x, y, 6): break
    else: continue
    tuft(x, y, R.uniform(0.7, 1.0))
# a few wood anemones where the light reaches
for i in range(14):
    for _ in range(30):
        x = R.uniform(6, W - 6); y = R.uniform(6, H - 6)
        if 6 < road_dist(x, y) < 50 and not calm(x, y, 10) and not under_crown(x, y, 4): break
    else: continue
    a(f'<use xlink:href="#flW" transform="translate({f(x)},{f(y)})"/>')
# fallen leaves: many on the floor, a few blown onto the shoulders (never in the crossing)
def fallen(x, y):
    a(f'<use xlink:href="#{R.choice(["leafO", "leafO", "leafY", "leafB"])}" transform="translate({f(x)},{f(y)}) rotate({R.randint(0, 359)}) scale({f(R.uniform(0.8, 1.25))})"/>')
for i in range(70):
    for _ in range(30):
        x = R.uniform(4, W - 4); y = R.uniform(4, H - 4)
        if road_dist(x, y) > 3 and not calm(x, y, 6) and not under_crown(x, y, 2): break
    else: continue
    fallen(x, y)
for i in range(16):
    for _ in range(30):
        x = R.uniform(4, W - 4); y = R.uniform(4, H - 4)
        if -16 < road_dist(x, y) < 0 and not calm(x, y, 6) and not inside(x, y, (VX0 - 20, HY0 - 20, VX1 + 20, HY1 + 20)): break
    else: continue
    fallen(x, y)

# ---------------- shade of the canopy, and the sun coming through it ----------------
for x_, y_, w_, h_, x1, y1, x2, y2 in ((VX0 - 12, 0, VX1 - VX0 + 24, 150, 0, 0, 0, 1), (VX0 - 12, H - 150, VX1 - VX0 + 24, 150, 0, 1, 0, 0),
                                      (0, HY0 - 12, 190, HY1 - HY0 + 24, 0, 0, 1, 0), (W - 190, HY0 - 12, 190, HY1 - HY0 + 24, 1, 0, 0, 0)):
    a(f'<rect x="{x_}" y="{y_}" width="{w_}" height="{h_}" fill="url(#armShade{x1}{y1}{x2}{y2})"/>')
# each crown throws its shadow down and to the right, onto the floor and the road shoulders
for tx, ty, tr, lv in TREES:
    a(f'<ellipse cx="{f(tx + tr * 0.32)}" cy="{f(ty + tr * 0.3)}" rx="{f(tr * 1.18)}" ry="{f(tr * 1.1)}" fill="url(#shade)" opacity="{f(0.75 + min(lv, 2) * 0.12)}"/>')
for tx, ty, tr in FIRS:
    a(f'<ellipse cx="{f(tx + tr * 0.45)}" cy="{f(ty + tr * 0.4)}" rx="{f(tr * 1.2)}" ry="{f(tr * 1.1)}" fill="url(#shade)"/>')
# dappled shade on the roads: thicker toward the window edges, thin in the sunny crossing
for i in range(34):
    for _ in range(40):
        if R.random() < 0.5:
            x = R.uniform(VX0 - 10, VX1 + 10); y = R.uniform(-20, H + 20)
        else:
            x = R.uniform(-20, W + 20); y = R.uniform(HY0 - 10, HY1 + 10)
        dc = math.hypot((x - 352) / 1.33, y - 265)
        if dc > 95 and R.random() < (dc - 60) / 220: break
    rx = R.uniform(26, 62); ry = rx * R.uniform(0.4, 0.7)
    a(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" transform="rotate({R.randint(-60, 60)} {f(x)} {f(y)})" fill="url(#shade)" opacity="{f(R.uniform(0.5, 0.85))}"/>')
# the sunny crossing in the middle
a('<ellipse cx="350" cy="262" rx="150" ry="130" fill="url(#clearing)"/>')
# sun flecks: little families of soft spots where a gap in the leaves lets the sun through
for i in range(17):
    for _ in range(60):
        if R.random() < 0.75:
            if R.random() < 0.5:
                x = R.uniform(VX0 + 10, VX1 - 10); y = R.uniform(8, H - 8)
            else:
                x = R.uniform(8, W - 8); y = R.uniform(HY0 + 10, HY1 - 10)
        else:
            x = R.uniform(8, W - 8); y = R.uniform(8, H - 8)
            if under_crown(x, y, -6): continue
        if not calm(x, y, 16) and not inside(x, y, CENTRE, 30): break
    for k in range(R.randint(1, 3)):
        fx, fy = x + R.uniform(-14, 14), y + R.uniform(-10, 10)
        rx = R.uniform(5, 12); ry = rx * R.uniform(0.5, 0.8)
        a(f'<ellipse cx="{f(fx)}" cy="{f(fy)}" rx="{f(rx)}" ry="{f(ry)}" transform="rotate({R.randint(-50, 50)} {f(fx)} {f(fy)})" fill="url(#fleck)"/>')

# ---------------- the tree crowns, seen from above ----------------
def leaves(cx, cy, r, n, light, dark):
    lit_d, dark_d = [], []
    for i in range(n):
        ang = R.uniform(0, 2 * math.pi); d = R.uniform(0.1, 0.88) * r
        x, y = cx + math.cos(ang) * d, cy + math.sin(ang) * d
        if calm(x, y, 6) or not (-8 < x < W + 8 and -8 < y < H + 8): continue
        lit = (x - cx) + (y - cy) < R.uniform(-r * 0.2, r * 0.3)
        th = R.uniform(0, math.pi); L = R.uniform(2.8, 4.4); wd = R.uniform(1.5, 2.1)
        ux, uy = math.cos(th) * L, math.sin(th) * L; vx, vy = -math.sin(th) * wd, math.cos(th) * wd
        (lit_d if lit else dark_d).append(f'M{f(x - ux)},{f(y - uy)}Q{f(x + vx * 2)},{f(y + vy * 2)} {f(x + ux)},{f(y + uy)}Q{f(x - vx * 2)},{f(y - vy * 2)} {f(x - ux)},{f(y - uy)}Z')
    if lit_d: a(f'<path d="{"".join(lit_d)}" fill="{light}" opacity="0.65"/>')
    if dark_d: a(f'<path d="{"".join(dark_d)}" fill="{dark}" opacity="0.45"/>')
NC = [0]
LIGHT = ('#8cc453', '#c4e47a', '#e2f5a4', '#f2f4b8')
DARK = ('#14301a', '#1e4424', '#24502a', '#2f5a26')
def crown(cx, cy, r, lv):
    """a tree top: a dark underside showing to the lower right, the mass of the crown, then
    clumps of leaves each lit from the upper left, the nearest to the light on top"""
    dark = DARK[lv]
    a(f'<path d="{blob(cx + r * 0.06, cy + r * 0.07, r * 1.0, 15, R.uniform(0, 1))}" fill="{dark}"/>')
    a(f'<path d="{blob(cx - r * 0.03, cy - r * 0.03, r * 0.92, 14, R.uniform(0, 1))}" fill="url(#cr{lv})" stroke="#1b3d20" stroke-width="1.2" stroke-linejoin="round"/>')
    cl = []
    ring = 7 if r > 45 else 6
    for i in range(ring):
        ang = 2 * math.pi * i / ring + R.uniform(-0.2, 0.2)
        cl.append((cx + math.cos(ang) * r * 0.56, cy + math.sin(ang) * r * 0.56, r * R.uniform(0.32, 0.4)))
    for i in range(3 if r > 45 else 2):
        ang = 2 * math.pi * i / 3 + R.uniform(0, 1)
        cl.append((cx - r * 0.08 + math.cos(ang) * r * 0.22, cy - r * 0.08 + math.sin(ang) * r * 0.22, r * R.uniform(0.3, 0.36)))
    cl.sort(key=lambda c: -(c[0] + c[1]))          # back (lower right) first
    for x, y, rr in cl:
        if x + rr < 0 or y + rr < 0 or x - rr > W or y - rr > H: continue   # beyond the window
        NC[0] += 1
        a(f'<defs><path id="q{NC[0]}" d="{blob(0, 0, rr * 0.85, 7, R.uniform(0, 1))}"/></defs>')
        a(f'<use xlink:href="#q{NC[0]}" transform="translate({f(x + rr * 0.16)},{f(y + rr * 0.2)})" fill="{dark}" opacity="0.45"/>')
        a(f'<use xlink:href="#q{NC[0]}" transform="translate({f(x)},{f(y)})" fill="url(#cl{lv})"/>')
    leaves(cx, cy, r, int(r * r / 90), LIGHT[lv], dark)
def fir(cx, cy, r):
    """a fir seen from above: stars of needles, each tier smaller, lighter and nudged toward the
    light, so the tip of the cone stands up and to the left of its base"""
    tiers = (('#14301a', '#0f2414', 1.0), ('#1e4424', None, 0.78), ('#2f6b2e', None, 0.56), ('#4f8a36', None, 0.34))
    rot = R.uniform(0, 1)
    for k, (col, stroke, sc) in enumerate(tiers):
        n = 11 - k * 2
        ox, oy = cx - k * r * 0.07, cy - k * r * 0.07
        pts = []
        for i in range(n * 2):
            ang = rot + k * 0.4 + math.pi * i / n
            rr = r * sc * (1 if i % 2 == 0 else 0.62) * R.uniform(0.93, 1.05)
            pts.append((ox + math.cos(ang) * rr, oy + math.sin(ang) * rr))
        st = f' stroke="{stroke}" stroke-width="1.2" stroke-linejoin="round"' if stroke else ''
        if k:
            # each tier throws a little shade on the one below
            a(f'<path d="{pstr([(x + r * 0.06, y + r * 0.07) for x, y in pts])}Z" fill="#0f2414" opacity="0.4"/>')
        a(f'<path d="{pstr(pts)}Z" fill="{col}"{st}/>')
    a(f'<circle cx="{f(cx - r * 0.3)}" cy="{f(cy - r * 0.3)}" r="{f(r * 0.09)}" fill="#8cc453"/>')
for item in sorted([(min(t[3], 2), 'tree', t) for t in TREES] + [(1.5, 'fir', t) for t in FIRS], key=lambda q: q[0]):
    if item[1] == 'tree': crown(*item[2])
    else: fir(*item[2])

# the deep of the wood closes in toward the window edges
# (four bands rather than one gradient over the whole window: the same dusk at the edges, and the
# sunny middle is not painted at all)
a(f'<rect width="110" height="{H}" fill="url(#dusk0)"/><rect x="{W - 110}" width="110" height="{H}" fill="url(#dusk1)"/>')
a(f'<rect width="{W}" height="90" fill="url(#dusk2)"/><rect y="{H - 90}" width="{W}" height="90" fill="url(#dusk3)"/>')
a('</svg>')
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'background.svg')
open(out, 'w').write('\n'.join(o) + '\n')
