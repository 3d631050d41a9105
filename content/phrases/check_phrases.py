#!/usr/bin/env python3
"""Validate the phrase tables in this folder.

Usage: python3 check_phrases.py [folder]
Exit status 0 when no errors were found (length warnings do not fail).
"""
import json
import re
import sys
from pathlib import Path

LANGUAGES = ["English", "French", "Polish", "Portuguese",
             "Spanish", "German", "Russian", "Italian"]

# Number of places {0}..{n-1} the game fills in for each key; the code
# formats with exactly these arguments, so a key missing here or a place
# missing in a text is a real fault.
PLACES = {
    "AUTO_FIGHT_ENABLED": 2, "BACKPACK_FULL": 0, "BATTLE_BUFFS": 3,
    "BLACKSMITH_SUCCESS": 2, "BUY": 0, "CLOUD_RESTORE_NO_BETTER": 0,
    "CLOUD_SAVE_FOUND": 2, "CLOUD_SAVE_NOTFOUND": 0, "CLOUD_SAVE_RESTORED": 0,
    "CLOUD_SAVE_SYNCED": 0, "COMPLETED_TASKS": 0, "DAILY_REWARD": 3,
    "DATALOAD_FAILED": 0, "DONT_HAVE_ENOUGH_GOLD": 0, "DRAW_FIGHT": 1,
    "ENERGY": 0, "EQUIP": 0, "EQ_STATS": 2, "GOLD": 0,
    "GOOGLEPLAY_LOGIN_FAILED": 0, "HEALED": 0, "HEALED_LOWENERGY": 0,
    "INFO_MENU": 11, "ITEM_INFO": 5, "ITEM_INFO_UNEQUIP": 5, "ITEM_MAXED": 0,
    "ITEM_NOT_RESCUED": 0, "ITEM_RESCUED": 0, "ITEM_SELL": 7,
    "ITEM_UPGRADE": 9, "LEVEL": 0, "LEVEL_5": 0, "LEVEL_25": 0,
    "LEVEL_100": 0, "LEVEL_250": 0, "LEVEL_500": 0, "LEVEL_999": 0,
    "LEVEL_1337": 0, "LEVEL_2000": 0, "LEVEL_3000": 0, "LEVEL_TOO_LOW": 0,
    "LOSE_FIGHT": 2, "MONSTER_DEAL": 1, "RUINS_DEATH": 0, "RUINS_DROP": 2,
    "RUINS_FULLBP": 0, "RUINS_GHOST": 1, "RUINS_LOWENERGY": 0, "SELL": 0,
    "SHAMAN_RECOVER_ENERGY": 1, "SHAMAN_RECOVER_GOLD": 1, "TASK_END": 1,
    "TASK_INFO": 8, "TASK_NOT_END": 0, "UNEQUIP": 0, "UPGRADE": 0,
    "WIN_FIGHT": 2, "YES": 0, "YOU_DEAL": 1, "YOU_FIGHT": 1,
    # screens
    "MENU_FIGHT": 0, "MENU_QUESTS": 0, "MENU_EQUIPMENT": 0, "MENU_SHOP": 0,
    "MENU_BLACKSMITH": 0, "MENU_SHAMAN": 0, "MENU_INFO": 0,
    "MENU_SETTINGS": 0, "MENU_EXIT": 0,
    "TITLE_MONSTERS": 0, "TITLE_FIGHT": 0, "TITLE_QUESTS": 0,
    "TITLE_EQUIPMENT": 0, "TITLE_SHOP": 0, "TITLE_BLACKSMITH": 0,
    "TITLE_SETTINGS": 0, "TITLE_SHAMAN": 0, "TITLE_INFO": 0,
    "BACK": 0, "OK": 0, "CLOSE": 0, "CANCEL": 0,
    "AUTO_FIGHT": 0, "STOP_AUTO_FIGHT": 0, "MONSTERS_HINT": 0,
    "EXIT_QUESTION": 0, "EXIT_CONFIRM": 0, "EXIT_CANCEL": 0,
    "TOS_TITLE": 0, "TOS_TEXT": 0, "TOS_ACCEPT": 0, "TOS_READ_TERMS": 0,
    "TOS_READ_PRIVACY": 0,
    "SETTINGS_SOUND": 0, "SETTINGS_LANGUAGE": 0, "SETTINGS_HEAL_TYPE": 0,
    "HEAL_TYPE_GOLD": 0, "HEAL_TYPE_ENERGY": 0, "SETTINGS_AUTO_HEAL": 0,
    "SETTINGS_ONLINE": 0, "SIGN_IN": 0, "SIGN_OUT": 0,
    "CLOUD_SAVE_BUTTON": 0, "CLOUD_LOAD_BUTTON": 0, "ACHIEVEMENTS": 0,
    "LEADERBOARDS": 0, "LINK_RATE": 0, "LINK_MORE_GAMES": 0,
    "LINK_OTHER_GAME": 0, "LINK_DISCORD": 0, "LINK_TERMS": 0,
    "LINK_PRIVACY": 0,
    "TASK_TITLE": 0, "COMPLETE_TASK": 0, "RUINS_TITLE": 0,
    "RUINS_DESCRIPTION": 0, "ENTER_RUINS": 0,
    "SHOP_BUY_TITLE": 0, "SHOP_SELL_TITLE": 0, "BACKPACK": 0,
    "EQUIPPED_ITEMS": 0, "BLACKSMITH_HINT": 0, "MINIGAME_TITLE": 0,
    "MINIGAME_HINT": 0, "MINIGAME_STOP": 0, "SHAMAN_GREETING": 0,
    "AUTO_FIGHT_HINT": 0,
    # backups, export and import
    "SAVE_SECTION": 0, "BACKUPS_BUTTON": 0, "EXPORT_SAVE": 0, "IMPORT_SAVE": 0,
    "TITLE_BACKUPS": 0, "BACKUP_DETAILS": 2, "BACKUP_RESTORE": 0,
    "BACKUP_RESTORE_CONFIRM": 3, "BACKUP_RESTORED": 0, "BACKUPS_NONE": 0,
    "SAVE_IMPORTED": 0, "SAVE_EXPORTED": 1, "SAVE_EXPORT_FAILED": 1,
    "SAVE_FILE_NOT_READ": 1, "SAVE_FILE_FOREIGN": 0, "SAVE_FILE_NEWER": 0,
    "SAVE_FILE_DAMAGED": 0, "SAVE_FILE_BAD_VALUE": 1, "SAVE_BACKUP_FAILED": 0,
    "SAVE_NOT_STORED": 0, "ACCOUNT_SIGNED_IN": 1, "ACCOUNT_SIGNED_OUT": 0,
    "CLOUD_COPY_DETAILS": 5,
    # saves
    "SAVE_FAILED_DISK_FULL": 0, "SAVE_FAILED_READ_ONLY": 0, "SAVE_FAILED": 0,
    "CLOUD_RESTORE_FAILED": 0, "DATA_SET_ASIDE": 1, "CLOUD_SAVE_REPLACE": 2,
    # battle replay, toasts, auto-fight totals, item comparison
    "PLAYBACK_YOU": 1,
    "PLAYBACK_SKIP": 0,
    "LEVEL_UP_TOAST": 1,
    "TOAST_BOUGHT": 2,
    "TOAST_SOLD": 2,
    "TOAST_EQUIPPED": 1,
    "TOAST_HEALED": 1,
    "TOAST_REWARD": 2,
    "AUTO_TOTALS": 7,
    "AUTO_SUMMARY": 8,
    "COMPARE_LINE": 2,
    "SHOP_TILE_LEVEL": 1,
    # texts once fixed in English
    "MONSTER_ROW_LEVEL": 1, "MONSTER_ROW_HP": 1, "MONSTER_ROW_ATTACK": 1,
    "MONSTER_ROW_DEFENCE": 1, "VERSUS_LEVEL": 2, "BAR_HP": 0,
    "NOT_ENOUGH_ENERGY": 0, "SIGN_IN_RETRYING": 0, "SHOP_ITEM_INFO": 6,
    "CLOUD_OPEN_ERROR": 1, "CLOUD_LOAD_ERROR": 1, "CLOUD_SAVE_ERROR": 1,
    # volume, display and the monster list's cues
    "SETTINGS_MUSIC": 0, "SETTINGS_EFFECTS": 0, "SETTINGS_TEXT_SIZE": 0,
    "SETTINGS_REDUCE_MOTION": 0, "REWARD_EXP": 1, "DANGER_EASY": 0,
    "DANGER_FAIR": 0, "DANGER_RISKY": 0, "DANGER_DEADLY": 0, "MONSTER_NEAREST": 0,
}

