"""Monster portraits: one design per family of the catalogue's world, in four
level bands. A band keeps the family's silhouette and changes its tint and
trim (scars, glowing eyes, an aura, a crown of spikes), so the list's
neighbouring bands look apart. Drawn like the item art: gradient fills under
a dark ink line, a light rim and a few highlights, on a round medallion.
"""
from make_pictures import Svg, el, pth, mix, star4, poly

FAMILIES = ['vermin', 'beasts', 'bandits', 'orcs', 'undead', 'cultists', 'elementals', 'giants', 'demons',
            'dragons', 'horrors']
BANDS = 4
INK = '#0c0a08'

# Body colour (light, mid, dark), medallion ground, eye colour.
LOOKS = {
    'vermin': (('#c9b49a', '#8a7058', '#463426'), ('#2c3a2a', '#101810'), '#ff5a3c'),
    'beasts': (('#d8c3a0', '#8c7254', '#40301e'), ('#263a24', '#0c160c'), '#ffd23a'),
    'bandits': (('#b8a48a', '#6a5440', '#2c2018'), ('#3a2c20', '#140e08'), '#f4efe4'),
    'orcs': (('#a8d070', '#5e8c30', '#2a4410'), ('#3a2a14', '#140c04'), '#ff3a2a'),
    'undead': (('#f4eede', '#bdb49c', '#6a604c'), ('#26283a', '#0a0a14'), '#7af0ff'),
    'cultists': (('#a070d0', '#5a2e8a', '#24103c'), ('#2a1430', '#0c0410'), '#ffcc40'),
    'elementals': (('#a8f0ff', '#38a8e0', '#10407a'), ('#102a40', '#040c18'), '#ffffff'),
    'giants': (('#e0b890', '#a87450', '#5a3820'), ('#2e3440', '#0e1016'), '#80c0ff'),
    'demons': (('#ff8a70', '#c02828', '#560c10'), ('#3a1008', '#140402'), '#ffe040'),
    'dragons': (('#90e0a0', '#2e9a58', '#0e4422'), ('#3a2a10', '#120a02'), '#ffb020'),
    'horrors': (('#c8a0e8', '#6a4a9a', '#2a1844'), ('#18102a', '#06040c'), '#a0ff60'),
}
# Each band pulls the body towards its own hue, and frames it in its own metal.
BAND_TINTS = [None, '#6a8ab8', '#b85a3a', '#3a1a4a']
BAND_RIMS = [('#c89a6a', '#6a4424'), ('#e8eef4', '#7a8898'), ('#ffe6a0', '#b07a1c'), ('#ff9a70', '#8a1c10')]


