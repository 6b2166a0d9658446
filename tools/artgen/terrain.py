"""Shared machinery for the three outdoor maps: flow, rivers, roads, coasts."""
import heapq
import math

import numpy as np

from common import INK, H, W, Pen, blur, chaikin, edt, isoline, mask1x, resample, rng, signed_distance, wobble

NB8 = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]


def coarse(a, cell, how="mean"):
    h, w = a.shape
    hh, ww = h // cell, w // cell
    b = a[:hh * cell, :ww * cell].reshape(hh, cell, ww, cell)
    if how == "any":
        return b.any(axis=(1, 3))
    if how == "max":
        return b.max(axis=(1, 3))
    return b.mean(axis=(1, 3))


def flood(height, outlet):
    """Priority flood: each cell's downhill neighbour, without sinks."""
    h, w = height.shape
    hf = height.astype(np.float64).ravel().copy()
    down = np.full(h * w, -1, np.int64)
    seen = outlet.ravel().copy()
    heap = [(hf[i], int(i)) for i in np.flatnonzero(seen)]
    heapq.heapify(heap)
    order = []
    while heap:
        e, i = heapq.heappop(heap)
        order.append(i)
        y, x = divmod(i, w)
        for dy, dx in NB8:
            ny, nx = y + dy, x + dx
            if 0 <= ny < h and 0 <= nx < w:
                j = ny * w + nx
                if not seen[j]:
                    seen[j] = True
                    v = max(hf[j], e + 1e-6)
                    hf[j] = v
                    down[j] = i
                    heapq.heappush(heap, (v, j))
    return down, order


def rivers(height, outlet, weight, cell, threshold, min_len=6):
    """River polylines (1x pixels) with a flow value per point."""
    h, w = height.shape
    down, order = flood(height, outlet)
    acc = weight.astype(np.float64).ravel().copy()
    for i in reversed(order):
        j = down[i]
        if j >= 0:
            acc[j] += acc[i]
    river = (acc > threshold) & ~outlet.ravel()
    has_up = np.zeros(h * w, bool)
    for i in np.flatnonzero(river):
        j = down[i]
        if j >= 0:
            has_up[j] = True
    sources = [int(i) for i in np.flatnonzero(river & ~has_up)]
    sources.sort(key=lambda i: -acc[i])
    taken = np.zeros(h * w, bool)
    out = []
    for s in sources:
        path, flow = [], []
        i = s
        while i >= 0:
            y, x = divmod(i, w)
            path.append(((x + 0.5) * cell, (y + 0.5) * cell))
            flow.append(acc[i])
            if taken[i] or outlet.ravel()[i]:
                break
            taken[i] = True
            i = int(down[i])
        if len(path) >= min_len:
            out.append((np.array(path), np.array(flow)))
    return out, acc.reshape(h, w), down


