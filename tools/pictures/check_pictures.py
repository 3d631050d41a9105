#!/usr/bin/env python3
"""Checks the game's SVG pictures: every required file exists, parses, has the
expected viewBox and uses only what Qt's SVG Tiny renderer supports.

With --rerun the generator is also run into a temporary folder and the result
compared byte for byte with content/pictures/.
Exit code 0 when everything is fine.
"""

import filecmp
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
PICS = os.path.join(ROOT, 'content', 'pictures')

TIERS = 38
SLOTS = ['sword', 'shield', 'helmet', 'armor', 'gloves', 'legs', 'boots', 'necklace', 'ring']
ICONS = ['health', 'energy', 'gold', 'level', 'attack', 'defence', 'back', 'settings', 'sound_on',
         'sound_off', 'cloud', 'trophy', 'chart', 'link', 'music', 'effects', 'text_size', 'reduce_motion',
         'anvil', 'scroll', 'book', 'door', 'danger_easy', 'danger_fair', 'danger_risky', 'danger_deadly']
MONSTER_FAMILIES = ['vermin', 'beasts', 'bandits', 'orcs', 'undead', 'cultists', 'elementals', 'giants', 'demons',
                    'dragons', 'horrors']
MONSTER_BANDS = 4
SCENES = ['start', 'monsters', 'fight', 'quests', 'eq', 'shop', 'blacksmith', 'settings', 'shaman', 'info']

# Qt 6.4 ignores or mishandles these, so none may appear.
FORBIDDEN = {'text', 'tspan', 'textArea', 'filter', 'mask', 'image', 'style', 'clipPath', 'pattern',
             'foreignObject', 'script', 'marker', 'symbol'}
MAX_BACKGROUND_BYTES = 40 * 1024


def required():
    """(relative path, viewBox) of every picture the game loads."""
    req = []
    for slot in SLOTS:
        for t in range(1, TIERS + 1):
            req.append(('eq/%s_%02d.svg' % (slot, t), '0 0 128 128'))
        req.append(('eq/ghastly_%s.svg' % slot, '0 0 128 128'))
        req.append(('eq/empty_%s.svg' % slot, '0 0 128 128'))
    req.append(('ui/slot_background.svg', '0 0 128 128'))
    req.append(('ui/slot_frame.svg', '0 0 128 128'))
    for name in ICONS:
        req.append(('ui/%s.svg' % name, '0 0 64 64'))
    for name in SCENES:
        req.append(('backgrounds/%s.svg' % name, '0 0 1080 2160'))
    for family in MONSTER_FAMILIES:
        for band in range(1, MONSTER_BANDS + 1):
            req.append(('monsters/%s_%d.svg' % (family, band), '0 0 128 128'))
    req.append(('app_icon.svg', '0 0 256 256'))
    return req


def local(tag):
    return tag.rsplit('}', 1)[-1]


def check_file(path, viewbox):
    errors = []
    try:
        tree = ET.parse(path)
    except ET.ParseError as exc:
        return ['does not parse: %s' % exc]
    root = tree.getroot()
    if local(root.tag) != 'svg':
        errors.append('root element is <%s>' % local(root.tag))
    vb = root.get('viewBox')
    if not vb:
        errors.append('root has no viewBox')
    elif ' '.join(vb.replace(',', ' ').split()) != viewbox:
        errors.append('viewBox is "%s", expected "%s"' % (vb, viewbox))
    ids = set()
    refs = set()
    for node in root.iter():
        name = local(node.tag)
        if name in FORBIDDEN:
            errors.append('uses <%s>' % name)
        for key, value in node.attrib.items():
            k = local(key)
            if k == 'id':
                ids.add(value)
            if k == 'style':
                errors.append('<%s> has a style attribute' % name)
            if k == 'href' and not value.startswith('#'):
                errors.append('<%s> refers outside the file: %s' % (name, value))
            refs.update(re.findall(r'url\(#([^)]+)\)', value))
            if k == 'href' and value.startswith('#'):
                refs.add(value[1:])
    for missing in sorted(refs - ids):
        errors.append('refers to missing id "%s"' % missing)
    return errors


def check_all():
    problems = 0
    req = required()
    wanted = set()
    for rel, vb in req:
        wanted.add(rel)
        path = os.path.join(PICS, rel)
        if not os.path.isfile(path):
            print('MISSING  %s' % rel)
            problems += 1
            continue
        errs = check_file(path, vb)
        if rel.startswith('backgrounds/') and os.path.getsize(path) > MAX_BACKGROUND_BYTES:
            errs.append('is %d bytes, over %d' % (os.path.getsize(path), MAX_BACKGROUND_BYTES))
        for e in errs:
            print('BAD      %s: %s' % (rel, e))
        problems += len(errs)
    # stray SVGs are checked too, they may still be loaded by someone
    for dirpath, _, files in os.walk(PICS):
        for fn in sorted(files):
            if not fn.endswith('.svg'):
                continue
            rel = os.path.relpath(os.path.join(dirpath, fn), PICS).replace(os.sep, '/')
            if rel in wanted:
                continue
            root = ET.parse(os.path.join(dirpath, fn)).getroot()
            vb = ' '.join((root.get('viewBox') or '').split())
            for e in check_file(os.path.join(dirpath, fn), vb or '?'):
                print('BAD      %s: %s' % (rel, e))
                problems += 1
    print('%d required pictures, %d problems' % (len(req), problems))
    return problems


def check_rerun():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, os.path.join(HERE, 'make_pictures.py'), tmp], check=True,
                       stdout=subprocess.DEVNULL)
        diff = 0
        for rel, _ in required():
            a, b = os.path.join(PICS, rel), os.path.join(tmp, rel)
            if not (os.path.isfile(a) and os.path.isfile(b) and filecmp.cmp(a, b, shallow=False)):
                print('CHANGED  %s (rerun differs from the stored file)' % rel)
                diff += 1
        print('rerun: %d files differ' % diff)
        return diff


def main():
    problems = check_all()
    if '--rerun' in sys.argv[1:]:
        problems += check_rerun()
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