# Visible-length limits (placeholders counted as 3 characters, tags
# removed). Over the soft limit is a warning, over the hard one an error.
BUTTONS = {
    "BUY", "EQUIP", "SELL", "UNEQUIP", "UPGRADE", "YES",
    "MENU_FIGHT", "MENU_QUESTS", "MENU_EQUIPMENT", "MENU_SHOP",
    "MENU_BLACKSMITH", "MENU_SHAMAN", "MENU_INFO", "MENU_SETTINGS",
    "MENU_EXIT", "BACK", "OK", "CLOSE", "CANCEL", "AUTO_FIGHT",
    "STOP_AUTO_FIGHT", "EXIT_CONFIRM", "EXIT_CANCEL", "TOS_ACCEPT",
    "TOS_READ_TERMS", "TOS_READ_PRIVACY", "HEAL_TYPE_GOLD",
    "HEAL_TYPE_ENERGY", "SIGN_IN", "SIGN_OUT", "CLOUD_SAVE_BUTTON",
    "CLOUD_LOAD_BUTTON", "ACHIEVEMENTS", "LEADERBOARDS", "LINK_RATE",
    "LINK_MORE_GAMES", "LINK_OTHER_GAME", "LINK_DISCORD", "LINK_TERMS",
    "LINK_PRIVACY", "COMPLETE_TASK", "ENTER_RUINS", "MINIGAME_STOP",
    "SHAMAN_RECOVER_ENERGY", "SHAMAN_RECOVER_GOLD",
    "BACKUPS_BUTTON", "EXPORT_SAVE", "IMPORT_SAVE", "BACKUP_RESTORE",
}
TITLES = {k for k in PLACES if k.startswith("TITLE_")} | {
    "TOS_TITLE", "TASK_TITLE", "RUINS_TITLE", "SHOP_BUY_TITLE",
    "SHOP_SELL_TITLE", "BACKPACK", "EQUIPPED_ITEMS", "MINIGAME_TITLE",
    "SETTINGS_ONLINE", "SAVE_SECTION",
}
LIMITS = {"button": (16, 20), "title": (22, 26)}

