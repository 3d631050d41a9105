#!/usr/bin/env python3
"""Writes the monster and item catalogues of Brackwyn RPG, or checks them.

    python3 tools/catalogues/make_catalogues.py          # write content/*.json
    python3 tools/catalogues/make_catalogues.py --check  # verify, print balance

Everything is computed from the formulas below, so the output is the same on
every run. Numbers are rounded to the nearest integer unless said otherwise.

Player model (the game's own rules, mirrored here)
    max health   H(L) = (f * 45 * L)^2, f = 0.1 below level 250, 1 from 250
    attack       A = 5 * L + sum of equipped items' attack
    experience   need(L) = 200 * m * L^1.7, m = L div 60, but 1 below 120
    upgrade      +1 multiplies attack, deff and price by 1.1 (stats rounded
                 up) and costs 0.6 of the price rise; +100 is about x13,800

The power curve: the attack a well-played player has at level L,
    T(L) = 5 * 6000^((L - 1) / 9)            up to level 10 (5 to 30000: the
                                             cheap first upgrades and one
                                             ruins find upgraded)
    T(L) = 30000 * (L / 10)^g  from 10, g = ln(7e8 / 30000) / ln(300) = 1.76,
so that the strongest set at +100 still fits int32 at level 3000. Item attack
I(L) = T(L) - 5 * L.

Items: 34 tiers per slot plus the Ghastly set.
    tier levels  1, 8, 20, 40, 70, 100, 140, 180, 220, then every 100 from
                 300 to 2700 (a new tier at most every 40 levels to 200,
                 every 100 beyond); Ghastly at 2800. Ids number the tiers in
                 the order they were added (the tiers of 700 and from 900 on
                 came after the one of 800), the file lists them by level
    attack       a slot's share (SLOT_ATTACK) of 1.2 * I(next tier's level),
                 as the smallest base that reaches it at +100, and above the
                 tier before; so a tier at +100 outlasts its levels
    deff         a slot's share (SLOT_DEFF) of 0.15 of the blow a monster of
                 the tier's last level strikes (H / death hits), divided by
                 the +100 factor; a tier begun before 250 counts only the
                 levels before the health jump
    price        the item's power at +50 over the price growth to +50, over
                 value(t) = 0.01 * 1.25^r * 0.5^(min(t, f) - 4) for tier t
                 counted from 0, r = min(t, 4) but 3 at t = 4, and the fall
                 counted from t = 4 only: up to the tier of level 40 every
                 tier gives 1.25 times the power a coin of the one before, so
                 re-climbing at a new tier pays; the tier of level 70 gives
                 what the one before does, as the second daily reward comes
                 when it opens; from level 100 on each gives 0.5 times, so
                 gold stays the limit and keeps being spent, up to tier f, the
                 highest that keeps prices below 1e10 (Ghastly 4e10) and a
                 win's gold within int32; the tiers above f hold its value
                 (f = 17, level 1100)
    Ghastly      stats 1.3 x the top tier, price 5 x the top tier.

Economy: the gold a player must have earned on reaching L to hold T(L) is
    G(L) = 0.6 * 2.2 * I(L) / (0.8 * value(tier of L))
(0.6 the blacksmith's share, 2.2 the tiers re-climbed on the way, 0.8 the
share of earnings spent). The starting 1000 gold and, per day of play at the
design pace, the daily reward (L * 100000) and three ruins finds pay part of
it; fights pay the rest and the shaman: a win's base gold at L is
    gold(L) = max(5 * L, (G(L + 1) - other(L + 1) - max(0, G(L) - other(L)))
                         / (1.5 * F(L)))
              + heal(H(L) * (k(L) - 1) / d(L)) / 1.5
with F(L) = 14 * L^0.6 wins per level and heal(x) = min(x, 100000) / 2 the
shaman's price of the health the curve's player loses in a win (k and d
below), so fights never starve the healing they need.

Monsters are tuned against the curve's player of their level m: attack
Aref = T(m), defence Dref = the best wearable items' deff upgraded as far as
T(m) asks (at level 1 the fresh player, attack 5). Each monster has an
archetype (hp, attack, deff and reward multipliers, ARCHETYPES) and a fixed
+-4 % per-name jitter on hp and attack:
    deff    = 0.2 * Aref * deff_mult
    hp      = k(m) * (1.25 * Aref - deff) * hp_mult, so the curve's player
              needs k(m) = min(6, 2 + (m - 1) / 4) hits; from the health
              jump on k = round(0.4 * 15 / (1.1 * 1.04 * lag)) = 4: there a
              tier's set costs days of gold, so a player may still wear the
              tier before at +100 at a tier's last level (lag = the largest
              I(last level) / (1.2 * I(first level)), 1.38 for 300-399) and
              must still beat the toughest archetype (hp 1.1, jitter 4 %)
              from the auto-heal threshold (40 % health)
    attack  = (H(m) / d(m) + Dref) / 1.05 * atk_mult, so it needs
              d(m) = min(15, 4 + 0.5 * (m - 1)) blows to kill that player;
              attack follows max health and steps x100 at 250 with it
    exp     = need(m) / (1.875 * F(m)) * reward (1.875 is the battle's
              experience multiplier)
    gold    = gold(m) * reward
The player's defence stays below a fifth of a monster's blow, so the battle's
floor at 0.95 x attack never comes into play and a monster keeps killing in
about 15 blows up to level 3000, with attack inside int32.

The check re-reads both files, verifies shape, ranges and the level windows of
the random monster draw, and plays battles (in double precision) for the
curve's player of each level.
"""

import argparse
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MONSTERS_PATH = ROOT / "content" / "monsters.json"
ITEMS_PATH = ROOT / "content" / "items.json"
NAMES_DIR = ROOT / "content" / "names"
# The translated languages; English shows the stored names themselves.
LANGUAGES = ["French", "German", "Italian", "Polish", "Portuguese", "Russian",
             "Spanish"]

INT32_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1
MAX_LEVEL = 3000

# ---------------------------------------------------------------------------
# Game rules used by the tuning and by the check


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


F32_1_1 = f32(1.1)
F32_0_1 = f32(0.1)
F32_0_6 = f32(0.6)


HEALTH_JUMP_LEVEL = 250


def max_hp(level):
    f = 1.0 if level >= HEALTH_JUMP_LEVEL else 0.1
    return round((f * level * 45) ** 2)


def exp_need(level):
    m = level // 60
    if m < 2:
        m = 1
    return 200 * m * level**1.7


MAX_UPGRADE = 100
SAFE_UPGRADES = 10       # no item breaks below +10
BREAK_CHANCE = 0.03      # of every upgrade from there on
# The mini-game rescues a breaking item only when the slider stops above this
# share of its sweep, which grows with the item's level.
MINI_GAME_WIN_BASE = 0.5
MINI_GAME_WIN_SPAN = 0.465


def upgrade_once(attack, deff, price):
    """One blacksmith step; the price increase is a float32 tenth."""
    increase = round(f32(f32(price) * F32_0_1))
    return (math.ceil(f32(f32(attack) * F32_1_1)),
            math.ceil(f32(f32(deff) * F32_1_1)),
            price + increase)


def upgrade_cost(price):
    return round(f32(f32(round(f32(f32(price) * F32_0_1))) * F32_0_6))


def upgraded(attack, deff, price, steps):
    spent = 0
    for _ in range(steps):
        spent += upgrade_cost(price)
        attack, deff, price = upgrade_once(attack, deff, price)
    return attack, deff, price, spent


# ---------------------------------------------------------------------------
# The power curve everything is tuned against

# Item attack a well-played player has at a level: it rises steeply while the
# first upgrades are cheap (one ruins find upgraded +50 is worth about level
# 10), then as a power of the level so that the strongest set at +100 still
# fits the player's int32 attack at the top.
FRESH_ATTACK = 5
LEVEL10_ATTACK = 30000
TOP_ATTACK = 7.0e8
POWER_GROWTH = math.log(TOP_ATTACK / LEVEL10_ATTACK) / math.log(MAX_LEVEL / 10)


def target_attack(level):
    if level <= 10:
        return FRESH_ATTACK * (LEVEL10_ATTACK / FRESH_ATTACK) ** ((level - 1) / 9)
    return LEVEL10_ATTACK * (level / 10) ** POWER_GROWTH


