"""The model the generator fills: entities with their texts, and the sections
of each map with the value of every key line."""
import math
import random

# Sections at most as long as the all-markers view has markers.
MAX_KEY_LINES = 81


class Entity:
    """One entity: its German key (its identity), its English and French
    names, its descriptions and its portrait. A family stands for numbered members
    ("Frostwolf 3"): it is translated and described once, the members link to
    its description."""

    def __init__(self, key, en, de_desc=None, en_desc=None, link=None, pic=None, look=None,
                 pic_kind=None, family=False, fr=None, fr_desc=None):
        self.key = key
        self.en = en
        self.fr = fr
        self.de_desc = de_desc
        self.en_desc = en_desc
        self.fr_desc = fr_desc
        self.link = link  # description link: the German name whose description is meant
        self.pic = pic
        self.look = look
        self.pic_kind = pic_kind
        self.family = family


class Registry:
    """Every entity of the five maps, by key, in the order of creation."""

    def __init__(self):
        self.entities = {}
        self.families = {}
        self.counters = {}

    def add(self, entity):
        old = self.entities.get(entity.key) or self.families.get(entity.key)
        if old is not None:
            if old.en != entity.en:
                raise ValueError(f"{entity.key}: two entities of one name")
            return old
        (self.families if entity.family else self.entities)[entity.key] = entity
        return entity

    def family(self, key, en, de_desc, en_desc, pic=None, look=None, pic_kind=None, fr=None, fr_desc=None):
        return self.add(Entity(key, en, de_desc, en_desc, pic=pic, look=look, pic_kind=pic_kind,
                               family=True, fr=fr, fr_desc=fr_desc))

    def member(self, family_key, number, portrait=True):
        fam = self.families[family_key]
        key = f"{family_key} {number}"
        if key in self.entities:
            raise ValueError(f"{key} twice")
        e = Entity(key, None, link=family_key, pic=fam.pic if portrait else None)
        e.member_of = fam
        self.entities[key] = e
        return key

    def get(self, key):
        return self.entities.get(key)


class MapData:
    """The sections of one map's data file, in file order."""

    def __init__(self, name, features):
        self.name = name
        self.features = features
        self.sections = {}
        self.positions = {}  # (section, key) -> (x, y)

    def section(self, name):
        return self.sections.setdefault(name, [])

    def _check(self, section, key):
        lines = self.section(section)
        if any(k == key for k, _ in lines):
            raise ValueError(f"{self.name}: {key} twice in [{section}]")
        if len(lines) >= MAX_KEY_LINES:
            raise ValueError(f"{self.name}: [{section}] is full")
        if "=" in key or key.startswith("["):
            raise ValueError(f"bad key {key!r}")

    def put(self, section, key, pos, mark=False):
        self._check(section, key)
        x, y = int(round(pos[0])), int(round(pos[1]))
        if not (8 <= x <= 1016 and 8 <= y <= 760):
            raise ValueError(f"{self.name}: {key} at {x},{y} is off the map")
        self.section(section).append((key, f"{x},{y}" + (",*" if mark else "")))
        self.positions[(section, key)] = (x, y)

    def link(self, section, key, target, mark=False, blank=False):
        """A coordinate link to the same key in section target."""
        if (target, key) not in self.positions:
            raise ValueError(f"{self.name}: link of {key} to [{target}], which lacks it")
        self._check(section, key)
        sep = ", " if blank else ","
        self.section(section).append((key, f"#{sep}{target}" + (",*" if mark else "")))
        self.positions[(section, key)] = self.positions[(target, key)]

    def comment(self, section, text, pos):
        self._check(section, ";" + text)
        self.section(section).append((";" + text, f"{int(pos[0])},{int(pos[1])}"))

    def where(self, section, key):
        return self.positions[(section, key)]

    def keys(self, section):
        return [k for k, _ in self.sections.get(section, [])]

    def find(self, key):
        """The first section that holds key, or None."""
        for name, lines in self.sections.items():
            if any(k == key for k, _ in lines):
                return name
        return None


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


class Places:
    """Positions on one map picture, from the places its feature file lists."""

    GOLDEN = math.pi * (3 - math.sqrt(5))

    def __init__(self, features, seed):
        self.f = features
        self.rng = random.Random(seed)
        self.town_slots = {}
        self.used = {}
        self.wet = []  # (x, y, r): no spot there
        self.columns = {}

    def pts(self, *kinds):
        out = []
        for k in kinds:
            out.extend((p["x"], p["y"]) for p in self.f.get(k, []))
        return out

    def feature(self, kind, index):
        p = self.f[kind][index]
        return (p["x"], p["y"])

    def in_town(self, town, radius=None):
        """The next free spot in a town: every person of a town gets a spot of
        its own, spiralling outwards from the town's symbol, past the wet
        places (rivers running through the town)."""
        cx, cy, r0 = town
        while True:
            k = self.town_slots.get((cx, cy), 0)
            self.town_slots[(cx, cy)] = k + 1
            r = min(r0, 3 + 2.4 * math.sqrt(k + 1)) if radius is None else radius
            a = k * self.GOLDEN
            p = (cx + r * math.cos(a), cy + r * math.sin(a) * 0.75)
            if not any(dist(p, (wx, wy)) < wr for wx, wy, wr in self.wet):
                return p

    ROW = 17  # a label's height and a little

    def in_column(self, town, group):
        """The next spot of a group in a town: the groups of a town stand on
        a small ring round its symbol, each as a column of rows."""
        cx, cy, r0 = town
        groups = self.columns.setdefault((cx, cy), {})
        if group not in groups:
            i = len(groups)
            r = 0 if i == 0 else min(r0, 5 + 3 * math.sqrt(i))
            groups[group] = [(cx + r * math.cos(i * self.GOLDEN), cy + r * math.sin(i * self.GOLDEN) * 0.6), 0]
        while True:
            (bx, by), k = groups[group]
            groups[group][1] = k + 1
            step = (k + 1) // 2 * (1 if k % 2 else -1)
            p = (bx + (2 if k % 2 else -2), by + step * self.ROW)
            if not any(dist(p, (wx, wy)) < wr for wx, wy, wr in self.wet):
                return p

    def pick(self, section, pool, n, away=(), min_gap=9.0, jitter=0):
        """n positions from pool, spread over it, none nearer than min_gap to
        another of the same section or to a position in away (x, y, r)."""
        taken = self.used.setdefault(section, [])
        cand = list(pool)
        self.rng.shuffle(cand)
        out = []
        for p in cand:
            if len(out) == n:
                break
            if jitter:
                p = (p[0] + self.rng.randint(-jitter, jitter), p[1] + self.rng.randint(-jitter, jitter))
            if any(dist(p, q) < min_gap for q in taken):
                continue
            if any(dist(p, (ax, ay)) < ar for ax, ay, ar in list(away) + self.wet):
                continue
            taken.append(p)
            out.append(p)
        if len(out) < n:
            raise ValueError(f"[{section}]: only {len(out)} of {n} places free")
        return out
