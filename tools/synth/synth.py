#!/usr/bin/env python3
"""Renders the Brackwyn RPG music from note data with a small home-made synth.

Writes 16-bit stereo 44.1 kHz WAVs to /tmp, then encodes them with oggenc
(Debian package vorbis-tools) at 32 kHz into content/music/track_0N.ogg.

Usage: python3 tools/synth/synth.py [--wav-only] [--quality Q] [track numbers...]
Output is deterministic: every random source is seeded.
"""
import array
import math
import os
import random
import subprocess
import sys
import wave

SR = 44100
# Playing the music is most of what the game costs while it waits; a 32 kHz
# stream decodes with about a third less work and keeps everything these
# instruments sound up to 16 kHz.
ENCODED_RATE = 32000
TAU = 2.0 * math.pi
PEAK_TARGET = 10.0 ** (-1.0 / 20.0)  # -1 dBFS
SIZE_LIMIT = 6 * 1024 * 1024
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, '..', '..', 'content', 'music'))
TMP_DIR = '/tmp'

# ---------------------------------------------------------------- notes ---

NOTE_PC = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(name):
    """'F#5' -> 78; C4 is 60."""
    pc = NOTE_PC[name[0].upper()]
    i = 1
    while i < len(name) and name[i] in '#b':
        pc += 1 if name[i] == '#' else -1
        i += 1
    return pc + 12 * (int(name[i:]) + 1)


def hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def parse_bars(text, beats_per_bar=4):
    """'A4/1 D5/.5 R/2 | ...' -> list of bars, each a list of (midi|None, start, dur).

    Each bar must add up to a full bar, which catches typing slips in the data.
    """
    bars = []
    for bar_txt in text.split('|'):
        bar_txt = bar_txt.strip()
        if not bar_txt:
            continue
        pos = 0.0
        bar = []
        for tok in bar_txt.split():
            n, d = tok.split('/')
            d = float(d)
            if n.upper() != 'R':
                bar.append((midi(n), pos, d))
            pos += d
        if abs(pos - beats_per_bar) > 1e-9:
            raise ValueError('bar has %.3f beats: %s' % (pos, bar_txt))
        bars.append(bar)
    return bars


CHORD_Q = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'm7': (0, 3, 7, 10),
           'sus2': (0, 2, 7), 'sus4': (0, 5, 7), '5': (0, 7)}


def chord(name):
    """'F#m' -> (root pitch class, intervals)."""
    pc = NOTE_PC[name[0]]
    i = 1
    while i < len(name) and name[i] in '#b':
        pc += 1 if name[i] == '#' else -1
        i += 1
    return pc % 12, CHORD_Q[name[i:]]


def parse_chords(text):
    """'D | A | Em A' -> list of bars, each a list of chord names splitting the bar."""
    return [b.split() for b in text.split('|') if b.strip()]


def in_range(pc, lo):
    """Lowest midi note of pitch class pc at or above lo."""
    return lo + (pc - lo) % 12


# ----------------------------------------------------------- oscillator ---

def _blep(t, dt):
    # Polynomial band-limited step: rounds off the saw/square edges so
    # high notes don't alias into harsh whistles.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc_into(out, wave_kind, freq, level, vmod, rng):
    n = len(out)
    inc = freq / SR
    p = rng.random() if wave_kind == 'noise' else 0.0
    sin = math.sin
    if wave_kind == 'sine':
        for i in range(n):
            out[i] += level * sin(TAU * p)
            p += inc * vmod[i] if vmod else inc
            if p >= 1.0:
                p -= 1.0
    elif wave_kind == 'tri':
        for i in range(n):
            out[i] += level * (4.0 * abs(p - 0.5) - 1.0)
            p += inc * vmod[i] if vmod else inc
            if p >= 1.0:
                p -= 1.0
    elif wave_kind == 'saw':
        for i in range(n):
            dt = inc * vmod[i] if vmod else inc
            out[i] += level * (2.0 * p - 1.0 - _blep(p, dt))
            p += dt
            if p >= 1.0:
                p -= 1.0
    elif wave_kind == 'square':
        for i in range(n):
            dt = inc * vmod[i] if vmod else inc
            q = p + 0.5
            if q >= 1.0:
                q -= 1.0
            v = 1.0 if p < 0.5 else -1.0
            out[i] += level * (v + _blep(p, dt) - _blep(q, dt))
            p += dt
            if p >= 1.0:
                p -= 1.0
    elif wave_kind == 'noise':
        r = rng.random
        for i in range(n):
            out[i] += level * (2.0 * r() - 1.0)
    else:
        raise ValueError(wave_kind)


def envelope(n, gate, a, d, s, r):
    """ADSR as a list; release starts from wherever the gate closed."""
    a_n = max(1, int(a * SR))
    d_tau = max(1.0, d * SR / 4.0)
    r_n = max(1, int(r * SR))
    env = [0.0] * n
    exp = math.exp
    level = 0.0
    for i in range(min(gate, n)):
        if i < a_n:
            level = (i + 1) / a_n
        else:
            level = s + (1.0 - s) * exp(-(i - a_n) / d_tau)
        env[i] = level
    for i in range(gate, n):
        u = (i - gate) / r_n
        env[i] = level * (1.0 - u) * (1.0 - u) if u < 1.0 else 0.0
    return env


