#!/usr/bin/env python3
"""Writes a copy of a level that is N times as wide, with N times the objects, to see how a frame's cost grows with a map.

    python3 bench/widen_map.py assets/levels/map9.tmx /tmp/wide/levels/map9.tmx --times 10
    build/brassquall-bench --assets=/tmp/wide --benchmark_filter=map9/

The copies stand side by side. The player, the way out, the checkpoints and the scripted triggers stay in the first
copy alone, so the level's route still plays it; every other object is repeated, renamed, in each copy.
"""

import argparse
import xml.etree.ElementTree as ElementTree

ONCE = {"Player", "ExitDoor", "Checkpoint", "Trigger"}


def widen_layer(layer, width, times):
    data = layer.find("data")
    rows = [row.rstrip(",") for row in data.text.strip().splitlines()]
    data.text = "\n" + ",\n".join(",".join([row] * times) for row in rows) + "\n"
    layer.set("width", str(width * times))


def copy_object(original, copy, offset, next_id, names):
    clone = ElementTree.fromstring(ElementTree.tostring(original))
    clone.set("id", str(next_id))
    clone.set("x", str(float(original.get("x")) + offset))
    if original.get("name"):
        clone.set("name", f"{original.get('name')}_{copy}")
    # Waypoints and the like name other objects of the same copy.
    for prop in clone.iter("property"):
        value = prop.get("value")
        if value and all(part in names for part in value.split(",")):
            prop.set("value", ",".join(f"{part}_{copy}" for part in value.split(",")))
    return clone


def widen(tree, times):
    level = tree.getroot()
    width, tile_width = int(level.get("width")), int(level.get("tilewidth"))
    for layer in level.findall("layer"):
        widen_layer(layer, width, times)
    level.set("width", str(width * times))

    next_id = int(level.get("nextobjectid"))
    names = {obj.get("name") for obj in level.iter("object") if obj.get("name")}
    for group in level.findall("objectgroup"):
        originals = [obj for obj in group.findall("object") if obj.get("type") not in ONCE]
        for copy in range(1, times):
            for original in originals:
                group.append(copy_object(original, copy, copy * width * tile_width, next_id, names))
                next_id += 1
    level.set("nextobjectid", str(next_id))


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("source")
    arguments.add_argument("destination")
    arguments.add_argument("--times", type=int, default=10)
    options = arguments.parse_args()
    tree = ElementTree.parse(options.source)
    widen(tree, options.times)
    tree.write(options.destination, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main()