FULL_UPGRADE = F32_1_1 ** 100  # what +100 multiplies an item's stats by
UPGRADE_COST_SHARE = 0.6       # the blacksmith's cost is 0.6 of the price rise
SPEND_SHARE = 0.8              # what a player spends of what it earns
# Power per gold of the first tier (price and stats rise alike at the
# blacksmith, so an item's power costs 0.6 / value however far it is taken):
# the Short sword's one point of attack costs about 100. Each tier gives this
# much more a coin than the one before, so catching up with the old tier's
# power at the new one costs less than the old power did.
VALUE = 0.01
TIER_VALUE_GROWTH = 1.25
# From the tier of level 100 on, the daily reward and the heal money alone
# would take a tier to +100 long before the next one, so there each tier
# gives this much less a coin than the one before instead (measured with the
# month-long runs: at 0.6 the greedy player still saved whole days, its
# worst day spending 9 % of its gold over six seeds).
VALUE_PEAK_TIER = 4
TIER_VALUE_FALL = 0.5
# The fall stops at the highest tier that keeps prices below what the
# blacksmith handles and a win's gold within int32 (settle_value_floor); the
# tiers above hold its value.
PRICE_LIMIT = 1e10
GHASTLY_PRICE_LIMIT = 4e10
value_floor_tier = VALUE_PEAK_TIER
# A new tier buys the old power again: with a tier's power about twice the
# one before, all the tiers on the way cost about twice the power held.
RECLIMB = 2.2
DAILY_REWARD_PER_LEVEL = 100000
PLAY_SECONDS_PER_DAY = 2 * 3600
RUINS_PER_DAY = 3
RUINS_GOLD_PER_LEVEL = 0.9 * 3000
SECONDS_PER_WIN = 1.15  # one fight a second plus the shaman now and then
STARTING_GOLD = 1000
# From this tier on a set takes days of gold to raise, so the gold design
# pays for the breaks as well; below it the early game's challenge has no
# room for more gold (paying them from the start lets the strong player beat
# monsters far above its level).
BREAK_PAID_LEVEL = 300


# Tuned with tools/balance: a plain player's wins per level at its own level.
WINS_BASE = 14
WINS_GROWTH = 0.6


def wins_per_level(level):
    return WINS_BASE * level**WINS_GROWTH


def heal_price(damage):
    return min(damage, 100000) // 2


def other_income_by_level():
    """Gold besides fights on reaching each level: the starting gold, and the
    daily reward and the ruins of every day started on the way, with a day of
    play every PLAY_SECONDS_PER_DAY at the design pace."""
    earned = [0.0] * (MAX_LEVEL + 2)
    gold = STARTING_GOLD
    seconds = 0.0
    day = 0
    for level in range(1, MAX_LEVEL + 2):
        earned[level] = gold
        seconds += wins_per_level(level) * SECONDS_PER_WIN
        while seconds >= (day + 1) * PLAY_SECONDS_PER_DAY:
            day += 1
            gold += DAILY_REWARD_PER_LEVEL * level + RUINS_PER_DAY * RUINS_GOLD_PER_LEVEL * level
    return earned


def tier_of(level):
    return max(t for t, first in enumerate(TIER_LEVELS) if first <= level)


def spaced_tier(tier):
    """The tier's place among the tiers that set the value per coin: a tier
    added inside a span counts as the tier before it."""
    return tier - sum(1 for level in TIER_LEVELS[:tier + 1] if level in MID_SPAN_TIER_LEVELS)


def tier_value(tier):
    own = spaced_tier(tier)
    rising = min(own, VALUE_PEAK_TIER)
    falling = max(0, min(own, spaced_tier(value_floor_tier)) - rising)
    # The second daily reward comes when the peak tier opens and, with the
    # gold of the day, would take it to +100 at once, so that tier gives no
    # more a coin than the one before.
    if own == VALUE_PEAK_TIER:
        rising -= 1
    return VALUE * TIER_VALUE_GROWTH ** rising * TIER_VALUE_FALL ** falling


def break_loss_factor():
    """What taking an item from +0 to +100 costs in expectation over its plain
    upgrade cost, when every break the mini-game does not rescue (the slider
    stopped anywhere in its sweep) means climbing a fresh copy again."""
    expected = plain = 0.0
    for step in range(MAX_UPGRADE):
        cost = FULL_UPGRADE ** (step / MAX_UPGRADE)
        plain += cost
        unsaved = MINI_GAME_WIN_BASE + MINI_GAME_WIN_SPAN * step / MAX_UPGRADE
        lost = BREAK_CHANCE * unsaved if step >= SAFE_UPGRADES else 0.0
        expected += (cost + lost * expected) / (1 - lost)
    return expected / plain


BREAK_LOSS_FACTOR = break_loss_factor()


def gold_needed(level):
    """Gold a player must have earned on reaching a level to hold the design
    attack, the tiers climbed on the way included (and, where sets are taken
    to +100 over days, what the blacksmith's breaks cost)."""
    breaks = BREAK_LOSS_FACTOR if level >= BREAK_PAID_LEVEL else 1.0
    return (breaks * UPGRADE_COST_SHARE * RECLIMB * item_attack_target(level)
            / (SPEND_SHARE * tier_value(tier_of(level))))


OTHER_INCOME = other_income_by_level()
# Fights pay the rest, but at least this much a level.
SMALLEST_GOLD_PER_LEVEL = 5


WIN_GOLD_SCALE = 1.5  # the battle's gold multiplier


def heal_per_win(level):
    """The shaman's price of the health the curve's player loses in a win:
    the monster's blows while the player needs its hits."""
    blows = kill_hits(level) - 1
    return heal_price(max_hp(level) * blows / death_hits(level))


def gold_base(level):
    """Base gold of a win: the shaman's price of the win's damage, so fights
    never starve the healing they need, plus the gold the next level's design
    attack asks for beyond the other income, over that level's wins."""
    fights = (gold_needed(level + 1) - OTHER_INCOME[level + 1]
              - max(0.0, gold_needed(level) - OTHER_INCOME[level]))
    power = max(SMALLEST_GOLD_PER_LEVEL * level, fights / (WIN_GOLD_SCALE * wins_per_level(level)))
    return power + heal_per_win(level) / WIN_GOLD_SCALE


# ---------------------------------------------------------------------------
# Items

SLOTS = ["sword", "shield", "helmet", "armor", "gloves", "legs", "boots",
         "necklace", "ring"]
# Every slot adds attack, so every upgrade makes the player stronger; the
# defence is a small share, kept below what a monster's blow takes away.
SLOT_ATTACK = [0.22, 0.06, 0.07, 0.10, 0.14, 0.07, 0.07, 0.12, 0.15]
SLOT_DEFF = [0.00, 0.28, 0.14, 0.30, 0.04, 0.12, 0.08, 0.04, 0.00]
# A tier's own levels begin at its min_lvl. Up to 200 a new tier comes every
# 40 levels at most, beyond every 100 up to the Ghastly set. The list is in id
# order: a tier added later takes the next free number, so an item a save
# holds keeps its picture (saves store the sprite) and its meaning.
# Tiers added inside a span between two others give the value per coin of
# the tier before, so the tiers above keep theirs: at 160 the strong player,
# fighting monsters whose gold is sized for the tier of 180, would otherwise
# have the tier of 140 at +100 long before it may wear the next; from 300 to
# 600, where a new set is raised at once to beat the old one at +100, a tier
# every 50 levels keeps each such purchase well under a day's gold.
MID_SPAN_TIER_LEVELS = [160, 350, 450, 550]
TIER_LEVELS_BY_ID = ([1, 8, 20, 40, 70, 100, 140, 180, 220, 300, 400, 500, 600, 800, 700]
                     + list(range(900, 2800, 100)) + MID_SPAN_TIER_LEVELS)
TIER_LEVELS = sorted(TIER_LEVELS_BY_ID)
GHASTLY_LEVEL = 2800
GHASTLY_STATS = 1.3
GHASTLY_PRICE = 5
# A tier at +100 carries this much more than the design power at the next
# tier's first level: enough that a player short of gold for the switch is
# not stuck, little enough that a fully upgraded tier never lifts the player
# far past its level.
TIER_HEADROOM = 1.2
# A full set at +100 lets a monster's blow through but this share of it.
DEFF_SHARE_OF_BLOW = 0.15

