#!/usr/bin/python3
"""Our solver through `isoparametric --report`, against one written here from the textbook with
numpy: random distorted cantilevers of every kind and formulation, each a file with its study,
every nodal displacement within 1e-10 of the largest.

    independent_solve.py PROGRAM FOLDER

The shape functions, the Gauss rules, B, D, Wilson's incompatible modes with and without Taylor's
correction, the consistent loads of an end shear and the assembly are all written out below, from
the formulas, not taken from the program.
"""
import json
import os
import random
import subprocess
import sys

import numpy as np

PROGRAM, FOLDER = sys.argv[1], sys.argv[2]
os.makedirs(FOLDER, exist_ok=True)

# Each kind's nodes in the order an element lists them: round the boundary from (-1, -1), then the centre.
CORNERS = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
RING = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]
TABLES = {'four-node': CORNERS, 'eight-node': RING, 'nine-node': RING + [(0, 0)]}


def lagrange(a, s):
    """The quadratic Lagrange function of node a (-1, 0 or 1) and its derivative."""
    if a == -1:
        return s * (s - 1) / 2, s - 0.5
    if a == 0:
        return 1 - s * s, -2 * s
    return s * (s + 1) / 2, s + 0.5


def shape(kind, xi, eta):
    """N and its derivatives by xi and eta, node by node in the table's order."""
    rows = []
    for a, b in TABLES[kind]:
        if kind == 'four-node':
            rows.append(((1 + a * xi) * (1 + b * eta) / 4, a * (1 + b * eta) / 4, b * (1 + a * xi) / 4))
        elif kind == 'nine-node':
            (la, da), (lb, db) = lagrange(a, xi), lagrange(b, eta)
            rows.append((la * lb, da * lb, la * db))
        elif a != 0 and b != 0:
            rows.append(((1 + a * xi) * (1 + b * eta) * (a * xi + b * eta - 1) / 4,
                         a * (1 + b * eta) * (2 * a * xi + b * eta) / 4, b * (1 + a * xi) * (a * xi + 2 * b * eta) / 4))
        elif a == 0:
            rows.append(((1 - xi * xi) * (1 + b * eta) / 2, -xi * (1 + b * eta), b * (1 - xi * xi) / 2))
        else:
            rows.append(((1 + a * xi) * (1 - eta * eta) / 2, a * (1 - eta * eta) / 2, -(1 + a * xi) * eta))
    return np.array(rows)


def gauss(n):
    points, weights = {1: ([0.0], [2.0]), 2: ([-3 ** -0.5, 3 ** -0.5], [1.0, 1.0]),
                       3: ([-0.6 ** 0.5, 0.0, 0.6 ** 0.5], [5 / 9, 8 / 9, 5 / 9])}[n]
    return [(x, y, wx * wy) for y, wy in zip(points, weights) for x, wx in zip(points, weights)]


def elasticity(study):
    E, nu = study['E'], study['nu']
    if study['analysis'] == 'plane stress':
        c = E / (1 - nu * nu)
        return c * np.array([[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu) / 2]])
    c = E / ((1 + nu) * (1 - 2 * nu))
    return c * np.array([[1 - nu, nu, 0], [nu, 1 - nu, 0], [0, 0, (1 - 2 * nu) / 2]])


def strain_matrix(derivatives):
    """B from dN/dx and dN/dy, (u, v) of each node in turn."""
    B = np.zeros((3, 2 * len(derivatives)))
    for k, (dx, dy) in enumerate(derivatives):
        B[0, 2 * k], B[1, 2 * k + 1], B[2, 2 * k], B[2, 2 * k + 1] = dx, dy, dy, dx
    return B


def stiffness(kind, xy, study):
    D, t = elasticity(study), study['thickness']
    form = study['formulation']
    rule = {'four-node': {'full': 2, 'reduced': 1, 'QM6': 2, 'Q6': 2}[form['four-node']],
            'eight-node': int(form['eight-node'][0]), 'nine-node': int(form['nine-node'][0])}[kind]
    modes = kind == 'four-node' and form['four-node'] in ('QM6', 'Q6')
    n = len(xy)
    K = np.zeros((2 * n, 2 * n))
    Kic, Kii = np.zeros((4, 2 * n)), np.zeros((4, 4))
    J0 = shape(kind, 0, 0)[:, 1:].T @ xy
    for xi, eta, w in gauss(rule):
        N = shape(kind, xi, eta)
        J = N[:, 1:].T @ xy  # rows: d/dxi, d/deta; columns: x, y
        det = np.linalg.det(J)
        B = strain_matrix(np.linalg.solve(J, N[:, 1:].T).T)
        K += w * det * t * B.T @ D @ B
        if modes:
            natural = np.array([[-2 * xi, 0], [0, -2 * eta]])  # the modes 1 - xi^2 and 1 - eta^2
            if form['four-node'] == 'QM6':
                Bi = strain_matrix(np.linalg.solve(J0, natural.T).T * (np.linalg.det(J0) / det))
            else:
                Bi = strain_matrix(np.linalg.solve(J, natural.T).T)
            Kic += w * det * t * Bi.T @ D @ B
            Kii += w * det * t * Bi.T @ D @ Bi
    if modes:
        K -= Kic.T @ np.linalg.solve(Kii, Kic)
    return K


