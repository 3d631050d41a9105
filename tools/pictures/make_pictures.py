#!/usr/bin/env python3
"""Writes every SVG picture of the game into content/pictures/.

Only the standard library is used and all randomness comes from a fixed-seed
generator, so rerunning produces byte-identical files.  The output sticks to
what Qt's SVG Tiny renderer draws: shapes, paths, gradients, opacity and
transforms.
"""

import colorsys
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
OUT = os.path.join(ROOT, 'content', 'pictures')

SLOTS = ['sword', 'shield', 'helmet', 'armor', 'gloves', 'legs', 'boots',
         'necklace', 'ring']
TIERS = list(range(1, 39))


# ---------------------------------------------------------------- basics

def f(v):
    """Short, stable number text."""
    if isinstance(v, str):
        return v
    s = '%.2f' % v
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if s in ('-0', ''):
        s = '0'
    return s


def el(tag, **a):
    out = ['<' + tag]
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, (int, float)) and not isinstance(v, bool):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return ' '.join(out) + '/>'


def pth(*args):
    return ' '.join(f(a) for a in args)


class Rng:
    """xorshift32; fixed seeds keep every run identical across Python versions."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 1) & 0xffffffff or 1

    def next(self):
        x = self.s
        x ^= (x << 13) & 0xffffffff
        x ^= x >> 17
        x ^= (x << 5) & 0xffffffff
        self.s = x
        return x / 4294967296.0

    def uni(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self, base):
        self.n += 1
        return '%s%d' % (base, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False, base='l'):
        gid = self._id(base)
        head = el('linearGradient', id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
                  gradientUnits='userSpaceOnUse' if user else None)[:-2] + '>'
        self.defs.append(head + self._stops(stops) + '</linearGradient>')
        return 'url(#%s)' % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False, base='r'):
        gid = self._id(base)
        head = el('radialGradient', id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                  gradientUnits='userSpaceOnUse' if user else None)[:-2] + '>'
        self.defs.append(head + self._stops(stops) + '</radialGradient>')
        return 'url(#%s)' % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el('stop', offset=off, stop_color=col,
                          stop_opacity=op if op is not None and op != 1 else None))
        return ''.join(out)

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.body.append(it)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
                'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        parts = [head]
        if self.defs:
            parts.append('<defs>' + ''.join(self.defs) + '</defs>')
        parts.extend(self.body)
        parts.append('</svg>')
        return '\n'.join(parts) + '\n'


WRITTEN = []


def write(rel, svg):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = svg.text()
    with open(path, 'w', encoding='utf-8', newline='\n') as fh:
        fh.write(data)
    WRITTEN.append(rel)


# ---------------------------------------------------------------- shapes

def star4(x, y, r, k=0.22):
    """Four-point sparkle."""
    q = r * k
    return pth('M', x, y - r, 'Q', x + q, y - q, x + r, y, 'Q', x + q, y + q, x, y + r,
               'Q', x - q, y + q, x - r, y, 'Q', x - q, y - q, x, y - r, 'Z')


def star5(cx, cy, ro, ri, rot=-90):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'


def poly(pts, close=True):
    s = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
    return s + (' Z' if close else '')


def mirror_pts(pts, cx=64):
    return [(2 * cx - x, y) for x, y in pts]


def ellipse_path(cx, cy, rx, ry):
    return pth('M', cx - rx, cy, 'A', rx, ry, 0, 1, 0, cx + rx, cy,
               'A', rx, ry, 0, 1, 0, cx - rx, cy, 'Z')


def gear_path(cx, cy, ro, ri, teeth, hole):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * (i - 0.5) / n
        r = ro if (i % 4) in (1, 2) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts) + ' ' + ellipse_path(cx, cy, hole, hole)


# ---------------------------------------------------------------- materials
# One family per tier pair, so a tier reads as the same material on every slot.

FAMILIES = {
    'wood': dict(hi='#a8a49c', mid='#6e6a64', lo='#34312e',
                 trim=('#c08e5a', '#7e5430', '#3e2814'),
                 leather=('#8a5d36', '#4a301b'), gem=None, stone=None,
                 glow=None, shine=0.2),
    'iron': dict(hi='#b4b1aa', mid='#7a7670', lo='#3b3835',
                 trim=('#8e8a84', '#5a5753', '#2e2c2a'),
                 leather=('#8a5d36', '#4a301b'), gem=None, stone=None,
                 glow=None, shine=0.25),
    'bronze': dict(hi='#f0b878', mid='#b0703a', lo='#5a3414',
                   trim=('#d08a4c', '#8a4e22', '#4a270e'),
                   leather=('#6b4328', '#36200f'), gem=('#ffd27a', '#c0661a'),
                   stone=('#ffcf7a', '#b05a12'), glow=None, shine=0.35),
    'steel': dict(hi='#e3ebf2', mid='#95a2ae', lo='#47525e',
                  trim=('#7a8794', '#4c5763', '#262d35'),
                  leather=('#4a3a30', '#221a15'), gem=('#9ff0c0', '#2f8a5a'),
                  stone=('#a8f0c8', '#2a7a52'), glow=None, shine=0.55),
    'silver': dict(hi='#ffffff', mid='#cfd6de', lo='#7d8894',
                   trim=('#7fb4ff', '#3a72d6', '#1a3a80'),
                   leather=('#2c3c66', '#141c36'), gem=('#b8dcff', '#2456d0'),
                   stone=('#b8dcff', '#2456d0'), glow='#8fc0ff', shine=0.7),
    'gold': dict(hi='#fff3b0', mid='#e8b440', lo='#8a5a10',
                 trim=('#ffe7a0', '#b88422', '#5e3c08'),
                 leather=('#7a2424', '#3a0e0e'), gem=('#ffb0b8', '#c0102a'),
                 stone=('#ffb0b8', '#c0102a'), glow='#ffd870', shine=0.7),
    'crimson': dict(hi='#ff7a82', mid='#b01a30', lo='#440610',
                    trim=('#ffe29a', '#d8a040', '#6a4210'),
                    leather=('#2a1a1c', '#0e0808'), gem=('#fff0b0', '#ff5a20'),
                    stone=('#fff0b0', '#ff5a20'), glow='#ff4a3a', shine=0.5),
    'celestial': dict(hi='#d2c0ff', mid='#7048d0', lo='#24105a',
                      trim=('#d0ffff', '#4ae0f0', '#107890'),
                      leather=('#221a50', '#0c0824'), gem=('#ffffff', '#30e8ff'),
                      stone=('#ffffff', '#30e8ff'), glow='#7ff0ff', shine=0.6),
    'ghost': dict(hi='#4e7262', mid='#1c2e26', lo='#060a08',
                  trim=('#f0fff4', '#9cf4c4', '#3a9a6a'),
                  leather=('#14201a', '#050806'), gem=('#ffffff', '#7cf8b4'),
                  stone=('#ffffff', '#7cf8b4'), glow='#9affc8', shine=0.3),
}

TIER_FAMILY = {1: 'wood', 2: 'iron', 3: 'bronze', 4: 'bronze', 5: 'steel', 6: 'steel',
               7: 'silver', 8: 'silver', 9: 'gold', 10: 'gold', 11: 'crimson',
               12: 'crimson', 13: 'celestial', 14: 'celestial'}
# Past the hand-mixed materials every tier gets its own hue, spread by the
# golden angle so neighbouring tiers never look alike.
FIRST_FORGED_TIER = 15
GOLDEN_TURN = 0.381966


def hls(h, l, s):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, l, s)
    return '#%02x%02x%02x' % (round(r * 255), round(g * 255), round(b * 255))


def forged_family(t):
    h = 0.61 + GOLDEN_TURN * (t - FIRST_FORGED_TIER)
    return dict(hi=hls(h, 0.84, 0.6), mid=hls(h, 0.5, 0.55), lo=hls(h, 0.18, 0.6),
                trim=(hls(h + 0.5, 0.82, 0.75), hls(h + 0.5, 0.55, 0.7), hls(h + 0.5, 0.25, 0.7)),
                leather=(hls(h, 0.16, 0.3), hls(h, 0.07, 0.3)),
                gem=(hls(h + 0.33, 0.92, 0.9), hls(h + 0.33, 0.5, 0.9)),
                stone=(hls(h + 0.33, 0.92, 0.9), hls(h + 0.33, 0.5, 0.9)),
                glow=hls(h, 0.7, 1.0), shine=0.6)


for _t in TIERS[FIRST_FORGED_TIER - 1:]:
    FAMILIES['forged_%d' % _t] = forged_family(_t)
    TIER_FAMILY[_t] = 'forged_%d' % _t


# Tiers added later between two others (their numbers come after the top
# tier's) wear the ornaments of the tier before them, so the look still grows
# with the level; their hue is their own.
ORNAMENTS_OF = {35: 7, 36: 10, 37: 11, 38: 12}


def tier_flags(tier):
    t = ORNAMENTS_OF.get(tier, tier)
    return dict(
        rivets=t >= 2,
        band=t >= 3,          # extra trim bands
        band2=t >= 4,
        engrave=t >= 5,
        spikes=t >= 6,
        gem=t >= 7,
        gem2=t >= 8,
        halo=0.0 if t < 9 else (0.28 if t < 11 else (0.5 if t < 13 else 0.55)),
        filigree=t >= 10,
        glowline=t >= 11,
        wings=t >= 12,
        sparkles=0 if t < 13 else (4 if t == 13 else 7),
        crown=t >= 14,
        ghost=False,
    )


GHOST_FLAGS = dict(rivets=True, band=True, band2=True, engrave=True, spikes=True,
                   gem=True, gem2=True, halo=0.55, filigree=False, glowline=True,
                   wings=False, sparkles=0, crown=False, ghost=True)

INK = '#0c0a08'
RIM = '#f3e7c9'


class Painter:
    """Collects item parts: a soft light rim under the whole silhouette, then
    the shaded parts with a dark ink edge, then decorations.  In outline mode
    only the faint silhouette is kept (empty-slot placeholders)."""

    def __init__(self, svg, fam, flags, outline=False):
        self.svg, self.fam, self.o, self.outline = svg, fam, flags, outline
        self.rims, self.body = [], []
        self.grad = {}
        if outline:
            # decorations are dropped in outline mode, these only need to exist
            for k in ('metal', 'metal_h', 'trim', 'leather', 'gem', 'stone', 'hi', 'lo', 'trim_hi', 'glow'):
                setattr(self, k, 'none')
            return
        F = fam
        sh = F['shine']
        self.metal = svg.lin([(0, F['hi']), (0.42, F['mid']), (0.5 + sh * 0.1, mix(F['mid'], F['lo'], 0.35)),
                              (1, F['lo'])], 0, 0, 1, 1, base='m')
        self.metal_h = svg.lin([(0, F['hi']), (0.48, F['mid']), (0.52, mix(F['mid'], F['lo'], 0.3)),
                                (1, F['lo'])], 0, 0, 1, 0, base='mh')
        t = F['trim']
        self.trim = svg.lin([(0, t[0]), (0.5, t[1]), (1, t[2])], 0, 0, 0.6, 1, base='t')
        lt = F['leather']
        self.leather = svg.lin([(0, lt[0]), (1, lt[1])], 0, 0, 1, 1, base='lt')
        g = F['gem'] or F['trim']
        self.gem = svg.rad([(0, '#ffffff'), (0.25, g[0]), (0.75, g[1]), (1, mix(g[1], '#000000', 0.5))],
                           0.5, 0.5, 0.5, 0.35, 0.3, base='g')
        s = F['stone'] or F['trim']
        self.stone = svg.rad([(0, '#ffffff'), (0.25, s[0]), (0.75, s[1]), (1, mix(s[1], '#000000', 0.5))],
                             0.5, 0.5, 0.5, 0.35, 0.3, base='s')
        self.hi = F['hi']
        self.lo = F['lo']
        self.trim_hi = t[0]
        self.glow = F['glow'] or F['trim'][0]

    # parts belong to the silhouette
    def part(self, shape, d=None, fill=None, **a):
        if shape == 'path':
            a['d'] = d
        if self.outline:
            self.body.append(el(shape, fill='#c9c9c9', fill_opacity=0.05, stroke='#d0d0d0',
                                stroke_opacity=0.35, stroke_width=2.5, stroke_linejoin='round', **a))
            return
        self.rims.append(el(shape, fill='none', stroke=RIM, stroke_opacity=0.26, stroke_width=6,
                            stroke_linejoin='round', **a))
        self.body.append(el(shape, fill=fill or self.metal, stroke=INK, stroke_width=1.6,
                            stroke_linejoin='round', **a))

    def deco(self, shape, d=None, **a):
        if self.outline:
            return
        if shape == 'path':
            a['d'] = d
        self.body.append(el(shape, **a))

    def raw(self, s):
        if not self.outline:
            self.body.append(s)

    def open(self, transform):
        g = '<g transform="%s">' % transform
        self.rims.append(g)
        self.body.append(g)

    def close(self):
        self.rims.append('</g>')
        self.body.append('</g>')

    # small helpers shared by the slot designs
    def rivet(self, x, y, r=2.2):
        self.deco('circle', cx=x, cy=y, r=r, fill=self.trim_hi, stroke=INK, stroke_width=0.8)

    def gemstone(self, x, y, r, stone=False):
        self.deco('circle', cx=x, cy=y, r=r + 1.6, fill=self.trim, stroke=INK, stroke_width=1)
        self.deco('circle', cx=x, cy=y, r=r, fill=self.stone if stone else self.gem,
                  stroke=INK, stroke_width=0.8)
        self.deco('circle', cx=x - r * 0.35, cy=y - r * 0.38, r=max(0.8, r * 0.25), fill='#ffffff',
                  fill_opacity=0.85)

    def line(self, d, color=None, w=1.4, op=0.8):
        self.deco('path', d=d, fill='none', stroke=color or self.trim_hi, stroke_width=w,
                  stroke_opacity=op, stroke_linecap='round', stroke_linejoin='round')

    def glowline(self, d, w=1.6):
        if self.o['glowline']:
            self.deco('path', d=d, fill='none', stroke=self.glow, stroke_width=w * 3,
                      stroke_opacity=0.22, stroke_linecap='round')
            self.deco('path', d=d, fill='none', stroke=mix(self.glow, '#ffffff', 0.5),
                      stroke_width=w, stroke_opacity=0.9, stroke_linecap='round')

    def shade(self, d, op=0.3):
        self.deco('path', d=d, fill='#000000', fill_opacity=op)

    def shine(self, d, op=0.35):
        self.deco('path', d=d, fill='#ffffff', fill_opacity=op)

    def emit(self):
        self.svg.add(self.rims, self.body)


# ---------------------------------------------------------------- slot designs

def draw_sword(p):
    o = p.o
    p.open('rotate(45 64 64)')
    blade = poly([(64, -2), (73, 13), (73, 89), (55, 89), (55, 13)])
    p.part('path', blade, fill=p.metal_h)
    p.shade(poly([(64, -2), (73, 13), (73, 89), (64, 89)]), 0.22)
    p.line(pth('M', 64, 3, 'L', 64, 86), p.hi, 1.2, 0.7)
    if o['engrave']:
        p.deco('rect', x=62, y=20, width=4, height=58, rx=2, fill=p.lo, fill_opacity=0.55)
    if o['filigree']:
        for y in (28, 40, 52, 64):
            p.deco('path', d=star4(64, y, 3.2, 0.3), fill=p.glow, fill_opacity=0.9)
    p.glowline(pth('M', 56.5, 86, 'L', 56.5, 14, 'L', 64, 1))
    # guard
    if o['band']:
        guard = pth('M', 34, 86, 'Q', 64, 94, 94, 86, 'L', 96, 95, 'Q', 64, 104, 32, 95, 'Z')
    else:
        guard = pth('M', 40, 88, 'H', 88, 'V', 97, 'H', 40, 'Z')
    p.part('path', guard, fill=p.trim)
    if o['band']:
        p.part('circle', cx=32, cy=90.5, r=5, fill=p.trim)
        p.part('circle', cx=96, cy=90.5, r=5, fill=p.trim)
    if o['spikes']:
        p.part('path', pth('M', 54, 89, 'L', 64, 78, 'L', 74, 89, 'Z'), fill=p.trim)
    # grip
    p.part('rect', x=59, y=98, width=10, height=22, rx=2, fill=p.leather)
    for y in range(101, 119, 5):
        p.line(pth('M', 59.5, y + 3, 'L', 68.5, y), '#000000', 1.2, 0.45)
    # pommel
    if o['crown']:
        p.part('path', pth('M', 56, 121, 'L', 64, 134, 'L', 72, 121, 'L', 64, 117, 'Z'), fill=p.trim)
    else:
        p.part('circle', cx=64, cy=124, r=6.5, fill=p.trim)
    if o['gem']:
        p.gemstone(64, 94, 3.6 if o['gem2'] else 2.8)
    if o['gem2']:
        p.gemstone(64, 124.5 if not o['crown'] else 125, 2.4)
    elif o['rivets']:
        p.rivet(64, 124, 1.8)
    p.close()


def draw_axe(p):
    """The ghastly weapon is an axe."""
    p.open('rotate(35 64 64)')
    p.part('rect', x=59, y=10, width=10, height=116, rx=3, fill=p.leather)
    for y in range(74, 122, 8):
        p.line(pth('M', 59.5, y + 4, 'L', 68.5, y), p.trim_hi, 1.2, 0.5)
    head = pth('M', 66, 18, 'C', 84, 22, 96, 14, 104, 4, 'C', 116, 22, 116, 52, 104, 70,
               'C', 96, 58, 84, 52, 66, 54, 'Z')
    p.part('path', head)
    p.shade(pth('M', 66, 36, 'C', 84, 36, 100, 40, 110, 46, 'C', 108, 58, 106, 64, 104, 70,
                'C', 96, 58, 84, 52, 66, 54, 'Z'), 0.3)
    back = pth('M', 62, 22, 'C', 50, 24, 42, 20, 36, 14, 'C', 30, 26, 30, 40, 36, 50,
               'C', 42, 46, 50, 46, 62, 48, 'Z')
    p.part('path', back)
    p.glowline(pth('M', 104, 6, 'C', 115, 22, 115, 52, 104, 68), 1.8)
    p.glowline(pth('M', 36, 16, 'C', 31, 26, 31, 40, 36, 48), 1.4)
    p.part('rect', x=56, y=16, width=16, height=38, rx=3, fill=p.trim)
    p.gemstone(64, 35, 4)
    p.part('path', pth('M', 58, 8, 'L', 64, -4, 'L', 70, 8, 'Z'), fill=p.trim)
    p.part('circle', cx=64, cy=128, r=5, fill=p.trim)
    # skull engraving on the blade
    p.deco('circle', cx=88, cy=34, r=7, fill=p.trim_hi, fill_opacity=0.8)
    p.deco('rect', x=84, y=37, width=8, height=6, rx=1.5, fill=p.trim_hi, fill_opacity=0.8)
    p.deco('circle', cx=85.5, cy=34, r=2, fill='#000000')
    p.deco('circle', cx=90.5, cy=34, r=2, fill='#000000')
    p.close()


def shield_path(inset=0.0):
    i = inset
    return pth('M', 22 + i, 15 + i, 'C', 44 + i * 0.5, 20 + i, 84 - i * 0.5, 20 + i, 106 - i, 15 + i,
               'L', 106 - i, 56, 'C', 106 - i, 88, 88 - i * 0.4, 108 - i * 0.6, 64, 122 - i * 1.3,
               'C', 40 + i * 0.4, 108 - i * 0.6, 22 + i, 88, 22 + i, 56, 'Z')


def draw_shield(p):
    o = p.o
    p.part('path', shield_path(), fill=p.trim)
    p.deco('path', d=shield_path(7), fill=p.metal, stroke=INK, stroke_width=1.2)
    p.shade(pth('M', 64, 25, 'C', 78, 24, 90, 23, 99, 22, 'L', 99, 56, 'C', 99, 84, 84, 100, 64, 112.9, 'Z'), 0.2)
    if o['band']:
        p.deco('rect', x=58, y=24, width=12, height=88, fill=p.trim, stroke=INK, stroke_width=1)
        p.deco('rect', x=29, y=50, width=70, height=12, fill=p.trim, stroke=INK, stroke_width=1)
    if o['engrave']:
        p.line(pth('M', 36, 32, 'Q', 46, 40, 50, 46), p.hi, 1.4, 0.6)
        p.line(pth('M', 92, 32, 'Q', 82, 40, 78, 46), p.hi, 1.4, 0.6)
        p.line(pth('M', 40, 76, 'Q', 48, 88, 54, 94), p.hi, 1.4, 0.6)
        p.line(pth('M', 88, 76, 'Q', 80, 88, 74, 94), p.hi, 1.4, 0.6)
    boss_r = 11 if o['spikes'] else 9
    p.deco('circle', cx=64, cy=56, r=boss_r, fill=p.metal, stroke=INK, stroke_width=1.4)
    p.deco('circle', cx=61, cy=53, r=boss_r * 0.4, fill='#ffffff', fill_opacity=0.35)
    if o['spikes']:
        for a in range(0, 360, 45):
            x = 64 + 14.5 * math.cos(math.radians(a))
            y = 56 + 14.5 * math.sin(math.radians(a))
            p.rivet(x, y, 1.8)
    if o['gem']:
        p.gemstone(64, 56, 5.5 if o['gem2'] else 4.5)
    if o['gem2']:
        p.gemstone(40, 34, 3)
        p.gemstone(88, 34, 3)
    if o['filigree']:
        p.deco('path', d=star5(64, 92, 8, 3.4), fill=p.trim_hi, stroke=INK, stroke_width=0.8)
    if o['rivets'] and not o['gem2']:
        for x, y in ((30, 24), (98, 24), (30, 70), (98, 70), (64, 108)):
            p.rivet(x, y, 1.7)
    p.glowline(pth('M', 26, 20, 'L', 26, 56, 'C', 26, 86, 42, 104, 64, 117), 1.3)
    p.glowline(pth('M', 102, 20, 'L', 102, 56, 'C', 102, 86, 86, 104, 64, 117), 1.3)
    if o['ghost']:
        p.deco('path', d=pth('M', 46, 70, 'Q', 64, 64, 82, 70), fill='none', stroke=p.glow,
               stroke_width=2, stroke_opacity=0.7)


def draw_helmet(p):
    o = p.o
    if o['wings']:
        for s in (1, -1):
            def X(x):
                return 64 + s * (x - 64)
            wing = poly([(X(32), 62), (X(6), 30), (X(12), 46), (X(4), 50), (X(14), 60),
                         (X(8), 68), (X(22), 72), (X(32), 80)])
            p.part('path', wing, fill=p.trim)
            p.line(pth('M', X(30), 66, 'L', X(12), 50), '#000000', 1, 0.35)
            p.line(pth('M', X(30), 72, 'L', X(14), 64), '#000000', 1, 0.35)
    if o['spikes']:
        crest = pth('M', 58, 20, 'C', 56, 8, 64, 2, 76, 4, 'C', 70, 8, 70, 14, 70, 20, 'Z')
        p.part('path', crest, fill=p.leather if not o['crown'] else p.trim)
    dome = pth('M', 32, 70, 'C', 32, 36, 46, 16, 64, 16, 'C', 82, 16, 96, 36, 96, 70,
               'L', 96, 104, 'C', 96, 112, 90, 116, 82, 116, 'L', 46, 116,
               'C', 38, 116, 32, 112, 32, 104, 'Z')
    p.part('path', dome)
    p.shade(pth('M', 64, 16, 'C', 82, 16, 96, 36, 96, 70, 'L', 96, 104, 'C', 96, 112, 90, 116,
                82, 116, 'L', 64, 116, 'Z'), 0.2)
    p.shine(pth('M', 40, 50, 'C', 42, 34, 50, 24, 60, 21, 'C', 52, 28, 46, 38, 44, 52, 'Z'), 0.35)
    if o['band']:
        p.deco('path', d=pth('M', 32.5, 84, 'H', 95.5, 'V', 91, 'H', 32.5, 'Z'), fill=p.trim,
               stroke=INK, stroke_width=1)
        p.deco('rect', x=59, y=17, width=10, height=99, fill=p.trim, stroke=INK, stroke_width=1)
    # eye slits stay visible on every tier
    slit = '#050505' if not o['ghost'] else p.glow
    p.deco('rect', x=38, y=60, width=20, height=7, rx=3, fill=slit, stroke=INK, stroke_width=0.8)
    p.deco('rect', x=70, y=60, width=20, height=7, rx=3, fill=slit, stroke=INK, stroke_width=0.8)
    if o['ghost']:
        p.deco('rect', x=35, y=57, width=26, height=13, rx=6, fill=p.glow, fill_opacity=0.25)
        p.deco('rect', x=67, y=57, width=26, height=13, rx=6, fill=p.glow, fill_opacity=0.25)
    if o['rivets']:
        for y in (96, 104):
            for x in (42, 50, 78, 86):
                p.deco('circle', cx=x, cy=y, r=1.6, fill='#000000', fill_opacity=0.7)
    if o['engrave']:
        p.line(pth('M', 36, 74, 'Q', 48, 78, 56, 74), p.hi, 1.2, 0.6)
        p.line(pth('M', 92, 74, 'Q', 80, 78, 72, 74), p.hi, 1.2, 0.6)
    if o['gem']:
        p.gemstone(64, 34, 4.5 if o['gem2'] else 3.5)
    if o['gem2']:
        p.gemstone(40, 87.5, 2.4)
        p.gemstone(88, 87.5, 2.4)
    elif o['band2']:
        p.rivet(40, 87.5, 1.8)
        p.rivet(88, 87.5, 1.8)
    if o['filigree']:
        for s in (1, -1):
            def X(x):
                return 64 + s * (x - 64)
            p.line(pth('M', X(42), 50, 'C', X(40), 40, X(46), 30, X(54), 28, 'C', X(50), 33, X(48), 38, X(50), 43),
                   p.trim_hi, 1.6, 0.9)
    p.glowline(pth('M', 34, 70, 'C', 34, 38, 46, 19, 64, 18.5), 1.3)


def draw_armor(p):
    o = p.o
    if o['wings']:
        for s in (1, -1):
            def X(x):
                return 64 + s * (x - 64)
            p.part('path', poly([(X(36), 30), (X(20), 6), (X(22), 16), (X(10), 12), (X(16), 22), (X(4), 24),
                                 (X(20), 34)]), fill=p.trim)
    torso = pth('M', 42, 24, 'C', 50, 34, 78, 34, 86, 24, 'L', 100, 32, 'L', 98, 72,
                'C', 98, 96, 84, 110, 64, 116, 'C', 44, 110, 30, 96, 30, 72, 'L', 28, 32, 'Z')
    p.part('path', torso)
    p.shade(pth('M', 64, 31.5, 'C', 74, 31, 82, 28, 86, 24, 'L', 100, 32, 'L', 98, 72, 'C', 98, 96,
                84, 110, 64, 116, 'Z'), 0.2)
    p.line(pth('M', 64, 34, 'L', 64, 112), '#000000', 1.4, 0.35)
    p.line(pth('M', 40, 60, 'C', 48, 70, 58, 70, 63, 64), p.hi, 1.6, 0.55)
    p.line(pth('M', 88, 60, 'C', 80, 70, 70, 70, 65, 64), '#000000', 1.6, 0.3)
    p.shine(pth('M', 36, 40, 'C', 38, 52, 44, 58, 52, 60, 'C', 44, 52, 42, 46, 42, 36, 'Z'), 0.3)
    if o['band']:
        for y in (80, 92):
            w = 33 - (y - 80) * 0.35
            p.deco('path', d=pth('M', 64 - w, y, 'Q', 64, y + 6, 64 + w, y, 'L', 64 + w - 1, y + 5,
                                 'Q', 64, y + 11, 64 - w + 1, y + 5, 'Z'),
                   fill=p.trim, stroke=INK, stroke_width=0.9)
    # collar
    p.part('path', pth('M', 40, 22, 'C', 50, 32, 78, 32, 88, 22, 'L', 90, 27, 'C', 78, 38, 50, 38,
                       38, 27, 'Z'), fill=p.trim)
    # shoulder plates
    for s in (1, -1):
        def X(x):
            return 64 + s * (x - 64)
        sh = pth('M', X(44), 26, 'C', X(34), 18, X(18), 20, X(12), 32, 'C', X(8), 42, X(12), 54, X(18), 58,
                 'C', X(22), 48, X(32), 42, X(44), 42, 'Z')
        p.part('path', sh)
        if o['band2']:
            p.line(pth('M', X(15), 50, 'C', X(20), 40, X(30), 36, X(42), 36), p.trim_hi, 2.2, 0.9)
        if o['spikes']:
            p.part('path', poly([(X(22), 26), (X(14), 12), (X(28), 22)]), fill=p.trim)
        if o['rivets']:
            p.rivet(X(24), 30, 1.7)
    if o['gem']:
        p.gemstone(64, 50, 5 if o['gem2'] else 4)
    elif o['engrave']:
        p.deco('path', d=star5(64, 50, 6, 2.6), fill=p.trim_hi, stroke=INK, stroke_width=0.8)
    if o['filigree']:
        p.line(pth('M', 50, 46, 'C', 44, 48, 42, 42, 46, 40), p.trim_hi, 1.4, 0.9)
        p.line(pth('M', 78, 46, 'C', 84, 48, 86, 42, 82, 40), p.trim_hi, 1.4, 0.9)
    p.glowline(pth('M', 32, 74, 'C', 32, 94, 44, 106, 64, 113), 1.3)
    p.glowline(pth('M', 96, 74, 'C', 96, 94, 84, 106, 64, 113), 1.3)


def _glove(p):
    o = p.o
    # drawn as a right gauntlet in a 48x100 box, mirrored for the left one
    p.part('rect', x=6, y=38, width=36, height=36, rx=8)
    fingers = [(6.5, 16), (15.5, 8), (24.5, 10), (33.5, 18)]
    for x, y in fingers:
        p.part('rect', x=x, y=y, width=8.5, height=40 - y + 8, rx=4.2)
    p.part('rect', x=-6, y=46, width=10, height=26, rx=5,
           transform='rotate(-35 4 70)')
    p.part('path', pth('M', 2, 100, 'L', 6, 70, 'H', 42, 'L', 46, 100, 'Z'), fill=p.trim)
    for x, y in fingers:
        p.line(pth('M', x + 1.5, y + 14, 'H', x + 7), '#000000', 1.2, 0.4)
        p.line(pth('M', x + 1.5, y + 24, 'H', x + 7), '#000000', 1.2, 0.4)
        p.shine(pth('M', x + 2, y + 4, 'L', x + 3.6, y + 4, 'L', x + 3.6, y + 30, 'L', x + 2, y + 30, 'Z'), 0.35)
    p.shade(pth('M', 24, 38.5, 'H', 34, 'C', 40, 38.5, 41.5, 42, 41.5, 48, 'V', 66, 'C', 41.5, 72, 38, 73.5,
                34, 73.5, 'H', 24, 'Z'), 0.18)
    if o['band']:
        p.deco('rect', x=6, y=42, width=36, height=7, rx=2, fill=p.trim, stroke=INK, stroke_width=0.9)
    if o['band2']:
        p.line(pth('M', 4, 86, 'H', 44), '#000000', 1.3, 0.4)
    if o['rivets']:
        for x in (12, 24, 36):
            p.rivet(x, 78, 1.6)
    if o['engrave']:
        p.line(pth('M', 14, 60, 'Q', 24, 54, 34, 60), p.hi, 1.3, 0.6)
    if o['gem']:
        p.gemstone(24, 60, 3.8 if o['gem2'] else 3)
    if o['spikes']:
        for x, y in fingers[:4]:
            p.deco('path', d=poly([(x + 1.5, 41), (x + 4.25, 35), (x + 7, 41)]), fill=p.trim,
                   stroke=INK, stroke_width=0.8)
    if o['filigree']:
        p.deco('path', d=star4(24, 88, 5, 0.3), fill=p.trim_hi, stroke=INK, stroke_width=0.6)
    if o['wings']:
        p.part('path', poly([(4, 78), (-8, 70), (-4, 80), (-12, 84), (-2, 88), (-8, 96), (3, 94)]), fill=p.trim)
    p.glowline(pth('M', 4, 98, 'L', 7.5, 72), 1.2)
    p.glowline(pth('M', 44, 98, 'L', 40.5, 72), 1.2)


def draw_gloves(p):
    # thumbs point outwards so the pair still reads at small sizes
    p.open('translate(19 18) rotate(-8 24 56) scale(0.82)')
    _glove(p)
    p.close()
    p.open('translate(70 18) rotate(8 24 56) scale(0.82)')
    p.open('translate(48 0) scale(-1 1)')
    _glove(p)
    p.close()
    p.close()


def draw_legs(p):
    o = p.o
    left = [(30, 24), (63, 24), (61, 70), (58, 118), (38, 118), (33, 70)]
    for pts in (left, mirror_pts(left)):
        p.part('path', poly(pts))
    p.shade(poly(mirror_pts(left)), 0.16)
    p.part('rect', x=28, y=10, width=72, height=16, rx=4, fill=p.leather)
    p.part('rect', x=57, y=11, width=14, height=14, rx=2, fill=p.trim)
    p.deco('rect', x=61, y=15, width=6, height=6, fill='#000000', fill_opacity=0.45)
    for s in (1, -1):
        def X(x):
            return 64 + s * (x - 64)
        p.line(pth('M', X(34), 40, 'L', X(61.5), 40), '#000000', 1.3, 0.4)
        p.line(pth('M', X(34.5), 54, 'L', X(61), 54), '#000000', 1.3, 0.4)
        p.line(pth('M', X(48), 84, 'L', X(48), 114), p.hi, 1.6, 0.5)
        p.shine(poly([(X(36), 28), (X(40), 28), (X(38), 66), (X(35.5), 66)]), 0.3)
        if o['band']:
            p.deco('path', d=poly([(X(36.5), 104), (X(59), 104), (X(58.4), 111), (X(37.6), 111)]),
                   fill=p.trim, stroke=INK, stroke_width=0.9)
        knee = 11 if o['spikes'] else 10
        p.part('ellipse', cx=X(47), cy=72, rx=knee + 1, ry=knee, fill=p.metal)
        p.deco('ellipse', cx=X(45), cy=69, rx=4, ry=3, fill='#ffffff', fill_opacity=0.35)
        if o['band2']:
            p.deco('ellipse', cx=X(47), cy=72, rx=knee - 3, ry=knee - 4, fill='none', stroke=p.trim_hi,
                   stroke_width=1.6)
        if o['gem']:
            p.gemstone(X(47), 72, 3.4 if o['gem2'] else 2.6)
        elif o['rivets']:
            p.rivet(X(47), 72, 1.8)
        if o['engrave']:
            p.line(pth('M', X(40), 92, 'Q', X(48), 96, X(56), 92), p.hi, 1.2, 0.6)
        if o['filigree']:
            p.line(pth('M', X(40), 34, 'C', X(44), 28, X(52), 30, X(56), 34), p.trim_hi, 1.5, 0.9)
            p.line(pth('M', X(42), 48, 'C', X(46), 44, X(52), 45, X(55), 48), p.trim_hi, 1.5, 0.9)
        if o['wings']:
            p.part('path', poly([(X(36), 64), (X(22), 56), (X(26), 66), (X(18), 70), (X(28), 74), (X(35), 80)]),
                   fill=p.trim)
        p.glowline(pth('M', X(31.5), 27, 'L', X(34.5), 70, 'L', X(39.5), 116), 1.2)
    if o['rivets']:
        for x in (36, 46, 82, 92):
            p.rivet(x, 18, 1.5)


def _boot(p, dark):
    o = p.o
    boot = pth('M', 38, 20, 'H', 68, 'L', 67, 70, 'C', 78, 74, 94, 78, 102, 86, 'C', 109, 92, 109, 104, 100, 104,
               'H', 36, 'C', 35, 84, 40, 60, 38, 20, 'Z')
    p.part('path', boot)
    p.part('path', pth('M', 35, 102, 'H', 102, 'C', 107, 102, 107, 111, 102, 111, 'H', 35, 'Z'),
           fill=p.leather)
    p.part('path', pth('M', 35, 102, 'H', 52, 'V', 114, 'H', 36, 'Z'), fill=p.leather)
    toe = pth('M', 80, 78, 'C', 92, 80, 100, 84, 104, 90, 'C', 108, 96, 107, 103, 100, 103, 'H', 84,
              'C', 86, 94, 84, 84, 80, 78, 'Z')
    p.part('path', toe, fill=p.trim if o['band2'] else p.metal)
    p.part('rect', x=33, y=12, width=40, height=14, rx=3, fill=p.trim)
    p.shade(pth('M', 56, 26, 'H', 67.8, 'L', 67, 70, 'C', 60, 80, 56, 88, 54, 102, 'H', 44, 'C', 46, 80, 52, 60,
                56, 26, 'Z'), 0.15)
    p.shine(pth('M', 42, 28, 'H', 46, 'L', 44.5, 96, 'H', 41, 'Z'), 0.3)
    if o['band']:
        p.deco('path', d=pth('M', 38.6, 56, 'H', 67.6, 'L', 67.4, 63, 'H', 38.4, 'Z'), fill=p.trim,
               stroke=INK, stroke_width=0.9)
    if o['rivets']:
        p.rivet(42, 19, 1.5)
        p.rivet(64, 19, 1.5)
    if o['engrave']:
        p.line(pth('M', 70, 80, 'Q', 80, 82, 84, 90), p.hi, 1.3, 0.6)
    if o['spikes']:
        p.part('path', poly([(37, 92), (26, 95), (37, 99)]), fill=p.trim)
    if o['gem'] and not dark:
        p.gemstone(53, 59.5, 3.2 if o['gem2'] else 2.6)
    if o['filigree']:
        p.line(pth('M', 42, 40, 'Q', 53, 34, 64, 40), p.trim_hi, 1.3, 0.9)
    if dark:
        for d in (boot, toe):
            p.deco('path', d=d, fill='#000000', fill_opacity=0.35)
    if o['wings'] and not dark:
        p.part('path', poly([(39, 40), (20, 26), (25, 37), (13, 40), (25, 47), (17, 54), (39, 56)]), fill=p.trim)
    p.glowline(pth('M', 40, 28, 'C', 41, 50, 37, 80, 38, 101), 1.2)


def draw_boots(p):
    p.open('translate(-12 -4) scale(0.9)')
    _boot(p, True)
    p.close()
    p.open('translate(10 12) scale(0.9)')
    _boot(p, False)
    p.close()


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def _chain(p, big):
    curve = ((30, 8), (26, 48), (44, 72), (62, 76))
    n = 11
    pts = [bezier(*curve, t=i / n) for i in range(n + 1)]
    pts = pts + [(128 - x, y) for x, y in reversed(pts)]
    p.part('path', 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts), fill='none')
    for i, (x, y) in enumerate(pts):
        r = 3 if (big and i % 2 == 0) else 2.4
        p.part('circle', cx=x, cy=y, r=r, fill=p.trim if i % 2 else p.metal)


def draw_necklace(p):
    o = p.o
    _chain(p, o['band2'])
    p.part('circle', cx=64, cy=78, r=4, fill='none')
    if o['wings']:
        for s in (1, -1):
            def X(x):
                return 64 + s * (x - 64)
            p.part('path', poly([(X(52), 88), (X(30), 80), (X(36), 88), (X(28), 92), (X(38), 96),
                                 (X(32), 102), (X(52), 100)]), fill=p.trim)
    if o['engrave']:
        # pointed pendant
        pend = pth('M', 64, 80, 'C', 78, 86, 84, 96, 84, 102, 'C', 84, 112, 74, 120, 64, 124,
                   'C', 54, 120, 44, 112, 44, 102, 'C', 44, 96, 50, 86, 64, 80, 'Z')
    else:
        pend = ellipse_path(64, 100, 17, 17)
    p.part('path', pend, fill=p.metal)
    p.shade(pth('M', 64, 84, 'L', 84, 102, 'C', 84, 112, 74, 120, 64, 124, 'Z') if o['engrave']
            else pth('M', 64, 83, 'A', 17, 17, 0, 0, 1, 64, 117, 'Z'), 0.18)
    if o['band']:
        p.deco('circle', cx=64, cy=101, r=11.5, fill='none', stroke=p.trim_hi, stroke_width=2.2)
    if o['rivets']:
        for a in (0, 90, 180, 270):
            x = 64 + 14 * math.cos(math.radians(a))
            y = 101 + 14 * math.sin(math.radians(a))
            if o['engrave'] or a != 90:
                p.rivet(x, y, 1.5)
    if o['band']:
        p.gemstone(64, 101, 7 if o['gem'] else 5, stone=not o['gem'])
    else:
        p.deco('circle', cx=64, cy=100, r=7, fill=p.lo, fill_opacity=0.5)
        p.deco('circle', cx=60, cy=96, r=4, fill='#ffffff', fill_opacity=0.3)
    if o['gem2']:
        p.gemstone(64, 117, 2.2)
    if o['filigree']:
        for a in (-45, 45, 135, 225):
            x = 64 + 14 * math.cos(math.radians(a))
            y = 101 + 14 * math.sin(math.radians(a))
            p.deco('path', d=star4(x, y, 3, 0.3), fill=p.trim_hi)
    p.glowline(pth('M', 46, 100, 'C', 46, 110, 54, 118, 64, 122), 1.2)


def draw_relic(p):
    """Ghastly relic: a skull pendant on a bone-bead chain."""
    _chain(p, True)
    p.part('circle', cx=64, cy=78, r=4, fill='none')
    skull = pth('M', 64, 80, 'C', 80, 80, 86, 92, 84, 102, 'C', 83, 108, 78, 110, 76, 112, 'L', 76, 120,
                'H', 52, 'L', 52, 112, 'C', 50, 110, 45, 108, 44, 102, 'C', 42, 92, 48, 80, 64, 80, 'Z')
    p.part('path', skull, fill=p.trim)
    p.shade(pth('M', 64, 80, 'C', 80, 80, 86, 92, 84, 102, 'C', 83, 108, 78, 110, 76, 112, 'L', 76, 120,
                'H', 64, 'Z'), 0.2)
    p.deco('ellipse', cx=56, cy=98, rx=5.5, ry=6, fill='#020403')
    p.deco('ellipse', cx=72, cy=98, rx=5.5, ry=6, fill='#020403')
    p.deco('circle', cx=56, cy=98, r=2.2, fill=p.glow)
    p.deco('circle', cx=72, cy=98, r=2.2, fill=p.glow)
    p.deco('path', d=poly([(64, 103), (61, 109), (67, 109)]), fill='#020403')
    for x in (57, 62, 67, 72):
        p.line(pth('M', x, 113, 'V', 119), '#020403', 1.4, 0.9)


def draw_ring(p):
    o = p.o
    band = ellipse_path(64, 82, 36, 32) + ' ' + ellipse_path(64, 84, 25, 21)
    p.part('path', band, fill=p.metal, fill_rule='evenodd')
    p.deco('path', d=pth('M', 64, 50, 'A', 36, 32, 0, 0, 0, 28, 82), fill='none', stroke=p.hi,
           stroke_width=3, stroke_opacity=0.5, stroke_linecap='round')
    p.deco('path', d=pth('M', 90, 104, 'A', 36, 32, 0, 0, 1, 40, 106), fill='none', stroke='#000000',
           stroke_width=4, stroke_opacity=0.25, stroke_linecap='round')
    if o['band']:
        p.deco('path', d=ellipse_path(64, 83, 30.5, 26.5), fill='none', stroke=p.trim_hi,
               stroke_width=1.6, stroke_opacity=0.85)
    if o['engrave']:
        for a in (150, 165, 180, 195, 210, 330, 345, 0, 15, 30):
            x = 64 + 30.5 * math.cos(math.radians(a))
            y = 83 + 26.5 * math.sin(math.radians(a))
            p.deco('circle', cx=x, cy=y, r=1.3, fill=p.trim_hi)
    if o['wings']:
        for s in (1, -1):
            def X(x):
                return 64 + s * (x - 64)
            p.part('path', poly([(X(46), 50), (X(24), 30), (X(28), 40), (X(18), 42), (X(28), 50), (X(22), 56),
                                 (X(44), 56)]), fill=p.trim)
    if o['spikes']:
        p.part('path', pth('M', 42, 50, 'Q', 64, 60, 86, 50, 'L', 80, 36, 'H', 48, 'Z'), fill=p.trim)
        for x in (50, 78):
            p.part('path', poly([(x - 4, 40), (x, 24), (x + 4, 40)]), fill=p.trim)
    else:
        p.part('path', pth('M', 46, 52, 'Q', 64, 60, 82, 52, 'L', 78, 38, 'H', 50, 'Z'), fill=p.trim)
    if o['band'] or o['gem']:
        r = 12 if o['gem'] else 9
        if o['gem']:
            facet = poly([(64, 40 - r), (64 + r, 40), (64, 40 + r * 0.8), (64 - r, 40)])
            p.part('path', facet, fill=p.gem)
            p.deco('path', d=poly([(64, 40 - r), (64 + r, 40), (64, 40)]), fill='#ffffff', fill_opacity=0.3)
            p.deco('path', d=poly([(64 - r, 40), (64, 40 + r * 0.8), (64, 40)]), fill='#000000',
                   fill_opacity=0.25)
            p.deco('circle', cx=60, cy=35, r=2, fill='#ffffff', fill_opacity=0.9)
        else:
            p.part('ellipse', cx=64, cy=40, rx=r, ry=r * 0.85, fill=p.stone)
            p.deco('circle', cx=61, cy=37, r=2, fill='#ffffff', fill_opacity=0.8)
    else:
        p.part('rect', x=52, y=30, width=24, height=16, rx=4, fill=p.metal)
        p.line(pth('M', 58, 38, 'H', 70), '#000000', 1.6, 0.45)
    if o['gem2']:
        p.gemstone(42, 56, 2.4)
        p.gemstone(86, 56, 2.4)
    if o['filigree']:
        for x in (30, 98):
            p.deco('path', d=star4(x, 44, 5, 0.3), fill=p.trim_hi, stroke=INK, stroke_width=0.6)
    p.glowline(pth('M', 30, 84, 'A', 34, 30, 0, 0, 0, 64, 114), 1.3)


DESIGNS = dict(sword=draw_sword, shield=draw_shield, helmet=draw_helmet, armor=draw_armor,
               gloves=draw_gloves, legs=draw_legs, boots=draw_boots, necklace=draw_necklace,
               ring=draw_ring)

SPARKS = [(18, 20, 6), (108, 104, 5), (104, 18, 4), (22, 104, 4), (64, 8, 3.5), (118, 60, 3.5),
          (10, 62, 3.5)]


def item_svg(design, fam, flags, outline=False):
    svg = Svg(128, 128)
    p = Painter(svg, fam, flags, outline)
    if not outline and flags['halo']:
        halo = svg.rad([(0, fam['glow'], flags['halo']), (0.55, fam['glow'], flags['halo'] * 0.45),
                        (1, fam['glow'], 0)], base='h')
        svg.add(el('circle', cx=64, cy=64, r=63, fill=halo))
    design(p)
    p.emit()
    if not outline:
        for x, y, r in SPARKS[:flags['sparkles']]:
            svg.add(el('path', d=star4(x, y, r * 1.6), fill=fam['glow'], fill_opacity=0.35))
            svg.add(el('path', d=star4(x, y, r), fill='#ffffff'))
        if flags['ghost']:
            wisp = [(pth('M', 14, 118, 'C', 20, 104, 8, 96, 16, 84), 0.5),
                    (pth('M', 114, 30, 'C', 106, 22, 118, 14, 110, 6), 0.45),
                    (pth('M', 112, 120, 'C', 118, 110, 108, 104, 116, 96), 0.35)]
            for d, op in wisp:
                svg.add(el('path', d=d, fill='none', stroke=fam['glow'], stroke_width=2.2,
                           stroke_opacity=op, stroke_linecap='round'))
    return svg


def make_items():
    for slot in SLOTS:
        for t in TIERS:
            fam = FAMILIES[TIER_FAMILY[t]]
            write('eq/%s_%02d.svg' % (slot, t), item_svg(DESIGNS[slot], fam, tier_flags(t)))
        ghost_design = dict(DESIGNS, sword=draw_axe, necklace=draw_relic)[slot]
        write('eq/ghastly_%s.svg' % slot, item_svg(ghost_design, FAMILIES['ghost'], GHOST_FLAGS))
        write('eq/empty_%s.svg' % slot, item_svg(DESIGNS[slot], FAMILIES['iron'], tier_flags(1),
                                                 outline=True))


# ---------------------------------------------------------------- slot pictures

def make_slots():
    svg = Svg(128, 128)
    fill = svg.rad([(0, '#263047'), (0.6, '#161c2a'), (1, '#0a0d14')], 0.5, 0.42, 0.62)
    sheen = svg.lin([(0, '#ffffff', 0.08), (0.45, '#ffffff', 0), (1, '#000000', 0.25)], 0, 0, 0, 1)
    svg.add(el('rect', x=2, y=2, width=124, height=124, rx=18, fill=fill),
            el('rect', x=2, y=2, width=124, height=124, rx=18, fill=sheen),
            el('rect', x=3, y=3, width=122, height=122, rx=17, fill='none', stroke='#000000',
               stroke_opacity=0.55, stroke_width=2),
            el('rect', x=7, y=7, width=114, height=114, rx=13, fill='none', stroke='#ffffff',
               stroke_opacity=0.05, stroke_width=1.5))
    write('ui/slot_background.svg', svg)

    svg = Svg(128, 128)
    gold = svg.lin([(0, '#f2cf7c'), (0.35, '#b07c34'), (0.65, '#6e4a1c'), (1, '#d2a458')], 0, 0, 1, 1)
    svg.add(el('rect', x=3, y=3, width=122, height=122, rx=17, fill='none', stroke='#140c04',
               stroke_opacity=0.7, stroke_width=6),
            el('rect', x=3, y=3, width=122, height=122, rx=17, fill='none', stroke=gold, stroke_width=3.5),
            el('rect', x=7.5, y=7.5, width=113, height=113, rx=13, fill='none', stroke='#f6dc9c',
               stroke_opacity=0.18, stroke_width=1))
    for x, y in ((3, 64), (125, 64), (64, 3), (64, 125)):
        svg.add(el('path', d=poly([(x - 4, y), (x, y - 4), (x + 4, y), (x, y + 4)]), fill=gold,
                   stroke='#140c04', stroke_width=1))
    write('ui/slot_frame.svg', svg)


# ---------------------------------------------------------------- icons

ICON_INK = '#140e08'


class IconKit:
    def __init__(self):
        self.svg = Svg(64, 64)
        s = self.svg
        self.gold = s.lin([(0, '#fff0b8'), (0.45, '#ecb844'), (1, '#94600e')], 0, 0, 0.4, 1)
        self.steel = s.lin([(0, '#f4f8fc'), (0.5, '#a4b0bc'), (1, '#52606e')], 0, 0, 1, 1)
        self.parch = s.lin([(0, '#fbf1d6'), (1, '#c9ad78')], 0, 0, 0, 1)
        self.red = s.lin([(0, '#ff9a8a'), (0.45, '#dc2c3c'), (1, '#7a0818')], 0, 0, 0.4, 1)
        self.navy = s.lin([(0, '#2c3a5c'), (1, '#111828')], 0, 0, 0, 1)

    def add(self, shape, fill, w=2, **a):
        self.svg.add(el(shape, fill=fill, stroke=ICON_INK, stroke_width=w, stroke_linejoin='round', **a))

    def hi(self, shape, op=0.45, **a):
        self.svg.add(el(shape, fill='#ffffff', fill_opacity=op, **a))

    def halo(self, shape, **a):
        # faint light edge under the ink line so dark glyphs separate from dark panels
        self.svg.add(el(shape, fill='none', stroke='#f3e7c9', stroke_opacity=0.22, stroke_width=5,
                        stroke_linejoin='round', **a))


def icon_health(k):
    heart = pth('M', 32, 57, 'C', 14, 45, 4, 35, 4, 22, 'C', 4, 13, 11, 7, 19, 7, 'C', 25, 7, 29, 10, 32, 15,
                'C', 35, 10, 39, 7, 45, 7, 'C', 53, 7, 60, 13, 60, 22, 'C', 60, 35, 50, 45, 32, 57, 'Z')
    k.halo('path', d=heart)
    k.add('path', k.red, d=heart)
    k.hi('path', d=pth('M', 11, 22, 'C', 11, 16, 15, 13, 20, 13, 'C', 16, 15, 14, 19, 15, 25, 'Z'), op=0.6)


def icon_energy(k):
    y = k.svg.lin([(0, '#fffad0'), (0.4, '#ffd23a'), (1, '#d06a00')], 0, 0, 0.3, 1)
    bolt = poly([(40, 3), (12, 36), (29, 36), (23, 61), (53, 25), (36, 25), (45, 3)])
    k.halo('path', d=bolt)
    k.add('path', y, d=bolt)
    k.hi('path', d=poly([(39, 7), (18, 33), (24, 33), (41, 9)]), op=0.5)


def icon_gold(k):
    def coin(cx, cy, rx=15, ry=5.5):
        k.add('path', k.gold, 1.6, d=pth('M', cx - rx, cy, 'V', cy + 5, 'A', rx, ry, 0, 0, 0, cx + rx, cy + 5,
                                          'V', cy, 'Z'))
        k.svg.add(el('path', d=pth('M', cx - rx, cy + 2.5, 'A', rx, ry, 0, 0, 0, cx + rx, cy + 2.5), fill='none',
                     stroke='#6a4008', stroke_width=1, stroke_opacity=0.6))
        k.add('ellipse', k.gold, 1.6, cx=cx, cy=cy, rx=rx, ry=ry)
        k.svg.add(el('ellipse', cx=cx, cy=cy, rx=rx - 4, ry=ry - 2, fill='none', stroke='#a06a10',
                     stroke_width=1.2))
    for cy in (52, 45, 38, 31):
        coin(24, cy)
    for cy in (52, 45):
        coin(45, cy)
    k.add('circle', k.gold, 1.8, cx=45, cy=24, r=13)
    k.svg.add(el('circle', cx=45, cy=24, r=9, fill='none', stroke='#a06a10', stroke_width=1.4))
    k.svg.add(el('path', d=star5(45, 24.5, 5.5, 2.3), fill='#a06a10'))
    k.hi('ellipse', cx=40, cy=17, rx=4, ry=2.5, op=0.55)


def icon_level(k):
    ribbon = k.svg.lin([(0, '#5a8ae8'), (1, '#1e3c8a')], 0, 0, 0, 1)
    for s in (1, -1):
        tail = poly([(32 + s * 6, 40), (32 + s * 16, 60), (32 + s * 10, 56), (32 + s * 5, 62), (32 - s * 2, 44)])
        k.add('path', ribbon, 1.6, d=tail)
    k.halo('circle', cx=32, cy=27, r=22)
    k.add('circle', k.gold, 2, cx=32, cy=27, r=22)
    k.add('circle', k.navy, 1.4, cx=32, cy=27, r=16.5)
    k.add('path', k.gold, 1.4, d=star5(32, 28, 13, 5.4))
    k.hi('path', d=pth('M', 15, 22, 'A', 18, 18, 0, 0, 1, 30, 8, 'A', 20, 20, 0, 0, 0, 17, 24, 'Z'), op=0.5)


def _sword_glyph(k, transform):
    k.svg.add('<g transform="%s">' % transform)
    blade = poly([(32, 2), (36, 8), (36, 42), (28, 42), (28, 8)])
    k.halo('path', d=blade)
    k.add('path', k.steel, 1.6, d=blade)
    k.svg.add(el('path', d=poly([(32, 2), (36, 8), (36, 42), (32, 42)]), fill='#000000', fill_opacity=0.2))
    k.add('rect', k.gold, 1.6, x=20, y=41, width=24, height=5, rx=2)
    k.add('rect', '#6a3e1e', 1.6, x=29.5, y=46, width=5, height=10, rx=1)
    k.add('circle', k.gold, 1.6, cx=32, cy=58.5, r=3.2)
    k.svg.add('</g>')


def icon_attack(k):
    _sword_glyph(k, 'rotate(-42 32 32) translate(0 1) scale(0.98)')
    _sword_glyph(k, 'rotate(42 32 32) translate(0 1) scale(0.98)')


def icon_defence(k):
    sh = pth('M', 8, 9, 'C', 20, 12, 44, 12, 56, 9, 'L', 56, 30, 'C', 56, 46, 46, 55, 32, 61,
             'C', 18, 55, 8, 46, 8, 30, 'Z')
    k.halo('path', d=sh)
    k.add('path', k.gold, 2, d=sh)
    inner = pth('M', 13, 14, 'C', 24, 16.5, 40, 16.5, 51, 14, 'L', 51, 30, 'C', 51, 43, 43, 50, 32, 55,
                'C', 21, 50, 13, 43, 13, 30, 'Z')
    k.add('path', k.steel, 1.2, d=inner)
    k.svg.add(el('path', d=pth('M', 32, 16, 'C', 40, 16, 46, 15.5, 51, 14, 'L', 51, 30, 'C', 51, 43, 43, 50,
                                  32, 55, 'Z'), fill='#000000', fill_opacity=0.18))
    k.add('rect', k.gold, 1.2, x=29, y=16, width=6, height=38)
    k.add('rect', k.gold, 1.2, x=13, y=27, width=38, height=6)
    k.add('circle', k.gold, 1.4, cx=32, cy=30, r=5)


def icon_back(k):
    k.halo('circle', cx=32, cy=32, r=28)
    k.add('circle', k.gold, 2, cx=32, cy=32, r=28)
    k.add('circle', k.navy, 1.4, cx=32, cy=32, r=22.5)
    arrow = poly([(14, 32), (30, 17), (30, 26), (48, 26), (48, 38), (30, 38), (30, 47)])
    k.add('path', k.parch, 1.6, d=arrow)


def icon_settings(k):
    g = gear_path(32, 32, 29, 22, 8, 9)
    k.halo('path', d=g)
    k.add('path', k.gold, 2, d=g, fill_rule='evenodd')
    k.svg.add(el('circle', cx=32, cy=32, r=15, fill='none', stroke='#7a4e0c', stroke_width=2,
                 stroke_opacity=0.7))


def _speaker(k):
    sp = poly([(6, 24), (17, 24), (31, 11), (31, 53), (17, 40), (6, 40)])
    k.halo('path', d=sp)
    k.add('path', k.gold, 2, d=sp)
    k.hi('path', d=poly([(9, 27), (18, 27), (28, 17), (28, 22), (19, 30), (9, 30)]), op=0.4)


def icon_sound_on(k):
    _speaker(k)
    for r, w in ((10, 4), (19, 4)):
        d = pth('M', 36 + r * 0.0, 32 - r, 'A', r, r, 0, 0, 1, 36, 32 + r)
        k.svg.add(el('path', d=d, fill='none', stroke=ICON_INK, stroke_width=w + 3, stroke_linecap='round',
                     transform='translate(-2 0)'))
        k.svg.add(el('path', d=d, fill='none', stroke=k.gold, stroke_width=w, stroke_linecap='round',
                     transform='translate(-2 0)'))


def icon_sound_off(k):
    _speaker(k)
    for d in (pth('M', 39, 22, 'L', 57, 42), pth('M', 57, 22, 'L', 39, 42)):
        k.svg.add(el('path', d=d, fill='none', stroke=ICON_INK, stroke_width=8, stroke_linecap='round'))
    for d in (pth('M', 39, 22, 'L', 57, 42), pth('M', 57, 22, 'L', 39, 42)):
        k.svg.add(el('path', d=d, fill='none', stroke='#e84a4a', stroke_width=4.5, stroke_linecap='round'))


def icon_cloud(k):
    c = k.svg.lin([(0, '#ffffff'), (0.6, '#d6e2f0'), (1, '#8ea4c0')], 0, 0, 0, 1)
    cloud = pth('M', 16, 50, 'C', 8, 50, 3, 44, 3, 38, 'C', 3, 31, 9, 26, 16, 27, 'C', 17, 17, 25, 11, 34, 11,
                'C', 43, 11, 49, 17, 51, 25, 'C', 57, 25, 62, 31, 62, 37, 'C', 62, 44, 57, 50, 50, 50, 'Z')
    k.halo('path', d=cloud)
    k.add('path', c, 2, d=cloud)
    k.hi('path', d=pth('M', 20, 28, 'C', 21, 20, 27, 16, 34, 16, 'C', 28, 18, 24, 22, 24, 29, 'Z'), op=0.7)
    arrow = poly([(32, 22), (42, 33), (36, 33), (36, 44), (28, 44), (28, 33), (22, 33)])
    k.add('path', k.gold, 1.4, d=arrow)


def icon_trophy(k):
    cup = pth('M', 14, 6, 'H', 50, 'V', 16, 'C', 50, 30, 42, 38, 32, 40, 'C', 22, 38, 14, 30, 14, 16, 'Z')
    for s in (1, -1):
        handle = pth('M', 32 + s * 18, 11, 'C', 32 + s * 28, 11, 32 + s * 29, 26, 32 + s * 14, 30)
        k.svg.add(el('path', d=handle, fill='none', stroke=ICON_INK, stroke_width=7, stroke_linecap='round'))
        k.svg.add(el('path', d=handle, fill='none', stroke=k.gold, stroke_width=3.5, stroke_linecap='round'))
    k.halo('path', d=cup)
    k.add('path', k.gold, 2, d=cup)
    k.add('rect', k.gold, 1.6, x=28, y=39, width=8, height=9)
    k.add('path', k.gold, 2, d=pth('M', 18, 58, 'L', 21, 48, 'H', 43, 'L', 46, 58, 'Z'))
    k.add('rect', k.navy, 1.2, x=25, y=51, width=14, height=4, rx=1)
    k.add('path', '#fff4c8', 1, d=star5(32, 20, 8, 3.4))
    k.hi('path', d=pth('M', 18, 9, 'H', 22, 'V', 18, 'C', 22, 26, 24, 30, 26, 33, 'C', 20, 30, 18, 24, 18, 17, 'Z'),
         op=0.45)


def icon_chart(k):
    silver = k.svg.lin([(0, '#ffffff'), (0.5, '#c2ccd6'), (1, '#6a7886')], 0, 0, 0, 1)
    bronze = k.svg.lin([(0, '#ffd0a0'), (0.5, '#c27a3a'), (1, '#6a3812')], 0, 0, 0, 1)
    for x, top, fill in ((6, 26, silver), (23, 12, k.gold), (40, 36, bronze)):
        k.halo('rect', x=x, y=top, width=18, height=56 - top, rx=2)
        k.add('rect', fill, 2, x=x, y=top, width=18, height=56 - top, rx=2)
        k.hi('rect', x=x + 3, y=top + 3, width=3.5, height=50 - top, op=0.35)
    k.add('path', '#fff4c8', 1, d=star5(32, 22, 5.5, 2.3))
    k.add('rect', k.parch, 1.6, x=3, y=55, width=58, height=5, rx=2)


def icon_link(k):
    # two interlocked chain links on the diagonal
    def ring(cx, cy):
        L, r, ri = 9, 9, 4
        outer = pth('M', cx - L, cy - r, 'H', cx + L, 'A', r, r, 0, 0, 1, cx + L, cy + r, 'H', cx - L,
                    'A', r, r, 0, 0, 1, cx - L, cy - r, 'Z')
        inner = pth('M', cx - L, cy - ri, 'H', cx + L, 'A', ri, ri, 0, 0, 1, cx + L, cy + ri, 'H', cx - L,
                    'A', ri, ri, 0, 0, 1, cx - L, cy - ri, 'Z')
        return outer, inner
    tr = 'rotate(-45 32 32)'
    o1, i1 = ring(19, 32)
    o2, i2 = ring(45, 32)
    k.svg.add('<g transform="%s">' % tr)
    k.halo('path', d=o1)
    k.halo('path', d=o2)
    k.add('path', k.gold, 2, d=o1 + ' ' + i1, fill_rule='evenodd')
    k.add('path', k.gold, 2, d=o2 + ' ' + i2, fill_rule='evenodd')
    # the first link passes over the second on one side, so they read as interlocked
    k.svg.add(el('rect', x=25.5, y=36, width=9, height=5, fill='#c08a22'))
    for y in (36, 41):
        k.svg.add(el('path', d=pth('M', 25.5, y, 'H', 34.5), stroke=ICON_INK, stroke_width=2, fill='none'))
    k.svg.add('</g>')


def icon_music(k):
    # two joined quavers
    for x in (20, 44):
        k.halo('ellipse', cx=x, cy=50, rx=9, ry=7)
        k.add('ellipse', k.gold, 2, cx=x, cy=50, rx=9, ry=7, transform='rotate(-20 %d 50)' % x)
        k.add('rect', k.gold, 1.6, x=x + 5, y=14, width=4.5, height=36)
    k.add('path', k.gold, 2, d=poly([(25, 12), (53.5, 6), (53.5, 16), (25, 22)]))
    k.hi('ellipse', cx=17, cy=47, rx=3, ry=2, op=0.6)


def icon_effects(k):
    # a bell with a spark: the short sounds of the game
    bell = pth('M', 32, 8, 'C', 44, 8, 48, 20, 48, 32, 'C', 48, 42, 54, 46, 56, 50, 'H', 8,
               'C', 10, 46, 16, 42, 16, 32, 'C', 16, 20, 20, 8, 32, 8, 'Z')
    k.halo('path', d=bell)
    k.add('path', k.gold, 2, d=bell)
    k.add('circle', k.gold, 1.8, cx=32, cy=55, r=5)
    k.hi('path', d=pth('M', 22, 30, 'C', 22, 20, 25, 14, 30, 13, 'C', 27, 18, 26, 24, 26, 32, 'Z'), op=0.5)
    k.svg.add(el('path', d=star4(54, 14, 8), fill='#fff4c8', stroke=ICON_INK, stroke_width=1.2))


def icon_text_size(k):
    # a small and a large letter A
    for x, base, h, w in ((6, 56, 26, 18), (26, 56, 48, 34)):
        outer = poly([(x, base), (x + w / 2 - 3, base - h), (x + w / 2 + 3, base - h), (x + w, base),
                      (x + w - 7, base), (x + w / 2, base - h + 12), (x + 7, base)])
        k.halo('path', d=outer)
        k.add('path', k.parch, 1.8, d=outer)
        k.add('rect', k.parch, 1.4, x=x + w * 0.28, y=base - h * 0.36, width=w * 0.44, height=max(3, h * 0.1))


def icon_reduce_motion(k):
    # a slow snail
    shell = k.svg.lin([(0, '#fff0b8'), (1, '#a8792a')], 0, 0, 1, 1)
    body = pth('M', 4, 52, 'C', 10, 44, 40, 46, 56, 44, 'C', 60, 36, 58, 26, 62, 22, 'C', 64, 34, 64, 46, 60, 54,
               'H', 8, 'Z')
    k.halo('path', d=body)
    k.add('path', k.steel, 2, d=body)
    k.halo('circle', cx=28, cy=34, r=17)
    k.add('circle', shell, 2, cx=28, cy=34, r=17)
    k.svg.add(el('path', d=pth('M', 28, 34, 'm', -3, 0, 'a', 3, 3, 0, 1, 1, 6, 0, 'a', 7, 7, 0, 1, 1, -13, 0,
                               'a', 11, 11, 0, 1, 1, 22, 0), fill='none', stroke='#6a4008', stroke_width=2))
    k.add('circle', ICON_INK, 1, cx=60, cy=20, r=2.2)


def icon_anvil(k):
    top = pth('M', 4, 18, 'H', 50, 'C', 56, 18, 60, 22, 62, 26, 'C', 54, 28, 48, 30, 44, 34, 'V', 40, 'H', 20,
              'V', 32, 'C', 14, 30, 8, 26, 4, 18, 'Z')
    k.halo('path', d=top)
    k.add('path', k.steel, 2, d=top)
    k.add('path', k.steel, 2, d=pth('M', 22, 40, 'H', 42, 'L', 46, 50, 'H', 18, 'Z'))
    k.add('rect', '#52606e', 2, x=12, y=50, width=40, height=8, rx=2)
    k.hi('path', d=pth('M', 8, 20, 'H', 48, 'V', 23, 'H', 11, 'Z'), op=0.6)
    k.svg.add(el('path', d=star4(30, 8, 6), fill='#ffd23a', stroke=ICON_INK, stroke_width=1))


def icon_scroll(k):
    paper = pth('M', 14, 10, 'H', 48, 'V', 50, 'C', 48, 56, 44, 58, 40, 58, 'H', 12, 'C', 16, 58, 18, 54, 18, 50,
                'V', 16, 'Z')
    k.halo('path', d=paper)
    k.add('path', k.parch, 2, d=paper)
    k.add('ellipse', k.parch, 2, cx=14, cy=13, rx=6, ry=5)
    k.add('path', k.parch, 2, d=pth('M', 40, 58, 'C', 36, 58, 34, 54, 36, 50, 'H', 54, 'C', 54, 55, 50, 58, 44, 58,
                                     'Z'))
    for y in (22, 30, 38):
        k.svg.add(el('path', d=pth('M', 24, y, 'H', 42), stroke='#8a6a3a', stroke_width=2.4, stroke_linecap='round'))
    k.add('circle', k.red, 1.6, cx=40, cy=46, r=5)


def icon_book(k):
    cover = k.svg.lin([(0, '#5a8ae8'), (1, '#1e3c8a')], 0, 0, 1, 1)
    k.halo('rect', x=10, y=6, width=44, height=52, rx=4)
    k.add('rect', k.parch, 2, x=14, y=10, width=42, height=50, rx=3)
    k.add('rect', cover, 2, x=8, y=4, width=44, height=50, rx=4)
    k.add('rect', k.gold, 1.2, x=8, y=4, width=7, height=50, rx=2)
    k.add('circle', k.gold, 1.6, cx=33, cy=17, r=4)
    k.add('rect', k.gold, 1.6, x=30, y=25, width=6, height=20, rx=2)


def icon_door(k):
    wood = k.svg.lin([(0, '#b07a4a'), (1, '#5a3418')], 0, 0, 1, 0)
    frame = pth('M', 12, 60, 'V', 24, 'C', 12, 10, 22, 4, 32, 4, 'C', 42, 4, 52, 10, 52, 24, 'V', 60, 'Z')
    k.halo('path', d=frame)
    k.add('path', k.steel, 2, d=frame)
    k.add('path', wood, 2, d=pth('M', 18, 60, 'V', 25, 'C', 18, 14, 25, 10, 32, 10, 'C', 39, 10, 46, 14, 46, 25,
                                 'V', 60, 'Z'))
    for x in (26, 38):
        k.svg.add(el('path', d=pth('M', x, 14, 'V', 58), stroke=ICON_INK, stroke_width=1.4, stroke_opacity=0.5))
    k.add('circle', k.gold, 1.4, cx=41, cy=38, r=3)


def _danger_badge(k, fill):
    k.halo('circle', cx=32, cy=32, r=27)
    k.add('circle', fill, 2.4, cx=32, cy=32, r=27)
    k.hi('path', d=pth('M', 12, 28, 'A', 21, 21, 0, 0, 1, 30, 9, 'A', 23, 23, 0, 0, 0, 15, 30, 'Z'), op=0.45)


def icon_danger_easy(k):
    _danger_badge(k, k.svg.lin([(0, '#9af0a0'), (1, '#1e7a28')], 0, 0, 0, 1))
    k.svg.add(el('path', d=pth('M', 19, 33, 'L', 28, 42, 'L', 46, 22), fill='none', stroke='#ffffff', stroke_width=6,
                 stroke_linecap='round', stroke_linejoin='round'))


def icon_danger_fair(k):
    _danger_badge(k, k.svg.lin([(0, '#fff0b8'), (1, '#a8792a')], 0, 0, 0, 1))
    for y in (26, 38):
        k.svg.add(el('path', d=pth('M', 18, y, 'H', 46), stroke='#3a2a10', stroke_width=5.5, stroke_linecap='round'))


def icon_danger_risky(k):
    tri = poly([(32, 6), (60, 56), (4, 56)])
    k.halo('path', d=tri)
    k.add('path', k.svg.lin([(0, '#ffd0a0'), (1, '#c0501a')], 0, 0, 0, 1), 2.4, d=tri)
    k.add('rect', '#ffffff', 1.2, x=29, y=22, width=6, height=20, rx=2)
    k.add('circle', '#ffffff', 1.2, cx=32, cy=49, r=3.4)


def icon_danger_deadly(k):
    _danger_badge(k, k.svg.lin([(0, '#ff9a8a'), (1, '#7a0818')], 0, 0, 0, 1))
    skull = pth('M', 20, 30, 'C', 20, 16, 44, 16, 44, 30, 'C', 44, 36, 41, 38, 40, 40, 'V', 46, 'H', 24, 'V', 40,
                'C', 23, 38, 20, 36, 20, 30, 'Z')
    k.add('path', '#fbf4e4', 1.8, d=skull)
    for x in (27, 37):
        k.add('circle', ICON_INK, 1, cx=x, cy=30, r=3.6)
    k.add('path', ICON_INK, 1, d=poly([(32, 34), (30, 38), (34, 38)]))


ICONS = dict(health=icon_health, energy=icon_energy, gold=icon_gold, level=icon_level, attack=icon_attack,
             defence=icon_defence, back=icon_back, settings=icon_settings, sound_on=icon_sound_on,
             sound_off=icon_sound_off, cloud=icon_cloud, trophy=icon_trophy, chart=icon_chart, link=icon_link,
             music=icon_music, effects=icon_effects, text_size=icon_text_size, reduce_motion=icon_reduce_motion,
             anvil=icon_anvil, scroll=icon_scroll, book=icon_book, door=icon_door,
             danger_easy=icon_danger_easy, danger_fair=icon_danger_fair, danger_risky=icon_danger_risky,
             danger_deadly=icon_danger_deadly)


def make_icons():
    for name, fn in ICONS.items():
        k = IconKit()
        fn(k)
        write('ui/%s.svg' % name, k.svg)


# ---------------------------------------------------------------- backgrounds
# 1080x2160 scenes.  The interesting shapes sit near the top and bottom; the
# middle band is dimmed so white text and buttons stay readable.

BW, BH = 1080, 2160


def ipoly(pts, close=True):
    s = 'M' + 'L'.join('%d %d' % (round(x), round(y)) for x, y in pts)
    return s + ('Z' if close else '')


def ridge(rng, x0, x1, step, base, amp, rough=0.5):
    pts = []
    y = base
    x = x0
    while x <= x1 + step:
        y = y + rng.uni(-amp, amp) * rough
        y = base + (y - base) * 0.85
        pts.append((min(x, x1 + 20), y))
        x += step
    return pts


def blob(rng, cx, cy, r, n=14, jit=0.3):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rng.uni(-jit, jit))
        pts.append((cx + rr * math.cos(a), cy + rr * 0.8 * math.sin(a)))
    return ipoly(pts)


def bg_start(svg, top, mid, bottom):
    sky = svg.lin([(0, top), (0.55, mid), (1, bottom)], 0, 0, 0, 1)
    svg.add(el('rect', width=BW, height=BH, fill=sky))


def glow(svg, cx, cy, r, color, op):
    g = svg.rad([(0, color, op), (0.4, color, op * 0.45), (1, color, 0)])
    svg.add(el('circle', cx=cx, cy=cy, r=r, fill=g))


def stars(svg, rng, n, y0, y1, color='#e8ecff'):
    for _ in range(n):
        x, y = rng.uni(10, BW - 10), rng.uni(y0, y1)
        r = rng.uni(1.2, 3.2)
        svg.add(el('circle', cx=round(x), cy=round(y), r=round(r, 1), fill=color,
                   fill_opacity=round(rng.uni(0.25, 0.85), 2)))
    for _ in range(n // 12):
        x, y = rng.uni(40, BW - 40), rng.uni(y0, y1)
        svg.add(el('path', d=star4(round(x), round(y), round(rng.uni(7, 12))), fill=color, fill_opacity=0.7))


def readable_middle(svg, strength=0.55, color='#05070c'):
    band = svg.lin([(0, color, 0), (0.22, color, strength * 0.8), (0.5, color, strength),
                    (0.78, color, strength * 0.8), (1, color, 0)], 0, 0, 0, 1)
    svg.add(el('rect', width=BW, height=BH, fill=band))
    vig = svg.rad([(0, '#000000', 0), (0.6, '#000000', 0.1), (1, '#000000', 0.65)], 0.5, 0.5, 0.75)
    svg.add(el('rect', width=BW, height=BH, fill=vig))


def dust(svg, rng, n, x0, x1, y0, y1, color, rmax=4, opmax=0.6):
    for _ in range(n):
        svg.add(el('circle', cx=round(rng.uni(x0, x1)), cy=round(rng.uni(y0, y1)),
                   r=round(rng.uni(1, rmax), 1), fill=color, fill_opacity=round(rng.uni(0.15, opmax), 2)))


def castle(svg, x0, base, fill, lit):
    parts = []
    towers = [(x0, 170, 60, 'cone'), (x0 + 70, 240, 50, 'flat'), (x0 + 130, 330, 80, 'cone'),
              (x0 + 220, 250, 56, 'flat'), (x0 + 290, 190, 64, 'cone'), (x0 + 364, 130, 44, 'flat')]
    # curtain wall with crenels
    wall = [(x0 - 30, base), (x0 - 30, base - 110)]
    x = x0 - 30
    while x < x0 + 420:
        wall += [(x, base - 120), (x + 14, base - 120), (x + 14, base - 110), (x + 28, base - 110)]
        x += 28
    wall += [(x0 + 420, base - 110), (x0 + 420, base)]
    parts.append(ipoly(wall))
    for tx, h, w, roof in towers:
        top = base - h
        pts = [(tx, base), (tx, top)]
        if roof == 'cone':
            pts += [(tx - 8, top), (tx + w / 2, top - w * 1.3), (tx + w + 8, top)]
        else:
            c = w / 5
            for i in range(5):
                pts += [(tx + i * c, top - (12 if i % 2 == 0 else 0)), (tx + (i + 1) * c, top - (12 if i % 2 == 0 else 0))]
        pts += [(tx + w, top), (tx + w, base)]
        parts.append(ipoly(pts))
    svg.add(el('path', d=''.join(parts), fill=fill))
    # banner pole on the keep
    kx = x0 + 170
    svg.add(el('path', d=ipoly([(kx - 2, base - 434), (kx + 2, base - 434), (kx + 2, base - 480), (kx - 2, base - 480)]),
               fill=fill))
    svg.add(el('path', d=ipoly([(kx + 2, base - 480), (kx + 40, base - 470), (kx + 2, base - 458)]), fill='#6a1620'))
    for wx, wy in lit:
        svg.add(el('circle', cx=wx + 4, cy=wy + 7, r=22, fill='#ffb347', fill_opacity=0.08))
        svg.add(el('rect', x=wx, y=wy, width=8, height=14, rx=3, fill='#ffc56a', fill_opacity=0.9))


def scene_start():
    svg = Svg(BW, BH)
    rng = Rng(11)
    bg_start(svg, '#050814', '#111a34', '#2a2442')
    stars(svg, rng, 110, 20, 1300)
    glow(svg, 760, 400, 520, '#aac4ff', 0.28)
    moon = svg.rad([(0, '#fffaf0'), (0.7, '#eee4c8'), (1, '#c8bc9c')], 0.4, 0.4, 0.6)
    svg.add(el('circle', cx=760, cy=400, r=128, fill=moon))
    for cx, cy, r in ((720, 360, 22), (800, 440, 30), (790, 340, 12), (720, 450, 14)):
        svg.add(el('circle', cx=cx, cy=cy, r=r, fill='#9a8e70', fill_opacity=0.18))
    # soft cloud banks drifting past the moon
    for cx, cy, n in ((700, 500, 6), (260, 300, 5), (900, 620, 4)):
        for i in range(n):
            r = 26 + ((i * 53) % 30)
            svg.add(el('circle', cx=cx + (i - n / 2) * 44, cy=cy - (r - 26) * 0.6, r=r, fill='#0e1430',
                       fill_opacity=0.55))
        svg.add(el('rect', x=cx - n * 22 - 30, y=cy, width=n * 44 + 40, height=24, rx=12, fill='#0e1430',
                   fill_opacity=0.55))
    far = ridge(rng, -20, BW + 20, 60, 1380, 70)
    svg.add(el('path', d=ipoly([(-20, BH)] + far + [(BW + 20, BH)]), fill='#1a1c34'))
    mid = ridge(rng, -20, BW + 20, 45, 1520, 60)
    svg.add(el('path', d=ipoly([(-20, BH)] + mid + [(BW + 20, BH)]), fill='#11132a'))
    svg.add(el('ellipse', cx=540, cy=1560, rx=700, ry=60, fill='#6070a0', fill_opacity=0.08))
    hill = pth('M', -20, 1700, 'C', 200, 1600, 300, 1530, 480, 1520, 'C', 680, 1510, 820, 1580, 1100, 1660,
               'L', 1100, 2160, 'L', -20, 2160, 'Z')
    svg.add(el('path', d=hill, fill='#090b18'))
    castle(svg, 320, 1540, '#090b18', [(462, 1270), (470, 1320), (565, 1350), (380, 1440), (630, 1430),
                                       (700, 1400), (510, 1460)])
    readable_middle(svg, 0.5)
    fore = ridge(rng, -20, BW + 20, 40, 1960, 50)
    svg.add(el('path', d=ipoly([(-20, BH)] + fore + [(BW + 20, BH)]), fill='#04050b'))
    # road winding up to the gate
    svg.add(el('path', d=pth('M', 420, 2160, 'C', 520, 1960, 300, 1800, 470, 1600, 'L', 500, 1600, 'C', 360, 1800,
                             620, 1960, 560, 2160, 'Z'), fill='#2a2840', fill_opacity=0.35))
    return svg


def pine(x, base, h, w):
    tiers = 4
    pts = [(x - w * 0.08, base), (x - w * 0.08, base - h * 0.1)]
    left = []
    for i in range(tiers):
        y = base - h * 0.1 - i * h * 0.22
        ww = w * (1 - i / (tiers + 0.6))
        left += [(x - ww / 2, y), (x - ww * 0.22, y - h * 0.12)]
    right = [(2 * x - px, py) for px, py in reversed(left)]
    return ipoly(pts + left + [(x, base - h)] + right + [(x + w * 0.08, base - h * 0.1), (x + w * 0.08, base)])


def scene_monsters():
    svg = Svg(BW, BH)
    rng = Rng(22)
    bg_start(svg, '#070c12', '#0e1a1e', '#0a1212')
    glow(svg, 540, 260, 700, '#9ad0c8', 0.2)
    stars(svg, rng, 40, 20, 500, '#d8f0ec')
    layers = [(1150, 520, 420, '#17282a', 14), (1420, 640, 300, '#0f1c1e', 11), (1700, 820, 260, '#0a1314', 9)]
    for base, h, w, col, n in layers:
        d = []
        for i in range(n):
            x = -40 + (BW + 80) * (i + rng.uni(0.1, 0.9)) / n
            hh = h * rng.uni(0.7, 1.15)
            d.append(pine(x, base + rng.uni(0, 40), hh, w * rng.uni(0.35, 0.55)))
        svg.add(el('path', d=''.join(d), fill=col))
        svg.add(el('rect', y=base + 20, width=BW, height=BH - base - 20, fill=col))
        svg.add(el('ellipse', cx=540, cy=base, rx=760, ry=70, fill='#a8c8c0', fill_opacity=0.06))
    # eyes in the dark
    for x, y, c in ((220, 1560, '#d8ff6a'), (800, 1480, '#ff6a4a'), (610, 1860, '#d8ff6a'), (130, 1980, '#ff6a4a'),
                    (930, 1900, '#d8ff6a')):
        svg.add(el('circle', cx=x + 14, cy=y, r=40, fill=c, fill_opacity=0.07))
        for dx in (0, 28):
            svg.add(el('ellipse', cx=x + dx, cy=y, rx=7, ry=4, fill=c, fill_opacity=0.85,
                       transform='rotate(%d %d %d)' % (8 if dx else -8, x + dx, y)))
    readable_middle(svg, 0.5)
    # foreground trunks framing the screen
    svg.add(el('path', d=pth('M', -20, 2160, 'L', -20, 0, 'L', 90, 0, 'C', 70, 600, 110, 1400, 150, 2160, 'Z'),
               fill='#030606'))
    svg.add(el('path', d=pth('M', 1100, 2160, 'L', 1100, 0, 'L', 1000, 0, 'C', 1010, 700, 960, 1500, 930, 2160, 'Z'),
               fill='#030606'))
    for (x, y, l, s) in ((90, 520, 260, 1), (1000, 800, 240, -1), (110, 1200, 200, 1)):
        svg.add(el('path', d=pth('M', x, y, 'C', x + s * l * 0.4, y - 40, x + s * l * 0.8, y - 30, x + s * l, y - 90,
                                 'L', x + s * l, y - 80, 'C', x + s * l * 0.8, y - 10, x + s * l * 0.4, y - 10,
                                 x, y + 26, 'Z'), fill='#030606'))
    ground = ridge(rng, -20, BW + 20, 50, 2010, 40)
    svg.add(el('path', d=ipoly([(-20, BH)] + ground + [(BW + 20, BH)]), fill='#020404'))
    return svg


def scene_fight():
    svg = Svg(BW, BH)
    rng = Rng(33)
    bg_start(svg, '#0e0a14', '#2a1618', '#3a2018')
    glow(svg, 540, 900, 800, '#ff7a3a', 0.12)
    # far wall with arches
    svg.add(el('rect', y=620, width=BW, height=560, fill='#22161a'))
    svg.add(el('rect', y=600, width=BW, height=34, fill='#2e1e20'))
    arches = []
    for i in range(7):
        x = 20 + i * 152
        arches.append(pth('M', x, 1180, 'V', 860, 'A', 56, 56, 0, 0, 1, x + 112, 860, 'V', 1180, 'Z'))
    svg.add(el('path', d=''.join(arches), fill='#0e080c'))
    upper = []
    for i in range(14):
        x = 14 + i * 76
        upper.append(pth('M', x, 780, 'V', 700, 'A', 24, 24, 0, 0, 1, x + 48, 700, 'V', 780, 'Z'))
    svg.add(el('path', d=''.join(upper), fill='#140c10'))
    # crowd heads in the upper arches
    dust(svg, rng, 60, 20, 1060, 730, 780, '#3a2626', 9, 0.8)
    for i, x in enumerate((132, 436, 740, 1044)):
        if x > BW:
            continue
        svg.add(el('path', d=ipoly([(x - 40, 640), (x + 40, 640), (x + 40, 900), (x, 870), (x - 40, 900)]),
                   fill='#5a1620' if i % 2 == 0 else '#1e2a50'))
        svg.add(el('path', d=ipoly([(x - 40, 640), (x + 40, 640), (x + 40, 652), (x - 40, 652)]), fill='#b08a3a'))
    # torches on the wall
    for x in (288, 592, 896):
        glow(svg, x, 960, 170, '#ffa040', 0.45)
        svg.add(el('rect', x=x - 6, y=960, width=12, height=60, fill='#120a08'))
        svg.add(el('path', d=pth('M', x, 900, 'C', x + 20, 930, x + 16, 960, x, 964, 'C', x - 16, 960, x - 20, 930, x, 900, 'Z'),
                   fill='#ffc060'))
    # sand floor
    sand = svg.lin([(0, '#4a3020'), (0.5, '#2c1c14'), (1, '#140c08')], 0, 0, 0, 1)
    svg.add(el('rect', y=1180, width=BW, height=980, fill=sand))
    svg.add(el('ellipse', cx=540, cy=1600, rx=620, ry=250, fill='none', stroke='#6a4a30', stroke_width=6,
               stroke_opacity=0.35))
    svg.add(el('ellipse', cx=540, cy=1600, rx=300, ry=110, fill='none', stroke='#6a4a30', stroke_width=4,
               stroke_opacity=0.3))
    readable_middle(svg, 0.5)
    dust(svg, rng, 50, 0, BW, 1000, 1900, '#ffb070', 3, 0.35)
    # fallen shield and spears in the foreground
    svg.add(el('ellipse', cx=200, cy=2010, rx=150, ry=60, fill='#0a0604'))
    svg.add(el('ellipse', cx=200, cy=2000, rx=34, ry=14, fill='#1a100a'))
    for x0, y0, x1, y1 in ((560, 2160, 900, 1820), (700, 2160, 1000, 1900), (-20, 1900, 320, 2160)):
        svg.add(el('path', d=pth('M', x0, y0, 'L', x1, y1), stroke='#0a0604', stroke_width=12, fill='none'))
        dx, dy = x1 - x0, y1 - y0
        l = math.hypot(dx, dy)
        ux, uy = dx / l, dy / l
        svg.add(el('path', d=ipoly([(x1 + ux * 50, y1 + uy * 50), (x1 - uy * 14, y1 + ux * 14), (x1 + uy * 14, y1 - ux * 14)]),
                   fill='#0a0604'))
    return svg


def column(x, base, w, h, broken, rng):
    top = base - h
    pts = [(x, base), (x, top)]
    if broken:
        n = 5
        for i in range(1, n):
            pts.append((x + w * i / n, top + rng.uni(-30, 30)))
    pts += [(x + w, top + (rng.uni(-20, 25) if broken else 0)), (x + w, base)]
    return ipoly(pts)


def scene_quests():
    svg = Svg(BW, BH)
    rng = Rng(44)
    bg_start(svg, '#0a0c20', '#22203a', '#3a2a34')
    stars(svg, rng, 70, 20, 1000)
    svg.add(el('path', d=pth('M', 250, 230, 'A', 80, 80, 0, 1, 0, 330, 340, 'A', 64, 64, 0, 1, 1, 250, 230, 'Z'),
               fill='#f4ecd0', fill_opacity=0.9))
    glow(svg, 280, 300, 300, '#d0c8ff', 0.15)
    far = ridge(rng, -20, BW + 20, 70, 1420, 50)
    svg.add(el('path', d=ipoly([(-20, BH)] + far + [(BW + 20, BH)]), fill='#1e1a2c'))
    stone = '#17141f'
    d = []
    for x, w, h, b in ((60, 90, 620, True), (230, 90, 760, False), (700, 90, 700, True), (880, 90, 420, True)):
        d.append(column(x, 1640, w, h, b, rng))
        d.append(ipoly([(x - 14, 1640 - h + (0 if not b else 40)), (x + w + 14, 1640 - h + (0 if not b else 40)),
                        (x + w + 14, 1640 - h + (24 if not b else 64)), (x - 14, 1640 - h + (24 if not b else 64))])
                 if not b else '')
    # lintel and broken arch between the tall columns
    d.append(ipoly([(200, 880), (560, 880), (600, 840), (620, 900), (560, 920), (200, 920)]))
    d.append(pth('M', 400, 1640, 'V', 1280, 'A', 150, 150, 0, 0, 1, 700, 1280, 'V', 1640, 'H', 650, 'V', 1290,
                 'A', 100, 100, 0, 0, 0, 450, 1290, 'V', 1640, 'Z'))
    svg.add(el('path', d=''.join(d), fill=stone))
    # column fluting
    for x, h in ((230, 760),):
        for k in range(1, 4):
            svg.add(el('path', d=pth('M', x + k * 22, 1640, 'V', 1640 - h + 26), stroke='#2a2436', stroke_width=4,
                       fill='none'))
    # glowing rune stone
    glow(svg, 550, 1500, 170, '#60e0ff', 0.25)
    svg.add(el('path', d=ipoly([(510, 1640), (520, 1440), (550, 1410), (585, 1440), (592, 1640)]), fill='#141220'))
    svg.add(el('path', d=pth('M', 540, 1470, 'L', 560, 1500, 'L', 540, 1530, 'M', 552, 1560, 'H', 568),
               stroke='#7ff0ff', stroke_width=5, fill='none', stroke_opacity=0.8))
    # vines
    for x, y, l in ((110, 1020, 300), (260, 880, 200), (760, 940, 360)):
        svg.add(el('path', d=pth('M', x, y, 'C', x + 30, y + l * 0.3, x - 30, y + l * 0.6, x + 10, y + l),
                   stroke='#1a2a1e', stroke_width=7, fill='none'))
    readable_middle(svg, 0.5)
    ground = ridge(rng, -20, BW + 20, 60, 1680, 30)
    svg.add(el('path', d=ipoly([(-20, BH)] + ground + [(BW + 20, BH)]), fill='#0b0a12'))
    blocks = []
    for x, y, w, h, a in ((120, 1880, 180, 90, -8), (760, 1940, 220, 100, 6), (420, 2040, 140, 70, 3)):
        blocks.append('<g transform="rotate(%d %d %d)">' % (a, x, y) +
                      el('rect', x=x, y=y, width=w, height=h, fill='#161320') +
                      el('rect', x=x, y=y, width=w, height=8, fill='#2a2438') + '</g>')
    svg.add(blocks)
    return svg


def bricks(svg, rng, y0, y1, bh, bw, cols, mortar):
    svg.add(el('rect', y=y0, width=BW, height=y1 - y0, fill=mortar))
    row = 0
    y = y0
    out = []
    while y < y1:
        off = (bw / 2) if row % 2 else 0
        x = -off
        while x < BW:
            out.append(el('rect', x=round(x + 3), y=round(y + 3), width=round(bw - 6), height=round(bh - 6), rx=4,
                          fill=rng.pick(cols)))
            x += bw
        y += bh
        row += 1
    svg.add(out)


def torch(svg, x, y):
    glow(svg, x, y - 40, 230, '#ff9a3a', 0.4)
    svg.add(el('path', d=ipoly([(x - 20, y), (x + 20, y), (x + 10, y + 70), (x - 10, y + 70)]), fill='#1a120c'))
    svg.add(el('rect', x=x - 6, y=y + 70, width=12, height=40, fill='#120c08'))
    svg.add(el('path', d=pth('M', x, y - 80, 'C', x + 30, y - 40, x + 26, y - 6, x, y, 'C', x - 26, y - 6, x - 30, y - 40,
                             x, y - 80, 'Z'), fill='#ffae48'))
    svg.add(el('path', d=pth('M', x, y - 46, 'C', x + 12, y - 26, x + 10, y - 8, x, y - 4, 'C', x - 10, y - 8,
                             x - 12, y - 26, x, y - 46, 'Z'), fill='#fff0b0'))


def bg_sword(svg, cx, cy, ang, scale, col, hilt):
    g = '<g transform="translate(%d %d) rotate(%d) scale(%s)">' % (cx, cy, ang, f(scale))
    body = [el('path', d=ipoly([(0, -300), (22, -260), (22, 110), (-22, 110), (-22, -260)]), fill=col),
            el('path', d=ipoly([(0, -300), (22, -260), (22, 110), (0, 110)]), fill='#000000', fill_opacity=0.25),
            el('rect', x=-90, y=110, width=180, height=22, rx=8, fill=hilt),
            el('rect', x=-12, y=132, width=24, height=90, fill='#2a1a12'),
            el('circle', cx=0, cy=236, r=22, fill=hilt)]
    svg.add(g, body, '</g>')


def bg_shield(svg, cx, cy, s, face, rim):
    g = '<g transform="translate(%d %d) scale(%s)">' % (cx, cy, f(s))
    sh = pth('M', -100, -110, 'C', -40, -90, 40, -90, 100, -110, 'L', 100, 0, 'C', 100, 80, 50, 130, 0, 160,
             'C', -50, 130, -100, 80, -100, 0, 'Z')
    inner = pth('M', -82, -88, 'C', -30, -72, 30, -72, 82, -88, 'L', 82, 0, 'C', 82, 70, 40, 110, 0, 136,
                'C', -40, 110, -82, 70, -82, 0, 'Z')
    svg.add(g, el('path', d=sh, fill=rim), el('path', d=inner, fill=face),
            el('rect', x=-12, y=-80, width=24, height=212, fill=rim, fill_opacity=0.8),
            el('circle', cx=0, cy=0, r=24, fill=rim), '</g>')


def scene_eq():
    svg = Svg(BW, BH)
    rng = Rng(55)
    bricks(svg, rng, 0, BH, 96, 200, ['#1c1f29', '#20232e', '#191c25', '#232630', '#1a1d27'], '#0c0d12')
    light = svg.rad([(0, '#ffb060', 0.1), (1, '#ffb060', 0)], 0.5, 0.3, 0.7)
    svg.add(el('rect', width=BW, height=BH, fill=light))
    # beams
    svg.add(el('rect', y=90, width=BW, height=50, fill='#2a1c12'), el('rect', y=132, width=BW, height=8, fill='#140c08'))
    # display: crossed swords behind a shield
    bg_sword(svg, 540, 480, -40, 1.0, '#7a8290', '#8a6a2a')
    bg_sword(svg, 540, 480, 40, 1.0, '#7a8290', '#8a6a2a')
    bg_shield(svg, 540, 480, 1.2, '#3a1a22', '#8a6a2a')
    for x in (170, 910):
        bg_shield(svg, x, 540, 0.75, '#1e2a48', '#5a5e68')
    torch(svg, 170, 1000)
    torch(svg, 910, 1000)
    readable_middle(svg, 0.5)
    # weapon rack at the bottom
    svg.add(el('rect', x=80, y=1720, width=920, height=30, fill='#2a1a10'),
            el('rect', x=80, y=2000, width=920, height=30, fill='#2a1a10'))
    for i in range(9):
        x = 140 + i * 100
        top = 1560 + (i % 3) * 40
        svg.add(el('rect', x=x - 5, y=top, width=10, height=2060 - top, fill='#3a2818'))
        if i % 2 == 0:
            svg.add(el('path', d=ipoly([(x, top - 90), (x + 16, top - 30), (x + 6, top), (x - 6, top), (x - 16, top - 30)]),
                       fill='#6a7280'))
        else:
            svg.add(el('path', d=pth('M', x + 4, top + 10, 'C', x + 70, top - 10, x + 70, top + 90, x + 4, top + 90, 'Z'),
                       fill='#5a606c'))
    svg.add(el('rect', y=2060, width=BW, height=100, fill='#0a0806'))
    return svg


def scene_shop():
    svg = Svg(BW, BH)
    rng = Rng(66)
    svg.add(el('rect', width=BW, height=BH, fill='#1a110b'))
    planks = []
    x = 0
    i = 0
    while x < BW:
        w = 110 + (i * 37) % 50
        planks.append(el('rect', x=x, y=0, width=w - 6, height=BH, fill=['#26180f', '#22150d', '#2a1b11'][i % 3]))
        x += w
        i += 1
    svg.add(planks)
    glow(svg, 540, 1100, 900, '#ffb060', 0.12)
    # striped awning with a scalloped edge
    stripes = []
    for k in range(10):
        stripes.append(el('rect', x=k * 108, y=0, width=108, height=300, fill='#4a1418' if k % 2 == 0 else '#6a5a40'))
    svg.add(stripes)
    sc = ['M0 300']
    for k in range(10):
        sc.append('A54 40 0 0 0 %d 300' % ((k + 1) * 108))
    svg.add(el('path', d=''.join(sc) + 'V280H0Z', fill='#4a1418'))
    edge = ['M0 300']
    for k in range(10):
        edge.append('A54 40 0 0 0 %d 300' % ((k + 1) * 108))
    svg.add(el('path', d=''.join(edge), fill='none', stroke='#b08a3a', stroke_width=6))
    svg.add(el('rect', y=0, width=BW, height=300, fill='#000000', fill_opacity=0.25))
    # hanging lanterns
    for x, y in ((200, 520), (880, 480)):
        svg.add(el('path', d=pth('M', x, 330, 'V', y - 40), stroke='#0e0805', stroke_width=4, fill='none'))
        glow(svg, x, y + 20, 200, '#ffc060', 0.45)
        svg.add(el('rect', x=x - 26, y=y - 40, width=52, height=80, rx=10, fill='#ffd48a', stroke='#2a1a0c',
                   stroke_width=6))
        svg.add(el('rect', x=x - 32, y=y - 48, width=64, height=12, rx=4, fill='#2a1a0c'))
    # shelves with jars, bottles and sacks
    for sy in (760, 1560):
        svg.add(el('rect', x=40, y=sy, width=1000, height=26, fill='#3a2616'),
                el('rect', x=40, y=sy + 26, width=1000, height=10, fill='#120a06'))
        x = 70
        while x < 1000:
            kind = rng.pick(['jar', 'bottle', 'bottle', 'sack', 'box'])
            col = rng.pick(['#7a1e2a', '#1e3a6a', '#2a5a2a', '#6a4a1a', '#4a2a5a'])
            if kind == 'jar':
                w, h = 70, 90
                svg.add(el('rect', x=x, y=sy - h, width=w, height=h, rx=18, fill=col, fill_opacity=0.8),
                        el('rect', x=x + 8, y=sy - h - 14, width=w - 16, height=18, rx=4, fill='#3a2616'))
            elif kind == 'bottle':
                w, h = 50, 120
                svg.add(el('path', d=pth('M', x + 18, sy - h, 'H', x + 32, 'V', sy - h + 40, 'C', x + 50, sy - h + 50,
                                         x + 50, sy - h + 60, x + 50, sy - h + 70, 'V', sy, 'H', x, 'V', sy - h + 70,
                                         'C', x, sy - h + 60, x, sy - h + 50, x + 18, sy - h + 40, 'Z'),
                                  fill=col, fill_opacity=0.85))
                svg.add(el('circle', cx=x + 25, cy=sy - 35, r=30, fill=col, fill_opacity=0.15))
                svg.add(el('rect', x=x + 10, y=sy - h + 74, width=6, height=36, rx=3, fill='#ffffff', fill_opacity=0.2))
            elif kind == 'sack':
                w, h = 110, 110
                svg.add(el('path', d=pth('M', x, sy, 'C', x - 4, sy - 70, x + 30, sy - 90, x + 40, sy - h, 'H', x + 70,
                                         'C', x + 80, sy - 90, x + 114, sy - 70, x + 110, sy, 'Z'), fill='#5a4630'))
                svg.add(el('rect', x=x + 36, y=sy - h + 10, width=38, height=8, fill='#2a1e12'))
            else:
                w, h = 120, 80
                svg.add(el('rect', x=x, y=sy - h, width=w, height=h, fill='#3a2818'),
                        el('path', d=pth('M', x, sy - h, 'L', x + w, sy), stroke='#1a100a', stroke_width=6, fill='none'))
            x += w + rng.uni(14, 40)
    readable_middle(svg, 0.55)
    # counter at the bottom with coins and a scale
    svg.add(el('rect', y=1860, width=BW, height=300, fill='#1e130b'),
            el('rect', y=1840, width=BW, height=34, fill='#4a301a'))
    for i in range(12):
        svg.add(el('ellipse', cx=260 + (i % 4) * 26 + (i // 4) * 8, cy=1830 - (i // 4) * 12, rx=24, ry=9, fill='#c8962e',
                   stroke='#5a3a0a', stroke_width=3))
    svg.add(el('path', d=pth('M', 760, 1840, 'V', 1680, 'M', 680, 1690, 'H', 840), stroke='#8a6a2a', stroke_width=8,
               fill='none'))
    for x in (680, 840):
        svg.add(el('path', d=pth('M', x - 40, 1760, 'H', x + 40, 'L', x, 1690, 'Z'), fill='none', stroke='#8a6a2a',
                   stroke_width=3))
        svg.add(el('path', d=pth('M', x - 44, 1760, 'A', 44, 18, 0, 0, 0, x + 44, 1760, 'Z'), fill='#8a6a2a'))
    return svg


def scene_blacksmith():
    svg = Svg(BW, BH)
    rng = Rng(77)
    bricks(svg, rng, 0, BH, 110, 230, ['#1a1516', '#1e1819', '#171213', '#211a1a'], '#0a0808')
    heat = svg.rad([(0, '#ff6a1a', 0.55), (0.35, '#ff4a10', 0.22), (1, '#ff3a00', 0)], 0.5, 0.5, 0.5)
    svg.add(el('ellipse', cx=540, cy=1720, rx=900, ry=800, fill=heat))
    # tools on the wall
    tools = []
    for x, kind in ((150, 'hammer'), (300, 'tongs'), (780, 'tongs'), (930, 'hammer')):
        tools.append(el('circle', cx=x, cy=260, r=8, fill='#3a3030'))
        if kind == 'hammer':
            tools.append(el('rect', x=x - 8, y=270, width=16, height=300, fill='#2a1c14'))
            tools.append(el('rect', x=x - 50, y=540, width=100, height=56, rx=6, fill='#3a3a40'))
        else:
            tools.append(el('path', d=pth('M', x - 10, 270, 'L', x - 40, 620, 'M', x + 10, 270, 'L', x + 40, 620),
                            stroke='#34343a', stroke_width=14, fill='none', stroke_linecap='round'))
    svg.add(tools)
    # chimney hood and forge
    svg.add(el('path', d=ipoly([(400, 0), (680, 0), (680, 980), (860, 1280), (220, 1280), (400, 980)]), fill='#141011'))
    svg.add(el('path', d=ipoly([(220, 1280), (860, 1280), (860, 1310), (220, 1310)]), fill='#2a1e1a'))
    svg.add(el('rect', x=180, y=1560, width=720, height=600, fill='#1c1414'))
    for r in range(5):
        x = 186 - (60 if r % 2 else 0)
        while x < 894:
            x0, x1 = max(x, 186), min(x + 108, 894)
            svg.add(el('rect', x=x0, y=1566 + r * 120, width=x1 - x0, height=108, rx=6, fill='#241a1a'))
            x += 120
    fire = svg.rad([(0, '#fff2b0'), (0.3, '#ffb43a'), (0.7, '#e0460e'), (1, '#5a0e04')], 0.5, 0.75, 0.6)
    svg.add(el('path', d=pth('M', 330, 1800, 'V', 1680, 'A', 210, 120, 0, 0, 1, 750, 1680, 'V', 1800, 'Z'), fill=fire))
    for x in (380, 460, 540, 620, 700):
        svg.add(el('circle', cx=x, cy=1790, r=34, fill='#2a0a04', fill_opacity=0.6))
    readable_middle(svg, 0.45, '#070405')
    # embers rising from the forge
    for _ in range(70):
        t = rng.next()
        y = 1650 - t * 1400
        x = 540 + rng.uni(-200, 200) * (0.6 + t * 1.4)
        svg.add(el('circle', cx=round(x), cy=round(y), r=round(rng.uni(2, 6) * (1.2 - t * 0.6), 1),
                   fill=rng.pick(['#ffd060', '#ff9030', '#ff6a20']), fill_opacity=round(0.9 - t * 0.6, 2)))
    # anvil on a stump
    svg.add(el('rect', x=760, y=2010, width=150, height=150, fill='#140c08'))
    svg.add(el('path', d=pth('M', 690, 1900, 'H', 960, 'C', 960, 1930, 930, 1940, 900, 1946, 'L', 880, 2010, 'H', 790,
                             'L', 770, 1946, 'C', 730, 1940, 700, 1930, 660, 1906, 'Z'), fill='#0c0c10'))
    svg.add(el('path', d=pth('M', 690, 1900, 'H', 960), stroke='#ff8a3a', stroke_width=4, stroke_opacity=0.6,
               fill='none'))
    return svg


def scene_settings():
    svg = Svg(BW, BH)
    rng = Rng(88)
    svg.add(el('rect', width=BW, height=BH, fill='#140f0c'))
    book_cols = ['#3a1c1c', '#1c2a44', '#243a22', '#4a3a1c', '#3a2a40', '#2a2420', '#4a2a18']

    def shelf(x0, x1, y, h):
        out = [el('rect', x=x0, y=y - h - 10, width=x1 - x0, height=h + 10, fill='#0c0806')]
        x = x0 + 6
        while x < x1 - 20:
            w = round(rng.uni(18, 38))
            bh = round(h * rng.uni(0.7, 0.98))
            if x + w > x1 - 6:
                break
            lean = rng.next() < 0.08
            b = el('rect', x=x, y=y - bh, width=w, height=bh, rx=2, fill=rng.pick(book_cols),
                   transform='rotate(-8 %d %d)' % (x, y) if lean else None)
            out.append(b)
            if w > 26:
                out.append(el('rect', x=x + 4, y=y - bh + 14, width=w - 8, height=6, fill='#b08a3a', fill_opacity=0.5))
            x += w + (14 if lean else 2)
        out.append(el('rect', x=x0 - 10, y=y, width=x1 - x0 + 20, height=24, fill='#3a2616'))
        return out

    for y in (380, 640, 900, 1160, 1420, 1680):
        svg.add(shelf(20, 330, y, 200))
        svg.add(shelf(750, 1060, y, 200))
    svg.add(el('rect', x=0, y=150, width=20, height=1800, fill='#2a1a10'),
            el('rect', x=330, y=150, width=26, height=1800, fill='#2a1a10'),
            el('rect', x=724, y=150, width=26, height=1800, fill='#2a1a10'),
            el('rect', x=1060, y=150, width=20, height=1800, fill='#2a1a10'))
    # arched window with moonlight
    sky = svg.lin([(0, '#1a2444'), (1, '#0c1224')], 0, 0, 0, 1)
    win = pth('M', 400, 900, 'V', 420, 'A', 140, 140, 0, 0, 1, 680, 420, 'V', 900, 'Z')
    svg.add(el('path', d=win, fill=sky))
    glow(svg, 590, 400, 160, '#c8d4ff', 0.3)
    svg.add(el('circle', cx=590, cy=400, r=36, fill='#f4efdc'))
    stars(svg, rng, 10, 320, 860)
    svg.add(el('path', d=pth('M', 540, 282, 'V', 900, 'M', 400, 560, 'H', 680, 'M', 400, 740, 'H', 680), stroke='#2a1a10',
               stroke_width=12, fill='none'))
    svg.add(el('path', d=win, fill='none', stroke='#3a2616', stroke_width=20))
    svg.add(el('path', d=ipoly([(400, 900), (680, 900), (900, 1500), (180, 1500)]), fill='#a8b8ff', fill_opacity=0.04))
    readable_middle(svg, 0.55)
    # desk with candle, books and a quill
    glow(svg, 700, 1800, 360, '#ffb050', 0.4)
    svg.add(el('rect', y=1880, width=BW, height=280, fill='#120a06'),
            el('rect', y=1860, width=BW, height=30, fill='#3a2414'))
    svg.add(el('rect', x=684, y=1740, width=32, height=120, fill='#e8dcb8'),
            el('path', d=pth('M', 700, 1680, 'C', 716, 1704, 714, 1730, 700, 1736, 'C', 686, 1730, 684, 1704, 700, 1680, 'Z'),
               fill='#ffcc66'))
    for i, (w, c) in enumerate(((260, '#3a1c1c'), (230, '#1c2a44'), (250, '#4a3a1c'))):
        svg.add(el('rect', x=200 - i * 6, y=1830 - i * 30, width=w, height=30, rx=3, fill=c))
    svg.add(el('path', d=pth('M', 860, 1860, 'C', 900, 1760, 940, 1700, 1000, 1640, 'C', 980, 1720, 930, 1790, 870, 1860, 'Z'),
               fill='#d8ccb0', fill_opacity=0.7))
    return svg


def totem(svg, x, base, segs, w, col, rim, eye):
    y = base
    out = []
    for i in range(segs):
        h = 150
        y -= h
        out.append(el('rect', x=x - w / 2, y=y, width=w, height=h - 8, rx=14, fill=col))
        out.append(el('rect', x=x - w / 2 + 6, y=y, width=10, height=h - 8, fill=rim, fill_opacity=0.25))
        # carved face
        out.append(el('rect', x=x - w * 0.32, y=y + 36, width=w * 0.22, height=22, rx=6, fill=eye, fill_opacity=0.7))
        out.append(el('rect', x=x + w * 0.1, y=y + 36, width=w * 0.22, height=22, rx=6, fill=eye, fill_opacity=0.7))
        out.append(el('rect', x=x - w * 0.25, y=y + 88, width=w * 0.5, height=26, rx=8, fill='#000000', fill_opacity=0.6))
        out.append(el('path', d=ipoly([(x - 8, y + 60), (x + 8, y + 60), (x, y + 80)]), fill='#000000', fill_opacity=0.5))
    out.append(el('path', d=ipoly([(x - w / 2, y), (x - w * 1.3, y - 40), (x - w * 0.9, y - 70), (x, y - 30),
                                   (x + w * 0.9, y - 70), (x + w * 1.3, y - 40), (x + w / 2, y)]), fill=col))
    svg.add(out)


def scene_shaman():
    svg = Svg(BW, BH)
    rng = Rng(99)
    bg_start(svg, '#080a18', '#181228', '#24141a')
    stars(svg, rng, 80, 20, 1100)
    far = ridge(rng, -20, BW + 20, 80, 1300, 50)
    svg.add(el('path', d=ipoly([(-20, BH)] + far + [(BW + 20, BH)]), fill='#140e1c'))
    glow(svg, 540, 1860, 900, '#ff7a2a', 0.3)
    # hut: round wall and a shaggy conical roof
    svg.add(el('rect', x=300, y=1300, width=480, height=380, fill='#1a100e'))
    roof = [(230, 1330)]
    for i in range(13):
        roof.append((230 + i * 48 + 24, 1350 + (i % 2) * 30))
    roof += [(850, 1330), (560, 880)]
    svg.add(el('path', d=ipoly(roof), fill='#140c0a'))
    svg.add(el('path', d=ipoly([(520, 900), (540, 800), (560, 880), (600, 820), (580, 910)]), fill='#140c0a'))
    svg.add(el('path', d=pth('M', 480, 1680, 'V', 1520, 'A', 60, 70, 0, 0, 1, 600, 1520, 'V', 1680, 'Z'), fill='#ff9a40',
               fill_opacity=0.55))
    for x0, x1 in ((320, 520), (600, 780)):
        svg.add(el('path', d=pth('M', x0, 1420, 'H', x1), stroke='#0a0605', stroke_width=8, fill='none'))
    totem(svg, 130, 1820, 4, 130, '#1e1410', '#ff8a3a', '#ffb060')
    totem(svg, 950, 1820, 3, 130, '#1e1410', '#ff8a3a', '#9affc8')
    # smoke from the roof vent
    for i in range(6):
        svg.add(el('ellipse', cx=545 + ((i * 37) % 50) - 25 + i * 14, cy=780 - i * 120, rx=40 + i * 16, ry=30 + i * 8,
                   fill='#a090a0', fill_opacity=round(0.08 - i * 0.01, 2)))
    readable_middle(svg, 0.5)
    svg.add(el('rect', y=1820, width=BW, height=340, fill='#0c0706'))
    # fire with stones
    glow(svg, 540, 1900, 320, '#ffa040', 0.55)
    for x, y, w, h, c in ((540, 1940, 110, 170, '#e0460e'), (500, 1950, 70, 110, '#ffb43a'), (585, 1950, 70, 120, '#ffb43a'),
                          (540, 1955, 50, 80, '#fff2b0')):
        svg.add(el('path', d=pth('M', x, y - h, 'C', x + w * 0.6, y - h * 0.5, x + w * 0.5, y, x, y, 'C', x - w * 0.5, y,
                                 x - w * 0.6, y - h * 0.5, x, y - h, 'Z'), fill=c))
    for i in range(7):
        svg.add(el('ellipse', cx=440 + i * 33, cy=1965, rx=26, ry=14, fill='#1a120e'))
    dust(svg, rng, 30, 420, 660, 1400, 1800, '#ffc060', 4, 0.8)
    return svg


def scene_info():
    svg = Svg(BW, BH)
    rng = Rng(111)
    svg.add(el('rect', width=BW, height=BH, fill='#1c140c'))
    panels = []
    for i in range(6):
        panels.append(el('rect', x=i * 180 + 8, y=0, width=164, height=BH, fill='#22180e'))
    svg.add(panels)
    glow(svg, 540, 1000, 900, '#ffcf80', 0.12)
    # the map: torn parchment sheet
    edge = []
    for i in range(24):
        edge.append((90 + i * 900 / 23, 230 + rng.uni(-10, 10)))
    for i in range(1, 40):
        edge.append((990 + rng.uni(-10, 10), 230 + i * 1600 / 39))
    for i in range(1, 24):
        edge.append((990 - i * 900 / 23, 1830 + rng.uni(-10, 10)))
    for i in range(1, 39):
        edge.append((90 + rng.uni(-10, 10), 1830 - i * 1600 / 39))
    parch = svg.rad([(0, '#8a7048'), (0.7, '#6a5232'), (1, '#3a2a18')], 0.5, 0.5, 0.7)
    svg.add(el('path', d=ipoly(edge), fill=parch))
    ink = '#2a1a0c'
    for cx, cy, r in ((330, 560, 170), (720, 780, 220), (420, 1300, 230), (800, 1500, 130)):
        svg.add(el('path', d=blob(rng, cx, cy, r, 18, 0.22), fill='#7a6440', stroke=ink, stroke_width=5,
                   stroke_opacity=0.8))
    for x, y in ((300, 560), (350, 520), (700, 760), (760, 800), (420, 1260), (470, 1320), (380, 1330)):
        svg.add(el('path', d=ipoly([(x - 24, y + 20), (x, y - 22), (x + 24, y + 20)], False), stroke=ink, stroke_width=5,
                   fill='none'))
    for x, y in ((600, 420), (200, 900), (880, 1100), (620, 1700), (200, 1650)):
        svg.add(el('path', d=pth('M', x - 30, y, 'Q', x - 15, y - 12, x, y, 'Q', x + 15, y + 12, x + 30, y), stroke=ink,
                   stroke_width=4, fill='none', stroke_opacity=0.6))
    svg.add(el('path', d=pth('M', 330, 600, 'C', 480, 620, 560, 700, 700, 800, 'S', 520, 1180, 450, 1300),
               stroke='#7a1a10', stroke_width=7, stroke_dasharray='18 14', fill='none'))
    svg.add(el('path', d=pth('M', 430, 1280, 'L', 470, 1320, 'M', 470, 1280, 'L', 430, 1320), stroke='#7a1a10',
               stroke_width=9, fill='none'))
    # compass rose
    cx, cy = 830, 420
    svg.add(el('circle', cx=cx, cy=cy, r=90, fill='none', stroke=ink, stroke_width=4))
    pts = []
    for i in range(16):
        r = 110 if i % 4 == 0 else (60 if i % 2 == 0 else 20)
        a = math.radians(-90 + i * 22.5)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    svg.add(el('path', d=ipoly(pts), fill='#4a3418', stroke=ink, stroke_width=3))
    readable_middle(svg, 0.55, '#0a0604')
    # scrolls, quill and a candle on the table edge
    svg.add(el('rect', y=1940, width=BW, height=220, fill='#140c06'),
            el('rect', y=1920, width=BW, height=30, fill='#3a2616'))
    for x, y in ((120, 1880), (260, 1890)):
        svg.add(el('rect', x=x, y=y, width=120, height=40, rx=20, fill='#8a7048'),
                el('ellipse', cx=x + 120, cy=y + 20, rx=12, ry=20, fill='#5a4428'))
    glow(svg, 880, 1800, 260, '#ffb050', 0.4)
    svg.add(el('rect', x=866, y=1800, width=28, height=120, fill='#e0d2a8'),
            el('path', d=pth('M', 880, 1740, 'C', 894, 1762, 892, 1786, 880, 1792, 'C', 868, 1786, 866, 1762, 880, 1740, 'Z'),
               fill='#ffcc66'))
    return svg


SCENES = dict(start=scene_start, monsters=scene_monsters, fight=scene_fight, quests=scene_quests, eq=scene_eq,
              shop=scene_shop, blacksmith=scene_blacksmith, settings=scene_settings, shaman=scene_shaman,
              info=scene_info)


def make_backgrounds():
    for name, fn in SCENES.items():
        write('backgrounds/%s.svg' % name, fn())


# ---------------------------------------------------------------- app icon

def make_app_icon():
    svg = Svg(256, 256)
    bg = svg.rad([(0, '#24304c'), (0.65, '#121a2c'), (1, '#070a12')], 0.5, 0.42, 0.7)
    rim = svg.lin([(0, '#ffe6a0'), (0.4, '#c8902c'), (0.7, '#7a5214'), (1, '#e8bc5c')], 0, 0, 1, 1)
    steel = svg.lin([(0, '#ffffff'), (0.48, '#b8c4d0'), (0.52, '#8a96a4'), (1, '#4a5664')], 0, 0, 1, 0)
    gold = svg.lin([(0, '#fff0b8'), (0.45, '#e8b440'), (1, '#8a5a10')], 0, 0, 0.4, 1)
    field = svg.lin([(0, '#d83848'), (0.5, '#9a1428'), (1, '#4a0610')], 0, 0, 0.5, 1)
    ink = '#0c0804'
    svg.add(el('rect', x=8, y=8, width=240, height=240, rx=52, fill=bg),
            el('rect', x=12, y=12, width=232, height=232, rx=48, fill='none', stroke=rim, stroke_width=9),
            el('rect', x=22, y=22, width=212, height=212, rx=40, fill='none', stroke='#f8dc96', stroke_opacity=0.2,
               stroke_width=2))
    glow(svg, 128, 124, 100, '#ffcf6a', 0.22)
    # the sword runs behind the shield, hilt to the lower left
    svg.add('<g transform="rotate(45 128 128)">')
    svg.add(el('path', d=poly([(128, 18), (142, 40), (142, 178), (114, 178), (114, 40)]), fill=steel, stroke=ink,
               stroke_width=4, stroke_linejoin='round'),
            el('path', d=pth('M', 76, 176, 'Q', 128, 190, 180, 176, 'L', 182, 194, 'Q', 128, 208, 74, 194, 'Z'), fill=gold,
               stroke=ink, stroke_width=4, stroke_linejoin='round'),
            el('rect', x=120, y=198, width=16, height=30, rx=3, fill='#6a3a1c', stroke=ink, stroke_width=4),
            el('circle', cx=128, cy=236, r=11, fill=gold, stroke=ink, stroke_width=4))
    svg.add('</g>')
    shield = pth('M', 70, 66, 'C', 100, 74, 156, 74, 186, 66, 'L', 186, 130, 'C', 186, 170, 160, 196, 128, 212,
                 'C', 96, 196, 70, 170, 70, 130, 'Z')
    inner = pth('M', 84, 82, 'C', 108, 88, 148, 88, 172, 82, 'L', 172, 130, 'C', 172, 162, 152, 184, 128, 196,
                'C', 104, 184, 84, 162, 84, 130, 'Z')
    svg.add(el('path', d=shield, fill=gold, stroke=ink, stroke_width=5, stroke_linejoin='round'),
            el('path', d=inner, fill=field, stroke=ink, stroke_width=3, stroke_linejoin='round'),
            el('path', d=pth('M', 128, 86, 'C', 148, 86, 160, 85, 172, 82, 'L', 172, 130, 'C', 172, 162, 152, 184, 128, 196,
                             'Z'), fill='#000000', fill_opacity=0.2),
            el('path', d=star5(128, 134, 30, 12.5), fill=gold, stroke=ink, stroke_width=3, stroke_linejoin='round'),
            el('path', d=pth('M', 90, 92, 'C', 96, 92, 100, 94, 104, 95, 'L', 100, 130, 'C', 98, 120, 94, 110, 90, 104, 'Z'),
               fill='#ffffff', fill_opacity=0.25))
    write('app_icon.svg', svg)


def main():
    global OUT
    if len(sys.argv) > 1:
        # an alternative output folder lets the checker compare two runs
        OUT = os.path.abspath(sys.argv[1])
    make_items()
    make_slots()
    make_icons()
    make_backgrounds()
    make_app_icon()
    # Imported here: the portraits draw with this module's helpers, and write through this run's writer.
    import monster_pictures
    monster_pictures.make_monsters(write)
    print('wrote %d pictures into %s' % (len(WRITTEN), OUT))


if __name__ == '__main__':
    main()