class Portrait:
    def __init__(self, family, band):
        self.svg = Svg(128, 128)
        self.band = band
        light, mid, dark = LOOKS[family][0]
        tint = BAND_TINTS[band]
        if tint:
            light, mid, dark = (mix(c, tint, 0.28) for c in (light, mid, dark))
        self.body = self.svg.lin([(0, light), (0.5, mid), (1, dark)], 0, 0, 0.3, 1)
        self.dark = dark
        self.light = light
        self.eye_colour = LOOKS[family][2]
        ground = LOOKS[family][1]
        self.ground = self.svg.rad([(0, mix(ground[0], '#ffffff', 0.12)), (0.7, ground[0]), (1, ground[1])],
                                   0.5, 0.4, 0.62)

    def part(self, d, fill=None, w=3):
        self.svg.add(el('path', d=d, fill=fill or self.body, stroke=INK, stroke_width=w, stroke_linejoin='round'))

    def shade(self, d, op=0.28):
        self.svg.add(el('path', d=d, fill='#000000', fill_opacity=op))

    def shine(self, d, op=0.35):
        self.svg.add(el('path', d=d, fill='#ffffff', fill_opacity=op))

    def eye(self, x, y, r=4.5):
        glow = self.band >= 2
        if glow:
            self.svg.add(el('circle', cx=x, cy=y, r=r * 2.4, fill=self.eye_colour, fill_opacity=0.3))
        self.svg.add(el('circle', cx=x, cy=y, r=r, fill=self.eye_colour, stroke=INK, stroke_width=1.6))
        self.svg.add(el('circle', cx=x - r * 0.3, cy=y - r * 0.3, r=r * 0.35, fill='#ffffff', fill_opacity=0.8))

    def line(self, d, w=2.2, colour=INK, op=0.8):
        self.svg.add(el('path', d=d, fill='none', stroke=colour, stroke_width=w, stroke_opacity=op,
                        stroke_linecap='round', stroke_linejoin='round'))

    def medallion(self):
        rim_light, rim_dark = BAND_RIMS[self.band]
        rim = self.svg.lin([(0, rim_light), (1, rim_dark)], 0, 0, 1, 1)
        if self.band >= 2:
            aura = self.svg.rad([(0, self.eye_colour, 0.0), (0.75, self.eye_colour, 0.0),
                                 (0.9, self.eye_colour, 0.35), (1, self.eye_colour, 0.0)], base='a')
            self.svg.add(el('circle', cx=64, cy=64, r=63, fill=aura))
        self.svg.add(el('circle', cx=64, cy=64, r=58, fill=self.ground),
                     el('circle', cx=64, cy=64, r=58, fill='none', stroke=rim, stroke_width=5),
                     el('circle', cx=64, cy=64, r=61, fill='none', stroke=INK, stroke_width=1.5))

    def trims(self):
        """The band's marks over the creature: a scar, then sparks, then a crown of spikes."""
        if self.band >= 1:
            self.line(pth('M', 44, 44, 'L', 54, 58), 2.6, '#ffffff', 0.55)
            self.line(pth('M', 50, 42, 'L', 58, 54), 2.0, '#ffffff', 0.4)
        if self.band >= 2:
            for x, y, r in ((22, 30, 5), (106, 36, 4), (104, 98, 3.5)):
                self.svg.add(el('path', d=star4(x, y, r), fill=self.eye_colour))
        if self.band >= 3:
            gold = self.svg.lin([(0, '#fff0b8'), (1, '#a0680e')], 0, 0, 0, 1)
            for i in range(5):
                x = 42 + i * 11
                h = 14 if i == 2 else 9
                self.part(poly([(x - 5, 20), (x, 20 - h), (x + 5, 20)]), gold, 1.8)
            self.part(pth('M', 36, 20, 'H', 92, 'V', 25, 'H', 36, 'Z'), gold, 1.8)

    def emit(self, family, write):
        write('monsters/%s_%d.svg' % (family, self.band + 1), self.svg)


def draw_vermin(p):
    p.part(pth('M', 96, 92, 'C', 112, 88, 116, 70, 104, 60), 'none', 4)
    p.line(pth('M', 96, 92, 'C', 112, 88, 116, 70, 104, 60), 2.2, p.light, 1)
    p.part(pth('M', 30, 96, 'C', 26, 70, 44, 52, 66, 52, 'C', 90, 52, 102, 72, 98, 96, 'Z'))
    p.shade(pth('M', 66, 56, 'C', 90, 56, 100, 74, 96, 94, 'H', 70, 'Z'))
    for x in (44, 76):
        p.part(pth('M', x - 8, 56, 'C', x - 12, 36, x + 10, 34, x + 8, 54, 'Z'))
        p.svg.add(el('ellipse', cx=x, cy=48, rx=4.5, ry=7, fill='#e8a0a0', fill_opacity=0.7))
    p.part(pth('M', 40, 80, 'C', 40, 62, 84, 62, 84, 80, 'L', 62, 98, 'Z'))
    p.svg.add(el('circle', cx=62, cy=96, r=4, fill='#e87080', stroke=INK, stroke_width=1.5))
    p.eye(52, 76)
    p.eye(72, 76)
    for s in (-1, 1):
        p.line(pth('M', 62 + s * 6, 92, 'L', 62 + s * 24, 88), 1.4)
        p.line(pth('M', 62 + s * 6, 94, 'L', 62 + s * 22, 96), 1.4)
    p.shine(pth('M', 40, 70, 'C', 42, 62, 50, 58, 58, 58, 'C', 50, 62, 46, 66, 44, 74, 'Z'))