def render_note(freq, dur, vel, ins, rng):
    """One note of an instrument as a mono list (gate plus release)."""
    a, d, s, r = ins['adsr']
    gate = int(dur * ins.get('gate', 1.0) * SR)
    n = gate + int(r * SR)
    out = [0.0] * n
    vmod = None
    if 'vib' in ins:
        rate, depth, delay = ins['vib']
        # Vibrato fades in after the onset, as a player would do it.
        ph0 = rng.random() * TAU
        dn = max(1.0, delay * SR)
        vmod = [1.0 + depth * min(1.0, i / dn) * math.sin(ph0 + TAU * rate * i / SR)
                for i in range(n)]
    for wave_kind, level, ratio, cents in ins['osc']:
        osc_into(out, wave_kind, freq * ratio * 2.0 ** (cents / 1200.0), level, vmod, rng)
    env = envelope(n, gate, a, d, s, r)
    # Per-note one-pole low-pass whose cutoff follows the envelope: bright
    # attack, mellow sustain (a cheap filter envelope).
    cut = ins.get('cut')
    if cut:
        lo, hi, track = cut
        base = lo + track * freq
        y = 0.0
        exp = math.exp
        k_const = 1.0 - exp(-TAU * min(base + hi, 18000.0) / SR)
        for i in range(n):
            e = env[i]
            k = 1.0 - exp(-TAU * min(base + hi * e, 18000.0) / SR) if hi else k_const
            y += k * (out[i] - y)
            out[i] = y * e * vel
    else:
        for i in range(n):
            out[i] *= env[i] * vel
    return out


# ---------------------------------------------------------------- drums ---

def _onepole_lp(x, fc):
    k = 1.0 - math.exp(-TAU * fc / SR)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += k * (v - y)
        out[i] = y
    return out


def _hp(x, fc):
    lp = _onepole_lp(x, fc)
    return [a - b for a, b in zip(x, lp)]


def drum_sample(kind, rng):
    exp, sin = math.exp, math.sin
    if kind == 'kick':
        # Pitched sine sweep: a thump that falls from ~150 Hz to ~45 Hz.
        n = int(0.42 * SR)
        p, out = 0.0, []
        for i in range(n):
            t = i / SR
            f = 45.0 + 110.0 * exp(-t / 0.035)
            p += f / SR
            amp = exp(-t / 0.16) * min(1.0, i / 30.0)
            out.append(math.tanh(1.6 * amp * sin(TAU * p)))
        click = _hp([rng.uniform(-1, 1) * exp(-i / 90.0) for i in range(400)], 1500)
        for i, c in enumerate(click):
            out[i] += 0.25 * c
        return out
    if kind in ('snare', 'snare_soft'):
        n = int(0.28 * SR)
        noise = _onepole_lp(_hp([rng.uniform(-1, 1) for _ in range(n)], 900), 7500)
        out = []
        p = 0.0
        for i in range(n):
            t = i / SR
            p += (175.0 + 60.0 * exp(-t / 0.01)) / SR
            tone = 0.55 * sin(TAU * p) * exp(-t / 0.045)
            body = noise[i] * 1.6 * exp(-t / (0.075 if kind == 'snare' else 0.05))
            out.append((tone + body) * min(1.0, i / 20.0))
        return out
    if kind in ('hat', 'ohat'):
        n = int((0.09 if kind == 'hat' else 0.45) * SR)
        tau = 0.02 if kind == 'hat' else 0.12
        noise = _hp(_hp([rng.uniform(-1, 1) for _ in range(n)], 6500), 6500)
        noise = _onepole_lp(noise, 14000)
        return [2.2 * v * exp(-i / (tau * SR)) * min(1.0, i / 8.0) for i, v in enumerate(noise)]
    if kind == 'shaker':
        n = int(0.12 * SR)
        noise = _onepole_lp(_hp([rng.uniform(-1, 1) for _ in range(n)], 4500), 10000)
        return [1.5 * v * min(1.0, i / (0.012 * SR)) * exp(-i / (0.03 * SR)) for i, v in enumerate(noise)]
    if kind.startswith('tom'):
        f0 = {'tom_lo': 82.0, 'tom_mid': 110.0, 'tom_hi': 147.0}[kind]
        n = int(0.5 * SR)
        p, out = 0.0, []
        for i in range(n):
            t = i / SR
            p += f0 * (1.0 + 0.6 * exp(-t / 0.03)) / SR
            out.append(sin(TAU * p) * exp(-t / 0.18) * min(1.0, i / 30.0))
        nz = _onepole_lp([rng.uniform(-1, 1) * exp(-i / 300.0) for i in range(1500)], 3000)
        for i, v in enumerate(nz):
            out[i] += 0.3 * v
        return out
    if kind == 'crash':
        n = int(2.2 * SR)
        noise = _onepole_lp(_hp(_hp([rng.uniform(-1, 1) for _ in range(n)], 3500), 3500), 11000)
        return [1.3 * v * exp(-i / (0.7 * SR)) * min(1.0, i / 40.0) for i, v in enumerate(noise)]
    if kind == 'rim':
        n = int(0.06 * SR)
        noise = _onepole_lp(_hp([rng.uniform(-1, 1) for _ in range(n)], 2000), 6000)
        return [(0.6 * sin(TAU * 820.0 * i / SR) + 0.7 * noise[i]) * exp(-i / (0.012 * SR))
                for i in range(n)]
    raise ValueError(kind)


# ---------------------------------------------------------------- track ---

class Bus:
    def __init__(self, n, pan=0.0, gain=1.0, send=0.2, lp=None, haas=0.0):
        self.buf = array.array('d', bytes(8 * n))
        self.pan, self.gain, self.send, self.lp, self.haas = pan, gain, send, lp, haas


