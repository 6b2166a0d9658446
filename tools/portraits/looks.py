"""Turns an entry of the portrait list (name, kind, one-line look) into the
traits the painters use. Whatever the look does not say is chosen with a
generator seeded by the file name, so every picture stays the same."""
import random
import re
import sys
import zlib
from pathlib import Path

from canvas import mix, shade

ROOT = Path(__file__).resolve().parents[2]

SKIN = {
    "pale": (0.95, 0.84, 0.74), "light": (0.93, 0.78, 0.64), "medium": (0.86, 0.66, 0.50),
    "tan": (0.76, 0.55, 0.38), "brown": (0.60, 0.41, 0.28),
}
HAIR = {
    "red": (0.70, 0.30, 0.12), "black": (0.14, 0.11, 0.10), "fair": (0.88, 0.74, 0.45),
    "blond": (0.90, 0.76, 0.42), "brown": (0.42, 0.27, 0.15), "chestnut": (0.52, 0.27, 0.13),
    "dark": (0.24, 0.17, 0.12), "grey": (0.64, 0.63, 0.61), "white": (0.93, 0.92, 0.89),
    "silver": (0.80, 0.83, 0.87), "golden": (0.90, 0.70, 0.30),
}
CLOTH = {
    "red": (0.68, 0.16, 0.12), "blue": (0.22, 0.38, 0.66), "green": (0.27, 0.46, 0.24),
    "white": (0.93, 0.92, 0.88), "black": (0.16, 0.15, 0.17), "brown": (0.45, 0.30, 0.18),
    "grey": (0.50, 0.50, 0.50), "purple": (0.42, 0.22, 0.50), "yellow": (0.88, 0.72, 0.25),
    "indigo": (0.22, 0.20, 0.48), "sand": (0.84, 0.74, 0.54), "golden": (0.86, 0.68, 0.28),
    "undyed": (0.88, 0.84, 0.72), "linen": (0.84, 0.78, 0.62), "leather": (0.50, 0.33, 0.19),
    "velvet": (0.45, 0.12, 0.28), "dusty": (0.62, 0.56, 0.48), "orange": (0.85, 0.48, 0.18),
}
# robes and scarves of the desert, so that the people of Durashi differ
DESERT = [(0.86, 0.76, 0.56), (0.93, 0.91, 0.85), (0.30, 0.30, 0.55), (0.72, 0.36, 0.22), (0.52, 0.55, 0.32),
          (0.80, 0.60, 0.25), (0.35, 0.55, 0.58), (0.62, 0.20, 0.22), (0.55, 0.42, 0.30)]
FURS = [(0.62, 0.48, 0.32), (0.55, 0.52, 0.48), (0.82, 0.78, 0.70), (0.35, 0.28, 0.22), (0.70, 0.58, 0.40)]
COLOUR_WORDS = ["red", "blue", "green", "white", "black", "brown", "grey", "gray", "purple", "yellow", "indigo",
                "sand-coloured", "golden", "undyed", "velvet", "silver", "dusty"]

_names = None


def name_lists():
    """First names of women and men from the data generator's name lists."""
    global _names
    if _names is None:
        _names = (set(), set())
        sys.dont_write_bytecode = True  # leave no caches in the other tool's folder
        sys.path.insert(0, str(ROOT / "tools" / "datagen"))
        try:
            import names as nm
            for attr in dir(nm):
                v = getattr(nm, attr)
                if attr.endswith(("_F", "_M")) and isinstance(v, (str, list, tuple, set)):
                    words = v.split() if isinstance(v, str) else v
                    _names[0 if attr.endswith("_F") else 1].update(words)
        except Exception:  # noqa: BLE001 - the look words still tell most
            pass
        finally:
            sys.path.pop(0)
    return _names


FEMININE_WORDS = {"Scheicha", "Bäuerin", "Gelehrte", "Frau", "Königin", "Mutter", "Tante", "bint"}
MASCULINE_WORDS = {"Paladin", "ibn", "der", "Scheich", "Bruder", "Vater", "König", "Tavrin", "Bodwin", "Gerwin",
                   "Corvin", "Erwin", "Edwin", "Martin", "Merlin", "Balduin", "Alwin", "Godwin"}


def is_female(name, look):
    if re.search(r"\b(woman|she|lady|queen|priestess|nun|witch|mother|girl|her|harpy)\b", look):
        return True
    if re.search(r"\b(man|he|his|king|father|monk|abbot)\b", look):
        return False
    women, men = name_lists()
    words = name.replace("-", " ").split()
    if words and words[0] == "Alte":
        return True
    for w in words:
        if w in FEMININE_WORDS or w in women or w == "die":
            return True
        # German feminine role names: Schmiedin, Jägerin, Wächterin ...
        if (len(w) > 5 and w.endswith("in") and w[:1].isupper() and w not in MASCULINE_WORDS and w not in men
                and not w.endswith(("win", "vin"))):
            return True
    return False


def region_of(file, look):
    f = file.lower()
    if f.startswith("durashi/") or "desert" in look:
        return "durashi"
    if f.startswith("kelstrand/") or "fur-trimmed coat" in look:
        return "kelstrand"
    if f.startswith("personen/") or "linen tunic" in look:
        return "halvenor"
    return "other"


