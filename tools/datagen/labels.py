"""Where the all-markers view puts the name labels, so that the entries of a
section can be ordered to keep their labels apart.

The view puts the label of an entry with an even index left of its marker
and of an odd one right of it, unless that leaves the map. The sizes are
those of the main window as it opens (a map of about 1018 x 730 pixels)."""

SX, SY = 1018 / 1024, 730 / 768
CHAR, HEIGHT = 7.5, 16
WIDTH = 1018


def boxes(entries):
    """entries: [(name, (x, y))] in file order; the label box of each."""
    out = []
    for i, (name, (x, y)) in enumerate(entries):
        x, y = x * SX, y * SY
        w = CHAR * (len(name) + 2)
        left = x - 7.6 - w
        right = x + 10
        lx = left if i % 2 == 0 else right
        if lx < 0:
            lx = right
        if lx + w > WIDTH:
            lx = left
        out.append((lx, y - 7, lx + w, y - 7 + HEIGHT))
    return out


def clashes(entries):
    b = boxes(entries)
    n = 0
    for i in range(len(b)):
        for j in range(i + 1, len(b)):
            if b[i][0] < b[j][2] and b[j][0] < b[i][2] and b[i][1] < b[j][3] and b[j][1] < b[i][3]:
                n += 1
    return n


def arrange(entries):
    """The entries in an order whose labels clash least: swaps of two
    entries while one helps, from the given order."""
    best = list(entries)
    score = clashes(best)
    improved = score > 0
    while improved:
        improved = False
        for i in range(len(best)):
            for j in range(i + 1, len(best)):
                trial = list(best)
                trial[i], trial[j] = trial[j], trial[i]
                s = clashes(trial)
                if s < score:
                    best, score, improved = trial, s, True
                    if score == 0:
                        return best, 0
    return best, score