class Track:
    def __init__(self, title, bpm, bars, seed, beats_per_bar=4):
        self.title = title
        self.bpm = bpm
        self.bpb = beats_per_bar
        self.spb = 60.0 / bpm * SR
        self.bar_len = int(round(self.spb * beats_per_bar))
        self.n = self.bar_len * bars
        self.bars = bars
        self.rng = random.Random(seed)
        self.buses = {}
        self.drum_cache = {}

    def bus(self, name, **kw):
        self.buses[name] = Bus(self.n, **kw)

    def pos(self, bar, beat):
        return int(round((bar * self.bpb + beat) * self.spb))

    def _add(self, bus, start, data, scale=1.0):
        buf = self.buses[bus].buf
        end = min(self.n, start + len(data))
        if end <= start:
            return
        m = end - start
        buf[start:end] = array.array('d', [a + scale * b for a, b in zip(buf[start:end], data[:m])])

    def note(self, bus, bar, beat, dur_beats, m, vel, ins):
        v = vel * (1.0 + self.rng.uniform(-0.05, 0.05))
        data = render_note(hz(m), dur_beats * self.spb / SR, v, ins, self.rng)
        self._add(bus, self.pos(bar, beat), data)

    def drum(self, bus, bar, beat, kind, vel):
        # A few pre-rendered takes per drum keep repeats from sounding stamped.
        take = self.rng.randrange(3)
        key = (kind, take)
        if key not in self.drum_cache:
            self.drum_cache[key] = drum_sample(kind, random.Random('%s-%d' % key))
        v = vel * (1.0 + self.rng.uniform(-0.06, 0.06))
        self._add(bus, self.pos(bar, beat), self.drum_cache[key], v)

    # --- higher-level helpers -------------------------------------------

    def melody(self, bus, bar0, bars, ins, vel=0.8, octave=0):
        for bi, bar in enumerate(bars):
            for m, start, dur in bar:
                accent = 1.0 if start % 2 == 0 else 0.9
                self.note(bus, bar0 + bi, start, dur, m + 12 * octave, vel * accent, ins)

    def chord_spans(self, bar0, chords):
        """Yields (bar, beat, length in beats, chord name) per chord slot."""
        for bi, names in enumerate(chords):
            step = self.bpb / len(names)
            for ci, name in enumerate(names):
                yield bar0 + bi, ci * step, step, name

    def pad(self, bus, bar0, chords, ins, vel=0.3, lo=55):
        for bar, beat, length, name in self.chord_spans(bar0, chords):
            root, ivs = chord(name)
            for iv in ivs:
                self.note(bus, bar, beat, length, in_range((root + iv) % 12, lo), vel, ins)

    def bass(self, bus, bar0, chords, pattern, ins, vel=0.8, lo=36):
        """pattern: list of (beat, dur, degree) inside one chord slot of 4 beats,
        scaled to the slot's length; degree 'R', '3', '5', '8' or '-1' (a step below)."""
        for bar, beat, length, name in self.chord_spans(bar0, chords):
            root, ivs = chord(name)
            r = in_range(root, lo)
            scale = length / 4.0
            for b, d, deg in pattern:
                if b * scale >= length:
                    continue
                m = {'R': r, '3': r + ivs[1], '5': r + 7, '8': r + 12, '-1': r - 2}[deg]
                self.note(bus, bar, beat + b * scale, d * scale, m, vel, ins)

    def arp(self, bus, bar0, chords, ins, step=0.5, order=(0, 1, 2, 3, 2, 1), vel=0.4, lo=62):
        for bar, beat, length, name in self.chord_spans(bar0, chords):
            root, ivs = chord(name)
            tones = sorted(in_range((root + iv) % 12, lo) for iv in ivs[:3])
            tones.append(tones[0] + 12)
            k = 0
            t = 0.0
            while t < length - 1e-9:
                self.note(bus, bar, beat + t, step, tones[order[k % len(order)] % len(tones)],
                          vel, ins)
                k += 1
                t += step

    def drums(self, bar0, nbars, lanes, vel=1.0):
        """lanes: {(bus, kind): 'x..o....'} with one char per step over the bar;
        'x' full, 'o' soft, '.' nothing."""
        for bi in range(nbars):
            for (bus, kind), pat in lanes.items():
                step = self.bpb / len(pat)
                for i, c in enumerate(pat):
                    if c != '.':
                        self.drum(bus, bar0 + bi, i * step, kind,
                                  vel * (1.0 if c == 'x' else 0.5))

    # --- mixdown ----------------------------------------------------------

    def mixdown(self, delay_beats=(0.75, 1.0), delay_fb=0.35, delay_mix=0.22,
                verb_mix=0.3, verb_size=0.82):
        n = self.n
        left = array.array('d', bytes(8 * n))
        right = array.array('d', bytes(8 * n))
        send = array.array('d', bytes(8 * n))
        for name in sorted(self.buses):
            b = self.buses[name]
            x = b.buf
            if b.lp:
                x = array.array('d', _onepole_lp(x, b.lp))
            ang = (b.pan + 1.0) * math.pi / 4.0
            gl, gr = math.cos(ang) * b.gain, math.sin(ang) * b.gain
            left = array.array('d', [a + gl * v for a, v in zip(left, x)])
            if b.haas:
                # Short right-channel delay widens the voice without moving it.
                h = int(b.haas * SR)
                xs = array.array('d', bytes(8 * h)) + x[:n - h]
            else:
                xs = x
            right = array.array('d', [a + gr * v for a, v in zip(right, xs)])
            if b.send:
                g = b.send * b.gain
                send = array.array('d', [a + g * v for a, v in zip(send, x)])
        send = array.array('d', _onepole_lp(_hp(send, 120.0), 5000.0))
        # Tempo-synced echoes, a different time per side for width.
        dl = feedback_delay(send, int(delay_beats[0] * self.spb), delay_fb)
        dr = feedback_delay(send, int(delay_beats[1] * self.spb), delay_fb)
        vl, vr = reverb(send, verb_size)
        left = array.array('d', [a + delay_mix * d + verb_mix * v for a, d, v in zip(left, dl, vl)])
        right = array.array('d', [a + delay_mix * d + verb_mix * v for a, d, v in zip(right, dr, vr)])
        return master(left, right, self.bar_len)


def feedback_delay(x, d, fb):
    """Echo line y[n] = x[n-d] + fb*y[n-d], done in blocks of d for speed."""
    n = len(x)
    y = array.array('d', bytes(8 * n))
    for s in range(d, n, d):
        e = min(s + d, n)
        y[s:e] = array.array('d', [a + fb * b for a, b in zip(x[s - d:e - d], y[s - d:e - d])])
    return y


def _comb(x, d, g):
    n = len(x)
    y = array.array('d', x)
    for s in range(d, n, d):
        e = min(s + d, n)
        y[s:e] = array.array('d', [a + g * b for a, b in zip(x[s:e], y[s - d:e - d])])
    return y