def has(look, *words):
    return any(w in look for w in words)


def colour_before(look, noun, table, default=None):
    """The colour word just before a noun: 'red robe' -> red."""
    for m in re.finditer(r"([a-z-]+)\s+(?:[a-z-]+\s+)?" + noun, look):
        for w in re.findall(r"[a-z-]+", m.group(0)):
            w = {"gray": "grey", "sand-coloured": "sand", "storm-blue": "blue"}.get(w, w)
            if w in table:
                return table[w]
    return default


# ---------------------------------------------------------------- kinds

BEAST_WORDS = [
    ("wolves", "wolfpack"), ("wolf", "wolf"), ("bear", "bear"), ("boar", "boar"), ("rat", "rat"),
    ("hyena", "hyena"), ("jackal", "jackal"), ("leopard", "leopard"), ("hare", "hare"),
    ("walrus", "walrus"), ("mammoth", "mammoth"), ("raven", "raven"), ("vulture", "vulture"),
    ("cobra", "cobra"), ("adder", "snake"), ("snake", "snake"), ("serpent", "snake"), ("scorpion", "scorpion"),
    ("grave worm", "worm"),
    ("lizard", "lizard"), ("sandworm", "sandworm"), ("worm", "worm"), ("flies", "flies"), ("golem", "golem"),
    ("whirlwind", "sanddevil"), ("spider", "spider"), ("bat", "bat"), ("eagle", "eagle"), ("falcon", "eagle"),
    ("owl", "owl"), ("crocodile", "lizard"), ("camel", "camel"), ("horse", "horse"), ("fox", "fox"),
    ("deer", "deer"), ("stag", "deer"), ("sheep", "sheep"), ("goat", "goat"), ("dragon", "dragon"),
    ("beetle", "beetle"), ("crab", "crab"), ("toad", "toad"), ("frog", "toad"), ("seal", "seal"),
]

THING_WORDS = [
    ("chest", "chest"), ("standing stone", "stone"), ("teleport", "stone"), ("key", "key"),
    ("tablet", "tablet"), ("artefact", "artefact"), ("artifact", "artefact"), ("flat stone", "tablet"),
    ("root", "root"), ("berries", "bush"), ("bush", "bush"), ("flower", "flower"), ("herb", "flower"),
    ("mushroom", "mushroom"), ("chalice", "chalice"), ("ruby", "gem"), ("gem", "gem"), ("crystal", "gem"),
    ("amulet", "amulet"),
    ("skull", "skullthing"), ("scroll", "scroll"), ("book", "bookthing"), ("potion", "potion"),
    ("sword", "swordthing"), ("axe", "axething"), ("ring", "ringthing"), ("map", "mapthing"),
    ("stone", "stone"),
]


def classify(entry):
    """'human', 'beast:<kind>' or 'thing:<kind>' and the lower-case look."""
    name = entry.get("name") or ""
    kind = (entry.get("kind") or "").lower()
    look = (entry.get("look") or "").lower()
    if not look:
        n = name.lower()
        if "teleport" in n:
            look = "tall standing stone with glowing blue runes"
        elif "truhe" in n:
            look = "wooden chest with iron fittings"
        else:
            look = n
    humanlike = ("orc", "goblin", "troll", "harpy", "skeleton", "skelet", "wraith", "mummy", "revenant",
                 "ghost", "spirit", "dwarf", "figure", "king", "man", "woman")
    if kind in ("ancestor", "ghost", "person"):
        return "human", look
    if kind in ("creature", "undead", "monster", "animal"):
        if "dragon" in look:
            return "beast:bonedragon" if has(look, "skelet", "bone") else "beast:dragon", look
        if "bone crawler" in look:
            return "beast:bonecrawler", look
        if "swarm of bats" in look:
            return "beast:batswarm", look
        if has(look, "skeleton", "skeletal", "warrior", "statue", "guardian", "shadowy"):
            return "human", look
        if has(look, "wraith", "mummy", "revenant", "ghost", "goblin", "troll", "harpy", "tree spirit",
               "figure of", "orc"):
            return "human", look
        for w, k in BEAST_WORDS:
            if re.search(r"\b" + w, look):
                return "beast:" + k, look
        return "beast:generic", look
    if kind in ("object", "plant", "artefact", "artifact", "item", "tool") or not kind and not has(look, *humanlike):
        for w, k in THING_WORDS:
            if w in look:
                return "thing:" + k, look
        return "thing:generic", look
    return "human", look


# ---------------------------------------------------------------- people

