"""The section "entities" of the English pack.

The program takes the first key in file order with which a name begins, and
going back the first value with which a shown name begins; so a key stands
before every shorter key that begins it, and likewise the values. The five
fixed words come last: they are applied inside every name anyway."""

FIXED = [("Halvenor", "Halvenor"), ("Kelstrand", "Kelstrand"), ("Durashi", "Durashi"), ("Ul Marak", "Ul Marak"),
         ("Tempel von", "Temple of")]


def replace_fixed(name, back=False):
    for de, en in FIXED:
        name = name.replace(en, de) if back else name.replace(de, en)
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


def translate(table, name):
    s = replace_fixed(name.strip())
    for k, v in table:
        if s.startswith(k):
            return s.replace(k, v) if s.replace(k, v).strip() else s
    return s


def untranslate(table, name):
    s = replace_fixed(name.strip(), back=True)
    for k, v in table:
        if s.startswith(v):
            return s.replace(v, k)
    return s


def entity_table(reg, keys):
    entries, seen = [], set()
    for key in keys:
        e = reg.entities[key]
        fam = getattr(e, "member_of", None)
        k, v = (fam.key, fam.en) if fam else (key, e.en)
        if not v:
            raise ValueError(f"{key}: no English name")
        if replace_fixed(k) != k:
            if replace_fixed(k) == v:
                continue  # the fixed words alone translate it
            raise ValueError(f"{k}: a fixed word would hide the key")
        if "Temple of" in v:
            raise ValueError(f"{v}: going back, the fixed words would change it")
        if k not in seen:
            seen.add(k)
            entries.append((k, v))
    values = [v for _, v in entries]
    dup = {v for v in values if values.count(v) > 1}
    if dup:
        raise ValueError(f"English names used twice: {sorted(dup)[:5]}")
    table = order(entries)
    for key in keys:
        shown = translate(table, key)
        if untranslate(table, shown) != key:
            raise ValueError(f"{key} -> {shown} -> {untranslate(table, shown)}")
        e = reg.entities[key]
        want = e.en if not getattr(e, "member_of", None) else key.replace(e.member_of.key, e.member_of.en)
        if shown != want:
            raise ValueError(f"{key} shows as {shown}, not {want}")
    return table + FIXED