# The game appends ": ..." to these itself, so they must be a single word.
ONE_WORD = {"ENERGY", "GOLD", "LEVEL"}

# Layout contracts with the code that joins or formats these texts.
def _contracts(key, text):
    if key == "BATTLE_BUFFS" and not text.endswith("\n"):
        yield "must end with a line break (the first hit follows directly)"
    if key in ("RUINS_DROP", "RUINS_FULLBP") and not text.startswith("\n"):
        yield "must start with a line break (appended with no separator)"
    if key == "ITEM_UPGRADE" and "{8}%" not in text:
        yield "success chance must read {8}%"
    if key in ("RUINS_LOWENERGY", "RUINS_DESCRIPTION") and "150" not in text:
        yield "must mention the 150 energy cost"
    if key == "MONSTERS_HINT" and "4" not in text:
        yield "must mention the 4 energy cost"
    if key == "LINK_OTHER_GAME" and "Skarnwold" not in text:
        yield "must keep the name Skarnwold"
    if key == "GOOGLEPLAY_LOGIN_FAILED" and re.search(r"google|play", text, re.I):
        yield "must not name a company or store"
    if key == "COMPLETED_TASKS" and text.rstrip().endswith(":"):
        yield "the game appends ': {0}' itself; no trailing colon"
    if key in ONE_WORD and (re.search(r"\s", text) or ":" in text):
        yield "must be one word without a colon"

PLACE_RE = re.compile(r"\{(\d+)\}")
TAG_RE = re.compile(r"<[^<>]*>")
OPEN_TAGS = {"<b>": "b", "<i>": "i"}
CLOSE_TAGS = {"</b>": "b", "</i>": "i", "</color>": "color"}
COLOR_RE = re.compile(r"<color=#(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})>")


def markup_errors(text):
    """Unknown tags, stray angle brackets and unbalanced nesting."""
    errs, stack = [], []
    for m in TAG_RE.finditer(text):
        tag = m.group(0)
        if tag in OPEN_TAGS:
            stack.append(OPEN_TAGS[tag])
        elif COLOR_RE.fullmatch(tag):
            stack.append("color")
        elif tag in CLOSE_TAGS:
            name = CLOSE_TAGS[tag]
            if not stack or stack[-1] != name:
                errs.append(f"misplaced {tag}")
            else:
                stack.pop()
        else:
            errs.append(f"markup not allowed: {tag}")
    if stack:
        errs.append("unclosed " + ", ".join(f"<{t}>" for t in stack))
    rest = TAG_RE.sub("", text)
    if "<" in rest or ">" in rest:
        errs.append("stray '<' or '>'")
    return errs


