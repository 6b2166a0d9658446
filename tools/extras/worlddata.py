"""Reads the sample program folder's map data and the map features, and
says in words where something lies on a map.

The data files are read afresh on every build, so the documents follow
whatever the data generator wrote last.
"""
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SAMPLE = ROOT / "sample"
FEATURES = ROOT / "tools" / "artgen" / "features"

REGIONS = [("halvenor", "Halvenor"), ("kelstrand", "Kelstrand"), ("durashi", "Durashi")]

# The map is cut into a 3 x 3 grid; each cell has its word.
DIRECTIONS = [
    ["im Nordwesten", "im Norden", "im Nordosten"],
    ["im Westen", "in der Mitte", "im Osten"],
    ["im Südwesten", "im Süden", "im Südosten"],
]

# Feature lists of the map pictures and how a spot near one of them reads.
TERRAIN = [
    ("oases", 30, "an einer Oase"),
    ("caves", 22, "bei einer Höhle"),
    ("ruins", 26, "bei alten Ruinen"),
    ("glacier_points", 28, "am Gletscher"),
    ("ice_points", 28, "auf dem Eis"),
    ("salt_points", 30, "in der Salzpfanne"),
    ("canyon_points", 28, "in der Schlucht"),
    ("riverbed_points", 26, "im trockenen Flussbett"),
    ("water_points", 24, "am Wasser"),
    ("coast_points", 24, "an der Küste"),
    ("mountain_points", 34, "im Gebirge"),
    ("forest_points", 30, "im Wald"),
    ("hill_points", 30, "in den Hügeln"),
    ("dune_points", 30, "in den Dünen"),
    ("road_points", 14, "am Weg"),
]


class DataFile:
    """One region data file: its sections in file order, key lines as read."""

    def __init__(self, path):
        self.path = Path(path)
        self.sections = {}
        self.order = []
        current = None
        text = self.path.read_bytes().decode("cp1252")
        for raw in text.splitlines():
            line = raw.strip()
            if not line:
                continue
            if raw.startswith("["):
                current = line[1:-1] if line.endswith("]") else line[1:]
                if current not in self.sections:
                    self.sections[current] = []
                    self.order.append(current)
                continue
            if current is None:
                continue
            key, _, value = raw.partition("=")
            self.sections[current].append((key.strip(), value.strip()))
        self._lower = {s.lower(): s for s in reversed(self.order)}

    def section(self, name):
        """Key lines of a section; the name matches without regard to case."""
        real = self._lower.get(name.strip().lower())
        return self.sections.get(real, []) if real else []

    def entries(self, name):
        """The entities of a section: comment keys left out, a leading star
        taken off, each with its position (or None)."""
        out = []
        for key, value in self.section(name):
            if key.startswith(";") or not key:
                continue
            out.append(Entry(key.lstrip("*").strip(), key.startswith("*"), value, self))
        return out

    def value(self, section, key):
        for k, v in self.section(section):
            if k.lower() == key.lower():
                return v
        return None

    def position(self, value):
        """x, y and the mark of a value; a coordinate link is followed once."""
        fields = [f.strip() for f in value.split(",")]
        mark = len(fields) > 2 and fields[2] == "*"
        if fields[0] == "#":
            return None, mark
        return _xy(fields), mark


def _xy(fields):
    def num(text):
        digits = ""
        for ch in text:
            if ch.isdigit() or (ch == "-" and not digits):
                digits += ch
            else:
                break
        return int(digits) if digits not in ("", "-") else 0
    if len(fields) == 1:
        return num(fields[0]), num(fields[0])
    return num(fields[0]), num(fields[1])


class Entry:
    def __init__(self, name, hidden, value, data):
        self.name = name
        self.hidden = hidden
        self.value = value
        fields = [f.strip() for f in value.split(",")]
        self.mark = len(fields) > 2 and fields[2] == "*"
        self.link = fields[1] if fields[0] == "#" and len(fields) > 1 else None
        self.pos = None
        if self.link:
            target = data.value(self.link, name) or data.value(self.link, "*" + name)
            if target is not None:
                self.pos, _ = data.position(target)
        elif value:
            self.pos = _xy(fields)


class Region:
    def __init__(self, map_id, title, sample=SAMPLE):
        self.id = map_id
        self.title = title
        self.data = DataFile(Path(sample) / f"{map_id}.data")
        try:
            self.features = json.loads((FEATURES / f"{map_id}.json").read_text(encoding="utf-8"))
        except FileNotFoundError:
            self.features = {}
        self.width = self.features.get("width", 1024)
        self.height = self.features.get("height", 768)
        towns = [e for e in self.data.entries("cities") if e.pos]
        places = [e for e in self.data.entries("places") + self.data.entries("shrines")
                  if e.pos and not e.hidden]
        self.towns, self.places = towns, places

    def direction(self, pos):
        x, y = pos
        col = min(2, max(0, int(3 * x / self.width)))
        row = min(2, max(0, int(3 * y / self.height)))
        return DIRECTIONS[row][col]

    def terrain(self, pos):
        x, y = pos
        for key, reach, words in TERRAIN:
            for p in self.features.get(key, []):
                if math.hypot(p["x"] - x, p["y"] - y) <= reach:
                    return words
        return None

    def near(self, pos, town_reach=40, place_reach=70):
        """The town a spot lies in (name, True), else the nearest town or
        landmark within reach (name, False), else None."""
        best = _nearest(self.towns, pos)
        if best and best[0] <= town_reach:
            return best[1].name, True
        best = _nearest(self.towns + self.places, pos)
        if best and best[0] <= place_reach:
            return best[1].name, False
        return None

    def where(self, pos):
        """Direction, then the town it lies in or the landmark or terrain near it."""
        if pos is None:
            return "Ort unbekannt"
        parts = [self.direction(pos)]
        near = self.near(pos)
        if near:
            parts.append(in_town(near[0]) if near[1] else "nahe " + near[0])
        else:
            t = self.terrain(pos)
            if t:
                parts.append(t)
        return ", ".join(parts)


def in_town(name):
    """'in Varnholm'; 'in der Oase Bir Hadi' for an oasis."""
    if name.startswith("Oase "):
        return "in der " + name
    return "in " + name


def _nearest(entries, pos):
    best = None
    for e in entries:
        d = math.hypot(e.pos[0] - pos[0], e.pos[1] - pos[1])
        if best is None or d < best[0]:
            best = (d, e)
    return best


def regions(sample=SAMPLE):
    return [Region(m, t, sample) for m, t in REGIONS]


def descriptions(sample=SAMPLE):
    """The German descriptions of info.data, keys in lower case."""
    path = Path(sample) / "info.data"
    out = {}
    if not path.exists():
        return out
    section = None
    for raw in path.read_bytes().decode("cp1252").splitlines():
        if raw.startswith("["):
            section = raw.strip()[1:-1].lower()
            continue
        if section == "info" and "=" in raw:
            k, _, v = raw.partition("=")
            out.setdefault(k.strip().lower(), v.strip())
    return out
