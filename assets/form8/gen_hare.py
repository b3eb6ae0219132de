#!/usr/bin/env python3
"""Generator for the hare of the meadow, standing on his hind legs: hare_right.svg (facing right)
and hare_left.svg (its mirror, a picture of its own), 42 x 127 px. Purple fur, cream belly, muzzle
and cottontail, pink inner ears, one light from the upper left, warm dark outline.
Standard library only. Run from anywhere: python3 gen_hare.py  (writes beside itself)."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
W, H = 42, 127
OL = '#2b2420'

DEFS = '''<defs>
 <linearGradient id="fur" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#c2a4ec"/><stop offset="0.5" stop-color="#9470cc"/><stop offset="1" stop-color="#5e3e94"/></linearGradient>
 <linearGradient id="furFar" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#8a68bc"/><stop offset="1" stop-color="#4e3278"/></linearGradient>
 <radialGradient id="head" cx="0.36" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#cdb2f2"/><stop offset="0.55" stop-color="#9d7ad4"/><stop offset="1" stop-color="#654498"/></radialGradient>
 <linearGradient id="cream" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f7f3ea"/><stop offset="0.55" stop-color="#f1ece0"/><stop offset="1" stop-color="#cfc4e0"/></linearGradient>
 <linearGradient id="pink" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#f4b6c8"/><stop offset="1" stop-color="#d9849e"/></linearGradient>
 <radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#1e2a10" stop-opacity="0.45"/><stop offset="1" stop-color="#1e2a10" stop-opacity="0"/></radialGradient>
</defs>
'''

# Facing right; the back is on the left, the muzzle on the right.
BODY = '''<g id="hare" stroke-linejoin="round" stroke-linecap="round">
 <ellipse cx="23" cy="123.5" rx="18" ry="3" fill="url(#shadow)"/>
 <!-- far ear, laid a little back -->
 <path d="M21,34 C17,24 14,12 15.5,3.5 C16.2,0.8 19,0.8 20,3.6 C22.4,11 23.6,22 24.6,32 Z" fill="url(#furFar)" stroke="{ol}" stroke-width="1.2"/>
 <!-- far hind foot and far arm -->
 <path d="M9,118 C14,116.5 24,116.8 29,118.6 C30.6,119.4 30,121.6 28,121.8 L11,121.6 C8.4,121.4 7.6,118.8 9,118 Z" fill="url(#furFar)" stroke="{ol}" stroke-width="1.1"/>
 <path d="M27,64 C31,70 33,76 34.5,81.5 C35,83.6 33,84.6 31.8,83 C29.6,78.6 27,73.4 24.6,69 Z" fill="url(#furFar)" stroke="{ol}" stroke-width="1.1"/>
 <!-- cottontail -->
 <circle cx="6.6" cy="95" r="5.4" fill="url(#cream)" stroke="{ol}" stroke-width="1.2"/>
 <path d="M3.8,92.6 C4.8,91 6.4,90.4 8,90.8" fill="none" stroke="#ffffff" stroke-width="1" stroke-opacity="0.7"/>
 <!-- body: upright, a round haunch behind -->
 <path d="M17,52 C11,58 9,70 9.4,82 C9.6,92 8.4,102 11,110 C13.4,116.4 20,118.6 26,116.6 C31,114.6 32.4,108 31.6,100 C30.8,90 31.4,78 30,68 C29,60 26,53 22,50.6 Z" fill="url(#fur)" stroke="{ol}" stroke-width="1.4"/>
 <!-- belly -->
 <path d="M25.6,60 C28.6,68 29.4,82 29,94 C28.8,102 27.6,108 24.4,111.4 C22.4,104 22.2,92 22.6,80 C22.8,72 23.6,64 25.6,60 Z" fill="url(#cream)"/>
 <!-- haunch and the near hind foot, long -->
 <path d="M11,92 C10,100 11.6,108 16,112.4 C19.6,115.6 24.6,114.6 25.6,110 C26.8,104 24.4,96 19.6,91.4 C16.6,88.8 12.4,89 11,92 Z" fill="url(#fur)" stroke="{ol}" stroke-width="1.2"/>
 <path d="M13,96 C13.6,92.6 16,91.6 18.6,92.6" fill="none" stroke="#e4d4fa" stroke-width="1.2" stroke-opacity="0.6"/>
 <path d="M12,117.6 C18,116.2 29,116.4 36.2,118.8 C38.6,119.6 38.4,122.8 35.6,123 L14,123 C10.6,122.8 9.6,118.6 12,117.6 Z" fill="url(#fur)" stroke="{ol}" stroke-width="1.3"/>
 <path d="M30,120.4 L30.6,122.6 M33.2,120.6 L33.8,122.8" stroke="{ol}" stroke-width="0.7" stroke-opacity="0.6"/>
 <!-- near arm, forepaw held before the chest -->
 <path d="M20,60 C21,67 23.6,73 27.6,77.6 C29.2,79.4 31.8,78.6 31.2,76.4 C29.4,71 26.4,65.6 24.6,60 Z" fill="url(#fur)" stroke="{ol}" stroke-width="1.2"/>
 <path d="M28.4,78.2 C30,79.6 32.4,79.4 32.8,77.6" fill="none" stroke="{ol}" stroke-width="0.7" stroke-opacity="0.6"/>
 <!-- rim light down the back -->
 <path d="M15.4,56 C11.8,64 11,74 11.2,84" fill="none" stroke="#e4d4fa" stroke-width="1.4" stroke-opacity="0.55"/>
 <!-- head: round, the muzzle to the right -->
 <path d="M15,41 C15,33 21,28.6 27,29.4 C33,30.2 36.6,34.6 38.2,39.6 C39.4,43.6 38.4,47.6 34.6,49.6 C30.6,51.8 24.6,52.6 20.4,50.8 C16.8,49.2 15,45.6 15,41 Z" fill="url(#head)" stroke="{ol}" stroke-width="1.4"/>
 <path d="M30.6,41.4 C33,40 36.8,40.6 38.4,42.8 C38.6,46.4 36,49 32.6,49.4 C30.4,48.4 29.4,44.4 30.6,41.4 Z" fill="url(#cream)"/>
 <ellipse cx="38.2" cy="41.6" rx="1.7" ry="1.3" fill="#c8607a" stroke="{ol}" stroke-width="0.6"/>
 <path d="M37,44.4 C36.4,46 35,46.8 33.6,46.4" fill="none" stroke="{ol}" stroke-width="0.7"/>
 <path d="M35.6,44 L41.6,43 M35.6,45 L41.4,46.2" stroke="{ol}" stroke-width="0.4" stroke-opacity="0.6"/>
 <!-- eye: wide open, in a hurry -->
 <ellipse cx="29.6" cy="36.6" rx="2.6" ry="3" fill="#ffffff" stroke="{ol}" stroke-width="0.7"/>
 <circle cx="30.4" cy="37" r="1.5" fill="#2b2420"/>
 <circle cx="30.9" cy="36.3" r="0.5" fill="#ffffff"/>
 <path d="M26.4,32.6 C28.4,31.4 31,31.6 32.6,33" fill="none" stroke="{ol}" stroke-width="0.8" stroke-opacity="0.8"/>
 <path d="M18,36 C19,33 21.6,31.4 24,31.2" fill="none" stroke="#eadcfc" stroke-width="1.3" stroke-opacity="0.6"/>
 <!-- near ear, tall and upright, pink inside -->
 <path d="M22.4,32 C21.6,22 21.6,10 24,2.8 C25,0.4 28.6,0.6 29.2,3.4 C30.6,11 29.4,22 27.8,31.6 Z" fill="url(#fur)" stroke="{ol}" stroke-width="1.3"/>
 <path d="M24.4,28 C24,20 24.2,11 25.6,5.4 C26.2,4.2 27.4,4.4 27.6,5.6 C28.2,12 27.6,20 26.4,28 Z" fill="url(#pink)"/>
 <path d="M23,26 C22.6,18 22.8,10 24.2,4.8" fill="none" stroke="#e4d4fa" stroke-width="1" stroke-opacity="0.6"/>
</g>
'''.replace('{ol}', OL)


def write(name, mirror):
    s = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
         'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H))
    s += '<!-- The hare standing, purple, facing %s (made by gen_hare.py) -->\n' % ('left' if mirror else 'right')
    s += DEFS.replace('</defs>', BODY + '</defs>')
    if mirror:
        s += '<use xlink:href="#hare" transform="translate(%d,0) scale(-1,1)"/>\n' % W
    else:
        s += '<use xlink:href="#hare"/>\n'
    s += '</svg>\n'
    with open(os.path.join(OUT, name), 'w') as fh:
        fh.write(s)


if __name__ == '__main__':
    write('hare_right.svg', False)
    write('hare_left.svg', True)