def _allpass(x, d, g):
    n = len(x)
    y = array.array('d', [-g * v for v in x[:d]]) + array.array('d', bytes(8 * max(0, n - d)))
    for s in range(d, n, d):
        e = min(s + d, n)
        y[s:e] = array.array('d', [b - g * a + g * c for a, b, c in
                                   zip(x[s:e], x[s - d:e - d], y[s - d:e - d])])
    return y


def reverb(x, size):
    """Small Schroeder reverb: parallel combs then allpasses, per side."""
    outs = []
    for spread in (0, 23):
        acc = None
        for d in (1116, 1188, 1277, 1356):
            c = _comb(x, d + spread, size)
            acc = c if acc is None else array.array('d', [a + b for a, b in zip(acc, c)])
        acc = array.array('d', _onepole_lp(acc, 4500.0))
        for d in (556, 441):
            acc = _allpass(acc, d + spread, 0.5)
        outs.append(array.array('d', [0.12 * v for v in acc]))
    return outs


def master(left, right, fade_len):
    n = len(left)
    dc_l = sum(left) / n
    dc_r = sum(right) / n
    left = [v - dc_l for v in left]
    right = [v - dc_r for v in right]
    # Fade the last bar to silence and ease the first few ms in, so the
    # loop point (end -> start) has no step.
    fs = n - fade_len
    for i in range(fs, n):
        g = 0.5 * (1.0 + math.cos(math.pi * (i - fs) / fade_len))
        left[i] *= g
        right[i] *= g
    for i in range(256):
        g = i / 256.0
        left[i] *= g
        right[i] *= g
    # Soft-clip only the top of the range (mostly kick transients) so the
    # body of the mix stays clean, then normalise.
    peak = max(max(map(abs, left)), max(map(abs, right))) or 1.0
    pre = 1.25 / peak
    knee = 0.6
    span = 1.0 - knee
    tanh = math.tanh

    def soft(v):
        a = abs(v)
        if a <= knee:
            return v
        a = knee + span * tanh((a - knee) / span)
        return a if v > 0 else -a
    outl = [soft(v * pre) for v in left]
    outr = [soft(v * pre) for v in right]
    p2 = max(max(map(abs, outl)), max(map(abs, outr))) or 1.0
    g = PEAK_TARGET / p2
    return [v * g for v in outl], [v * g for v in outr]


# ----------------------------------------------------------- instruments ---

INS = {
    # Warm flute/fiddle-like lead: triangle body with a touch of saw.
    'lead_road': dict(osc=[('tri', 0.8, 1.0, 0), ('saw', 0.22, 1.0, 4)],
                      adsr=(0.03, 0.4, 0.75, 0.22), gate=0.94, vib=(5.2, 0.0045, 0.35),
                      cut=(900.0, 2600.0, 1.5)),
    'pluck': dict(osc=[('square', 0.5, 1.0, 0), ('tri', 0.5, 2.0, 0)],
                  adsr=(0.004, 0.55, 0.0, 0.12), cut=(500.0, 3200.0, 1.0)),
    'pad_soft': dict(osc=[('saw', 0.35, 1.0, -7), ('saw', 0.35, 1.0, 7), ('tri', 0.4, 0.5, 0)],
                     adsr=(0.35, 1.2, 0.7, 0.6), cut=(300.0, 900.0, 0.6)),
    'bass_round': dict(osc=[('tri', 0.9, 1.0, 0), ('saw', 0.25, 1.0, 0), ('sine', 0.5, 0.5, 0)],
                       adsr=(0.008, 0.35, 0.6, 0.08), gate=0.9, cut=(180.0, 900.0, 1.0)),
    'bell': dict(osc=[('sine', 0.7, 1.0, 0), ('sine', 0.22, 2.76, 0), ('sine', 0.08, 5.4, 0)],
                 adsr=(0.003, 2.2, 0.0, 0.8)),
    # Battle: brassy saw+square lead with a bright attack.
    'lead_brass': dict(osc=[('saw', 0.55, 1.0, -5), ('saw', 0.4, 1.0, 5), ('square', 0.25, 0.5, 0)],
                       adsr=(0.015, 0.25, 0.7, 0.12), gate=0.9, vib=(5.8, 0.004, 0.25),
                       cut=(700.0, 3800.0, 1.2)),
    'lead_square': dict(osc=[('square', 0.6, 1.0, 0), ('square', 0.3, 1.0, 9)],
                        adsr=(0.01, 0.2, 0.6, 0.1), gate=0.88, vib=(6.0, 0.003, 0.2),
                        cut=(600.0, 2600.0, 1.0)),
    'bass_drive': dict(osc=[('saw', 0.7, 1.0, 0), ('square', 0.35, 0.5, 0)],
                       adsr=(0.004, 0.18, 0.45, 0.05), gate=0.8, cut=(150.0, 1500.0, 1.2)),
    'stab': dict(osc=[('saw', 0.4, 1.0, -9), ('saw', 0.4, 1.0, 9)],
                 adsr=(0.006, 0.3, 0.25, 0.15), gate=0.5, cut=(400.0, 2400.0, 0.8)),
    # Dusk: breathy flute, dark pad, drone, and wind made from noise.
    'flute': dict(osc=[('sine', 0.8, 1.0, 0), ('tri', 0.25, 1.0, 0), ('noise', 0.04, 1.0, 0)],
                  adsr=(0.09, 0.6, 0.8, 0.45), gate=0.96, vib=(4.6, 0.006, 0.5),
                  cut=(800.0, 1800.0, 1.2)),
    'pad_dark': dict(osc=[('saw', 0.3, 1.0, -9), ('saw', 0.3, 1.0, 9), ('sine', 0.4, 0.5, 0)],
                     adsr=(1.2, 2.0, 0.8, 1.5), cut=(200.0, 500.0, 0.4)),
    'drone': dict(osc=[('sine', 0.8, 1.0, 0), ('tri', 0.35, 2.0, 3), ('tri', 0.2, 1.5, -3)],
                  adsr=(2.0, 3.0, 0.85, 2.0), cut=(150.0, 400.0, 1.0)),
    'wind': dict(osc=[('noise', 1.0, 1.0, 0)], adsr=(2.5, 2.0, 0.6, 2.5),
                 cut=(200.0, 500.0, 0.0)),
}


