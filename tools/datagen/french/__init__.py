"""The French of the sample: the names and descriptions of the entities that
are written by hand, by the German key of each entity (one module per map,
and shared for what several maps hold). Texts that the map modules build
from a pattern carry their French pattern beside the German one there; the
persons' texts are in french/people.py."""
from french import ancestors, durashi, halvenor, kelstrand, shared, ulmarak

NAMES = {}
TEXTS = {}
for _module in (shared, halvenor, kelstrand, durashi, ulmarak, ancestors):
    for _key in _module.NAMES.keys() & NAMES.keys():
        raise ValueError(f"fr: {_key} named twice")
    NAMES.update(_module.NAMES)
    TEXTS.update(_module.TEXTS)

_used_names, _used_texts = set(), set()


def name(key):
    if key not in NAMES:
        raise KeyError(f"fr: no French name for {key}")
    _used_names.add(key)
    return NAMES[key]


def text(key):
    if key not in TEXTS:
        raise KeyError(f"fr: no French description for {key}")
    _used_texts.add(key)
    return TEXTS[key]


def unused():
    """Entries that no entity asked for: left over from a renamed one."""
    return sorted(NAMES.keys() - _used_names) + sorted(TEXTS.keys() - _used_texts)
