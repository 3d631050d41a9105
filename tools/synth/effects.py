#!/usr/bin/env python3
"""Renders the Brackwyn RPG sound effects with the music's synth.

One short mono effect per game event, written as 16-bit WAVs to /tmp and
encoded with oggenc (Debian package vorbis-tools) into content/sounds/NAME.ogg.
The names match the game's effect list (platform/SoundEffects.h).

Usage: python3 tools/synth/effects.py [--wav-only] [names...]
Output is deterministic: every random source is seeded.
"""
import math
import os
import random
import subprocess
import sys

from synth import INS, SR, TAU, hz, midi, render_note, drum_sample, write_wav, _onepole_lp, _hp

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, '..', '..', 'content', 'sounds'))
TMP_DIR = '/tmp'
# Effects sit under the music's loudness so a run of them never feels louder than the game.
PEAK = 10.0 ** (-3.0 / 20.0)
LONGEST_SECONDS = 1.2
QUALITY = 2

CHIME = dict(osc=[('sine', 0.7, 1.0, 0), ('sine', 0.25, 2.0, 3), ('sine', 0.12, 3.0, 0)],
             adsr=(0.002, 0.35, 0.0, 0.25))
COIN = dict(osc=[('sine', 0.6, 1.0, 0), ('sine', 0.35, 2.76, 0), ('sine', 0.2, 5.4, 0)],
            adsr=(0.001, 0.18, 0.0, 0.12))
SOUR = dict(osc=[('saw', 0.5, 1.0, -12), ('saw', 0.5, 1.0, 12)],
            adsr=(0.01, 0.25, 0.5, 0.15), cut=(250.0, 1200.0, 0.6))


class Clip:
    def __init__(self, seconds, seed):
        self.buf = [0.0] * int(seconds * SR)
        self.rng = random.Random(seed)

    def add(self, at, data, gain=1.0):
        start = int(at * SR)
        end = min(len(self.buf), start + len(data))
        for i in range(start, end):
            self.buf[i] += gain * data[i - start]

    def note(self, at, name, dur, vel, ins):
        self.add(at, render_note(hz(midi(name)), dur, vel, ins, self.rng))

    def drum(self, at, kind, gain):
        self.add(at, drum_sample(kind, self.rng), gain)

    def sweep(self, at, f0, f1, dur, gain, tau):
        """A sine gliding from f0 to f1 with an exponential decay: thumps and falls."""
        n = int(dur * SR)
        p, out = 0.0, []
        for i in range(n):
            t = i / SR
            p += (f1 + (f0 - f1) * math.exp(-t / (dur / 4.0))) / SR
            out.append(math.sin(TAU * p) * math.exp(-t / tau) * min(1.0, i / 40.0))
        self.add(at, out, gain)

    def noise(self, at, dur, gain, lo, hi, tau):
        n = int(dur * SR)
        raw = [self.rng.uniform(-1.0, 1.0) for _ in range(n)]
        band = _onepole_lp(_hp(raw, lo), hi)
        self.add(at, [v * math.exp(-i / (tau * SR)) for i, v in enumerate(band)], gain)

    def finish(self):
        """Echo tail, fade-out of the last 20 ms, normalised to the effects' peak."""
        delay = int(0.09 * SR)
        for i in range(delay, len(self.buf)):
            self.buf[i] += 0.22 * self.buf[i - delay]
        fade = int(0.02 * SR)
        n = len(self.buf)
        for i in range(n - fade, n):
            self.buf[i] *= (n - i) / fade
        peak = max(map(abs, self.buf)) or 1.0
        return [v * PEAK / peak for v in self.buf]


def hit():
    c = Clip(0.22, 'hit')
    c.sweep(0.0, 180.0, 55.0, 0.2, 0.9, 0.05)
    c.noise(0.0, 0.12, 0.7, 600.0, 4000.0, 0.02)
    return c.finish()


def win():
    c = Clip(0.75, 'win')
    for k, name in enumerate(('C5', 'E5', 'G5')):
        c.note(0.07 * k, name, 0.12, 0.6, CHIME)
    c.note(0.21, 'C6', 0.3, 0.8, CHIME)
    c.note(0.21, 'G5', 0.3, 0.4, INS['bell'])
    return c.finish()


def loss():
    c = Clip(0.85, 'loss')
    for k, name in enumerate(('G3', 'D#3', 'C3')):
        c.note(0.16 * k, name, 0.18 if k < 2 else 0.4, 0.7, SOUR)
    c.sweep(0.0, 120.0, 45.0, 0.3, 0.5, 0.12)
    return c.finish()


