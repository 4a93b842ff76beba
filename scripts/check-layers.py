#!/usr/bin/env python3
"""Checks the layering of src/ from its #include lines.

Each folder of src/ is a unit, and so is each sub-folder of src/core and src/framework (the
files directly in src/core form the unit "core"). The check fails when

- the units do not form a DAG: it names every cycle it finds, with one include line per step;
- a program folder includes a header of a folder that comes after it in the layer order, which
  it reads from the root CMakeLists.txt (the foreach over the program's folders), so that the
  order of the link lines and the order checked here are one and the same;
- a framework component includes one that comes after it in src/framework/CMakeLists.txt;
- a core sub-folder includes one that comes after it in CORE_ORDER, or the core includes
  anything outside the core.

Run from anywhere: python3 scripts/check-layers.py [repository root]
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cpp", ".rc", ".rc2")
SPLIT_FOLDERS = ("core", "framework")
# The core's sub-folders, lowest first ("core" is the files directly in src/core).
CORE_ORDER = ["core", "core/archive", "core/document", "core/midi", "core/raster",
              "core/sections", "core/presets", "core/settings", "core/bars", "core/editor",
              "core/favorites",
              "core/instruments", "core/menus", "core/tips", "core/app", "core/hostswitch"]


def unit_of(path):
    """The unit of a path relative to src/."""
    parts = path.split("/")
    if parts[0] in SPLIT_FOLDERS and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def read_edges(src):
    """Maps (from unit, to unit) to the include lines that make the edge."""
    edges = defaultdict(list)
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    if not os.path.isfile(os.path.join(src, target)):
                        # A name relative to the including file, or a generated header.
                        local = os.path.normpath(os.path.join(os.path.dirname(rel), target))
                        if not os.path.isfile(os.path.join(src, local)):
                            continue
                        target = local.replace(os.sep, "/")
                    a, b = unit_of(rel), unit_of(target)
                    if a != b:
                        edges[(a, b)].append(f"src/{rel}:{number}: #include \"{match.group(1)}\"")
    return edges


def find_cycles(edges):
    """Strongly connected components of more than one unit (Tarjan), each as a list of units."""
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
        graph.setdefault(b, set())
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                components.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return components


def cycle_path(component, edges):
    """One closed walk through the component, as a list of units ending where it started."""
    members = set(component)
    start = component[0]
    path, seen = [start], {start}
    node = start
    while True:
        nexts = sorted(b for (a, b) in edges if a == node and b in members)
        back = [b for b in nexts if b == start]
        fresh = [b for b in nexts if b not in seen]
        if back and len(path) > 1 or not fresh:
            path.append(start if back else nexts[0])
            return path
        node = fresh[0]
        path.append(node)
        seen.add(node)


def layer_order(root):
    """The program's folders in link order, from the root CMakeLists.txt."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as cmake:
        text = cmake.read()
    match = re.search(r"foreach\(layer\s+([^)]*)\)", text)
    if not match:
        sys.exit("check-layers: no foreach(layer ...) in CMakeLists.txt")
    return match.group(1).split()


def framework_order(root):
    """The framework's components in link order, from src/framework/CMakeLists.txt."""
    with open(os.path.join(root, "src", "framework", "CMakeLists.txt"), encoding="utf-8") as cmake:
        text = cmake.read()
    return ["framework/" + name
            for name in re.findall(r"^curvio_framework_component\((\w+)", text, re.M)]


def inner_order_failures(edges, order, folder):
    """Edges inside `folder` that go to a unit later in `order` (or to one it does not list)."""
    rank = {name: position for position, name in enumerate(order)}
    failures = []
    for (a, b), lines in sorted(edges.items()):
        if a.split("/")[0] != folder or b.split("/")[0] != folder:
            continue
        for unit in (a, b):
            if unit not in rank:
                failures.append(f"{unit} is not in the order of {folder}: {' '.join(order)}")
                rank[unit] = -1
        if rank[b] > rank[a]:
            failures.append(f"{a} includes {b}, which comes after it in the order of {folder}")
            failures.extend("    " + line for line in lines)
    return failures


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    src = os.path.join(root, "src")
    edges = read_edges(src)
    failures = []

    for component in find_cycles(edges):
        path = cycle_path(component, edges)
        failures.append("include cycle: " + " -> ".join(path))
        for a, b in zip(path, path[1:]):
            failures.append("    " + edges[(a, b)][0])

    order = layer_order(root)
    rank = {name: position for position, name in enumerate(order)}
    for (a, b), lines in sorted(edges.items()):
        top_a, top_b = a.split("/")[0], b.split("/")[0]
        if top_a in rank and top_b in rank and rank[top_b] > rank[top_a]:
            failures.append(f"{a} includes {b}, which comes after it in the layer order")
            failures.extend("    " + line for line in lines)
        if top_a == "core" and top_b != "core":
            failures.append(f"{a} includes {b}: the core includes only the core")
            failures.extend("    " + line for line in lines)

    failures += inner_order_failures(edges, CORE_ORDER, "core")
    failures += inner_order_failures(edges, framework_order(root), "framework")

    if failures:
        print("\n".join(failures))
        print(f"check-layers: {len(failures)} problem lines; layer order: {' '.join(order)}")
        return 1
    units = sorted({u for edge in edges for u in edge})
    print(f"check-layers: {len(units)} units, {len(edges)} edges, no cycle; "
          f"layer order: core {' '.join(order)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