# ------------------------------------------------------------- track 1 ---
# "Brackwyn Road": calm, heroic, D major with a D dorian middle, 96 bpm.

ROAD_A = parse_bars("""
 A4/1 D5/.5 E5/.5 F#5/1.5 E5/.5 | E5/1 C#5/.5 D5/.5 E5/2 |
 F#5/1 D5/.5 F#5/.5 B5/1.5 A5/.5 | G5/1 F#5/.5 E5/.5 D5/1 B4/1 |
 A4/1 D5/.5 E5/.5 F#5/1 A5/1 | B5/1.5 A5/.5 G5/1 F#5/.5 G5/.5 |
 E5/1 G5/1 F#5/.5 E5/.5 C#5/1 | D5/3 R/1
""")
# Second time: same opening, then the phrase climbs to the high D.
ROAD_A2 = ROAD_A[:4] + parse_bars("""
 A5/1 F#5/.5 A5/.5 D6/1.5 C#6/.5 | B5/1 G5/.5 B5/.5 D6/1 B5/1 |
 G5/1 E5/.5 G5/.5 F#5/.5 E5/.5 C#5/.5 E5/.5 | D5/4
""")
ROAD_B = parse_bars("""
 A4/1 D5/.5 F5/.5 A5/2 | G5/1 E5/.5 C5/.5 E5/1 G5/1 |
 B5/1.5 A5/.5 G5/1 D5/1 | F5/1 E5/.5 D5/.5 A4/2 |
 A5/1 C6/.5 A5/.5 F5/1 A5/1 | G5/1.5 E5/.5 C6/1 G5/1 |
 B5/1 D6/1 C6/.5 B5/.5 A5/.5 G5/.5 | A5/2 E5/1 C#5/1
""")
ROAD_END = parse_bars("B4/1 D5/1 C#5/1 E5/1 | D5/4")

ROAD_CH_A = parse_chords("D | A | Bm | G | D | G | Em A | D")
ROAD_CH_B = parse_chords("Dm | C | G | Dm | F | C | G | A")
ROAD_CH_END = parse_chords("G A | D")


def track_road():
    t = Track('Brackwyn Road', 96, 36, seed=101)
    t.bus('lead', pan=0.05, gain=0.85, send=0.35)
    t.bus('pluck', pan=-0.4, gain=0.32, send=0.45)
    t.bus('pad', pan=0.0, gain=0.5, send=0.5, haas=0.012)
    t.bus('bass', pan=0.0, gain=0.8, send=0.05, lp=1200)
    t.bus('kick', pan=0.0, gain=0.75, send=0.05)
    t.bus('snare', pan=0.1, gain=0.35, send=0.25)
    t.bus('hat', pan=0.35, gain=0.22, send=0.1)
    t.bus('bell', pan=0.45, gain=0.25, send=0.6)

    walk = [(0, 1.5, 'R'), (1.5, 0.5, 'R'), (2, 1, '5'), (3, 1, '8')]
    steady = [(0, 1, 'R'), (1, 1, '5'), (2, 1.5, 'R'), (3.5, 0.5, '3')]
    light = {('kick', 'kick'): 'x.......o.......', ('hat', 'hat'): '..o...o...o...o.'}
    full = {('kick', 'kick'): 'x.......x..o....', ('snare', 'snare_soft'): '....x.......x...',
            ('hat', 'hat'): 'o.x.o.x.o.x.o.x.'}

    intro = parse_chords("D | D")
    t.pad('pad', 0, intro, INS['pad_soft'])
    t.arp('pluck', 0, intro, INS['pluck'], order=(0, 1, 2, 3, 1, 2, 0, 2))
    t.note('bass', 0, 0, 8, midi('D2'), 0.7, INS['bass_round'])
    t.drums(1, 1, {('hat', 'hat'): '..o...o...o...o.'})
    # A
    t.melody('lead', 2, ROAD_A, INS['lead_road'])
    t.pad('pad', 2, ROAD_CH_A, INS['pad_soft'])
    t.bass('bass', 2, ROAD_CH_A, walk, INS['bass_round'])
    t.drums(2, 8, light)
    # A2, the band joins
    t.melody('lead', 10, ROAD_A2, INS['lead_road'])
    t.pad('pad', 10, ROAD_CH_A, INS['pad_soft'])
    t.arp('pluck', 10, ROAD_CH_A, INS['pluck'])
    t.bass('bass', 10, ROAD_CH_A, steady, INS['bass_round'])
    t.drums(10, 8, full)
    # B, the dorian turn
    t.melody('lead', 18, ROAD_B, INS['lead_road'])
    t.melody('bell', 18, ROAD_B, INS['bell'], vel=0.5, octave=-1)
    t.pad('pad', 18, ROAD_CH_B, INS['pad_soft'])
    t.bass('bass', 18, ROAD_CH_B, walk, INS['bass_round'])
    t.drums(18, 7, light)
    t.drums(25, 1, {('kick', 'kick'): 'x.......x.......', ('snare', 'snare_soft'): '........o.o.x.xx'})
    # A2 again, with bell doubling for a fuller last pass
    t.melody('lead', 26, ROAD_A2, INS['lead_road'])
    t.melody('bell', 26, ROAD_A2, INS['bell'], vel=0.45, octave=1)
    t.pad('pad', 26, ROAD_CH_A, INS['pad_soft'])
    t.arp('pluck', 26, ROAD_CH_A, INS['pluck'])
    t.bass('bass', 26, ROAD_CH_A, steady, INS['bass_round'])
    t.drums(26, 8, full)
    # Cadence onto D; the last bar holds the tonic while it fades.
    t.melody('lead', 34, ROAD_END, INS['lead_road'])
    t.pad('pad', 34, ROAD_CH_END, INS['pad_soft'])
    t.bass('bass', 34, ROAD_CH_END, steady, INS['bass_round'])
    t.drums(34, 1, light)
    t.drum('kick', 35, 0, 'kick', 0.6)
    return t.mixdown(delay_beats=(0.75, 1.0), delay_fb=0.3, delay_mix=0.18, verb_mix=0.3)