def draw_beasts(p):
    for s in (-1, 1):
        p.part(poly([(64 + s * 14, 44), (64 + s * 34, 22), (64 + s * 34, 56)]))
        p.shade(poly([(64 + s * 20, 44), (64 + s * 31, 30), (64 + s * 31, 50)]), 0.4)
    p.part(pth('M', 30, 60, 'C', 30, 40, 98, 40, 98, 60, 'C', 98, 80, 84, 92, 76, 104, 'H', 52,
               'C', 44, 92, 30, 80, 30, 60, 'Z'))
    p.part(pth('M', 48, 80, 'C', 50, 70, 78, 70, 80, 80, 'C', 80, 96, 72, 106, 64, 106, 'C', 56, 106, 48, 96, 48, 80,
               'Z'), p.svg.lin([(0, '#f4ecdc'), (1, '#b8a890')]))
    p.svg.add(el('ellipse', cx=64, cy=82, rx=7, ry=5, fill=INK))
    p.line(pth('M', 64, 87, 'V', 96, 'M', 56, 98, 'C', 60, 101, 68, 101, 72, 98), 2)
    for s in (-1, 1):
        p.part(poly([(64 + s * 6, 100), (64 + s * 8, 110), (64 + s * 10, 100)]), '#ffffff', 1.4)
    p.eye(48, 62)
    p.eye(80, 62)
    p.shine(pth('M', 36, 58, 'C', 38, 48, 50, 44, 60, 45, 'C', 50, 48, 42, 52, 40, 62, 'Z'))


def draw_bandits(p):
    cloth = p.svg.lin([(0, '#5a4a3c'), (1, '#1c1410')])
    p.part(pth('M', 24, 108, 'C', 26, 60, 40, 28, 64, 26, 'C', 88, 28, 102, 60, 104, 108, 'Z'), cloth)
    p.part(pth('M', 40, 70, 'C', 40, 46, 88, 46, 88, 70, 'C', 88, 92, 78, 104, 64, 104, 'C', 50, 104, 40, 92, 40, 70,
               'Z'))
    mask = p.svg.lin([(0, '#3a3036'), (1, '#121014')])
    p.part(pth('M', 38, 78, 'C', 50, 74, 78, 74, 90, 78, 'L', 88, 100, 'C', 76, 108, 52, 108, 40, 100, 'Z'), mask, 2)
    p.part(pth('M', 40, 58, 'H', 88, 'V', 66, 'H', 40, 'Z'), mask, 2)
    p.eye(54, 70, 3.8)
    p.eye(74, 70, 3.8)
    steel = p.svg.lin([(0, '#f4f8fc'), (1, '#52606e')], 0, 0, 1, 0)
    p.part(poly([(96, 40), (104, 34), (110, 40), (100, 88), (94, 86)]), steel, 2)
    p.part(pth('M', 88, 88, 'H', 106, 'V', 94, 'H', 88, 'Z'), '#a8792a', 2)
    p.shine(pth('M', 44, 40, 'C', 50, 32, 58, 30, 64, 30, 'C', 56, 34, 50, 40, 48, 48, 'Z'), 0.2)


def scowling_head(p, head, shadow, brow_top):
    # orcs and demons share a broad head with slanted brows over two eyes
    p.part(head)
    p.shade(shadow, 0.22)
    p.line(pth('M', 42, brow_top, 'L', 58, 64, 'M', 86, brow_top, 'L', 70, 64), 4)
    p.eye(52, 68, 4)
    p.eye(76, 68, 4)