def person(entry, look, rng):
    name = entry.get("name") or ""
    kind = (entry.get("kind") or "").lower()
    file = entry.get("file", "")
    region = region_of(file, look)
    female = is_female(name, look)
    t = {"female": female, "region": region, "look": look}

    # species
    sp = "human"
    if kind == "orc" or re.search(r"\borcs?\b", look):
        sp = "orc"
    for w, s in (("goblin", "goblin"), ("troll", "troll"), ("harpy", "harpy"), ("skelet", "skeleton"),
                 ("wraith", "wraith"), ("mummy", "mummy"), ("revenant", "revenant"), ("crypt guardian", "revenant"),
                 ("ghostly figure", "ghost"), ("dwarf", "dwarf"), ("tree spirit", "treespirit"),
                 ("figure of swirling", "ghost"), ("shadowy", "shadow"), ("statue", "statue")):
        if w in look:
            sp = s
    t["species"] = sp
    if sp == "human" and has(look, "ghostly", "translucent"):
        t["ghostly"] = True
    if "hollow eyes" in look:
        t["eyes"] = "socket"
        t["glow"] = (0.6, 0.85, 1.0)

    # age
    age = "mid"
    if has(look, "young", "lithe"):
        age = "young"
    if has(look, "old ", "old,", "ancient", "grey-haired", "gaunt", "elder", "wrinkled", "white moustache"):
        age = "old"
    if look.startswith("old") or "grizzled" in look:
        age = "old"
    t["age"] = age

    # skin
    if region == "durashi":
        skin = SKIN[rng.choice(["tan", "tan", "brown", "medium"])]
    elif region == "kelstrand":
        skin = SKIN[rng.choice(["pale", "light", "light"])]
    else:
        skin = SKIN[rng.choice(["light", "light", "medium", "pale"])]
    if has(look, "sunburnt"):
        skin = mix(skin, (0.85, 0.45, 0.35), 0.25)
    if has(look, "pale"):
        skin = mix(skin, (0.96, 0.94, 0.92), 0.5)
    t["skin"] = skin

    # hair
    hair = None
    for w in ("red", "black", "fair", "blond", "chestnut", "brown", "white", "silver", "golden", "grey", "dark"):
        if re.search(r"\b" + w + r"(?:-haired)?\s+(hair|braids?|plait|stubble|topknot)", look) or \
                re.search(w + r" hair", look):
            hair = HAIR[w]
            break
    if hair is None:
        pool = {"durashi": ["black", "black", "dark", "brown"], "kelstrand": ["fair", "blond", "red", "brown"],
                "halvenor": ["brown", "chestnut", "dark", "fair", "black", "red"]}.get(region, ["brown", "dark"])
        hair = HAIR[rng.choice(pool)]
    if age == "old":
        hair = mix(hair, HAIR["grey"] if rng.random() < 0.6 else HAIR["white"], 0.75)
    if "grey-haired" in look:
        hair = HAIR["grey"]
    t["hair"] = hair

    style = None
    for w, s in (("bald", "bald"), ("shaved head", "shaved"), ("shaved", "shaved"), ("tonsure", "tonsure"),
                 ("topknot", "topknot"), ("braids", "braids"), ("plait", "plait"), ("braid", "plait"),
                 ("curly", "curly"), ("long hair", "long"), ("white hair", "long" if female else "short")):
        if w in look and not (w == "braid" and "braided beard" in look):
            style = s
            break
    if style is None:
        style = rng.choice(["long", "plait", "braids", "long", "curly"]) if female else \
            rng.choice(["short", "short", "short", "curly"] + (["bald"] if age == "old" else []))
    if female and style == "bald":
        style = "long"
    t["hair_style"] = style
    t["fringe"] = rng.choice(["side", "middle", "fringe", "high"])

    # beard
    beard = None
    if not female:
        for w, b in (("beard to the knees", "knees"), ("long white beard", "long"), ("long grey beard", "long"),
                     ("long beard", "long"), ("drooping moustache", "moustache"),
                     ("bushy beard", "bushy"), ("braided", "braided"), ("beard", "short"), ("moustache", "moustache"),
                     ("goatee", "goatee")):
            if w in look and not (w == "braided" and "beard" not in look):
                beard = b
                break
        if beard is None and "stubble" not in look:
            r = rng.random()
            if age == "old" and r < 0.55:
                beard = rng.choice(["short", "bushy", "long", "moustache"])
            elif age == "mid" and r < 0.4:
                beard = rng.choice(["short", "moustache", "goatee", "short"])
        if "stubble" in look:
            t["stubble"] = True
    t["beard"] = beard
    bc = hair
    for w in ("grey", "white", "red", "blond", "black", "frosted", "silver"):
        if re.search(w + r"\s+(beard|moustache)", look) or re.search(w + r" stubble", look):
            bc = {"frosted": mix(HAIR["white"], (0.8, 0.9, 1.0), 0.4)}.get(w, HAIR.get(w, hair))
    if bc is not hair and not re.search(r"\bhair|braids|plait|haired", look):
        t["hair"] = hair = bc
    if "white moustache" in look or "drooping moustache" in look:
        t["beard"] = "moustache"
        t["white_moustache_long"] = True
    t["beard_col"] = bc

    # body
    t["shoulders"] = 38
    if has(look, "round belly", "fat ", "stout", "burly", "broad", "stocky", "huge", "hulking", "heavily"):
        t["shoulders"] = 42
        t["head_rx"] = 17
    if has(look, "lean", "thin", "gaunt", "lithe", "scrawny"):
        t["shoulders"] = 33
        t["head_rx"] = 14.5
        t["jaw"] = 0.3
    if female:
        t["jaw"] = 0.32
        t["head_rx"] = t.get("head_rx", 15.5) - 0.8
        t["shoulders"] = min(t["shoulders"], 35)
        t["brow_w"] = 0.6

    # small differences between faces
    t["head_rx"] = t.get("head_rx", 15.5) + rng.uniform(-0.8, 0.8)
    t["head_ry"] = t.get("head_ry", 19.5) + rng.uniform(-0.8, 0.8)
    t["eye_dx"] = 6.5 + rng.uniform(-0.5, 0.4)
    t["eye_dy"] = rng.uniform(-0.6, 0.6)
    t["jaw"] = t.get("jaw", 0.22) + rng.uniform(-0.06, 0.06)
    t["mouth_dy"] = rng.uniform(-0.6, 0.6)

    # mood and face
    mood = rng.choice(["calm", "calm", "smile"])
    for w, m in (("grin", "grin"), ("jolly", "jolly"), ("cheerful", "grin"), ("cunning smile", "grin"),
                 ("kind", "smile"), ("serene", "smile"), ("smile", "smile"), ("worried", "worried"),
                 ("frown", "frown"), ("stern", "stern"), ("grim", "stern"), ("snarl", "snarl"),
                 ("bared teeth", "snarl"), ("scowl", "frown")):
        if w in look:
            mood = m
            break
    t["mood"] = mood
    if "gold tooth" in look:
        t["goldtooth"] = True
        t["mood"] = "grin"
    t["scar"] = has(look, "scar")
    if "cheek" in look:
        t["scar_at"] = (56, 44)
    t["eyepatch"] = has(look, "eye patch", "eyepatch", "one-eyed") or "Einäugig" in name
    t["spectacles"] = has(look, "spectacles")
    t["freckles"] = "freckles" in look
    t["paint"] = has(look, "painted face", "war paint")
    t["dirt"] = has(look, "dirty", "soot on the face")
    t["flour"] = "flour on the cheeks" in look
    t["earring"] = "earring" in look
    t["feather"] = "feather in the hair" in look
    if has(look, "eyes like ice", "pale blue eyes"):
        t["iris"] = (0.55, 0.75, 0.92)
    else:
        t["iris"] = rng.choice([(0.30, 0.22, 0.14), (0.25, 0.40, 0.55), (0.30, 0.45, 0.30), (0.20, 0.15, 0.10)])
    if has(look, "glowing eyes", "burning eyes"):
        t["eyes"] = "glow"

    # clothes
    dress(t, look, region, rng)
    headgear(t, look, region, rng)
    t["prop"] = pick_prop(t, look)
    creature_traits(t, look, rng)
    return t