# ------------------------------------------------------------- track 2 ---
# "Iron and Ember": driving battle theme, A minor, 132 bpm.

IRON_A = parse_bars("""
 A4/.75 A4/.25 C5/.5 E5/.5 A5/1 G5/.5 E5/.5 | G5/.75 F5/.25 E5/.5 D5/.5 B4/1 D5/1 |
 C5/.75 D5/.25 E5/.5 F5/.5 A5/1.5 F5/.5 | G#5/1 F5/.5 E5/.5 D5/.5 B4/.5 G#4/1 |
 A4/.75 A4/.25 C5/.5 E5/.5 A5/1 B5/.5 C6/.5 | D6/.75 C6/.25 B5/.5 G5/.5 D5/1 G5/1 |
 F5/.5 A5/.5 C6/.5 A5/.5 E5/.5 G#5/.5 B5/.5 G#5/.5 | A5/2 E5/1 A4/1
""")
IRON_B = parse_bars("""
 C5/1.5 F5/.5 A5/2 | B5/1 A5/.5 G5/.5 D5/2 |
 E5/1.5 A5/.5 C6/1 B5/1 | A5/3 E5/1 |
 F5/1.5 A5/.5 D6/1 C6/.5 A5/.5 | B5/1.5 G#5/.5 E5/1 D5/.5 B4/.5 |
 C5/.5 E5/.5 A5/.5 C6/.5 B5/.5 A5/.5 G#5/.5 A5/.5 | B5/2 G#5/1 E5/1
""")
IRON_END = parse_bars("A5/1 E5/1 C5/1 E5/1 | F5/2 A5/2 | G#5/2 B5/2 | A5/4")

IRON_CH_A = parse_chords("Am | G | F | E | Am | G | F E | Am")
IRON_CH_B = parse_chords("F | G | Am | Am | Dm | E | Am | E")
IRON_CH_INTRO = parse_chords("Am | G | F | E")
IRON_CH_END = parse_chords("Am | F | E | Am")


def track_iron():
    t = Track('Iron and Ember', 132, 48, seed=202)
    t.bus('lead', pan=0.0, gain=0.62, send=0.25)
    t.bus('lead2', pan=-0.3, gain=0.35, send=0.3)
    t.bus('stab', pan=0.3, gain=0.32, send=0.3, haas=0.009)
    t.bus('arp', pan=-0.45, gain=0.2, send=0.35)
    t.bus('bass', pan=0.0, gain=0.55, send=0.0, lp=1800)
    t.bus('kick', pan=0.0, gain=0.9, send=0.03)
    t.bus('snare', pan=0.05, gain=0.55, send=0.2)
    t.bus('hat', pan=0.35, gain=0.25, send=0.05)
    t.bus('tom', pan=-0.2, gain=0.6, send=0.15)
    t.bus('crash', pan=0.25, gain=0.22, send=0.15)

    eighths = [(i * 0.5, 0.5, '8' if i in (3, 7) else 'R') for i in range(8)]
    gallop = [(0, .75, 'R'), (.75, .25, 'R'), (1, .5, 'R'), (1.5, .5, '8'),
              (2, .75, 'R'), (2.75, .25, 'R'), (3, .5, '5'), (3.5, .5, '8')]
    stabs = [(0, 0.5), (1.5, 0.5), (3, 0.5)]

    beat = {('kick', 'kick'): 'x.....x.x.......', ('snare', 'snare'): '....x.......x...',
            ('hat', 'hat'): 'x.o.x.o.x.o.x.o.'}
    drive = {('kick', 'kick'): 'x.....x.x.x.....', ('snare', 'snare'): '....x.......x..o',
             ('hat', 'hat'): 'xoooxoooxoooxooo'}
    fill = {('kick', 'kick'): 'x.......x.......', ('snare', 'snare'): '....x...........',
            ('tom', 'tom_hi'): '........x.x.....', ('tom', 'tom_mid'): '............x.x.',
            ('tom', 'tom_lo'): '...............x'}

    def stab_chords(bar0, chords):
        for bar, b0, length, name in t.chord_spans(bar0, chords):
            root, ivs = chord(name)
            for s, d in stabs:
                if s * length / 4.0 < length:
                    for iv in ivs:
                        t.note('stab', bar, b0 + s * length / 4.0, d, in_range((root + iv) % 12, 57),
                               0.5, INS['stab'])

    def crash(bar):
        t.drum('crash', bar, 0, 'crash', 1.0)

    # Intro: drums and bass build up.
    t.bass('bass', 0, IRON_CH_INTRO, eighths, INS['bass_drive'], vel=0.8, lo=33)
    t.drums(0, 2, {('kick', 'kick'): 'x...x...x...x...', ('hat', 'hat'): '..x...x...x...x.'})
    t.drums(2, 1, beat)
    t.drums(3, 1, fill)
    stab_chords(2, IRON_CH_INTRO[2:])
    # A
    crash(4)
    t.melody('lead', 4, IRON_A, INS['lead_brass'])
    t.bass('bass', 4, IRON_CH_A, eighths, INS['bass_drive'], lo=33)
    stab_chords(4, IRON_CH_A)
    t.drums(4, 7, beat)
    t.drums(11, 1, fill)
    # A2: octave double, arpeggio and busier hats
    crash(12)
    t.melody('lead', 12, IRON_A, INS['lead_brass'])
    t.melody('lead2', 12, IRON_A, INS['lead_square'], vel=0.7, octave=-1)
    t.bass('bass', 12, IRON_CH_A, gallop, INS['bass_drive'], lo=33)
    t.arp('arp', 12, IRON_CH_A, INS['pluck'], step=0.25, order=(0, 1, 2, 3), lo=64)
    stab_chords(12, IRON_CH_A)
    t.drums(12, 7, drive)
    t.drums(19, 1, fill)
    # B
    crash(20)
    t.melody('lead', 20, IRON_B, INS['lead_brass'])
    t.pad('stab', 20, IRON_CH_B, INS['pad_soft'], vel=0.4, lo=57)
    t.bass('bass', 20, IRON_CH_B, eighths, INS['bass_drive'], lo=33)
    t.drums(20, 7, beat)
    t.drums(27, 1, fill)
    # B2: square lead doubles an octave down
    crash(28)
    t.melody('lead', 28, IRON_B, INS['lead_brass'])
    t.melody('lead2', 28, IRON_B, INS['lead_square'], vel=0.7, octave=-1)
    t.arp('arp', 28, IRON_CH_B, INS['pluck'], step=0.25, order=(0, 2, 1, 3), lo=64)
    stab_chords(28, IRON_CH_B)
    t.bass('bass', 28, IRON_CH_B, gallop, INS['bass_drive'], lo=33)
    t.drums(28, 7, drive)
    t.drums(35, 1, fill)
    # A3: everything
    crash(36)
    t.melody('lead', 36, IRON_A, INS['lead_brass'])
    t.melody('lead2', 36, IRON_A, INS['lead_square'], vel=0.6, octave=-1)
    t.arp('arp', 36, IRON_CH_A, INS['pluck'], step=0.25, order=(0, 1, 2, 3), lo=64)
    stab_chords(36, IRON_CH_A)
    t.bass('bass', 36, IRON_CH_A, gallop, INS['bass_drive'], lo=33)
    t.drums(36, 7, drive)
    t.drums(43, 1, fill)
    # Ending on A minor; the last bar is one hit that fades.
    crash(44)
    t.melody('lead', 44, IRON_END, INS['lead_brass'])
    t.melody('lead2', 44, IRON_END, INS['lead_square'], vel=0.6, octave=-1)
    stab_chords(44, IRON_CH_END[:3])
    t.pad('stab', 47, IRON_CH_END[3:], INS['pad_soft'], vel=0.45, lo=57)
    t.bass('bass', 44, IRON_CH_END[:3], eighths, INS['bass_drive'], lo=33)
    t.note('bass', 47, 0, 4, midi('A1'), 0.8, INS['bass_drive'])
    t.drums(44, 3, beat)
    t.drum('kick', 47, 0, 'kick', 1.0)
    t.drum('crash', 47, 0, 'crash', 0.8)
    return t.mixdown(delay_beats=(0.75, 0.5), delay_fb=0.25, delay_mix=0.12, verb_mix=0.22,
                     verb_size=0.78)