def level_up():
    c = Clip(1.05, 'level_up')
    for k, name in enumerate(('C5', 'E5', 'G5', 'C6', 'E6')):
        c.note(0.06 * k, name, 0.1, 0.55, CHIME)
    for name in ('C6', 'G5', 'E5'):
        c.note(0.32, name, 0.45, 0.45, INS['bell'])
    for k in range(6):
        c.note(0.4 + 0.05 * k, ('G6', 'C7', 'E7')[k % 3], 0.05, 0.2, COIN)
    return c.finish()


def coins():
    c = Clip(0.4, 'coins')
    c.note(0.0, 'B6', 0.06, 0.7, COIN)
    c.note(0.07, 'E7', 0.08, 0.8, COIN)
    c.noise(0.0, 0.05, 0.15, 5000.0, 12000.0, 0.01)
    return c.finish()


def clang(c):
    """An anvil strike: inharmonic partials over a noise crack."""
    c.note(0.0, 'A5', 0.05, 0.6, dict(osc=[('sine', 0.6, 1.0, 0), ('sine', 0.4, 2.41, 0), ('sine', 0.3, 3.93, 0)],
                                       adsr=(0.001, 0.3, 0.0, 0.2)))
    c.noise(0.0, 0.06, 0.5, 2000.0, 9000.0, 0.012)


def upgrade_success():
    c = Clip(0.8, 'upgrade_success')
    clang(c)
    c.note(0.14, 'E6', 0.12, 0.6, CHIME)
    c.note(0.24, 'B6', 0.35, 0.7, CHIME)
    return c.finish()


def upgrade_failure():
    c = Clip(0.8, 'upgrade_failure')
    clang(c)
    c.note(0.14, 'C4', 0.14, 0.6, SOUR)
    c.note(0.3, 'B3', 0.3, 0.6, SOUR)
    c.noise(0.12, 0.3, 0.25, 200.0, 1500.0, 0.1)
    return c.finish()


def ruins_find():
    c = Clip(1.1, 'ruins_find')
    c.noise(0.0, 0.6, 0.25, 300.0, 2500.0, 0.25)
    for k, name in enumerate(('D5', 'F5', 'A5', 'C#6', 'E6')):
        c.note(0.1 + 0.08 * k, name, 0.14, 0.5, INS['bell'])
    c.note(0.5, 'A6', 0.3, 0.35, COIN)
    return c.finish()


def button_tap():
    c = Clip(0.07, 'button_tap')
    c.note(0.0, 'E6', 0.015, 0.6, dict(osc=[('sine', 0.8, 1.0, 0), ('tri', 0.2, 2.0, 0)],
                                        adsr=(0.001, 0.03, 0.0, 0.03)))
    c.noise(0.0, 0.015, 0.2, 3000.0, 9000.0, 0.003)
    return c.finish()


# In the game's order of effects.
EFFECTS = [('hit', hit), ('win', win), ('loss', loss), ('level_up', level_up), ('coins', coins),
           ('upgrade_success', upgrade_success), ('upgrade_failure', upgrade_failure),
           ('ruins_find', ruins_find), ('button_tap', button_tap)]


def main(argv):
    wav_only = '--wav-only' in argv
    picks = [a for a in argv if not a.startswith('--')]
    os.makedirs(OUT_DIR, exist_ok=True)
    for num, (name, render) in enumerate(EFFECTS):
        if picks and name not in picks:
            continue
        samples = render()
        seconds = len(samples) / SR
        if seconds > LONGEST_SECONDS:
            print('%s: %.2f s is too long for an effect' % (name, seconds))
            return 1
        wav = os.path.join(TMP_DIR, 'brackwyn_effect_%s.wav' % name)
        write_wav(wav, samples)
        if wav_only:
            print('%s: %.2f s' % (name, seconds))
            continue
        ogg = os.path.join(OUT_DIR, name + '.ogg')
        # A fixed stream serial keeps re-encodes byte-identical.
        subprocess.run(['oggenc', '-Q', '-q', str(QUALITY), '-s', str(8000 + num), '-o', ogg,
                        '-t', name, '-a', 'Brackwyn RPG', wav], check=True)
        print('%s.ogg: %.2f s, %d bytes' % (name, seconds, os.path.getsize(ogg)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