# Slot order: sword, shield, helmet, armor, gloves, legs, boots, necklace, ring;
# one row a tier, in id order (TIER_LEVELS_BY_ID).
TIER_NAMES = [
    ["Short sword", "Militia shield", "Leather cap", "Padded jerkin",
     "Rawhide gloves", "Wool leggings", "Worn boots", "Copper pendant",
     "Tin ring"],
    ["Ironbound sabre", "Ironbound buckler", "Ironbound helm",
     "Ironbound hauberk", "Ironbound gauntlets", "Ironbound greaves",
     "Ironbound boots", "Ironbound amulet", "Ironbound band"],
    ["Wayguard broadsword", "Wayguard kite shield", "Wayguard sallet",
     "Wayguard brigandine", "Wayguard grips", "Wayguard chausses",
     "Wayguard sabatons", "Wayguard torc", "Wayguard signet"],
    ["Fenwarden falchion", "Fenwarden targe", "Fenwarden coif",
     "Fenwarden scale coat", "Fenwarden bracers", "Fenwarden leg-wraps",
     "Fenwarden striders", "Fenwarden charm", "Fenwarden loop"],
    ["Blackthorn longsword", "Blackthorn pavise", "Blackthorn barbute",
     "Blackthorn cuirass", "Blackthorn gauntlets", "Blackthorn tassets",
     "Blackthorn treads", "Blackthorn talisman", "Blackthorn ring"],
    ["Galeforged warblade", "Galeforged bulwark", "Galeforged greathelm",
     "Galeforged plate", "Galeforged fists", "Galeforged greaves",
     "Galeforged boots", "Galeforged medallion", "Galeforged band"],
    ["Gravewatch claymore", "Gravewatch tower shield", "Gravewatch visage",
     "Gravewatch mail", "Gravewatch grasp", "Gravewatch legguards",
     "Gravewatch stompers", "Gravewatch reliquary", "Gravewatch seal"],
    ["Dawnbrass flamberge", "Dawnbrass aegis", "Dawnbrass helm",
     "Dawnbrass breastplate", "Dawnbrass gauntlets", "Dawnbrass greaves",
     "Dawnbrass sabatons", "Dawnbrass pendant", "Dawnbrass ring"],
    ["Hollowmoon scimitar", "Hollowmoon ward", "Hollowmoon cowl",
     "Hollowmoon carapace", "Hollowmoon handwraps", "Hollowmoon leggings",
     "Hollowmoon striders", "Hollowmoon locket", "Hollowmoon circlet"],
    ["Emberheart greatsword", "Emberheart shield", "Emberheart helm",
     "Emberheart cuirass", "Emberheart gauntlets", "Emberheart greaves",
     "Emberheart boots", "Emberheart amulet", "Emberheart ring"],
    ["Titanhide maul", "Titanhide rampart", "Titanhide helm",
     "Titanhide mantle", "Titanhide fists", "Titanhide greaves",
     "Titanhide stompers", "Titanhide torc", "Titanhide knuckle-ring"],
    ["Brimstone glaive", "Brimstone aegis", "Brimstone horned helm",
     "Brimstone hauberk", "Brimstone talons", "Brimstone legplates",
     "Brimstone hooves", "Brimstone idol", "Brimstone band"],
    ["Cinderwyrm fang", "Cinderwyrm scute", "Cinderwyrm crest",
     "Cinderwyrm scalemail", "Cinderwyrm claws", "Cinderwyrm greaves",
     "Cinderwyrm treads", "Cinderwyrm heartstone", "Cinderwyrm eye"],
    ["Starless edge", "Starless bulwark", "Starless visor",
     "Starless shroud", "Starless grasp", "Starless legplates",
     "Starless walkers", "Starless sigil", "Starless loop"],
    ["Tempestborn blade", "Tempestborn shield", "Tempestborn helm",
     "Tempestborn cuirass", "Tempestborn gauntlets", "Tempestborn greaves",
     "Tempestborn boots", "Tempestborn amulet", "Tempestborn ring"],
    ["Thunderforged greatsword", "Thunderforged bulwark",
     "Thunderforged greathelm", "Thunderforged plate", "Thunderforged grips",
     "Thunderforged legplates", "Thunderforged sabatons",
     "Thunderforged talisman", "Thunderforged signet"],
    ["Maelstrom longsword", "Maelstrom aegis", "Maelstrom visor",
     "Maelstrom mail", "Maelstrom handguards", "Maelstrom tassets",
     "Maelstrom treads", "Maelstrom pendant", "Maelstrom band"],
    ["Runecarved blade", "Runecarved shield", "Runecarved helm",
     "Runecarved cuirass", "Runecarved gauntlets", "Runecarved greaves",
     "Runecarved boots", "Runecarved amulet", "Runecarved ring"],
    ["Mountainheart greatsword", "Mountainheart bulwark",
     "Mountainheart greathelm", "Mountainheart plate", "Mountainheart grips",
     "Mountainheart legplates", "Mountainheart sabatons",
     "Mountainheart talisman", "Mountainheart signet"],
    ["Giantsbane longsword", "Giantsbane aegis", "Giantsbane visor",
     "Giantsbane mail", "Giantsbane handguards", "Giantsbane tassets",
     "Giantsbane treads", "Giantsbane pendant", "Giantsbane band"],
    ["Worldspine blade", "Worldspine shield", "Worldspine helm",
     "Worldspine cuirass", "Worldspine gauntlets", "Worldspine greaves",
     "Worldspine boots", "Worldspine amulet", "Worldspine ring"],
    ["Hellfire greatsword", "Hellfire bulwark", "Hellfire greathelm",
     "Hellfire plate", "Hellfire grips", "Hellfire legplates",
     "Hellfire sabatons", "Hellfire talisman", "Hellfire signet"],
    ["Soulbound longsword", "Soulbound aegis", "Soulbound visor",
     "Soulbound mail", "Soulbound handguards", "Soulbound tassets",
     "Soulbound treads", "Soulbound pendant", "Soulbound band"],
    ["Pitforged blade", "Pitforged shield", "Pitforged helm",
     "Pitforged cuirass", "Pitforged gauntlets", "Pitforged greaves",
     "Pitforged boots", "Pitforged amulet", "Pitforged ring"],
    ["Bloodmoon greatsword", "Bloodmoon bulwark", "Bloodmoon greathelm",
     "Bloodmoon plate", "Bloodmoon grips", "Bloodmoon legplates",
     "Bloodmoon sabatons", "Bloodmoon talisman", "Bloodmoon signet"],
    ["Doomcrown longsword", "Doomcrown aegis", "Doomcrown visor",
     "Doomcrown mail", "Doomcrown handguards", "Doomcrown tassets",
     "Doomcrown treads", "Doomcrown pendant", "Doomcrown band"],
    ["Dragonscale blade", "Dragonscale shield", "Dragonscale helm",
     "Dragonscale cuirass", "Dragonscale gauntlets", "Dragonscale greaves",
     "Dragonscale boots", "Dragonscale amulet", "Dragonscale ring"],
    ["Wyrmfire greatsword", "Wyrmfire bulwark", "Wyrmfire greathelm",
     "Wyrmfire plate", "Wyrmfire grips", "Wyrmfire legplates",
     "Wyrmfire sabatons", "Wyrmfire talisman", "Wyrmfire signet"],
    ["Elderwing longsword", "Elderwing aegis", "Elderwing visor",
     "Elderwing mail", "Elderwing handguards", "Elderwing tassets",
     "Elderwing treads", "Elderwing pendant", "Elderwing band"],
    ["Skyrender blade", "Skyrender shield", "Skyrender helm",
     "Skyrender cuirass", "Skyrender gauntlets", "Skyrender greaves",
     "Skyrender boots", "Skyrender amulet", "Skyrender ring"],
    ["Dragonhoard greatsword", "Dragonhoard bulwark", "Dragonhoard greathelm",
     "Dragonhoard plate", "Dragonhoard grips", "Dragonhoard legplates",
     "Dragonhoard sabatons", "Dragonhoard talisman", "Dragonhoard signet"],
    ["Voidtouched longsword", "Voidtouched aegis", "Voidtouched visor",
     "Voidtouched mail", "Voidtouched handguards", "Voidtouched tassets",
     "Voidtouched treads", "Voidtouched pendant", "Voidtouched band"],
    ["Nightmare blade", "Nightmare shield", "Nightmare helm",
     "Nightmare cuirass", "Nightmare gauntlets", "Nightmare greaves",
     "Nightmare boots", "Nightmare amulet", "Nightmare ring"],
    ["Endless Dark greatsword", "Endless Dark bulwark",
     "Endless Dark greathelm", "Endless Dark plate", "Endless Dark grips",
     "Endless Dark legplates", "Endless Dark sabatons",
     "Endless Dark talisman", "Endless Dark signet"],
    ["Barrowsteel bastard sword", "Barrowsteel heater", "Barrowsteel bascinet",
     "Barrowsteel coat of plates", "Barrowsteel gauntlets", "Barrowsteel cuisses",
     "Barrowsteel sollerets", "Barrowsteel locket", "Barrowsteel ring"],
    ["Wraithsilver rapier", "Wraithsilver round shield", "Wraithsilver helm",
     "Wraithsilver brigandine", "Wraithsilver gloves", "Wraithsilver greaves",
     "Wraithsilver boots", "Wraithsilver pendant", "Wraithsilver ring"],
    ["Pyrebound greatsword", "Pyrebound scutum", "Pyrebound armet",
     "Pyrebound mail", "Pyrebound grips", "Pyrebound greaves",
     "Pyrebound boots", "Pyrebound amulet", "Pyrebound band"],
    ["Ashfall claymore", "Ashfall shield", "Ashfall helm",
     "Ashfall cuirass", "Ashfall gauntlets", "Ashfall legplates",
     "Ashfall boots", "Ashfall talisman", "Ashfall ring"],
]
GHASTLY_NAMES = ["Ghastly Axe", "Ghastly shield", "Ghastly helmet",
                 "Ghastly armor", "Ghastly gloves", "Ghastly legs",
                 "Ghastly boots", "Ghastly relic", "Ghastly ring"]