def draw_orcs(p):
    for s in (-1, 1):
        p.part(poly([(64 + s * 26, 56), (64 + s * 46, 46), (64 + s * 30, 70)]))
    scowling_head(p, pth('M', 34, 60, 'C', 34, 34, 94, 34, 94, 60, 'C', 96, 84, 86, 104, 64, 106,
                         'C', 42, 104, 32, 84, 34, 60, 'Z'),
                  pth('M', 64, 40, 'C', 84, 40, 94, 50, 94, 60, 'C', 96, 84, 86, 104, 64, 106, 'Z'), 58)
    p.part(pth('M', 46, 88, 'C', 54, 96, 74, 96, 82, 88, 'C', 78, 100, 50, 100, 46, 88, 'Z'), '#3a1a10', 2)
    for s in (-1, 1):
        p.part(poly([(64 + s * 12, 92), (64 + s * 16, 76), (64 + s * 20, 92)]), '#f4ecd8', 1.6)
    p.svg.add(el('ellipse', cx=64, cy=80, rx=6, ry=4, fill=p.dark, stroke=INK, stroke_width=1.4))
    p.shine(pth('M', 40, 54, 'C', 42, 44, 52, 40, 60, 40, 'C', 52, 44, 46, 50, 44, 58, 'Z'))


def draw_undead(p):
    p.part(pth('M', 32, 60, 'C', 32, 30, 96, 30, 96, 60, 'C', 96, 74, 90, 80, 86, 84, 'V', 98, 'H', 42, 'V', 84,
               'C', 38, 80, 32, 74, 32, 60, 'Z'))
    p.shade(pth('M', 64, 34, 'C', 88, 36, 96, 48, 96, 60, 'C', 96, 74, 90, 80, 86, 84, 'V', 98, 'H', 64, 'Z'), 0.18)
    hollow = '#140c10'
    for x in (50, 78):
        p.part(pth('M', x - 11, 62, 'C', x - 11, 50, x + 11, 50, x + 11, 62, 'C', x + 11, 72, x - 11, 72, x - 11, 62,
                   'Z'), hollow, 2)
        p.eye(x, 62, 3.6)
    p.part(poly([(64, 70), (58, 82), (70, 82)]), hollow, 2)
    for i in range(6):
        x = 47 + i * 7
        p.part(pth('M', x, 88, 'H', x + 6, 'V', 100, 'H', x, 'Z'), p.svg.lin([(0, '#fffaf0'), (1, '#b8ac90')]), 1.4)
    p.line(pth('M', 78, 38, 'L', 72, 48, 'L', 76, 52), 1.8)
    p.shine(pth('M', 38, 54, 'C', 40, 42, 50, 36, 60, 36, 'C', 50, 40, 44, 48, 42, 58, 'Z'), 0.5)


def draw_cultists(p):
    robe = p.body
    p.part(pth('M', 22, 112, 'C', 26, 62, 40, 22, 64, 18, 'C', 88, 22, 102, 62, 106, 112, 'Z'), robe)
    p.shade(pth('M', 64, 20, 'C', 88, 24, 102, 62, 106, 112, 'H', 64, 'Z'), 0.25)
    p.part(pth('M', 42, 66, 'C', 42, 40, 86, 40, 86, 66, 'C', 86, 84, 76, 92, 64, 92, 'C', 52, 92, 42, 84, 42, 66,
               'Z'), '#0a0610', 2)
    p.eye(55, 66, 3.6)
    p.eye(73, 66, 3.6)
    sigil = p.eye_colour
    p.svg.add(el('circle', cx=64, cy=104, r=9, fill='none', stroke=sigil, stroke_width=2.4))
    p.svg.add(el('path', d=star4(64, 104, 6, 0.3), fill=sigil))
    p.line(pth('M', 36, 80, 'C', 40, 96, 44, 104, 48, 112), 1.6, '#ffffff', 0.25)


def draw_elementals(p):
    core = p.svg.rad([(0, '#ffffff'), (0.5, p.light), (1, p.dark)], 0.5, 0.45, 0.6)
    p.part(pth('M', 64, 14, 'C', 78, 34, 100, 42, 96, 72, 'C', 94, 96, 78, 110, 64, 110, 'C', 50, 110, 34, 96, 32, 72,
               'C', 30, 50, 46, 44, 50, 28, 'C', 56, 40, 60, 44, 62, 50, 'C', 66, 38, 66, 26, 64, 14, 'Z'), core)
    p.part(pth('M', 64, 56, 'C', 74, 66, 82, 70, 80, 84, 'C', 78, 96, 70, 100, 64, 100, 'C', 56, 100, 48, 94, 48, 84,
               'C', 48, 74, 58, 70, 64, 56, 'Z'), p.svg.lin([(0, '#ffffff'), (1, p.light)]), 1.6)
    p.eye(56, 80, 3.4)
    p.eye(72, 80, 3.4)
    for x, y in ((28, 44), (100, 50), (24, 88), (104, 92)):
        p.part(poly([(x, y - 7), (x + 4, y), (x, y + 7), (x - 4, y)]), core, 1.4)


