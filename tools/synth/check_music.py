#!/usr/bin/env python3
"""Checks the shipped music: each track 60-120 s, all together under 6 MB.

Durations come from the Ogg pages themselves (last granule position over
the Vorbis sample rate), so only the standard library is needed. When
oggdec (Debian package vorbis-tools) is present, each track is also
decoded and its peak/RMS and loop seam are checked.

Usage: python3 tools/synth/check_music.py [music folder]
Exits non-zero on any failure.
"""
import array
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
MUSIC_DIR = os.path.normpath(os.path.join(HERE, '..', '..', 'content', 'music'))
TRACKS = ('track_01.ogg', 'track_02.ogg', 'track_03.ogg')
MIN_S, MAX_S = 60.0, 120.0
SIZE_LIMIT = 6 * 1024 * 1024


def _crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


CRC_TABLE = _crc_table()


def ogg_crc(data):
    crc = 0
    t = CRC_TABLE
    for b in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ t[((crc >> 24) & 0xFF) ^ b]
    return crc


def ogg_info(path):
    """Returns (channels, rate, seconds) of a single-stream Ogg Vorbis file."""
    with open(path, 'rb') as f:
        data = f.read()
    pos = 0
    first_packet = None
    last_granule = None
    pages = 0
    while pos < len(data):
        if data[pos:pos + 4] != b'OggS':
            raise ValueError('%s: no Ogg page at byte %d' % (path, pos))
        granule, _serial, _seq, crc, nseg = struct.unpack_from('<qIIIB', data, pos + 6)
        segs = data[pos + 27:pos + 27 + nseg]
        hlen = 27 + nseg
        body = sum(segs)
        page = bytearray(data[pos:pos + hlen + body])
        if len(page) < hlen + body:
            raise ValueError('%s: truncated page at byte %d' % (path, pos))
        page[22:26] = b'\0\0\0\0'
        if ogg_crc(page) != crc:
            raise ValueError('%s: bad page checksum at byte %d' % (path, pos))
        if first_packet is None:
            first_packet = data[pos + hlen:pos + hlen + body]
        if granule != -1:
            last_granule = granule
        pages += 1
        pos += hlen + body
    if not first_packet or first_packet[:7] != b'\x01vorbis':
        raise ValueError('%s: not a Vorbis stream' % path)
    channels = first_packet[11]
    rate = struct.unpack_from('<I', first_packet, 12)[0]
    if not rate or last_granule is None:
        raise ValueError('%s: missing rate or granule position' % path)
    return channels, rate, last_granule / float(rate)


def decoded_levels(path, tmp):
    """Decodes with oggdec; returns (peak dBFS, RMS dBFS, seam step) or None."""
    if not shutil.which('oggdec'):
        return None
    wav = os.path.join(tmp, os.path.basename(path) + '.wav')
    subprocess.run(['oggdec', '-Q', '-o', wav, path], check=True)
    with wave.open(wav, 'rb') as w:
        ch = w.getnchannels()
        raw = w.readframes(w.getnframes())
    s = array.array('h')
    s.frombytes(raw)
    if sys.byteorder == 'big':
        s.byteswap()
    peak = max(max(s), -min(s))
    rms = math.sqrt(sum(v * v for v in s) / max(1, len(s)))
    # Loop seam: jump from the last frame back to the first, per channel.
    seam = max(abs(s[-ch + c] - s[c]) for c in range(ch))

    def db(x):
        return 20.0 * math.log10(x / 32768.0) if x > 0 else -999.0
    return db(peak), db(rms), seam / 32768.0


def check_track(path, tmp):
    """Returns (report line, list of problems) for one track."""
    name = os.path.basename(path)
    if not os.path.isfile(path):
        return name + ': missing', ['%s is missing' % name]
    size = os.path.getsize(path)
    try:
        channels, rate, secs = ogg_info(path)
    except ValueError as e:
        return name + ': unreadable', [str(e)]
    problems = []
    line = '%s: %.2f s, %d ch, %d Hz, %d bytes' % (name, secs, channels, rate, size)
    if not MIN_S <= secs <= MAX_S:
        problems.append('%s lasts %.2f s, outside %g-%g s' % (name, secs, MIN_S, MAX_S))
    if channels != 2 or rate != 44100:
        problems.append('%s is not 44.1 kHz stereo' % name)
    lv = decoded_levels(path, tmp)
    if lv:
        peak, rms, seam = lv
        line += ', peak %.2f dBFS, RMS %.2f dBFS, loop step %.4f' % (peak, rms, seam)
        if rms < -40.0:
            problems.append('%s is nearly silent (RMS %.1f dBFS)' % (name, rms))
        if peak >= -0.05:
            problems.append('%s clips (peak %.2f dBFS)' % (name, peak))
        if seam > 0.02:
            problems.append('%s has a step of %.3f at the loop point' % (name, seam))
    return line, problems


def main(argv):
    folder = argv[0] if argv else MUSIC_DIR
    passed, failures = 0, []
    with tempfile.TemporaryDirectory() as tmp:
        for name in TRACKS:
            line, problems = check_track(os.path.join(folder, name), tmp)
            print(line)
            failures += problems
            passed += not problems
    total = sum(os.path.getsize(os.path.join(folder, n)) for n in TRACKS
                if os.path.isfile(os.path.join(folder, n)))
    print('total: %d bytes (limit %d)' % (total, SIZE_LIMIT))
    if total >= SIZE_LIMIT:
        failures.append('music totals %d bytes, at or over 6 MB' % total)
    else:
        passed += 1
    for f in failures:
        print('FAIL: ' + f)
    print('%d passed, %d failed' % (passed, len(TRACKS) + 1 - passed))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