def trace(down, x, y, cell, w, steps):
    """The downhill path (1x pixels) from a point, at most steps cells long."""
    i = int(y // cell) * w + int(x // cell)
    path = []
    while i >= 0 and len(path) < steps:
        yy, xx = divmod(i, w)
        path.append(((xx + 0.5) * cell, (yy + 0.5) * cell))
        i = int(down[i])
    return np.array(path)


def astar(cost, start, goal):
    """Cheapest 8-connected path on a grid of step costs (inf = blocked)."""
    h, w = cost.shape
    sy, sx = start
    gy, gx = goal
    cmin = float(np.min(cost[np.isfinite(cost)]))
    best = {start: 0.0}
    prev = {}
    heap = [(0.0, 0.0, start)]
    while heap:
        _, g, cur = heapq.heappop(heap)
        if cur == goal:
            break
        if g > best.get(cur, math.inf):
            continue
        y, x = cur
        for dy, dx in NB8:
            ny, nx = y + dy, x + dx
            if 0 <= ny < h and 0 <= nx < w:
                c = cost[ny, nx]
                if not np.isfinite(c):
                    continue
                ng = g + c * (1.4142 if dy and dx else 1.0)
                if ng < best.get((ny, nx), math.inf):
                    best[(ny, nx)] = ng
                    prev[(ny, nx)] = cur
                    hh = math.hypot(ny - gy, nx - gx) * cmin
                    heapq.heappush(heap, (ng + hh, ng, (ny, nx)))
    if goal not in prev and goal != start:
        return None, math.inf
    path = [goal]
    while path[-1] != start:
        path.append(prev[path[-1]])
    return path[::-1], best[goal]


def road_network(cost, sites, cell, extra=1, seed=0):
    """Joins the sites (1x pixels) with roads along cheap ground: a spanning tree plus a few loops."""
    r = rng(seed)
    cost = cost.copy()
    h, w = cost.shape
    nodes = [(min(h - 1, int(y / cell)), min(w - 1, int(x / cell))) for x, y in sites]
    n = len(nodes)
    d = np.full((n, n), np.inf)
    for i in range(n):
        for j in range(i + 1, n):
            d[i, j] = d[j, i] = math.hypot(sites[i][0] - sites[j][0], sites[i][1] - sites[j][1])
    # Prim's tree on straight distances, then the shortest missing links
    inside = {0}
    edges = []
    while len(inside) < n:
        bi, bj, bd = -1, -1, math.inf
        for i in inside:
            for j in range(n):
                if j not in inside and d[i, j] < bd:
                    bi, bj, bd = i, j, d[i, j]
        inside.add(bj)
        edges.append((bi, bj))
    cand = sorted((d[i, j], i, j) for i in range(n) for j in range(i + 1, n)
                  if (i, j) not in edges and (j, i) not in edges)
    for _, i, j in cand[:extra]:
        edges.append((i, j))
    edges.sort(key=lambda e: d[e[0], e[1]])
    roads = []
    for i, j in edges:
        path, _ = astar(cost, nodes[i], nodes[j])
        if path is None:
            continue
        for y, x in path:
            cost[y, x] = min(cost[y, x], cost[y, x] * 0.35 + 0.3)
        pts = np.array([((x + 0.5) * cell, (y + 0.5) * cell) for y, x in path])
        pts[0] = sites[i]
        pts[-1] = sites[j]
        roads.append(pts)
    return roads


def smooth_path(pts, iters=3):
    p = resample(pts, 4.0)
    if len(p) > 4:
        k = np.ones(5) / 5
        x = np.convolve(np.pad(p[:, 0], 2, mode="edge"), k, "valid")
        y = np.convolve(np.pad(p[:, 1], 2, mode="edge"), k, "valid")
        x[0], y[0], x[-1], y[-1] = p[0, 0], p[0, 1], p[-1, 0], p[-1, 1]
        p = np.stack([x, y], 1)
    return chaikin(p, iters)


def draw_rivers(cv, river_list, lake, r, dark=(48, 78, 110), light=(138, 170, 190), scale=1.0, fmax=None):
    """River lines growing wider downstream, hidden where they cross a lake."""
    pen = Pen(cv)
    if fmax is None:
        fmax = max(float(f.max()) for _, f in river_list) if river_list else 1.0
    for path, flow in river_list:
        p = smooth_path(path, 2)
        fl = np.interp(np.linspace(0, 1, len(p)), np.linspace(0, 1, len(flow)), flow)
        p = wobble(p, r, amp=0.8, wavelength=16, step=2)
        fl = np.interp(np.linspace(0, 1, len(p)), np.linspace(0, 1, len(fl)), fl)
        wid = (0.7 + 3.2 * np.sqrt(fl / fmax)) * scale
        inl = np.array([lake[min(H - 1, max(0, int(y))), min(W - 1, max(0, int(x)))] for x, y in p])
        for k in range(0, len(p) - 1, 3):
            seg = p[k:k + 4]
            if inl[k:k + 4].all():
                continue
            wk = float(wid[k])
            pen.line(seg, (dark[0], dark[1], dark[2], 255), wk + 0.9)
        for k in range(0, len(p) - 1, 3):
            seg = p[k:k + 4]
            if inl[k:k + 4].all():
                continue
            wk = float(wid[k])
            if wk > 1.6:
                pen.line(seg, (light[0], light[1], light[2], 255), wk - 0.9)
    cv.layer(pen)


def water_body(cv, water, color, ink=(40, 60, 80), ripples=(4, 9, 15, 23), strength=0.5,
               inner=True, outline_w=1.6, seed=0, fade=80.0):
    """Colour, ink outline and ripple lines of water on a 1x mask (sea or lakes)."""
    sd = blur(signed_distance(water), 0.8)  # negative inside water
    depth = np.clip(-sd / fade, 0, 1)
    a = np.clip(water * (0.55 + 0.45 * depth), 0, 1) * strength
    cv.watercolor(a, color, strength=1.0, edge=0.25, soft=1.0, seed=seed)
    f = cv.up(sd) * cv.s
    lines = np.zeros_like(f)
    for k, dd in enumerate(ripples):
        lv = -dd if inner else dd
        lines = np.maximum(lines, isoline(f, lv * cv.s, 0.9 * cv.s) * (0.62 - 0.1 * k))
    cv.paint(lines, ink)
    cv.paint(isoline(f, 0.0, outline_w * cv.s), INK)
    return sd


def hillshade(height, az=315, k=6.0):
    gy, gx = np.gradient(height)
    a = math.radians(az)
    lx, ly = math.cos(a), math.sin(a)
    return np.clip((gx * lx + gy * ly) * k, -1, 1)


def scatter(mask, spacing, seed, jitter=0.45):
    """Jittered grid points on a mask: an even fill for forests and peaks."""
    r = rng(seed)
    h, w = mask.shape
    pts = []
    for gy in np.arange(spacing / 2, h, spacing * 0.87):
        off = spacing / 2 if int(gy / (spacing * 0.87)) % 2 else 0
        for gx in np.arange(spacing / 2 + off, w, spacing):
            x = gx + r.uniform(-jitter, jitter) * spacing
            y = gy + r.uniform(-jitter, jitter) * spacing
            xi, yi = int(x), int(y)
            if 0 <= xi < w and 0 <= yi < h and mask[yi, xi]:
                pts.append((x, y))
    return pts


def near(pts, x, y, d):
    return any((px - x) ** 2 + (py - y) ** 2 < d * d for px, py in pts)


def pick_sites(score, mask, n, spacing, seed, taken=(), margin_taken=None):
    """Greedy choice of the n best scoring spots on a mask, kept apart."""
    r = rng(seed)
    s = np.where(mask, score + r.random(score.shape) * 0.02, -np.inf)
    flat = np.argsort(s.ravel())[::-1]
    out = []
    taken = list(taken)
    mt = spacing if margin_taken is None else margin_taken
    h, w = score.shape
    for i in flat[:200000]:
        if not np.isfinite(s.flat[i]):
            break
        y, x = divmod(int(i), w)
        if near(out, x, y, spacing) or near(taken, x, y, mt):
            continue
        out.append((float(x), float(y)))
        if len(out) >= n:
            break
    return out


def disk_mask(pts, rad):
    def draw(d, s):
        for x, y in pts:
            d.ellipse([x - rad, y - rad, x + rad, y + rad], fill=255)
    return mask1x(draw)


def polyline_mask(lines, width):
    def draw(d, s):
        for p in lines:
            d.line([tuple(q) for q in p], fill=255, width=int(width), joint="curve")
    return mask1x(draw)


def draw_roads(cv, roads, r, col=(96, 64, 40, 255), under=(222, 206, 170, 160), style="dash"):
    pen = Pen(cv)
    for p in roads:
        pts = wobble(p, r, amp=0.5, wavelength=18, step=2)
        if under is not None:
            pen.line(pts, under, 3.0)
        if style == "dash":
            pen.dashed(pts, col, 1.3, 5.0, 3.0)
        else:
            pen.dotted(pts, col, 0.75, 3.6)
    cv.layer(pen)


def draw_bridges(cv, roads, river_mask, avoid, bridge_fn):
    """A bridge wherever a road crosses the river mask, away from towns."""
    pen = Pen(cv)
    for p in roads:
        q = resample(p, 2.0)
        inside = np.array([river_mask[int(min(H - 1, max(0, y))), int(min(W - 1, max(0, x)))] for x, y in q])
        k = 0
        while k < len(q):
            if inside[k]:
                j = k
                while j < len(q) and inside[j]:
                    j += 1
                m = (k + j) // 2
                e = min(j, len(q) - 1)
                a = math.atan2(q[e][1] - q[k][1], q[e][0] - q[k][0])
                if not near(avoid, q[m][0], q[m][1], 14):
                    bridge_fn(pen, q[m][0], q[m][1], a + math.pi / 2, 5.5)
                k = j + 1
            else:
                k += 1
    cv.layer(pen)


def sea_spot(free, top=110, bottom=130, left=110, right=None):
    """The point of a free mask furthest from everything else, inside bounds."""
    far = edt(~free)
    if right is None:
        right = W - 110
    far[:top, :] = 0
    far[H - bottom:, :] = 0
    far[:, :left] = 0
    far[:, right:] = 0
    cy, cx = np.unravel_index(np.argmax(far), far.shape)
    return float(cx), float(cy)