# ------------------------------------------------------------- track 3 ---
# "Ruins at Dusk": slow, sparse, E phrygian, 80 bpm.

DUSK_A = parse_bars("""
 B4/2 E5/1 F5/1 | G5/1.5 F5/.5 E5/2 | R/1 D5/.5 E5/.5 F5/1 E5/1 | B4/4 |
 C5/1.5 E5/.5 A5/2 | G5/1 F5/1 A5/1 G5/.5 F5/.5 | E5/1.5 D5/.5 F5/1 D5/1 | E5/4
""")
DUSK_B = parse_bars("""
 G5/2 E5/1 G5/1 | A5/2 F5/1 D5/1 | B5/3 A5/.5 G5/.5 | F5/2 E5/2 |
 C6/1.5 B5/.5 A5/2 | B5/1 G5/1 D5/2 | C5/1 F5/1 A5/1 G5/1 | F5/2 E5/2
""")
DUSK_END = parse_bars("B4/2 E5/2 | F5/2 G5/1 F5/1 | E5/4 | E5/4")
# Bell answers between the flute phrases: sparse, mostly on the off-beats.
DUSK_BELLS = parse_bars("""
 R/3 B5/1 | R/4 | R/2.5 E6/.5 B5/1 | R/1 F5/1 E5/2 |
 R/3 E6/1 | R/4 | R/2 A5/1 B5/1 | R/1 B5/1 E5/2
""")

DUSK_CH_A = parse_chords("Em | F Am | Em | Em | Am | F | Dm | Em")
DUSK_CH_B = parse_chords("C | Dm | Em | Em | Am | G | F | Em")
DUSK_CH_INTRO = parse_chords("Em | F | Em | Em")
DUSK_CH_END = parse_chords("Em | F | Em | Em")