def draw_giants(p):
    p.part(pth('M', 28, 64, 'C', 28, 30, 100, 30, 100, 64, 'C', 100, 90, 88, 108, 64, 110, 'C', 40, 108, 28, 90, 28, 64,
               'Z'))
    p.shade(pth('M', 64, 34, 'C', 90, 34, 100, 50, 100, 64, 'C', 100, 90, 88, 108, 64, 110, 'Z'), 0.2)
    beard = p.svg.lin([(0, '#9a8a7a'), (1, '#4a3e34')])
    p.part(pth('M', 34, 78, 'C', 44, 88, 84, 88, 94, 78, 'C', 96, 100, 80, 116, 64, 118, 'C', 48, 116, 32, 100, 34, 78,
               'Z'), beard, 2.4)
    p.line(pth('M', 52, 92, 'C', 54, 102, 56, 108, 60, 112, 'M', 76, 92, 'C', 74, 102, 72, 108, 68, 112), 1.4, INK,
           0.5)
    p.part(pth('M', 38, 56, 'C', 48, 50, 56, 52, 60, 58, 'M', 90, 56, 'C', 80, 50, 72, 52, 68, 58), 'none', 4)
    p.eye(50, 64, 3.8)
    p.eye(78, 64, 3.8)
    p.part(pth('M', 58, 66, 'C', 60, 78, 68, 78, 70, 66), p.dark, 2)
    p.shine(pth('M', 34, 58, 'C', 36, 44, 48, 38, 60, 38, 'C', 48, 42, 40, 50, 38, 62, 'Z'))


def draw_demons(p):
    horn = p.svg.lin([(0, '#f4ecd8'), (1, '#5a4a3a')])
    for s in (-1, 1):
        p.part(pth('M', 64 + s * 18, 44, 'C', 64 + s * 30, 30, 64 + s * 36, 20, 64 + s * 30, 8,
                   'C', 64 + s * 46, 22, 64 + s * 44, 44, 64 + s * 30, 56, 'Z'), horn, 2.4)
    scowling_head(p, pth('M', 34, 60, 'C', 34, 36, 94, 36, 94, 60, 'C', 94, 84, 80, 98, 64, 108,
                         'C', 48, 98, 34, 84, 34, 60, 'Z'),
                  pth('M', 64, 40, 'C', 86, 40, 94, 50, 94, 60, 'C', 94, 84, 80, 98, 64, 108, 'Z'), 56)
    p.part(pth('M', 48, 86, 'C', 56, 92, 72, 92, 80, 86, 'L', 74, 96, 'C', 68, 100, 60, 100, 54, 96, 'Z'), '#2a0808',
           2)
    for x in (56, 64, 72):
        p.part(poly([(x - 3, 87), (x, 94), (x + 3, 87)]), '#ffffff', 1.2)
    p.shine(pth('M', 40, 54, 'C', 42, 44, 52, 40, 60, 40, 'C', 52, 44, 46, 50, 44, 58, 'Z'))