def sig_round(value, digits):
    if value < 1:
        return 0
    exponent = int(math.floor(math.log10(value))) - digits + 1
    if exponent <= 0:
        return int(round(value))
    step = 10**exponent
    return int(round(value / step)) * step


def stat_round(value):
    return sig_round(value, 3) if value >= 1000 else int(round(value))


def next_tier_level(tier):
    return TIER_LEVELS[tier + 1] if tier + 1 < len(TIER_LEVELS) else GHASTLY_LEVEL


def tier_number(level):
    """The number in the ids of a tier's items (1 for the first tier)."""
    return TIER_LEVELS_BY_ID.index(level) + 1


def tier_item_id(slot, number):
    return "%s_%02d" % (SLOTS[slot], number)


def item_attack_target(level):
    return max(1.0, target_attack(level) - 5 * level)


PRICING_STEPS = 50


def priced_power(attack, deff):
    """Power an item's price pays for: what it gives at +50 over what the price
    has grown by then, so a small stat, which the blacksmith's rounding up
    makes grow faster than 10 % a step, costs what it is worth."""
    a, d, _, _ = upgraded(attack, deff, 1, PRICING_STEPS)
    return (a + d) / F32_1_1 ** PRICING_STEPS


def base_for_full(value):
    """The smallest stat that reaches value at +100 (the blacksmith rounds up,
    so small stats grow faster than 10 % a step)."""
    base = max(1, int(value / FULL_UPGRADE))
    while base > 1 and upgraded(base - 1, 0, 1, 100)[0] >= value:
        base -= 1
    while upgraded(base, 0, 1, 100)[0] < value:
        base += 1
    return base


def item_record(item_id, name, slot, attack, deff, price, min_lvl):
    return {"id": item_id, "name": name, "type": slot, "sprite": item_id,
            "attack": attack, "deff": deff, "level": 0, "price": price,
            "min_lvl": min_lvl}


def build_items():
    tiers = []
    previous = [0] * len(SLOTS)
    for tier, level in enumerate(TIER_LEVELS):
        last = next_tier_level(tier)
        full_a = TIER_HEADROOM * item_attack_target(last)
        # A tier worn before the health jump is sized for the blows before it.
        worn_until = last - 1 if level >= HEALTH_JUMP_LEVEL else min(last - 1, HEALTH_JUMP_LEVEL - 1)
        pool_d = DEFF_SHARE_OF_BLOW * max_hp(worn_until) / death_hits(worn_until) / FULL_UPGRADE
        for slot in range(len(SLOTS)):
            attack = max(previous[slot] + 1, stat_round(base_for_full(SLOT_ATTACK[slot] * full_a)))
            previous[slot] = attack
            deff = stat_round(SLOT_DEFF[slot] * pool_d)
            price = max(1, sig_round(priced_power(attack, deff) / tier_value(tier), 2))
            number = tier_number(level)
            tiers.append(item_record(tier_item_id(slot, number), TIER_NAMES[number - 1][slot],
                                     slot, attack, deff, price, level))
    tiers.sort(key=lambda it: (it["min_lvl"], it["type"]))
    top = {it["type"]: it for it in tiers if it["min_lvl"] == TIER_LEVELS[-1]}
    ghastly = []
    for slot in range(len(SLOTS)):
        base = top[slot]
        ghastly.append(item_record(
            "ghastly_" + SLOTS[slot], GHASTLY_NAMES[slot], slot,
            stat_round(base["attack"] * GHASTLY_STATS),
            stat_round(base["deff"] * GHASTLY_STATS),
            sig_round(base["price"] * GHASTLY_PRICE, 2), GHASTLY_LEVEL))
    return tiers + ghastly


def best_items(items, level):
    """The strongest shop item of every slot the level may wear."""
    best = {}
    for it in items:
        if it["min_lvl"] <= level:
            cur = best.get(it["type"])
            if cur is None or it["min_lvl"] > cur["min_lvl"]:
                best[it["type"]] = it
    return [best[slot] for slot in sorted(best)]


def reference_player(items, level):
    """The design player of a level: the design attack, and the defence of the
    best wearable items upgraded as far as that attack asks."""
    if level <= 1:
        return float(FRESH_ATTACK), 0.0  # the fresh player the first monsters face
    worn = best_items(items, level)
    base = sum(it["attack"] for it in worn)
    factor = min(FULL_UPGRADE, max(1.0, item_attack_target(level) / base))
    return target_attack(level), factor * sum(it["deff"] for it in worn)


def geared_player(items, level, with_ghastly=True):
    pool = items if with_ghastly else [i for i in items
                                       if not i["id"].startswith("ghastly_")]
    attack, deff = reference_player(pool, level)
    return round(attack), round(deff), max_hp(level)


# ---------------------------------------------------------------------------
# Monsters

# Archetype: hp, attack, deff and reward multipliers.
ARCHETYPES = {
    "v": (1.00, 1.00, 0.0, 0.8),   # vermin: no hide worth the name
    "p": (1.00, 1.00, 1.0, 1.0),   # plain
    "b": (1.05, 1.05, 0.6, 1.1),   # brute: hits hard, thin skin
    "a": (1.00, 0.95, 1.3, 1.05),  # armoured
    "s": (0.90, 1.05, 0.8, 1.0),   # swift: fragile, stings
    "h": (1.10, 0.95, 1.0, 1.1),   # hulk: a wall of flesh
    "x": (1.10, 1.05, 1.2, 1.6),   # the lord of its region
}