def dress(t, look, region, rng):
    c = None
    kind = "tunic"
    if has(look, "plate armour", "plate armor", "armoured", "armored", "gilded armour", "dented armour",
           "rotting armour", "furred plate"):
        kind = "plate"
    elif has(look, "plate armour"):
        kind = "plate"
    elif has(look, "chain shirt", "chain mail", "tabard"):
        kind = "chain"
    elif has(look, "robe", "habit", "vestments", "wraps", "flowing"):
        kind = "robe"
    elif has(look, "cloak", "mantle"):
        kind = "cloak"
    elif has(look, "doublet", "coat", "uniform"):
        kind = "coat"
    elif has(look, "vest"):
        kind = "vest"
    t["clothes"] = kind

    if kind == "robe":
        c = colour_before(look, r"(robes?|habit|wraps)", CLOTH)
        if "habit" in look:
            c = c or CLOTH["brown"]
        if "vestments" in look:
            c = CLOTH["white"]
            t["trim"] = CLOTH["golden"]
        if "golden hem" in look:
            t["trim"] = CLOTH["golden"]
        if "novice" in look:
            c = mix(CLOTH["red"], (0.9, 0.8, 0.7), 0.2)
        if "desert robe" in look and c is None:
            c = rng.choice(DESERT)
    if kind == "cloak":
        c = colour_before(look, r"(cloak|mantle)", CLOTH)
        if "velvet" in look:
            c = CLOTH["velvet"]
        if "bear fur mantle" in look or "fur mantle" in look:
            c = (0.40, 0.30, 0.22)
            t["fur"] = True
        t["cloak_col"] = c or rng.choice([CLOTH["brown"], CLOTH["green"], CLOTH["grey"]])
        t["under"] = rng.choice([CLOTH["linen"], CLOTH["leather"], CLOTH["grey"]])
    if kind in ("plate", "chain"):
        t["metal"] = (0.72, 0.74, 0.78) if "silver" in look else (0.70, 0.72, 0.75)
        if "gilded" in look:
            t["metal"] = (0.86, 0.74, 0.42)
        if "rotting" in look or "rusty" in look:
            t["metal"] = (0.52, 0.45, 0.38)
        if "spiked" in look:
            t["spikes"] = True
        if "tabard" in look:
            t["tabard"] = colour_before(look, "tabard", CLOTH) or rng.choice([CLOTH["blue"], CLOTH["red"],
                                                                              CLOTH["green"]])
        if "white cloak" in look or "white desert cloak" in look:
            t["cloak"] = True
            t["cloak_col"] = CLOTH["white"]
            t["clothes"] = "plate"
    if "leather armour" in look or "leather armor" in look:
        c = CLOTH["leather"]
        t["clothes"] = "coat"
    if c is None:
        c = colour_before(look, r"(tunic|coat|doublet|shirt|dress|clothes|uniform|scarves|vest|cloak)", CLOTH)
    if c is None:
        c = {"halvenor": rng.choice([CLOTH["linen"], (0.55, 0.45, 0.30), (0.45, 0.50, 0.35), (0.55, 0.30, 0.22)]),
             "kelstrand": rng.choice([(0.30, 0.38, 0.48), (0.28, 0.36, 0.30), (0.45, 0.32, 0.22),
                                      (0.50, 0.22, 0.18)]),
             "durashi": rng.choice([CLOTH["sand"], (0.90, 0.86, 0.76), (0.75, 0.45, 0.25), (0.30, 0.35, 0.55)])
             }.get(region, rng.choice([CLOTH["brown"], CLOTH["grey"], CLOTH["dusty"]]))
    if has(look, "ragged", "rags", "patched"):
        c = shade(c, 0.85)
    if "motley" in look:
        c = CLOTH["red"]
        t["clothes"] = "vest"
        t["under"] = CLOTH["yellow"]
    if "checked shirt" in look:
        t["checked"] = True
        c = CLOTH["red"]
    if "colourful scarves" in look:
        c = CLOTH["orange"]
        t["fur"] = False
    t["cloth"] = c
    if region == "kelstrand" or has(look, "fur collar", "fur-trimmed", "fur shawl", "furs", "fur coat"):
        if not has(look, "robe", "vestments") or "fur collar" in look:
            t["fur"] = True
            t["fur_col"] = (0.82, 0.78, 0.70) if has(look, "white", "wolf fur") and "wolf" in look else \
                rng.choice(FURS)
    if "apron" in look:
        t["apron"] = True
        if "leather apron" in look:
            t["apron_col"] = CLOTH["leather"]
        elif "flour" in look:
            t["apron_col"] = (0.96, 0.95, 0.92)
        elif "rubber" in look:
            t["apron_col"] = (0.30, 0.32, 0.28)
        elif "blue apron" in look:
            t["apron_col"] = CLOTH["blue"]
    if has(look, "bone necklace", "bone amulets"):
        t["necklace"] = "bone"
    if "chain of office" in look or "gold chains" in look:
        t["necklace"] = "chain"
    if "shell amulet" in look:
        t["necklace"] = "amulet"


