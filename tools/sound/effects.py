"""The recipe of every effect. A function `boss_bow` becomes `sfx/boss-bow`.

Layers are (start, level, sound). The number on `@effect` is the loudness that the result is brought to:
the more often a sound is heard, the quieter and shorter it is.
"""

from dataclasses import dataclass
from typing import Callable

from dsp import (band, drive, flutter, mix, noise, reverb, scatter, strike, swell, tone, uniform, wrap)
from materials import (AH, BLADE, COIN, GLASS, OH, OO, PLATE, UH, WOOD, bone, bowstring, chimes, coins,
                       crackle, ring, rubble, rumble, snap, sparkle, stone, throat, thump, trunk, whoosh)
from orchestra import perform, phrase

CROWD, INTERFACE, HEAVY, EVENT = -21, -19, -17, -15


@dataclass
class Effect:
    make: Callable
    loudness: float
    loops: bool


EFFECTS = {}


def effect(loudness, loops=False):
    def register(make):
        EFFECTS["sfx/" + make.__name__.replace("_", "-")] = Effect(make, loudness, loops)

    return register


# The interface


@effect(CROWD)
def click():
    return mix((0, 0, strike(tone(0.11, [520, 880, 900, 900]))), (0, -5, ring(WOOD, 1175, 0.05)),
               (0, -12, snap(3500, 0.012)), (0, -10, thump(200, 0.06)))


@effect(INTERFACE)
def confirm():
    return reverb(mix((0, -2, ring(WOOD, 880, 0.2)), (0.07, 0, ring(GLASS, 1175, 0.35))), 0.5, -16)


@effect(INTERFACE)
def popup():
    return reverb(mix((0, -9, whoosh(0.14, [500, 2600], 0.7)),
                      (0.07, 0, strike(tone(0.22, [260, 590, 600, 590], harmonics=2), 0.006)),
                      (0.11, -16, ring(GLASS, 1760, 0.25))), 0.5, -16)


@effect(HEAVY)
def purchase():
    return reverb(mix((0, -4, ring(WOOD, 330, 0.1)), (0, -7, coins(7, 0.25)),
                      (0.08, 0, chimes([1760, 2349], 0.09, 0.8))), 0.7, -14)


@effect(EVENT)
def upgrade():
    return mix((0, 0, phrase("upgrade")), (0, -17, whoosh(0.6, [600, 6000], 0.85)), (0.55, -15, sparkle(9, 0.7)))


@effect(EVENT)
def reward():
    return mix((0, 0, phrase("reward")), (0.66, -11, coins(8, 0.5)), (0.7, -14, sparkle(8, 0.8)))


@effect(EVENT + 2)
def win():
    return perform("win")[0]


@effect(EVENT + 1)
def lose():
    return perform("lose")[0]


# Orders


@effect(INTERFACE)
def train():
    """A tap on the drum and a blade leaving its sheath."""
    return reverb(mix((0, 0, thump(147, 0.18)), (0, -6, snap(2000, 0.09)),
                      (0.03, -10, whoosh(0.13, [3000, 6500], 0.8)), (0.13, -7, ring(BLADE, 2349, 0.4))), 0.5, -16)


@effect(EVENT)
def order_attack():
    return phrase("order-attack")


@effect(EVENT)
def order_defend():
    shields = mix((0, 0, thump(95, 0.25)), (0, -4, ring(PLATE, 294, 0.3)), (0, -6, snap(1500)))
    return mix((0, 0, phrase("order-defend")), (0, -10, shields), (0.225, -7, shields))


@effect(EVENT)
def order_retreat():
    return phrase("order-retreat")


# The army


@effect(CROWD)
def sword():
    return reverb(mix((0, -9, whoosh(0.06, [1500, 4500], 0.8)), (0.035, -1, snap(3800, 0.07)),
                      (0.035, -1, ring(BLADE, 1680, 0.36)), (0.035, -7, thump(190, 0.1))), 0.4, -18)


@effect(CROWD)
def knight_hit():
    """An axe biting into a shield."""
    return reverb(mix((0, -8, whoosh(0.07, [600, 1800], 0.8)), (0.04, 0, snap(1500, 0.11)),
                      (0.04, -1, thump(125, 0.17)), (0.04, -3, ring(WOOD, 340, 0.14)),
                      (0.04, -6, ring(PLATE, 610, 0.3))), 0.4, -18)


@effect(CROWD - 1)
def summon_hit():
    return mix((0, -7, whoosh(0.06, [2500, 900], 0.6)), (0.03, 0, thump(260, 0.1)), (0.03, -2, snap(2200, 0.06)),
               (0.03, -9, strike(tone(0.16, [1500, 700], harmonics=3))))