# level, archetype, name -- one line per monster, in catalogue order.
MONSTER_TABLE = """
1 v Rat
1 a Cellar Beetle
1 s Gutter Moth
2 p Brackwater Leech
3 s Mangy Ferret
4 a Thornback Toad
5 p Sewer Skitterling
6 s Gallows Crow
7 s Pallid Cave Bat
8 b Bog Viper
9 p Rot-tail Weasel
10 x Midden Rat Matron
11 b Gorse Boar
12 s Marsh Lynx
13 p Greyhide Wolf
14 h Rutting Elk
15 a Tusked Badger
16 h Heathland Bear
17 s Hollowpine Stalker
18 a Reedjaw Caiman
19 s Ridge Vulture
20 x Old Brindlefang
21 s Roadside Cutpurse
22 p Hedge Brigand
23 b Toll-bridge Thug
24 s Ditch Poacher
25 p Masked Highwayman
26 p Quay Smuggler
27 s Crossbow Deserter
28 b Hillfort Raider
29 a Bandit Quartermaster
30 x Bandit Warlord Hask
33 p Goblin Scrounger
36 s Goblin Trapwright
40 p Mudpit Goblin Shaman
45 s Goblin Hound-rider
50 b Tusker Orc Grunt
55 s Goblin Blastmonger
60 b Orc Gutslasher
70 b Scarhide Orc Berserker
80 a Orc Pikewall Veteran
90 p Goblin Warchanter
100 b Orc Headtaker
110 a Ironjaw Orc Marauder
120 h Orc Boar-knight
130 p Warbanner Orc Captain
140 b Orc Pit Champion
150 x Orc Overlord Grubmaw
160 p Restless Corpse
170 s Boneyard Skeleton
180 b Gravemoss Ghoul
190 s Weeping Shade
200 s Rattlebone Archer
205 p Barrow Wight
210 b Plague Revenant
215 a Mausoleum Sentinel
220 s Hollow-eyed Wraith
225 p Bone Chanter
230 a Cryptwarden Knight
235 h Crypt Colossus
240 b Ossuary Hound
244 p Shroud Widow
247 s Corpse-candle Wisp
249 a Tombking's Herald
250 a Deathless Legionary
260 p Marrow Hag
270 s Lantern-jaw Wight
280 h Ossified Colossus
290 a Sepulchre Tyrant
300 s Ashen Keener
310 h Charnel Behemoth
320 b Pale Rider of Cinderfield
330 p Gloomcourt Vampire
340 a Sunken Abbey Lich
350 x Grave-crowned Sovereign
360 p Cult Initiate
370 s Hooded Zealot
380 p Ember Acolyte
390 b Bloodlit Flagellant
400 p Ashmark Cultist
410 s Candle-eyed Seer
420 b Cult Butcher
430 s Veilspeaker
440 p Crimson Penitent
450 b Altar Knifewright
460 b Chainbound Fanatic
470 s Hexwoven Witch
480 p Tallow Prophet
490 s Soot Oracle
500 p Blind Choir Cantor
510 a Thornmask Inquisitor
520 a Cult Warden
530 p Brand-priest of Vell
540 s Gallows Heretic
550 s Mirror Warlock
560 p Ashen Hierophant
570 b Pyre Matriarch
580 h Chanting Abomination
590 s Starved Saint
600 p Bellhollow Abbess
610 a Oathless Templar
620 p Cult Summoner
630 b Ember Archon
640 a Grand Lector Vharn
650 x High Priestess of Cinders
660 s Kindling Sprite
670 s Drift Wisp
680 h Silt Elemental
690 s Gale Shrieker
700 p Cinderling
710 h Mudslide Elemental
720 a Hailstone Golem
730 b Brine Serpent
740 s Ember Dervish
750 p Thunderhead Warden
760 a Quartz Sentinel
770 b Riptide Maw
780 s Sandstorm Howler
790 b Magma Crawler
800 a Frostglass Elemental
810 s Tidecaller Siren
820 h Basalt Behemoth
830 p Stormlash Elemental
840 s Ashfall Firebird
850 a Glacier Heart
860 s Forked Spark
870 a Obsidian Warden
880 p Maelstrom Eye
890 b Blistering Salamander
900 h Rimeborn Colossus
910 s Cyclone Harrier
920 p Geyser Elemental
930 h Molten Colossus
940 s Quicksilver Wisp
950 b Bramblestorm
960 p Auroral Spirit
970 h Tectonic Grinder
980 s Ball-lightning Swarm
990 b Sunflare Elemental
1000 x Heart of the Fourfold Storm
1010 b Hillside Ogre
1020 h Twinskull Ogre
1030 b Scree Troll
1040 h Mossbeard Troll
1050 b Boulder Hurler
1060 h Peat Giant
1070 p Rimebeard Giant
1080 b Ogre Butcher
1090 h Cairn Giant
1100 b Troll Bonegnawer
1110 a Stonehide Brute
1120 a Ironbelly Ogre
1130 p Aurochs-herd Giant
1140 b Cliff Troll Matron
1150 p Horn-crowned Giant
1160 h One-eyed Quarry Giant
1170 s Ogre Hexcaller
1180 a Glacier-hide Troll
1190 b Ash-giant Smith
1200 h Groundsplitter Giant
1210 x Peatbog Troll Chieftain
1220 b Stormknuckle Giant
1230 p Saltflat Giant
1240 h Giant Siegebreaker
1250 b Granite-chewing Troll
1260 b Ogre Warchief Brum
1270 h Mountainshoulder Giant
1280 a Runestone Giant
1290 h Oakbone Giant
1300 p Giant Lawspeaker
1310 b Firepeak Giant
1320 b Troll Warmonger
1330 p Starwatch Giant
1340 a Basalt Jarl
1350 h Ogre Gluttonking
1360 p Cloudreach Giant
1370 h Tidal Giant
1380 a Elder Mossbeard Troll
1390 a Rivet-skinned Giant
1400 p Giant Oathkeeper
1410 a Glacial Jarl
1420 h Thunderstep Colossus
1430 b Troll Grand-elder
1440 h Worldspine Giant
1450 x Giant-king Ulmordh
1460 s Ash Imp
1470 p Brimstone Fiend
1480 s Sulphur Gremlin
1490 b Cinder Hellhound
1500 b Pitborn Brute
1510 s Soul Tithe-taker
1520 s Thornlash Temptress
1530 p Whisperbound Incubus
1540 a Shackle Fiend
1550 b Horned Tormentor
1560 h Bilebelly Demon
1570 s Ember Harrower
1580 a Abyss Gatekeeper
1590 s Flaywing Demon
1600 p Cinder Marquis
1610 b Howling Pitbeast
1620 a Brazen Bull Demon
1630 b Hellforge Smith
1640 b Tenfanged Devourer
1650 s Sinweaver
1660 p Plague Duke
1670 a Demon Flagbearer
1680 s Seraph-eater
1690 a Bloodbrass Knight
1700 b Screaming Hellmaw
1710 p Demon Vizier
1720 b Molten Torturer
1730 s Gloomwing Harpy
1740 s Cinderhoof Charger
1750 p Debt-collector Demon
1760 h Fleshforged Horror
1770 p Archduke of Scorch
1780 b Six-armed Slaughterer
1790 a Obsidian Devil
1800 s Hellstorm Conjurer
1810 b Hate-crowned Warlord
1820 h Brimstone Leviathan
1830 p Dread Chancellor
1840 h Gorehide Behemoth
1850 s Whip-tongued Jailer
1860 p Sulphur Queen
1870 b Pyre Tyrant
1880 a Demon of the Last Bell
1890 h Furnace Glutton
1900 x Xaroth the Unchained
1910 h Hellspawn Broodmother
1920 b Hellbrand Executioner
1930 s Wailing Marchioness
1940 a Soul Furnace
1950 h Ashen Siegefiend
1960 p Crimson Overseer
1970 b Burning Regent
1980 p Prince of Cinders
1990 a Demon Emperor's Hand
2000 x Vorgrath, Lord of the Pit
2010 s Ashscale Wyrmling
2020 h Mossback Drake
2030 s Reedwing Wyvern
2040 a Copperhorn Drake
2050 s Sleetfang Wyrmling
2060 s Cliffnest Wyvern
2070 h Mudscale Wyrm
2080 p Saltspray Sea-drake
2090 a Thornback Dragon
2100 b Emberclaw Drake
2110 s Duskwing Wyvern
2120 a Rustscale Dragon
2130 p Hoarfrost Drake
2140 b Cindermaw Wyrm
2150 s Stormcrest Wyvern
2160 h Fen Dragon Broodmother
2170 a Bronzeback Wyrm
2180 p Soot Dragon
2190 s Sunscale Drake
2200 s Twin-tailed Wyvern
2210 h Glacierborn Dragon
2220 b Blightwing Drake
2230 a Ironscale Wyrm
2240 b Thunderthroat Dragon
2250 s Nightglass Wyvern
2260 x Ember Matriarch
2270 h Deepshelf Tidewyrm
2280 b Dragonbound Lancer
2290 s Horned Sky-serpent
2300 p Pyreheart Dragon
2310 s Quillscale Wyvern
2320 h Mountain-sleeper Wyrm
2330 a Goldhoard Dragon
2340 p Stormscale Elder
2350 s Venomcrest Drake
2360 h Dune Wyrm
2370 b Rimeclaw Dragon
2380 p Cinderwing Patriarch
2390 a Barrowbone Dragon
2400 s Starfall Drake
2410 h Chasm Wyrm
2420 s Mistveil Dragon
2430 b Molten-eyed Wyvern
2440 a Thrice-horned Wyrm
2450 b Cloudsunder Dragon
2460 h Abyssal Sea-dragon
2470 p Ashfang Elder
2480 h Volcano Wyrm
2490 s Galeheart Dragon
2500 a Crownscale Dragon
2510 b Frostgrave Wyrm
2520 p Worldfire Drake
2530 a Dragon of the Seventh Peak
2540 s Emberqueen Saelith
2550 p Ancient Duskmantle
2560 b Bleakstorm Wyrm
2570 s Dawnfire Dragon
2580 h Oldscale the Unsleeping
2590 b Dragonfather Kharvos
2600 x Sovereign Wyrm Aurexis
2610 p Whispering Polyp
2620 s Starless Drifter
2630 h Many-mouthed Crawler
2640 a Lidless Watcher
2650 s Gloam Tendril
2660 p Hollow Choir
2670 s Voidborn Leech
2680 b Wrong-angled Thing
2690 s Pale Swimmer
2700 p Memory-gnawer
2710 s Mirrorless Shape
2720 h Abyssal Siphon
2730 a Dreaming Coral
2740 b Unlit Sun
2750 p Weeping Eye-cluster
2760 a Chittering Lattice
2770 h Mouth Below the Well
2780 p Brine-deep Dreamer
2790 b Fractured Moonspawn
2800 a Bell That Tolls Nothing
2810 s Skinless Herald
2820 h Aeon Grub
2830 b Hunger Between Stars
2840 p Nameless Tide
2850 s Vortex of Eyes
2860 h Inkblood Colossus
2870 s Gravity Wraith
2880 a Threnody Engine
2890 p Withered Star
2900 b Ninefold Spiral
2910 a Sleeper in Glass
2920 b Choir of Teeth
2930 s Endless Moth
2940 p Eye of Unmaking
2950 h Yawning Gulf
2960 s Star-shroud Wanderer
2970 b Crown of Tentacles
2980 a Unborn Aeon
2990 b Devourer of Names
2995 p Herald of the Last Dark
2998 h Brackwyn's Drowned God
3000 x The Hollow Beyond
"""