def headgear(t, look, region, rng):
    hat, col = None, None
    rules = [
        ("lamp on the helmet", "lamp"), ("skull helmet", "skull"), ("horned helmet", "horned"), ("plume", "plumed"),
        ("pith helmet", "pith"), ("sun crown", "suncrown"), ("iron crown", "crown"),
        ("steel helmet", "helmet"), ("helmet", "helmet"), ("antler crown", "antlers"), ("crown of ice", "icecrown"),
        ("tarnished crown", "tarnished"), ("crown", "crown"), ("circlet", "circlet"), ("jewelled turban", "turban"),
        ("turban", "turban"), ("straw hat", "straw"), ("wide-brimmed", "wide"), ("feathered hat", "feathered"),
        ("velvet cap", "velvet"), ("knitted cap", "knitted"), ("fur cap", "fur_cap"), ("hood", "hood"),
        ("headscarf", "headscarf"), ("veil", "veil"),
    ]
    for w, h in rules:
        if w in look:
            hat = h
            break
    if hat == "headscarf" and "desert robe and headscarf" in look:
        # the region's dress: a plain headscarf unless the role names a hat
        for w, h in rules:
            if w in look.replace("desert robe and headscarf", "") and h != "headscarf":
                hat = h
                break
        named = re.search(r"\b(" + "|".join(CLOTH) + r") headscarf", look)
        if hat == "headscarf" and t["female"] is False and not named and rng.random() < 0.45:
            hat = "turban"
    if hat == "veil":
        if has(look, "face veil", "black veil"):
            t["veil"] = True
            t["veil_col"] = colour_before(look, "veil", CLOTH, (0.80, 0.72, 0.55)) if "face veil" in look else \
                CLOTH["black"]
            hat = "headscarf" if "face veil" in look else "turban"
            col = t["veil_col"]
        else:
            hat = "headscarf"
            col = colour_before(look, "veil", CLOTH)
    if "face veil" in look:
        t["veil"] = True
        t["veil_col"] = (0.80, 0.72, 0.55)
    if hat == "hood":
        col = colour_before(look, r"(hooded cloak|hood)", CLOTH) or t.get("cloak_col") or \
            rng.choice([CLOTH["green"], CLOTH["brown"], CLOTH["grey"]])
        if "black hooded" in look:
            col = CLOTH["black"]
        if "hooded travelling cloak" in look:
            col = (0.45, 0.36, 0.26)
    if hat == "straw" or hat == "wide":
        col = (0.88, 0.76, 0.45) if hat == "straw" else (0.38, 0.28, 0.20)
        if "wide straw" in look:
            hat, col = "straw", (0.88, 0.76, 0.45)
    if hat in ("feathered", "velvet"):
        col = CLOTH["velvet"] if hat == "velvet" else rng.choice([CLOTH["green"], CLOTH["blue"], CLOTH["red"]])
    if hat == "knitted":
        col = rng.choice([CLOTH["red"], CLOTH["blue"], (0.55, 0.55, 0.50), CLOTH["green"]])
    if hat == "fur_cap":
        col = (0.55, 0.42, 0.30)
    if hat in ("turban", "headscarf") and col is None:
        col = colour_before(look, r"(turban|headscarf)", CLOTH) or rng.choice(DESERT)
        if col == t.get("cloth"):
            col = shade(col, 0.8)
        if "jewelled" in look:
            t["jewel"] = (0.80, 0.10, 0.20)
    if hat == "plumed":
        t["plume"] = colour_before(look, "plume", CLOTH, CLOTH["red"])
    if hat == "circlet":
        if "silver" in look:
            t["circlet_col"] = (0.85, 0.87, 0.9)
        if "blue veil" in look:
            hat = "headscarf"
            col = CLOTH["blue"]
            t["hat2"] = "circlet"
    if "masked face" in look or "scarf over the mouth" in look:
        t["mask"] = True
        t["mask_col"] = CLOTH["black"] if "masked" in look else (0.75, 0.68, 0.55)
    if hat == "crown" and "iron crown" in look:
        t["crown_col"] = (0.55, 0.56, 0.60)
    if hat == "pith":
        col = (0.86, 0.80, 0.64)
    if "paladin" in look and hat is None and t["species"] == "human" and t.get("clothes") == "plate":
        hat = None
    t["hat"] = hat
    if col is not None:
        t["hat_col"] = col