@effect(HEAVY)
def giant_hit():
    return reverb(mix((0, 0, thump(68, 0.5)), (0, 0, snap(1100, 0.2)), (0, -3, ring(WOOD, 260, 0.3)),
                      (0.01, -7, rumble(0.6, [400, 120])), (0.07, -14, rubble(7, 0.35))), 0.7, -16)


@effect(CROWD - 1)
def bow():
    """A crossbow: the catch, the string and the bolt leaving."""
    return mix((0, -5, ring(WOOD, 950, 0.04)), (0.012, 0, bowstring(220, 0.2)),
               (0.02, -8, whoosh(0.2, [5200, 2400], 0.2)))


@effect(CROWD)
def tower_bow():
    return reverb(mix((0, -6, snap(1800, 0.03)), (0, 0, bowstring(147, 0.3)),
                      (0.02, -8, whoosh(0.34, [3800, 1500], 0.25)),
                      (0.04, -22, swell(tone(0.3, [2500, 1700]), 0.3))), 0.5, -16)


@effect(CROWD - 2)
def dig():
    return reverb(mix((0, 0, stone(1300, 1500)), (0, -9, thump(220, 0.07)), (0, -4, ring(GLASS, 2093, 0.26)),
                      (0.05, -14, rubble(3, 0.14))), 0.4, -18)


@effect(CROWD)
def deposit():
    return reverb(mix((0, -6, thump(140, 0.1)), (0, -9, scatter(5, 0.14, lambda: stone(2500, 5000))),
                      (0.02, 0, chimes([1175, 1760, 2349], 0.055, 0.4))), 0.6, -15)


@effect(INTERFACE)
def mage_cast():
    return reverb(mix((0, 0, swell(tone(0.4, [330, 520, 1400], harmonics=4, vibrato=(24, 0.05)), 0.7)),
                      (0, -4, swell(crackle(0.42, [2000, 5500], 60), 0.7)), (0.26, -8, sparkle(3, 0.1))), 0.7, -11)


@effect(HEAVY)
def thunder():
    return reverb(mix((0, 0, snap(4000, 0.2)), (0, 2, strike(crackle(0.9, [4500, 1200], 90))),
                      (0, -9, strike(tone(0.16, [2400, 160], harmonics=8))), (0.02, -2, thump(70, 0.4)),
                      (0.04, -4, rumble(1.4, [600, 160, 90]))), 1.0, -12)


def _fall(pitch):
    return mix((0, 0, thump(pitch, 0.2)), (0, -7, snap(700, 0.12)))


@effect(CROWD)
def die():
    return reverb(mix((0, 0, throat(0.3, [250, 280, 200, 135], UH, OO)), (0.24, -6, _fall(110))), 0.4, -18)


@effect(CROWD + 1)
def die_armoured():
    clatter = scatter(4, 0.24, lambda: ring(PLATE, uniform(480, 900), 0.2))
    return reverb(mix((0, 0, throat(0.45, [140, 165, 125, 85], AH, OH, growl=0.5)), (0.34, -4, _fall(85)),
                      (0.34, -7, clatter)), 0.5, -17)


@effect(CROWD - 1)
def die_summon():
    return reverb(mix((0, 0, strike(tone(0.45, [1050, 700, 260], harmonics=3, vibrato=(17, 0.06)), 0.01)),
                      (0, -3, whoosh(0.35, [2800, 600], 0.12)), (0.1, -13, sparkle(4, 0.2))), 0.6, -12)


@effect(HEAVY)
def die_giant():
    return reverb(mix((0, -3, trunk(0.95, [330, 520, 540, 470, 360, 220])), (0.8, 0, thump(52, 0.7)),
                      (0.8, -5, rumble(0.9, [350, 100])), (0.86, -15, rubble(8, 0.45))), 0.9, -13)


# The towers


@effect(HEAVY - 1)
def tower_hit():
    """A shock wave from the foot of the walls."""
    return reverb(mix((0, 0, thump(82, 0.35)), (0, -2, stone(700, 800)), (0, -6, ring(PLATE, 196, 0.5)),
                      (0, -6, whoosh(0.4, [2200, 350], 0.08)), (0.04, -10, rubble(6, 0.25))), 0.7, -14)


@effect(EVENT + 1)
def tower_fall():
    blocks = scatter(9, 1.5, lambda: thump(uniform(60, 130), 0.35), falloff=-6)
    return reverb(mix((0, -1, strike(crackle(0.5, [2500, 800], 50))), (0, 0, thump(50, 0.9)),
                      (0.05, -3, rumble(3.2, [500, 200, 90])), (0.2, -4, blocks), (0.1, 1, rubble(70, 2.1)),
                      (1.1, -2, thump(44, 1.1)), (1.1, -12, whoosh(1.4, [1800, 500], 0.1))), 1.3, -12)