MONSTER_DEFF_SHARE = 0.2
JITTER = 0.04


# The world's regions in level order: each family holds the monsters up to
# and including its last level.
FAMILIES = [(10, "vermin"), (20, "beasts"), (30, "bandits"), (150, "orcs"),
            (350, "undead"), (650, "cultists"), (1000, "elementals"),
            (1450, "giants"), (2000, "demons"), (2600, "dragons"),
            (MAX_LEVEL, "horrors")]
FAMILY_NAMES = [name for _, name in FAMILIES]


def family(level):
    return next(name for last, name in FAMILIES if level <= last)


def monster_table():
    rows = []
    for line in MONSTER_TABLE.strip().splitlines():
        level, arch, name = line.split(" ", 2)
        rows.append((int(level), arch, name))
    return rows


def jitter(name, salt):
    """A fixed -1..1 per name so neighbours do not look cloned."""
    h = zlib.crc32((salt + name).encode("utf-8"))
    return (h % 20001) / 10000.0 - 1.0


def death_hits(level):
    return min(15.0, 4 + (level - 1) * 0.5)


# Auto-fight heals at 40 % health (the game's default), so a player fights on
# with that share of the blows a monster needs.
AUTO_HEAL_SHARE = 0.4


def kill_hits_past_jump():
    """Past the health jump a tier's set costs days of gold, so a player still
    wears the tier before at +100 (TIER_HEADROOM x I of the tier's first level)
    up to the tier's last level; even then, from the heal threshold, it must
    kill the toughest monster of its level before that monster's blows kill
    it."""
    lag = max(item_attack_target(next_tier_level(t) - 1)
              / (TIER_HEADROOM * item_attack_target(level))
              for t, level in enumerate(TIER_LEVELS) if level >= HEALTH_JUMP_LEVEL)
    toughest = max(hp for hp, _, _, _ in ARCHETYPES.values()) * (1 + JITTER)
    return float(round(AUTO_HEAL_SHARE * death_hits(MAX_LEVEL) / (toughest * lag)))


# From the tier of 40 to the tier of 100 monsters stand 5 to 10 levels
# apart, so the strong player's frontier climbs in steps as wide as its room
# under 1.3 x level + 10, while ruins finds and the first daily rewards put
# its gear ahead of the design curve. Monsters there take this many more hits,
# fading in and out over RAMP levels, so the frontier keeps its room whatever
# the finds.
EARLY_HITS_MARGIN = 1.1
EARLY_MARGIN_LEVELS = (40, 100)
EARLY_MARGIN_RAMP = 20


def early_margin(level):
    first, last = EARLY_MARGIN_LEVELS
    share = min(1.0, (level - first + EARLY_MARGIN_RAMP) / EARLY_MARGIN_RAMP,
                (last + EARLY_MARGIN_RAMP - level) / EARLY_MARGIN_RAMP)
    return 1 + (EARLY_HITS_MARGIN - 1) * max(0.0, share)


def kill_hits(level):
    if level >= HEALTH_JUMP_LEVEL:
        return kill_hits_past_jump()
    return min(6.0, 2 + (level - 1) * 0.25) * early_margin(level)


def build_monsters(items):
    tiers = [it for it in items if not it["id"].startswith("ghastly_")]
    out = []
    for level, arch, name in monster_table():
        hp_m, atk_m, deff_m, reward_m = ARCHETYPES[arch]
        a_ref, d_ref = reference_player(tiers, level)
        deff = round(MONSTER_DEFF_SHARE * a_ref * deff_m)
        hp = round(kill_hits(level) * (1.25 * a_ref - deff) * hp_m
                   * (1 + JITTER * jitter(name, "hp")))
        attack = round((max_hp(level) / death_hits(level) + d_ref) / 1.05 * atk_m
                       * (1 + JITTER * jitter(name, "attack")))
        # The requirement's steps (every 60 levels from 120) are paid where
        # they happen, so the first level of a step is not the slowest.
        exp = round(exp_need(level) / (1.875 * wins_per_level(level)) * reward_m)
        gold = round(gold_base(level) * reward_m)
        out.append({"name": name, "level": level, "hp": hp,
                    "attack": min(INT32_MAX, attack), "deff": deff, "exp": exp,
                    "gold": gold, "family": family(level)})
    return out


# ---------------------------------------------------------------------------
# Writing


def dump_list(key, records):
    lines = [json.dumps(r, separators=(",", ":"), ensure_ascii=False)
             for r in records]
    return '{"%s":[\n%s\n]}\n' % (key, ",\n".join(lines))


def fits_limits(items, monsters):
    """Whether every price stays below what the blacksmith handles and every
    win's gold, at the richest archetype, within int32."""
    prices = all(it["price"] < (GHASTLY_PRICE_LIMIT if it["id"].startswith("ghastly_")
                                else PRICE_LIMIT) for it in items)
    richest = max(reward for _, _, _, reward in ARCHETYPES.values())
    return prices and all(WIN_GOLD_SCALE * richest * m["gold"] / ARCHETYPES[arch][3] <= INT32_MAX
                          for m, (_, arch, _) in zip(monsters, monster_table()))


def settle_value_floor():
    """The last tier whose value still falls: the highest one that keeps the
    catalogue within its integer limits."""
    global value_floor_tier
    for tier in range(len(TIER_LEVELS) - 1, VALUE_PEAK_TIER, -1):
        value_floor_tier = tier
        items = build_items()
        if fits_limits(items, build_monsters(items)):
            return
    value_floor_tier = VALUE_PEAK_TIER


def generate():
    items = build_items()
    monsters = build_monsters(items)
    return dump_list("monsters", monsters), dump_list("items", items)


def dump_names(monsters, items, table):
    def block(records, names):
        return ",\n".join(json.dumps(r["name"], ensure_ascii=False) + ":"
                           + json.dumps(names[r["name"]], ensure_ascii=False)
                           for r in records)
    return '{"monsters":{\n%s\n},\n"items":{\n%s\n}}\n' % (
        block(monsters, table["monsters"]), block(items, table["items"]))


def generate_names(monsters_text, items_text):
    """The display-name tables in catalogue order, or the names they lack.
    Names no longer in the catalogue are dropped; a new catalogue name needs
    its translation in every language before the tables can be written."""
    monsters = json.loads(monsters_text)["monsters"]
    items = json.loads(items_text)["items"]
    texts, missing = {}, []
    for language in LANGUAGES:
        path = NAMES_DIR / (language + ".json")
        try:
            table = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as err:
            missing.append("%s: cannot be read (%s)" % (path, err))
            continue
        for kind, records in (("monsters", monsters), ("items", items)):
            known = table.get(kind, {})
            missing += ["%s: no %s name for %r" % (path.name, kind[:-1], r["name"])
                        for r in records if r["name"] not in known]
        if not missing:
            texts[path] = dump_names(monsters, items, table)
    return texts, missing


# ---------------------------------------------------------------------------
# Check


def half_even(x):
    return round(x)


def level_factor(player_level, monster_level):
    diff = max(-150, min(150, player_level - monster_level))
    return max(0.5, 1 + diff / 150)


def battle(attack, deff, level, hp, mon, rng):
    """One fight; returns (outcome, damage taken), outcome 1 win, 0 draw, -1 loss."""
    m_att, m_def = mon["attack"], mon["deff"]
    if attack * 0.75 > m_def:
        p_base = half_even((attack - m_def) + attack * 0.25)
    else:
        p_base = half_even(attack * 0.25)
    if m_att * 0.95 > deff:
        m_base = half_even((m_att - deff) + m_att * 0.05)
    else:
        m_base = half_even(m_att * 0.05)
    p_base = half_even(level_factor(level, mon["level"]) * p_base)
    p_lo, p_hi = max(0, half_even(p_base * 0.8)), max(0, half_even(p_base * 1.25))
    m_lo, m_hi = max(0, half_even(m_base * 0.75)), max(0, half_even(m_base * 1.2))
    m_hp, p_hp, taken = mon["hp"], hp, 0
    for turn in range(100):
        if turn % 2 == 0:
            m_hp -= half_even(rng.uniform(p_lo, p_hi))
        else:
            hit = half_even(rng.uniform(m_lo, m_hi))
            p_hp -= hit
            taken += hit
        if m_hp <= 0:
            return 1, taken
        if p_hp <= 0:
            return -1, taken
    return 0, taken