def cantilever(kind, columns, rows, seed):
    """A structured mesh over [-100, 100] x [-50, 50] pixels, its inner nodes moved at random,
    with the element's table order; held on the left, loaded on the right."""
    rng = random.Random(seed)
    steps = 1 if kind == 'four-node' else 2
    across, up = columns * steps + 1, rows * steps + 1
    index, nodes = {}, []
    for j in range(up):
        for i in range(across):
            if kind == 'eight-node' and i % 2 and j % 2:
                continue
            x, y = -100 + 200 * i // (across - 1), -50 + 100 * j // (up - 1)
            if 0 < i < across - 1 and 0 < j < up - 1:
                x, y = x + rng.randint(-3, 3), y + rng.randint(-3, 3)
            index[i, j] = len(nodes)
            nodes.append([x, y])
    elements = []
    for r in range(rows):
        for c in range(columns):
            elements.append([index[c * steps + (a + 1) * steps // 2, r * steps + (b + 1) * steps // 2] for a, b in TABLES[kind]])
    clamped = [index[0, j] for j in range(up) if (0, j) in index]
    loaded = [index[across - 1, j] for j in range(up) if (across - 1, j) in index]
    return nodes, elements, clamped, loaded


def end_shear_forces(kind, model, elements, loaded, study):
    """The parabolic shear of resultant P on the loaded edges, by three points along each edge."""
    P, t = study['load']['resultant'], study['thickness']
    ys = [model[n][1] for n in loaded]
    bottom, top = min(ys), max(ys)
    h, middle = top - bottom, (top + bottom) / 2
    forces = np.zeros(2 * len(model))
    sides = [[0, 1], [1, 2], [2, 3], [3, 0]] if kind == 'four-node' else [[0, 1, 2], [2, 3, 4], [4, 5, 6], [6, 7, 0]]
    for e in elements:
        for side in sides:
            edge = [e[k] for k in side]
            if not all(n in loaded for n in edge):
                continue
            for s, w in zip([-0.6 ** 0.5, 0.0, 0.6 ** 0.5], [5 / 9, 8 / 9, 5 / 9]):
                N = [(1 - s) / 2, (1 + s) / 2] if len(edge) == 2 else [s * (s - 1) / 2, 1 - s * s, s * (s + 1) / 2]
                dN = [-0.5, 0.5] if len(edge) == 2 else [s - 0.5, -2 * s, s + 0.5]
                p = sum(Nk * np.array(model[n]) for Nk, n in zip(N, edge))
                d = sum(dk * np.array(model[n]) for dk, n in zip(dN, edge))
                r = 2 * (p[1] - middle) / h
                ty = 1.5 * P / (h * t) * (1 - r * r)
                for Nk, n in zip(N, edge):
                    forces[2 * n + 1] += Nk * ty * np.hypot(*d) * w * t
    return forces


def ours(name, nodes, elements, kind, clamped, loaded, study):
    path = os.path.join(FOLDER, name)
    mesh = {'nodes': nodes, 'reference': nodes, 'elements': [{'kind': kind, 'nodes': e} for e in elements],
            'sets': {'clamped': clamped, 'loaded': loaded}}
    file = {'format': 'isoparametric element', 'version': 2, 'view': {'width': 400, 'height': 400}, 'reference': 'empty',
            'aids': {'jacobian': False, 'naturalLines': False, 'nodeNumbers': False}, 'transformed': False,
            'mesh': mesh, 'study': study}
    with open(path + '.isoel', 'w') as f:
        json.dump(file, f)
    subprocess.run([PROGRAM, '--report', path + '.json', path + '.isoel'], check=True)
    with open(path + '.json') as f:
        return np.array(json.load(f)['displacements']).reshape(-1)


def theirs(nodes, elements, kind, clamped, loaded, study):
    unit = study['pixel']  # on a 400-pixel view
    model = [[x * unit, y * unit] for x, y in nodes]
    size = 2 * len(model)
    K = np.zeros((size, size))
    for e in elements:
        Ke = stiffness(kind, np.array([model[n] for n in e]), study)
        dofs = [d for n in e for d in (2 * n, 2 * n + 1)]
        K[np.ix_(dofs, dofs)] += Ke
    f = end_shear_forces(kind, model, elements, loaded, study)
    free = [d for d in range(size) if d // 2 not in clamped]
    u = np.zeros(size)
    u[free] = np.linalg.solve(K[np.ix_(free, free)], f[free])
    return u


formulations = [('four-node', 'full', '3x3', '3x3'), ('four-node', 'QM6', '3x3', '3x3'), ('four-node', 'Q6', '3x3', '3x3'),
                ('eight-node', 'full', '2x2', '3x3'), ('eight-node', 'full', '3x3', '3x3'),
                ('nine-node', 'full', '3x3', '2x2'), ('nine-node', 'full', '3x3', '3x3')]
worst_of_all = 0
for k, (kind, four, eight, nine) in enumerate(formulations):
    for analysis in ('plane stress', 'plane strain'):
        nodes, elements, clamped, loaded = cantilever(kind, 4, 2, seed=k)
        study = {'pixel': 0.01, 'analysis': analysis, 'E': 2.1e5, 'nu': 0.3, 'thickness': 0.5,
                 'formulation': {'four-node': four, 'eight-node': eight, 'nine-node': nine},
                 'load': {'case': 'end shear', 'resultant': 7.0}}
        name = f'{kind}-{four}-{eight}-{nine}-{analysis.replace(" ", "-")}'
        a = ours(name, nodes, elements, kind, clamped, loaded, study)
        b = theirs(nodes, elements, kind, clamped, loaded, study)
        worst = np.max(np.abs(a - b)) / np.max(np.abs(b))
        worst_of_all = max(worst_of_all, worst)
        print(f'{name}: largest difference {worst:.2e} of the largest displacement')
        if not worst < 1e-10:
            sys.exit(f'{name}: our displacements differ from the independent solve by {worst:.2e} of the largest')
print(f'every kind and formulation within {worst_of_all:.1e} of the largest displacement')