PROPS = [
    ("glowing blade", "blade"), ("glowing sword", "glowsword"), ("tankard", "tankard"), ("flask", "flask"), ("heavy hammer", "hammer"),
    ("hammer", "hammer"), ("longbow", "bow"), ("short bow", "bow"), ("black bow", "bow"), ("bow", "bow"),
    ("flame-shaped staff", "staff"), ("staff", "staff"), ("lance", "lance"), ("spear", "spear"),
    ("pickaxe", "pickaxe"), ("axe", "axe"), ("shovel", "shovel"), ("pitchfork", "pitchfork"), ("rake", "rake"),
    ("crook", "crook"), ("long pole", "pole"), ("fishing net", "net"), ("harp", "harp"), ("lute", "lute"),
    ("pile of books", "books"), ("book", "book"), ("quill", "quill"), ("scales", "scales"),
    ("money pouch", "pouch"), ("loaf", "bread"), ("basket", "basket"), ("jug", "jug"), ("falcon", "falcon"),
    ("water orb", "orb"), ("tower shield", "tower_shield"), ("round shield", "roundshield"),
    ("two-handed sword", "greatsword"), ("great cleaver", "cleaver"), ("cleaver", "cleaver"),
    ("camel whip", "whip"), ("lockpicks", "lockpicks"), ("bandages", "bandages"), ("juggling", "balls"),
    ("wooden bowl", "bowl"), ("rapier", "rapier"), ("skinning knife", "knife"), ("curved knife", "knife"),
    ("curved dagger", "dagger"), ("dagger", "dagger"), ("chisel", "chisel"), ("measuring tape", "tape"),
    ("saw", "saw"), ("war banner", "banner"), ("tree trunk club", "club"), ("club", "club"),
    ("sacks of spices", "spices"), ("water bags", "waterbags"), ("scimitar", "scimitar"),
    ("curved sword", "scimitar"), ("golden sword", "sword"), ("notched sword", "sword"), ("sword", "sword"),
    ("holy symbol", "holy"), ("quiver", "quiver"), ("pilgrim's shell", "shell"), ("torch", "torch"),
    ("lantern", "lantern"), ("crossbow", "crossbow"), ("crowbar", "crowbar"), ("sack", "sack"),
    ("roll of parchment", "scroll"), ("notebook", "book"), ("book of laws", "book"), ("rosary", "rosary"),
    ("gauntlet", "gauntlet"), ("pouch of herbs", "pouch"), ("finger on the lips", "finger"),
    ("walking staff", "walkstaff"), ("glowing sword", "glowsword"), ("chained", "chains"),
    ("carving knife", "knife"), ("sheepdog", "crook"), ("wire and rope", "rope"), ("sun amulet", "sunamulet"),
]


BEHIND = {"staff", "bow", "spear", "harp", "pitchfork", "pole", "banner", "crook", "shovel", "pickaxe", "axe",
          "lance", "greatsword", "rake", "net", "quiver", "club", "saw", "walkstaff", "sack", "crossbow"}