class Fights:
    """Win rate and average damage per win of a player against a monster."""

    def __init__(self, rounds):
        self.rounds = rounds
        self.cache = {}

    def __call__(self, player, level, mon):
        key = (player, level, mon["name"])
        if key not in self.cache:
            attack, deff, hp = player
            rng = random.Random(zlib.crc32(repr(key).encode()))
            wins = 0
            taken = 0
            for _ in range(self.rounds):
                outcome, dmg = battle(attack, deff, level, hp, mon, rng)
                if outcome == 1:
                    wins += 1
                    taken += dmg
            self.cache[key] = (wins / self.rounds, taken / max(1, wins))
        return self.cache[key]


def window(level):
    if level <= 20:
        return 1, level + 5
    return level - 5, level + 25


class Problems:
    def __init__(self):
        self.items = []

    def __call__(self, cond, text):
        if not cond:
            self.items.append(text)
        return cond


def load_ordered(path, problems):
    try:
        text = path.read_text(encoding="utf-8")
    except OSError as err:
        problems(False, "%s: cannot read (%s)" % (path, err))
        return None, None
    try:
        return text, json.loads(text, object_pairs_hook=list)
    except ValueError as err:
        problems(False, "%s: not JSON (%s)" % (path, err))
        return text, None


def records(doc, key, fields, problems, path):
    """Turns the ordered pairs back into dicts after checking key order."""
    if not problems(isinstance(doc, list) and len(doc) == 1 and doc[0][0] == key
                    and isinstance(doc[0][1], list),
                    '%s: top level must be {"%s":[...]}' % (path, key)):
        return []
    out = []
    for i, rec in enumerate(doc[0][1]):
        keys = [k for k, _ in rec] if isinstance(rec, list) else None
        if not problems(keys == fields, "%s: entry %d keys %r, expected %r"
                        % (path, i, keys, fields)):
            continue
        out.append(dict(rec))
    return out


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def check_monsters(monsters, ok):
    ok(len(monsters) >= 220, "only %d monsters" % len(monsters))
    if not monsters:
        return
    ok(monsters[0]["name"] == "Rat" and monsters[0]["level"] == 1,
       "the first monster must be the level-1 Rat")
    names = [m["name"] for m in monsters]
    ok(len(set(names)) == len(names), "monster names are not unique")
    for m in monsters:
        tag = "monster %r" % m["name"]
        ok(isinstance(m["name"], str) and m["name"].strip() == m["name"] != "",
           tag + ": bad name")
        if not all(is_int(m[k]) for k in ("level", "hp", "attack", "deff", "exp", "gold")):
            ok(False, tag + ": non-integer field")
            continue
        ok(1 <= m["level"] <= MAX_LEVEL, tag + ": level out of 1..3000")
        ok(m["family"] in FAMILY_NAMES, tag + ": unknown family %r" % m["family"])
        ok(0 < m["hp"] <= INT64_MAX, tag + ": hp out of int64")
        for k in ("attack", "deff", "exp", "gold"):
            ok(0 <= m[k] <= INT32_MAX, tag + ": %s out of int32" % k)
        win_gold = half_even(f32(f32(m["gold"]) * 1.5))
        win_exp = half_even(f32(f32(half_even(f32(f32(m["exp"]) * 1.5))) * 1.25))
        ok(win_gold <= INT32_MAX, tag + ": gold reward overflows int32")
        ok(win_exp <= INT32_MAX, tag + ": exp reward overflows int32")
    levels = [m["level"] for m in monsters if is_int(m["level"])]
    ok(levels == sorted(levels), "monsters are not ordered by level")
    for lvl in range(1, MAX_LEVEL + 1):
        lo, hi = window(lvl)
        count = sum(1 for x in levels if lo <= x <= hi)
        ok(count >= 3, "level %d: only %d monsters in %d..%d" % (lvl, count, lo, hi))


def check_items(items, ok):
    expected = len(SLOTS) * (len(TIER_LEVELS) + 1)
    ok(len(items) == expected, "%d items, expected %d" % (len(items), expected))
    names = [it["name"] for it in items]
    ok(len(set(names)) == len(names), "item names are not unique")
    ids = [it["id"] for it in items]
    ok(len(set(ids)) == len(ids), "item ids are not unique")
    for it in items:
        tag = "item %r" % it["id"]
        if not all(is_int(it[k]) for k in ("type", "attack", "deff", "level", "price", "min_lvl")):
            ok(False, tag + ": non-integer field")
            return
        ok(it["sprite"] == it["id"], tag + ": sprite differs from id")
        ok(0 <= it["type"] <= 8, tag + ": bad type")
        ok(it["level"] == 0, tag + ": catalogue level must be 0")
        ok(0 <= it["attack"] <= INT32_MAX and 0 <= it["deff"] <= INT32_MAX,
           tag + ": stats out of int32")
        ok(it["attack"] + it["deff"] > 0, tag + ": gives nothing")
        ok(1 <= it["min_lvl"] <= MAX_LEVEL, tag + ": min_lvl out of range")
        ghastly = it["id"].startswith("ghastly_")
        ok(0 < it["price"] < (GHASTLY_PRICE_LIMIT if ghastly else PRICE_LIMIT),
           tag + ": price %d too high for the blacksmith" % it["price"])
        # A +100 item, and nine of them with the level bonus, must fit in int32.
        a, d, _, _ = upgraded(it["attack"], it["deff"], it["price"], 100)
        ok(a <= INT32_MAX and d <= INT32_MAX, tag + ": overflows int32 at +100")
    tiers = [it for it in items if not it["id"].startswith("ghastly_")]
    ghastly = [it for it in items if it["id"].startswith("ghastly_")]
    ok(len(tiers) == len(SLOTS) * len(TIER_LEVELS) and len(ghastly) == len(SLOTS),
       "expected %d tier items and 9 Ghastly" % (len(SLOTS) * len(TIER_LEVELS)))
    ok(items[-9:] == ghastly, "the Ghastly items must close the catalogue")
    ok(tiers == sorted(tiers, key=lambda it: (it["min_lvl"], it["type"])),
       "tier items are not in shop order (min_lvl, type)")
    ok(sum(1 for it in items if it["min_lvl"] <= 11) >= 9,
       "fewer than 9 items a level-1 player can find")
    short = [it for it in items if it["name"] == "Short sword"]
    ok(len(short) == 1 and short[0]["type"] == 0 and short[0]["min_lvl"] == 1
       and short[0]["id"] == "sword_01", "Short sword must be the tier-1 sword")
    for slot, slot_name in enumerate(SLOTS):
        line = sorted((it for it in tiers if it["type"] == slot),
                      key=lambda it: it["min_lvl"])
        ids = [it["id"] for it in line]
        ok(ids == [tier_item_id(slot, tier_number(level)) for level in TIER_LEVELS],
           "%s tiers are %r" % (slot_name, ids))
        for prev, cur in zip(line, line[1:]):
            tag = "%s -> %s" % (prev["id"], cur["id"])
            # A later tier's power comes cheaper a coin, so its price need not rise.
            ok(cur["min_lvl"] > prev["min_lvl"], tag + ": min_lvl not rising")
            ok(cur["attack"] > prev["attack"] and cur["deff"] >= prev["deff"],
               tag + ": a stat does not rise")
        if line:
            ok(line[0]["min_lvl"] == 1, "%s tier 1 must be wearable at level 1" % slot_name)
        g = [it for it in ghastly if it["type"] == slot]
        if ok(len(g) == 1, "one Ghastly %s expected" % slot_name) and line:
            g = g[0]
            ok(g["id"] == g["sprite"] == "ghastly_" + slot_name,
               "Ghastly %s id/sprite" % slot_name)
            ok(g["name"] == GHASTLY_NAMES[slot], "Ghastly %s name %r" % (slot_name, g["name"]))
            ok(2500 <= g["min_lvl"] <= 2800, "Ghastly %s min_lvl" % slot_name)
            top = line[-1]
            ok(g["attack"] >= top["attack"] and g["deff"] >= top["deff"]
               and g["price"] > top["price"], "Ghastly %s must beat the top tier" % slot_name)
    ok([it["type"] for it in ghastly] == list(range(9)), "Ghastly items out of slot order")
    for top_set in (best_items(tiers, MAX_LEVEL), best_items(items, MAX_LEVEL)):
        a = d = 0
        for it in top_set:
            ua, ud, _, _ = upgraded(it["attack"], it["deff"], it["price"], 100)
            a += ua
            d += ud
        ok(5 * MAX_LEVEL + a <= INT32_MAX and d <= INT32_MAX,
           "a full +100 top set overflows the player's int32 attack/defence")