def visible_length(text):
    return len(PLACE_RE.sub("000", TAG_RE.sub("", text)))


def check_text(key, text, expected_places):
    errs, warns = [], []
    places = [int(p) for p in PLACE_RE.findall(text)]
    got = set(places)
    if got != expected_places:
        missing = sorted(expected_places - got)
        extra = sorted(got - expected_places)
        if missing:
            errs.append(f"missing places {missing}")
        if extra:
            errs.append(f"extra places {extra}")
    if "{" in PLACE_RE.sub("", text) or "}" in PLACE_RE.sub("", text):
        errs.append("literal brace outside a place")
    errs += markup_errors(text)
    if "\\n" in text:
        errs.append("escaped \\n written twice (shows as backslash-n)")
    if re.search(r"[\r\t\x00-\x08\x0b-\x1f]", text):
        errs.append("control character other than a line break")
    if not text.strip():
        errs.append("empty text")
    if text != text.strip(" "):
        warns.append("leading or trailing spaces")
    errs += list(_contracts(key, text))
    kind = "button" if key in BUTTONS else "title" if key in TITLES else None
    if kind:
        soft, hard = LIMITS[kind]
        n = visible_length(text)
        if "\n" in text:
            errs.append(f"{kind} must be one line")
        if n > hard:
            errs.append(f"{kind} too long ({n} > {hard})")
        elif n > soft:
            warns.append(f"{kind} long ({n} > {soft})")
    return errs, warns


def load(path, language, errors):
    try:
        raw = path.read_bytes()
    except OSError as e:
        errors.append(f"{path.name}: cannot read ({e})")
        return None
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append(f"{path.name}: has a byte-order mark")
        raw = raw[3:]
    try:
        data = json.loads(raw.decode("utf-8"),
                          object_pairs_hook=_no_duplicates)
    except (UnicodeDecodeError, ValueError) as e:
        errors.append(f"{path.name}: not valid UTF-8 JSON ({e})")
        return None
    if not isinstance(data, dict) or set(data) != {"language", "phrases"}:
        errors.append(f"{path.name}: top level must be {{language, phrases}}")
        return None
    if data["language"] != language:
        errors.append(f"{path.name}: language is {data['language']!r}")
    phrases = data["phrases"]
    if not isinstance(phrases, dict) or not all(
            isinstance(v, str) for v in phrases.values()):
        errors.append(f"{path.name}: phrases must map keys to strings")
        return None
    return phrases


def _no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    dups = {k for k in keys if keys.count(k) > 1}
    if dups:
        raise ValueError(f"duplicate keys {sorted(dups)}")
    return dict(pairs)


def main(folder):
    errors, warnings = [], []
    tables = {}
    for lang in LANGUAGES:
        phrases = load(folder / f"{lang}.json", lang, errors)
        if phrases is not None:
            tables[lang] = phrases
    english = tables.get("English")
    if english is not None:
        for key in sorted(set(PLACES) - set(english)):
            errors.append(f"English: missing key {key}")
        for key in sorted(set(english) - set(PLACES)):
            errors.append(f"English: key {key} is not used by the game")
    for lang, phrases in tables.items():
        if english is not None and lang != "English":
            for key in sorted(set(english) - set(phrases)):
                errors.append(f"{lang}: missing key {key}")
            for key in sorted(set(phrases) - set(english)):
                errors.append(f"{lang}: extra key {key}")
        for key, text in phrases.items():
            # Every language is held to what the code fills in, so one wrong
            # English text is reported once, not once per translation.
            if key in PLACES:
                expected = set(range(PLACES[key]))
            elif english is not None and key in english:
                expected = {int(p) for p in PLACE_RE.findall(english[key])}
            else:
                expected = set()
            errs, warns = check_text(key, text, expected)
            errors += [f"{lang}: {key}: {e}" for e in errs]
            warnings += [f"{lang}: {key}: {w}" for w in warns]
    for w in warnings:
        print("warning:", w)
    for e in errors:
        print("error:", e)
    print(f"{len(tables)} files, {len(errors)} errors, {len(warnings)} warnings")
    return 1 if errors else 0


if __name__ == "__main__":
    here = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    sys.exit(main(here))