def pick_prop(t, look):
    """The first attribute the look names, and one for the other layer."""
    found = []
    for w, p in PROPS:
        if w in look and p not in found:
            found.append(p)
    if "walking staff" in look and "staff" in found:
        found[found.index("staff")] = "walkstaff"
    if not found:
        return None
    p = found[0]
    t["prop2"] = next((q for q in found[1:] if (q in BEHIND) != (p in BEHIND)), None)
    if "staff" in (p, t["prop2"]):
        tops = [("flame", "flame"), ("ivy", "ivy"), ("bone", "bone"), ("driftwood", "driftwood"), ("palm", "palm")]
        t["staff_top"] = next((v for w, v in tops if w in look), "orb")
        t["orb"] = (0.45, 0.75, 0.95) if has(look, "water", "blue") else (0.98, 0.55, 0.15)
    return p


def creature_traits(t, look, rng):
    sp = t["species"]
    if sp == "orc":
        t["skin"] = rng.choice([(0.47, 0.58, 0.30), (0.40, 0.50, 0.28), (0.52, 0.55, 0.33), (0.42, 0.48, 0.36),
                                (0.36, 0.46, 0.30), (0.55, 0.60, 0.40), (0.46, 0.44, 0.30)])
        if "desert" in look:
            t["skin"] = (0.55, 0.55, 0.32)
        if "frost" in look or "furs" in look:
            t["skin"] = (0.45, 0.55, 0.45)
            t["frost"] = "frost" in look
        t["tusks"] = "big" if has(look, "chieftain", "warlord", "huge", "elite") or rng.random() < 0.3 else True
        t["broken_tusk"] = "broken tusk" in look or rng.random() < 0.15
        t["ears"] = "pointed"
        t["eyes"] = "small"
        t["yellow_eyes"] = rng.random() < 0.7
        t["nose"] = "snout"
        t["jaw"] = rng.uniform(-0.14, 0.02)
        t["head_rx"] = rng.uniform(16.5, 18.8)
        t["head_ry"] = rng.uniform(18, 20)
        t["brow_w"] = 1.6
        t["scar"] = t["scar"] or rng.random() < 0.3
        t["earring"] = rng.random() < 0.3
        t["shoulders"] = 43
        t["neck_w"] = 10
        t["beard"] = None
        t["stubble"] = False
        t["mood"] = "snarl" if "snarl" in look or rng.random() < 0.3 else "stern"
        t["blush"] = False
        if t["hair_style"] not in ("topknot", "bald"):
            t["hair_style"] = rng.choice(["topknot", "bald", "mohawk", "short", "long"])
        t["hair"] = HAIR["grey"] if "grey" in look else HAIR["black"]
        t["female"] = False if not t["female"] else True
        if t["female"]:
            t["tusks"] = True
            t["hair_style"] = "braids"
        if "painted face" in look or "war paint" in look:
            t["paint"] = True
            t["paint_col"] = (0.75, 0.12, 0.08) if "red" in look or "painted" in look else (0.1, 0.1, 0.1)
        if "feathers" in look:
            t["feather"] = True
        if "hood" in look:
            t["hat"] = "hood"
            t["hat_col"] = (0.32, 0.28, 0.22)
        if has(look, "furs", "fur mantle"):
            t["fur"] = True
            t["fur_col"] = (0.55, 0.45, 0.35)
        if "desert wraps" in look:
            t["clothes"] = "robe"
            t["cloth"] = CLOTH["sand"]
            t["hat"] = "headscarf"
            t["hat_col"] = (0.78, 0.68, 0.48)
        if t["clothes"] == "tunic":
            t["clothes"] = "coat"
            t["cloth"] = CLOTH["leather"]
        if "shaman" in look:
            t["clothes"] = "robe"
            t["cloth"] = (0.45, 0.35, 0.25)
            t["necklace"] = "bone"
    elif sp == "goblin":
        t.update(skin=(0.50, 0.65, 0.30), ears="huge", eyes="big", iris=(0.85, 0.75, 0.15), nose="big",
                 mood="grin", head_rx=14, head_ry=15, head_dy=6, shoulders=26, shoulder_y=78, hair_style="none",
                 beard=None, blush=False, clothes="tunic", cloth=(0.48, 0.36, 0.22), jaw=0.1, prop="club")
    elif sp == "troll":
        base = (0.58, 0.60, 0.60) if "grey" in look else (0.70, 0.80, 0.88) if has(look, "blue", "white") \
            else (0.50, 0.55, 0.45)
        t.update(skin=base, eyes="small", nose="big", mood="snarl", head_rx=20, head_ry=18, head_dy=4,
                 shoulders=47, neck_w=13, hair_style="none", beard=None, blush=False, jaw=-0.15, tusks="big",
                 clothes="coat", cloth=(0.42, 0.34, 0.26), ears="pointed", hat=None)
        if "icicles" in look:
            t["icicles"] = True
        if "club" in look or "trunk" in look:
            t["prop"] = "club"
    elif sp == "harpy":
        t.update(female=True, wing_col=(0.48, 0.36, 0.26), hair_style="long", hair=HAIR["black"],
                 clothes="tunic", cloth=(0.50, 0.38, 0.26), fur=True, fur_col=(0.55, 0.42, 0.30),
                 mood="snarl", eyes="normal", iris=(0.85, 0.7, 0.1))
    elif sp == "skeleton":
        t.update(skin=(0.92, 0.89, 0.78), eyes="socket", nose="skull", blush=False, hair_style="none",
                 beard=None, ears="none", jaw=0.35, neck_w=4)
        if "king" in look:
            t["glow"] = (0.55, 0.85, 1.0)
            t["clothes"] = "cloak"
            t["cloak_col"] = (0.40, 0.12, 0.25)
            t["under"] = (0.25, 0.22, 0.2)
            t["fur"] = True
            t["fur_col"] = (0.85, 0.85, 0.80)
            t["hat"] = "tarnished"
        else:
            t["glow"] = (1.0, 0.35, 0.15) if "archer" not in look else (0.4, 0.9, 0.5)
            t["clothes"] = "chain"
            t["metal"] = (0.50, 0.44, 0.38)
            if "archer" in look:
                t["clothes"] = "coat"
                t["cloth"] = (0.35, 0.28, 0.22)
                t["prop"] = "bow"
            if "scimitar" in look:
                t["prop"] = "scimitar"
    elif sp in ("wraith", "ghost"):
        pale = (0.82, 0.86, 0.90) if sp == "ghost" else (0.72, 0.74, 0.70)
        t.update(skin=pale, eyes="socket", glow=(0.55, 0.85, 1.0) if sp == "ghost" else (0.7, 1.0, 0.6),
                 nose="none", blush=False, hair_style="none", beard=None, ears="none", mood="calm",
                 clothes="cloak", cloak_col=shade(pale, 0.85), under=shade(pale, 0.6), hat="hood",
                 hat_col=shade(pale, 0.8), ghostly=True, prop=None)
        if sp == "ghost":
            t["frost_specks"] = True
    elif sp == "mummy":
        t.update(skin=(0.84, 0.78, 0.62), eyes="glow", glow=(0.95, 0.8, 0.3), nose="none", blush=False,
                 hair_style="none", beard=None, mood="calm", clothes="robe", cloth=(0.80, 0.74, 0.58), ears="none")
    elif sp == "revenant":
        t.update(skin=(0.62, 0.66, 0.52), eyes="glow", glow=(1.0, 0.45, 0.15), blush=False, beard=None,
                 hair_style="none", mood="snarl", clothes="plate", metal=(0.50, 0.45, 0.40), hat="helmet",
                 metal_helmet=True)
        if "crypt" in look:
            t.update(skin=(0.90, 0.87, 0.76), eyes="socket", glow=(0.5, 0.9, 1.0), nose="skull", species="skeleton",
                     prop="sword", hat="horned")
    elif sp == "shadow":
        t.update(skin=(0.20, 0.19, 0.24), eyes="glow", glow=(0.75, 0.55, 1.0), blush=False, beard=None,
                 hair_style="none", nose="none", mood="calm", clothes="cloak", cloak_col=(0.14, 0.13, 0.17),
                 under=(0.22, 0.21, 0.26), hat="hood", hat_col=(0.12, 0.11, 0.15), mask=True,
                 mask_col=(0.10, 0.09, 0.12), ears="none")
    elif sp == "statue":
        stone = (0.36, 0.36, 0.38)
        t.update(skin=stone, eyes="glow", glow=(1.0, 0.6, 0.2), blush=False, beard=None, hair_style="none",
                 mood="stern", clothes="plate", metal=(0.40, 0.40, 0.42), hat="helmet", metal_helmet=True,
                 statue=True, prop=t.get("prop") or "spear")
        t["metal_hat"] = (0.40, 0.40, 0.42)
    elif sp == "dwarf":
        t.update(shoulders=44, head_rx=17, jaw=0.12, beard=t.get("beard") or "braided", hair=t["hair"])
        if "axe" in look:
            t["prop"] = "axe"
    elif sp == "treespirit":
        t.update(skin=(0.52, 0.40, 0.26), eyes="glow", glow=(0.70, 1.0, 0.35), blush=False, beard=None,
                 hair_style="none", mood="calm", clothes="tunic", cloth=(0.40, 0.30, 0.18), nose="big",
                 hat="antlers", ears="none")
    if t.get("ghostly"):
        t["blush"] = False
        t["skin"] = mix(t["skin"], (0.80, 0.90, 1.0), 0.5)
        if t.get("eyes") != "socket":
            t["eyes"] = "glow"
            t["glow"] = (0.70, 0.90, 1.0)
    if t.get("hat") == "helmet" and t["species"] == "revenant":
        t["metal"] = (0.50, 0.45, 0.40)


def seed_of(entry):
    return zlib.crc32((entry.get("file") or entry.get("name") or "").encode("utf-8"))


def traits(entry):
    rng = random.Random(seed_of(entry))
    what, look = classify(entry)
    if what == "human":
        return "human", person(entry, look, rng), rng
    return what, {"look": look, "name": entry.get("name") or "", "file": entry.get("file", "")}, rng