TABLE_LEVELS = (1, 5, 10, 25, 50, 100, 249, 250, 500, 1000, 2000, 3000)


def near_monsters(monsters, level):
    """Window monsters at or below the level (the nearest one below if none)."""
    lo, _ = window(level)
    near = [m for m in monsters if lo <= m["level"] <= level]
    if not near:
        below = [m for m in monsters if m["level"] <= level]
        near = [m for m in below if m["level"] == below[-1]["level"]]
    return near


def check_balance(monsters, items, ok, rounds):
    fights = Fights(rounds)
    tiers = [it for it in items if not it["id"].startswith("ghastly_")]

    # The very first fights: nothing worn, 20 health.
    fresh = (5, 0, 20)
    first = [m for m in monsters if m["level"] == 1]
    rates = [fights(fresh, 1, m)[0] for m in first]
    rat = fights(fresh, 1, monsters[0])[0]
    print("fresh level-1 player (attack 5, defence 0, 20 hp) vs level 1: %s"
          % ", ".join("%s %.0f%%" % (m["name"], 100 * r) for m, r in zip(first, rates)))
    ok(rat >= 0.9, "a fresh player beats the Rat only %.0f%% of the time" % (100 * rat))
    ok(sum(rates) / len(rates) >= 0.6, "a fresh player loses to the level-1 monsters")
    high = [m for m in monsters if m["level"] >= 6]
    worst = max(high, key=lambda m: fights(fresh, 1, m)[0]) if high else None
    if worst:
        rate = fights(fresh, 1, worst)[0]
        print("fresh level-1 player vs level 6+: at best %.0f%% (%s)" % (100 * rate, worst["name"]))
        ok(rate <= 0.05, "a fresh player can beat %s" % worst["name"])

    # Every monster must fall to a player of its own level in that level's gear.
    own = []
    for m in monsters:
        player = geared_player(items, m["level"])
        own.append((fights(player, m["level"], m)[0], m))
    worst_rate, worst = min(own, key=lambda pair: pair[0])
    print("every monster vs a geared player of its level: worst %.0f%% (%s, level %d)"
          % (100 * worst_rate, worst["name"], worst["level"]))
    for rate, m in own:
        ok(rate >= 0.75, "%s (level %d) beats a player of its level %.0f%% of the time"
           % (m["name"], m["level"], 100 * (1 - rate)))

    print()
    print("player in the best shop items of the level at +min(9, level-1), full health;")
    print("near = window monsters at or below the player's level (worst win rate, and")
    print("health lost per win; from 250 on only monsters past the health jump count)")
    print("%5s %9s %9s %13s %10s %5s %6s %6s %6s" % (
        "level", "attack", "defence", "max hp", "window", "mons", "win%", "near%",
        "dmg%"))
    bracket_ends = [t - 1 for t in TIER_LEVELS[1:]]
    for level in sorted(set(TABLE_LEVELS + tuple(bracket_ends))):
        player = geared_player(items, level)
        lo, hi = window(level)
        inside = [m for m in monsters if lo <= m["level"] <= hi]
        rate = sum(fights(player, level, m)[0] for m in inside) / len(inside)
        near = near_monsters(monsters, level)
        near_win = min(fights(player, level, m)[0] for m in near)
        felt = [m for m in near if level < 250 or m["level"] >= 250] or near
        dmg = sum(fights(player, level, m)[1] for m in felt) / len(felt) / player[2]
        mark = "" if level in TABLE_LEVELS else "  last level before a new tier"
        print("%5d %9d %9d %13d %10s %5d %6.0f %6.0f %6.0f%s" % (
            level, player[0], player[1], player[2], "%d-%d" % (lo, hi), len(inside),
            100 * rate, 100 * near_win, 100 * dmg, mark))
        ok(near_win >= 0.75, "level %d: monsters at the player's level win too often "
           "(worst near win rate %.0f%%)" % (level, 100 * near_win))
        if level >= 250:
            ok(dmg >= 0.15, "level %d: fights are trivial (%.0f%% health per win)"
               % (level, 100 * dmg))
    plain = geared_player(items, MAX_LEVEL, with_ghastly=False)
    rate = sum(fights(plain, MAX_LEVEL, m)[0] for m in near_monsters(monsters, MAX_LEVEL))
    print("level 3000 in the top tier instead of Ghastly: near win %.0f%%"
          % (100 * rate / len(near_monsters(monsters, MAX_LEVEL))))

    print()
    print("economy: gold a player needs on reaching a tier's level for the design")
    print("attack, what the daily reward and the ruins give of it, the base gold")
    print("of a win there, and how far the tier's sword is upgraded at the design")
    print("attack of its first and its last level")
    print("%5s %6s %16s %16s %12s %7s %7s" % ("tier", "level", "needed", "other", "win gold",
                                              "+first", "+last"))
    for t, level in enumerate(TIER_LEVELS):
        last = next_tier_level(t) - 1
        sword = [it for it in tiers if it["min_lvl"] == level and it["type"] == 0][0]

        def steps(at):
            # Counted at the blacksmith, whose rounding up speeds small stats.
            need = item_attack_target(at) * SLOT_ATTACK[0]
            attack, n = sword["attack"], 0
            while attack < need and n <= 100:
                attack, _, _ = upgrade_once(attack, 0, 1)
                n += 1
            return n
        print("%5d %6d %16.0f %16.0f %12.0f %7.0f %7.0f" % (
            t + 1, level, gold_needed(level), OTHER_INCOME[level], gold_base(level),
            steps(level), steps(last)))
        ok(steps(last) <= 100, "tier %d cannot reach the design attack of level %d at +100"
           % (t + 1, last))


def check(rounds):
    problems = Problems()
    monsters_text, monsters_doc = load_ordered(MONSTERS_PATH, problems)
    items_text, items_doc = load_ordered(ITEMS_PATH, problems)
    monsters = records(monsters_doc, "monsters",
                       ["name", "level", "hp", "attack", "deff", "exp", "gold",
                        "family"],
                       problems, MONSTERS_PATH) if monsters_doc else []
    items = records(items_doc, "items",
                    ["id", "name", "type", "sprite", "attack", "deff", "level",
                     "price", "min_lvl"], problems, ITEMS_PATH) if items_doc else []
    check_monsters(monsters, problems)
    check_items(items, problems)
    if not problems.items:
        check_balance(monsters, items, problems, rounds)
    # Hand edits are lost at the next run, so they count as a fault too.
    want_monsters, want_items = generate()
    problems(monsters_text in (None, want_monsters),
             "%s differs from the generator's output" % MONSTERS_PATH)
    problems(items_text in (None, want_items),
             "%s differs from the generator's output" % ITEMS_PATH)
    names, missing = generate_names(want_monsters, want_items)
    for line in missing:
        problems(False, line)
    for path, text in names.items():
        problems(path.read_text(encoding="utf-8") == text,
                 "%s is not in catalogue order" % path)
    print()
    if problems.items:
        for p in problems.items:
            print("FAIL:", p)
        return 1
    print("catalogues OK: %d monsters, %d items" % (len(monsters), len(items)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="verify the written catalogues and print the balance")
    parser.add_argument("--rounds", type=int, default=300,
                        help="battles per player/monster pair in --check")
    args = parser.parse_args()
    settle_value_floor()
    if args.check:
        return check(args.rounds)
    monsters_text, items_text = generate()
    names, missing = generate_names(monsters_text, items_text)
    if missing:
        for line in missing:
            print("missing:", line)
        print("nothing written: add the translations above to %s" % NAMES_DIR)
        return 1
    MONSTERS_PATH.parent.mkdir(parents=True, exist_ok=True)
    MONSTERS_PATH.write_text(monsters_text, encoding="utf-8")
    ITEMS_PATH.write_text(items_text, encoding="utf-8")
    for path, text in names.items():
        path.write_text(text, encoding="utf-8")
    print("wrote %s, %s and the names of %d languages"
          % (MONSTERS_PATH, ITEMS_PATH, len(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