# The bosses


@effect(EVENT + 1)
def boss_warning():
    return mix((0, 0, phrase("boss-warning")), (1.11, -9, rumble(2, [220, 80])))


@effect(CROWD, loops=True)
def boss_march():
    def step(pitch):
        chains = scatter(4, 0.2, lambda: ring(COIN, uniform(1300, 2300), 0.12))
        return mix((0, 0, thump(pitch, 0.45)), (0, -9, rumble(0.5, [420, 130])), (0, -12, stone(500, 800)),
                   (0.07, -14, chains))

    pace = 0.6
    steps = [(0.02 + index * pace, -2 * (index % 2), step(pitch)) for index, pitch in enumerate((58, 66, 56, 68))]
    return wrap(reverb(mix(*steps), 0.8, -15), len(steps) * pace)


@effect(EVENT)
def boss_smash():
    return reverb(mix((0, -1, thump(52, 0.7)), (0, 0, snap(1900, 0.25)), (0, -1, ring(PLATE, 311, 1)),
                      (0.01, -5, rumble(1, [700, 110])), (0.08, -10, rubble(14, 0.6))), 1.0, -13)


@effect(HEAVY)
def boss_bow():
    return reverb(mix((0, 0, bowstring(98, 0.45)), (0, -5, thump(110, 0.15)),
                      (0.02, -5, whoosh(0.45, [5000, 1200], 0.15)),
                      (0, -8, strike(crackle(0.5, [6000, 2500], 80)))), 0.7, -13)


def _arrow():
    pitch = uniform(2200, 3600)
    return mix((0, 0, whoosh(0.35, [pitch * 1.5, pitch * 0.6])), (0, -13, swell(tone(0.35, [pitch, pitch * 0.6]))))


@effect(EVENT)
def boss_volley():
    strings = scatter(5, 0.4, lambda: bowstring(uniform(95, 150), 0.35), falloff=0)
    return reverb(mix((0, -8, swell(tone(0.35, [200, 900], harmonics=6, vibrato=(30, 0.04)), 0.9)),
                      (0.3, 0, strings), (0.32, -5, scatter(9, 0.6, _arrow, falloff=-6)),
                      (0.3, -11, strike(crackle(1, 4500, 70)))), 0.9, -12)


@effect(HEAVY)
def boss_cast():
    moan = sum(tone(0.8, [pitch, pitch * 1.5, pitch * 0.9], harmonics=20, vibrato=(9, 0.02)) for pitch in (73, 104))
    return reverb(mix((0, 0, swell(band(moan, [300, 1500, 400], 1.3), 0.45)),
                      (0, -6, flutter(whoosh(0.85, [400, 2600, 700], 0.45), 30)), (0.33, -5, thump(80, 0.35))),
                  1.1, -9)


@effect(EVENT)
def die_skeleton():
    return reverb(mix((0, -2, drive(throat(0.9, [95, 105, 75, 48], AH, OO, growl=0.9), 2)),
                      (0.35, 0, scatter(26, 1.1, bone, falloff=-9)), (0.75, -2, thump(58, 0.6)),
                      (1.05, -10, ring(PLATE, 740, 0.7))), 1.0, -12)


@effect(EVENT)
def die_boss():
    wail = [(0, level, throat(1.2, [pitch, pitch * 1.25, pitch, pitch * 0.5], AH, OO, growl=0.4))
            for pitch, level in ((310, -2), (219, -5), (104, -4))]
    return reverb(mix(*wail, (0.3, -9, whoosh(0.7, [500, 4000], 0.9)), (0.95, 0, thump(56, 0.7)),
                      (0.95, -9, sparkle(9, 0.6))), 1.5, -8)


# The spells


@effect(EVENT)
def spell_mining():
    """Picks that speed up and climb."""
    starts = (0, 0.19, 0.34, 0.46, 0.55, 0.62, 0.68)
    pitches = (880, 1047, 1175, 1397, 1568, 1760, 2349)
    picks = [(start, 0, mix((0, 0, ring(GLASS, pitch, 0.4)), (0, -3, stone(1200, 2000))))
             for start, pitch in zip(starts, pitches)]
    return reverb(mix(*picks, (0.1, -9, whoosh(0.75, [500, 5000], 0.8)), (0.7, -7, sparkle(7, 0.4))), 0.9, -12)


