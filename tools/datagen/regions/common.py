"""What every map's content module uses: towns, unique things, numbered
families and the places to put them."""
import math
import random

import french
import kinds
from people import People
from regions import shared
from world import Entity, MapData, Places, dist

TOWN_RADIUS = {"city": 24, "town": 15, "village": 10}


class Region:
    def __init__(self, name, registry, features, seed, used_names, male=(), female=(), pic_every=3):
        self.name = name
        self.reg = registry
        self.md = MapData(name, features)
        self.pl = Places(features, seed)
        self.rng = random.Random(seed * 7 + 1)
        self.people = People(registry, name, male, female, random.Random(seed * 11 + 3), used_names,
                             pic_every)
        self.towns = {}
        shared.define(registry)

    # towns -------------------------------------------------------------
    def town(self, name, index):
        t = self.md.features["towns"][index]
        self.towns[name] = (t["x"], t["y"], TOWN_RADIUS[t["size"]])
        return name

    def at(self, town, section=None):
        """A spot of its own in a town. The persons of a section whose view
        shows every name stand in a column, one above the other, so that
        their labels don't cover each other; the others spiral round the
        town's symbol."""
        # Teachers that are nothing else show their names only among the
        # perks, but there every name shows too.
        if section is not None and (self.shown(section) or section == "teachers"):
            return self.pl.in_column(self.towns[town], section)
        return self.pl.in_town(self.towns[town])

    def shown(self, section):
        return dict(kinds.KINDS[self.name]).get(section) == kinds.S

    def centre(self, town):
        x, y, _ = self.towns[town]
        return (x, y)

    def away_from_towns(self, margin=6):
        return [(x, y, r + margin) for x, y, r in self.towns.values()]

    def nearest_town(self, pos):
        return min(self.towns, key=lambda n: dist(self.centre(n), pos))

    # entities ----------------------------------------------------------
    def thing(self, key, en, de=None, en_desc=None, pic=None, look=None, kind=None, link=None, fr=None,
              fr_desc=None):
        """An entity written by hand; its French comes from the French
        tables unless given here."""
        fr = fr or french.name(key)
        if de and not fr_desc:
            fr_desc = french.text(key)
        self.reg.add(Entity(key, en, de, en_desc, link=link, pic=pic, look=look, pic_kind=kind, fr=fr,
                            fr_desc=fr_desc))
        return key

    def family(self, key, en, de, en_desc, pic=None, look=None, kind=None):
        if key not in self.reg.families:
            self.reg.family(key, en, de, en_desc, pic=pic, look=look, pic_kind=kind, fr=french.name(key),
                            fr_desc=french.text(key))
        return key

    def french(self, key):
        """The French name of an entity, for a text built round it."""
        return french.name(key)

    def next_member(self, family, portrait=True):
        n = self.reg.counters.get(family, 0) + 1
        self.reg.counters[family] = n
        return self.reg.member(family, n, portrait)

    def members(self, section, family, positions, mark=(), portrait=True):
        """One numbered member of family at each position; the indexes in mark
        carry the highlight mark."""
        keys = []
        for i, pos in enumerate(positions):
            key = self.next_member(family, portrait)
            self.md.put(section, key, pos, mark=i in mark)
            keys.append(key)
        return keys

    def person(self, section, role, town, pos=None, column=None, **kw):
        key = self.people.make(role, town, **kw)
        self.md.put(section, key, pos or self.at(town, column or section))
        return key

    # places ------------------------------------------------------------
    def wild(self, *kinds, margin=6):
        """Points of the given kinds that are not in a town."""
        away = self.away_from_towns(margin)
        return [p for p in self.pl.pts(*kinds) if not any(dist(p, (x, y)) < r for x, y, r in away)]

    def pick(self, section, pool, n, **kw):
        return self.pl.pick(section, pool, n, **kw)

    def around(self, centres, n, radius, section, gap=8):
        """n positions spread around the given places, a few around each."""
        out = []
        k = 0
        while len(out) < n:
            c = centres[k % len(centres)]
            ring = k // len(centres)
            a = k * 2.39996 + ring
            r = 0 if ring == 0 else radius * (0.45 + 0.3 * ring)
            p = (c[0] + r * math.cos(a), c[1] + r * math.sin(a))
            k += 1
            taken = self.pl.used.setdefault(section, [])
            if any(dist(p, q) < gap for q in taken) or any(dist(p, (x, y)) < wr for x, y, wr in self.pl.wet):
                if k > n * 20:
                    raise ValueError(f"[{section}]: no room around the places")
                continue
            taken.append(p)
            out.append(p)
        return out