def track_dusk():
    t = Track('Ruins at Dusk', 80, 32, seed=303)
    t.bus('lead', pan=-0.05, gain=0.8, send=0.5)
    t.bus('bell', pan=0.45, gain=0.3, send=0.7)
    t.bus('pad', pan=0.0, gain=0.45, send=0.6, haas=0.015)
    t.bus('drone', pan=0.0, gain=0.5, send=0.2, lp=700)
    t.bus('wind', pan=-0.35, gain=0.25, send=0.4, haas=0.02)
    t.bus('kick', pan=0.0, gain=0.6, send=0.25)
    t.bus('rim', pan=0.3, gain=0.18, send=0.5)
    t.bus('shaker', pan=-0.3, gain=0.14, send=0.3)

    slow = [(0, 3, 'R'), (3, 1, '5')]
    sparse = {('kick', 'tom_lo'): 'x.......', ('rim', 'rim'): '.....o..'}
    moving = {('kick', 'tom_lo'): 'x.....o.', ('rim', 'rim'): '....x...',
              ('shaker', 'shaker'): '.o.o.o.o'}

    # Drone and wind under the whole piece, restarted so they breathe.
    for bar0 in (0, 8, 16, 24):
        t.note('drone', bar0, 0, 31 if bar0 == 24 else 32, midi('E2'), 0.5, INS['drone'])
        t.note('wind', bar0 + 1, 0, 20, 64, 0.5, INS['wind'])
    t.pad('pad', 0, DUSK_CH_INTRO, INS['pad_dark'], vel=0.3)
    t.melody('bell', 0, DUSK_BELLS[4:], INS['bell'], vel=0.6)
    t.drums(2, 2, {('kick', 'tom_lo'): 'x.......'}, vel=0.6)
    # A
    t.melody('lead', 4, DUSK_A, INS['flute'])
    t.melody('bell', 4, DUSK_BELLS, INS['bell'], vel=0.5)
    t.pad('pad', 4, DUSK_CH_A, INS['pad_dark'])
    t.bass('drone', 4, DUSK_CH_A, slow, INS['bass_round'], vel=0.6, lo=40)
    t.drums(4, 8, sparse)
    # B
    t.melody('lead', 12, DUSK_B, INS['flute'])
    t.pad('pad', 12, DUSK_CH_B, INS['pad_dark'])
    t.arp('bell', 12, DUSK_CH_B, INS['bell'], step=1.0, order=(0, 2, 1, 3), vel=0.35, lo=64)
    t.bass('drone', 12, DUSK_CH_B, slow, INS['bass_round'], vel=0.6, lo=40)
    t.drums(12, 8, moving)
    # A again, the bell doubling the flute an octave up
    t.melody('lead', 20, DUSK_A, INS['flute'])
    t.melody('bell', 20, DUSK_A, INS['bell'], vel=0.3, octave=1)
    t.pad('pad', 20, DUSK_CH_A, INS['pad_dark'])
    t.bass('drone', 20, DUSK_CH_A, slow, INS['bass_round'], vel=0.6, lo=40)
    t.drums(20, 8, sparse)
    # Phrygian close: F to E, then the tonic held while it fades.
    t.melody('lead', 28, DUSK_END, INS['flute'], vel=0.7)
    t.pad('pad', 28, DUSK_CH_END, INS['pad_dark'])
    t.bass('drone', 28, DUSK_CH_END, slow, INS['bass_round'], vel=0.5, lo=40)
    t.note('bell', 30, 2, 2, midi('E4'), 0.5, INS['bell'])
    t.drums(28, 2, {('kick', 'tom_lo'): 'x.......'}, vel=0.7)
    return t.mixdown(delay_beats=(1.5, 1.0), delay_fb=0.4, delay_mix=0.2, verb_mix=0.45,
                     verb_size=0.86)


TRACKS = [
    (1, 'track_01', track_road),
    (2, 'track_02', track_iron),
    (3, 'track_03', track_dusk),
]


# --------------------------------------------------------------- output ---

def write_wav(path, left, right=None):
    """16-bit WAV; mono when there is no right channel."""
    channels = [left] if right is None else [left, right]
    data = array.array('h', [0]) * (len(channels) * len(left))
    for c, samples in enumerate(channels):
        data[c::len(channels)] = array.array('h', [int(round(v * 32767.0)) for v in samples])
    if sys.byteorder == 'big':
        data.byteswap()
    with wave.open(path, 'wb') as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def wav_levels(path):
    """(seconds, peak dBFS, RMS dBFS, samples at full scale) of a 16-bit WAV."""
    with wave.open(path, 'rb') as w:
        frames = w.getnframes()
        raw = w.readframes(frames)
        rate = w.getframerate()
    data = array.array('h')
    data.frombytes(raw)
    if sys.byteorder == 'big':
        data.byteswap()
    peak = max(abs(min(data)), max(data))
    rms = math.sqrt(sum(v * v for v in data) / max(1, len(data)))
    full = sum(1 for v in data if v >= 32767 or v <= -32767)

    def db(x):
        return 20.0 * math.log10(x / 32768.0) if x > 0 else -999.0
    return frames / float(rate), db(peak), db(rms), full


def encode(wav, ogg, quality, title, num):
    # A fixed stream serial keeps re-encodes byte-identical.
    subprocess.run(['oggenc', '-Q', '-q', str(quality), '--resample', str(ENCODED_RATE),
                    '-s', str(7000 + num), '-o', ogg,
                    '-t', title, '-a', 'Brackwyn RPG', '-N', str(num), wav], check=True)


def main(argv):
    wav_only = '--wav-only' in argv
    quality = 3
    if '--quality' in argv:
        quality = float(argv[argv.index('--quality') + 1])
    picks = [int(a) for a in argv if a.isdigit()]
    ok = True
    rendered = []
    for num, name, fn in TRACKS:
        if picks and num not in picks:
            continue
        left, right = fn()
        wav = os.path.join(TMP_DIR, 'brackwyn_%s.wav' % name)
        write_wav(wav, left, right)
        secs, peak, rms, full = wav_levels(wav)
        status = 'ok'
        if rms < -40.0:
            status, ok = 'SILENT', False
        elif peak > -0.5 or full:
            status, ok = 'CLIPPED', False
        print('%s: %.2f s  peak %.2f dBFS  RMS %.2f dBFS  [%s]' % (name, secs, peak, rms, status))
        rendered.append((num, name, wav))
    if not ok:
        return 1
    if wav_only:
        return 0
    os.makedirs(OUT_DIR, exist_ok=True)
    titles = {1: 'Brackwyn Road', 2: 'Iron and Ember', 3: 'Ruins at Dusk'}
    # Step the quality down until the set fits the size budget.
    while True:
        total = 0
        for num, name, wav in rendered:
            ogg = os.path.join(OUT_DIR, name + '.ogg')
            encode(wav, ogg, quality, titles[num], num)
            total += os.path.getsize(ogg)
        others = sum(os.path.getsize(os.path.join(OUT_DIR, name + '.ogg'))
                     for num, name, _ in TRACKS
                     if (num, name) not in [(r[0], r[1]) for r in rendered]
                     and os.path.exists(os.path.join(OUT_DIR, name + '.ogg')))
        if total + others < SIZE_LIMIT or quality <= 0:
            break
        quality -= 1
    for num, name, wav in rendered:
        ogg = os.path.join(OUT_DIR, name + '.ogg')
        print('%s.ogg: %d bytes (oggenc -q %g)' % (name, os.path.getsize(ogg), quality))
    print('total: %d bytes' % (total + others))
    return 0 if total + others < SIZE_LIMIT else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