@effect(EVENT)
def spell_critical():
    """Two blades drawn, and the brass."""
    return reverb(mix((0, -8, whoosh(0.16, [2500, 7000], 0.9)), (0.14, -4, ring(BLADE, 1760, 0.7)),
                      (0.32, -3, ring(BLADE, 2349, 1)), (0.32, -4, thump(98, 0.3)), (0, 0, phrase("critical"))),
                  0.8, -15)


@effect(EVENT)
def spell_arrow_rain():
    def landing():
        return mix((0, 0, ring(WOOD, uniform(220, 420), 0.1)), (0, -3, snap(1800)))

    return reverb(mix((0, -2, scatter(6, 0.2, lambda: bowstring(uniform(140, 230), 0.25), falloff=0)),
                      (0.12, -3, scatter(26, 1.5, _arrow, falloff=-3)),
                      (0.7, -1, scatter(28, 1.4, landing, falloff=-5))), 0.8, -14)


@effect(EVENT)
def spell_block():
    """Shields locking, and the hum of a ward."""
    hum = sum(tone(1.1, pitch, harmonics=6, vibrato=(6, 0.004)) for pitch in (147, 220, 295))
    return reverb(mix((0, -5, ring(PLATE, 392, 0.3)), (0, -7, snap(1800)), (0.14, 0, ring(PLATE, 294, 1.3)),
                      (0.14, -2, thump(85, 0.35)), (0.14, -4, snap(2400, 0.07)), (0.14, -8, swell(hum, 0.25))),
                  1.1, -11)


@effect(EVENT)
def spell_giant_heal():
    return mix((0, 0, phrase("giant-heal")), (0, -5, thump(60, 0.25)), (0.2, -8, thump(52, 0.3)),
               (0.55, -13, trunk(0.6, [330, 440, 523, 523])), (0.7, -18, sparkle(6, 0.7)))


@effect(EVENT)
def spell_team_heal():
    return mix((0, 0, phrase("team-heal")), (0.4, -16, sparkle(10, 1)))


@effect(EVENT)
def spell_immortal():
    return mix((0, 0, phrase("immortal")), (0, -5, thump(73, 0.5)), (0, -18, whoosh(1.2, [900, 7000], 0.35)))


@effect(EVENT)
def spell_gold():
    """A shower that lasts until the purse is paid."""
    return reverb(mix((0, -2, chimes([1175, 1480, 1760, 2349], 0.07, 0.6)), (0.2, -3, coins(48, 2, falloff=-3)),
                      (2.25, 0, chimes([1760, 2349], 0.08, 0.8))), 0.9, -13)


@effect(EVENT)
def spell_bleed():
    """Three cuts and a failing heart."""
    def cut():
        return mix((0, 0, whoosh(0.17, [5500, 1100], 0.35)), (0.06, -3, strike(crackle(0.2, [1800, 500], 120))))

    dread = sum(tone(1.1, [pitch, pitch * 0.7], harmonics=10) for pitch in (147, 156))
    return reverb(mix((0, -1, cut()), (0.14, -1, cut()), (0.28, 0, cut()), (0.3, -9, swell(dread, 0.2)),
                      (0.6, -2, thump(64, 0.25)), (0.8, -5, thump(54, 0.35))), 0.9, -12)


@effect(EVENT)
def spell_freeze():
    """A cold gust, then ice closing with a crack."""
    shards = scatter(18, 0.8, lambda: ring(GLASS, uniform(2200, 5200), 0.3))
    return reverb(mix((0, -4, swell(noise(0.6, [700, 1500, 3800], 0.45), 0.7)),
                      (0.1, -7, swell(crackle(0.4, [3000, 7000], 70), 0.9)), (0.45, 0, snap(4200, 0.12)),
                      (0.45, -6, thump(130, 0.2)), (0.45, -3, chimes([1397, 1976, 1319], 0.03, 1.1)),
                      (0.47, -5, shards)), 1.3, -10)


@effect(EVENT)
def spell_black_hole():
    """Air rushing inward, over a whirl that sinks."""
    whirl = sum(tone(2.6, [pitch * 2.2, pitch, pitch * 0.8, pitch * 0.6], harmonics=24, vibrato=(5.5, 0.07))
                for pitch in (70, 74))
    return reverb(mix((0, -4, whoosh(0.45, [300, 4500], 0.92)), (0.42, -3, thump(46, 1)),
                      (0.3, -2, swell(band(whirl, [1300, 300, 800, 220, 500, 150], 1.6), 0.25)),
                      (0.4, -8, whoosh(2.4, [2600, 700, 1900, 500, 1200, 300], 0.2))), 1.4, -10)