def draw_dragons(p):
    wing = p.svg.lin([(0, p.light), (1, p.dark)], 0, 0, 1, 1)
    p.part(pth('M', 70, 52, 'C', 84, 30, 100, 22, 114, 22, 'C', 104, 34, 110, 44, 100, 54, 'C', 108, 58, 104, 66, 96,
               68, 'Z'), wing, 2.4)
    p.part(pth('M', 22, 70, 'C', 22, 50, 40, 36, 60, 36, 'C', 76, 36, 84, 48, 84, 58, 'L', 108, 74, 'C', 110, 84, 100,
               92, 88, 90, 'L', 70, 96, 'C', 58, 108, 38, 108, 28, 98, 'C', 22, 90, 22, 80, 22, 70, 'Z'))
    p.shade(pth('M', 60, 40, 'C', 76, 40, 84, 50, 84, 58, 'L', 108, 74, 'C', 110, 84, 100, 92, 88, 90, 'L', 70, 96,
                'Z'), 0.2)
    horn = p.svg.lin([(0, '#fff4d8'), (1, '#8a7050')])
    for x, y in ((40, 40), (56, 34)):
        p.part(pth('M', x, y + 4, 'C', x - 6, y - 10, x - 14, y - 18, x - 22, y - 20, 'C', x - 12, y - 10, x - 8, y,
                   x - 6, y + 8, 'Z'), horn, 2)
    p.eye(62, 58, 4.2)
    p.line(pth('M', 88, 78, 'L', 104, 80), 2)
    p.svg.add(el('circle', cx=100, cy=74, r=2, fill=INK))
    for i in range(4):
        x = 74 + i * 8
        p.part(poly([(x, 88 - i), (x + 3, 96 - i), (x + 6, 88 - i)]), '#ffffff', 1.2)
    for i in range(3):
        p.line(pth('M', 34 + i * 10, 70 + i * 4, 'C', 38 + i * 10, 76 + i * 4, 42 + i * 10, 76 + i * 4, 46 + i * 10,
                   72 + i * 4), 1.4, INK, 0.45)
    p.shine(pth('M', 28, 66, 'C', 30, 52, 42, 42, 56, 40, 'C', 44, 46, 36, 54, 34, 68, 'Z'))


def draw_horrors(p):
    for x, bend in ((36, -10), (50, -5), (64, 0), (78, 5), (92, 10)):
        d = pth('M', x - 5, 80, 'C', x - 5 + bend, 94, x + bend * 1.4, 100, x + bend * 1.8, 108,
                'C', x + 6 + bend, 100, x + 5, 94, x + 5, 80, 'Z')
        p.part(d, None, 2.2)
    p.part(pth('M', 24, 66, 'C', 24, 34, 104, 34, 104, 66, 'C', 104, 84, 88, 90, 64, 90, 'C', 40, 90, 24, 84, 24, 66,
               'Z'))
    p.shade(pth('M', 64, 38, 'C', 96, 38, 104, 52, 104, 66, 'C', 104, 84, 88, 90, 64, 90, 'Z'), 0.22)
    white = p.svg.rad([(0, '#ffffff'), (1, '#d8c8c0')], 0.45, 0.4, 0.6)
    p.part(pth('M', 40, 62, 'C', 48, 48, 80, 48, 88, 62, 'C', 80, 76, 48, 76, 40, 62, 'Z'), white, 2.4)
    p.svg.add(el('circle', cx=64, cy=62, r=11, fill=p.eye_colour, stroke=INK, stroke_width=2))
    p.svg.add(el('ellipse', cx=64, cy=62, rx=3.5, ry=9, fill=INK))
    p.svg.add(el('circle', cx=60, cy=58, r=2.5, fill='#ffffff', fill_opacity=0.85))
    for x, y in ((34, 48), (94, 50)):
        p.eye(x, y, 3)
    p.shine(pth('M', 30, 60, 'C', 32, 48, 44, 40, 56, 40, 'C', 46, 44, 38, 50, 36, 62, 'Z'))


DESIGNS = dict(vermin=draw_vermin, beasts=draw_beasts, bandits=draw_bandits, orcs=draw_orcs, undead=draw_undead,
               cultists=draw_cultists, elementals=draw_elementals, giants=draw_giants, demons=draw_demons,
               dragons=draw_dragons, horrors=draw_horrors)


def make_monsters(write):
    for family in FAMILIES:
        for band in range(BANDS):
            p = Portrait(family, band)
            p.medallion()
            DESIGNS[family](p)
            p.trims()
            p.emit(family, write)
