"""The section "entities" of a language pack.

The program takes the first key in file order with which a name begins, and
going back the first value with which a shown name begins; so a key stands
before every shorter key that begins it, and likewise the values. The five
fixed words come last: they are applied inside every name anyway."""

FIXED_WORDS = ["Halvenor", "Kelstrand", "Durashi", "Ul Marak", "Tempel von"]

# Each pack's words for the fixed words, in their order.
FIXED = {
    "en": list(zip(FIXED_WORDS, ["Halvenor", "Kelstrand", "Durashi", "Ul Marak", "Temple of"])),
    "fr": list(zip(FIXED_WORDS, ["Halvenor", "Kelstrand", "Durashi", "Ul Marak", "Temple de"])),
}


def replace_fixed(name, fixed, back=False):
    for de, tr in fixed:
        name = name.replace(tr, de) if back else name.replace(de, tr)
    return name


def order(entries):
    """entries in their order, except that of two keys (or two values) where
    one begins the other, the longer one comes first."""
    n = len(entries)
    after = [set() for _ in range(n)]  # after[i]: entries that must precede i
    by_first = {}
    for i, (k, v) in enumerate(entries):
        by_first.setdefault(k[:1], []).append(i)
        by_first.setdefault(("v", v[:1]), []).append(i)
    for i, (k, v) in enumerate(entries):
        for j in by_first.get(k[:1], []):
            if j != i and entries[j][0].startswith(k) and entries[j][0] != k:
                after[i].add(j)
        for j in by_first.get(("v", v[:1]), []):
            if j != i and entries[j][1].startswith(v) and entries[j][1] != v:
                after[i].add(j)
    out, done = [], set()
    pending = list(range(n))
    while pending:
        for idx, i in enumerate(pending):
            if after[i] <= done:
                out.append(entries[i])
                done.add(i)
                del pending[idx]
                break
        else:
            raise ValueError(f"no order for {[entries[i] for i in pending[:5]]}")
    return out


def translate(table, fixed, name):
    s = replace_fixed(name.strip(), fixed)
    for k, v in table:
        if s.startswith(k):
            return s.replace(k, v) if s.replace(k, v).strip() else s
    return s


def untranslate(table, fixed, name):
    s = replace_fixed(name.strip(), fixed, back=True)
    for k, v in table:
        if s.startswith(v):
            return s.replace(v, k)
    return s


def entity_table(reg, keys, lang):
    """The section for the pack of lang ("en", "fr"): every entity's name in
    that language, checked to translate there and back."""
    fixed = FIXED[lang]

    def name_of(e):
        return getattr(e, lang)

    entries, seen = [], set()
    for key in keys:
        e = reg.entities[key]
        fam = getattr(e, "member_of", None)
        k, v = (fam.key, name_of(fam)) if fam else (key, name_of(e))
        if not v:
            raise ValueError(f"{key}: no name in {lang}")
        if replace_fixed(k, fixed) != k:
            if replace_fixed(k, fixed) == v:
                continue  # the fixed words alone translate it
            raise ValueError(f"{k}: a fixed word would hide the key")
        for de, tr in fixed:
            if tr != de and tr in v:
                raise ValueError(f"{v}: going back, the fixed words would change it")
        if k not in seen:
            seen.add(k)
            entries.append((k, v))
    values = [v for _, v in entries]
    dup = {v for v in values if values.count(v) > 1}
    if dup:
        raise ValueError(f"names used twice in {lang}: {sorted(dup)[:5]}")
    table = order(entries)
    for key in keys:
        shown = translate(table, fixed, key)
        if untranslate(table, fixed, shown) != key:
            raise ValueError(f"{key} -> {shown} -> {untranslate(table, fixed, shown)}")
        e = reg.entities[key]
        fam = getattr(e, "member_of", None)
        want = name_of(e) if not fam else key.replace(fam.key, name_of(fam))
        if shown != want:
            raise ValueError(f"{key} shows as {shown}, not {want}")
    return table + fixed
