"""The calls that a file in art/levels/ describes its level with. docs/levels.md is the guide."""

import itertools
import math

from kit import Picture
from PIL import Image
from scenery import tilesets

from . import autotile, tmx
from .grid import SLOPES, SECRET, SOLID, Grid
from .settings import SETTINGS
from .tmx import MapObject

DEFAULT_ZOOM = 0.85
LAMP_BRIGHTNESS = 0.75
REFERENCES = {"linkedTo", "attachedTo", "waypoints"}
ICON_FLOOR, ICON_SPACE = (232, 224, 200, 255), (70, 96, 140, 255)


def _is_centred_in(thing, box):
    """Whether the middle of a thing lies in a box (left, bottom, width, height)."""
    left, bottom, width, height = box
    x, y = thing.box[0] + thing.box[2] / 2, thing.box[1] + thing.box[3] / 2
    return left <= x < left + width and bottom <= y < bottom + height


class Level:
    """A place is a mark of the grid, or (x, y): a cell counted from the bottom left."""

    def __init__(self, name, setting, grid, decoration=1.0, **properties):
        self.name = name
        self.setting = SETTINGS[setting]
        self.grid = Grid(grid)
        self.decoration = decoration
        self.properties = {**self.setting.map_properties(), "levelZoom": DEFAULT_ZOOM, **properties}
        self.groups = {name: [] for name in ("Collision", "Terrain", "Objects", "Lights", "Rooms", "VisualEffects")}
        self.groups["Collision"] += [MapObject(box=box) for box in self.grid.collision_boxes()]
        self.groups["Collision"] += [MapObject(outline=corners) for corners in self.grid.slope_triangles()]
        self._unused_marks = self.grid.marks()
        self._secrets = []

    def put(self, profile, at, size=(1, 1), shift=(0, 0), **properties):
        """One object at each place, standing on the bottom of its cell. Returns them as a list."""
        width, height = size
        return [self._add("Objects", profile, (x + (1 - width) / 2 + shift[0], y + shift[1], width, height), properties)
                for x, y in self._cells(at)]

    def fill(self, profile, area, **properties):
        """One object over each connected patch of a mark, or over (left, bottom, width, height)."""
        return [self._add("Objects", profile, box, properties) for box in self._boxes(area)]

    def secret(self, sensor, panel):
        """Hides what lies in the panel's area behind the ground round it, drawn tile by tile, until the player walks
        into the sensor; both are given as for `fill`. Returns the sensors. Their panels are made with the map, once
        its tiles are known."""
        sensors = self.fill("OneShotSensor", sensor)
        self._secrets += [(sensors, box) for box in self._boxes(panel)]
        return sensors

    def waypoints(self, *places, **properties):
        """Waypoints in order, for an object's `waypoints`. A string may hold several marks: "123"."""
        each = [one for place in places for one in (place if isinstance(place, str) else [place])]
        return [point for place in each for point in self.put("Waypoint", place, **properties)]

    def light(self, at, reach=4.5, color=(1, 0.68, 0.32), profile="PointLight", **properties):
        properties = {"color": (*color, 1), "castShadows": True, "maxBrightness": LAMP_BRIGHTNESS, **properties}
        return [self._add("Lights", profile, (x + (1 - reach) / 2, y + (1 - reach) / 2, reach, reach), properties)
                for x, y in self._cells(at)]

    def spot(self, at, reach=7, angle=-90, fov=60, **properties):
        return self.light(at, reach, profile="SpotLight", angle=float(angle), fov=float(fov), **properties)

    def room(self, area=None, **properties):
        """A room over the box around some marks, over (left, bottom, width, height), or over the whole map."""
        if isinstance(area, str):
            self._unused_marks -= set(area)
            area = self.grid.box([cell for mark in area for cell in self.grid.find(mark)])
        inherited = {
            "zoom": self.properties["levelZoom"],
            "color": self.properties["ambientColor"],
            "music": self.properties["backgroundMusic"],
            "iconMapName": f"{self.name}_room{len(self.groups['Rooms'])}.png",
            **{key: self.properties[key] for key in ("weather", "backgroundImageBack", "backgroundImageFront")},
        }
        return self._add("Rooms", "Room", area or (0, 0, self.grid.width, self.grid.height), inherited | properties)

    def terrain(self, area):
        """Textured solid boxes, given as for `fill`."""
        self.groups["Terrain"] += [MapObject(box=box) for box in self._boxes(area)]

    def rocks(self, *corners):
        """A black mass edged with boulders; the corners are in metres."""
        self.groups["Terrain"].append(MapObject(outline=corners))

    def collision(self, *corners):
        """An unseen solid outline; the corners are in metres."""
        self.groups["Collision"].append(MapObject(outline=corners))

    def effect(self, kind, area):
        """ "WaterReflection", "Fireflies" or "CameraFlashes", given as for `fill`."""
        return [self._add("VisualEffects", kind, box, {}) for box in self._boxes(area)]

    def write(self, out):
        """Writes the map and its rooms' minimap pictures."""
        sealed = self.grid.sealed_cells(self._occupied_cells())
        layers = autotile.layers(self.grid, self.decoration, self.setting.far_density, sealed)
        self._hide_secrets(out, layers, sealed)
        self._check()
        out.file(f"levels/{self.name}.tmx", tmx.map_text(self.grid.width, self.grid.height, f"{self.setting.name}.tsx",
                                                         self.properties, layers, self.groups))
        self._write_icons(out)

    def _check(self):
        if self._unused_marks:
            raise ValueError(f"{self.name}: nothing is placed at the marks {sorted(self._unused_marks)}")
        things = [thing for group in self.groups.values() for thing in group]
        names = {thing.name for thing in things}
        for thing in things:
            for key in REFERENCES & thing.properties.keys():
                if unknown := set(tmx.text(thing.properties[key]).replace(", ", ",").split(",")) - names:
                    raise ValueError(f"{self.name}: {key} of {thing.name} names no object: {sorted(unknown)}")

    def _hide_secrets(self, out, layers, sealed):
        """A panel of one tile over each cell whose picture would differ if the secret were solid ground, all linked
        to the secret's sensors, which fade them. A lamp in the chamber comes on as it is found: lit from behind, the
        panels would show where the chamber is."""
        names = (f"SecretPanel{number}" for number in itertools.count())
        for sensors, box in self._secrets:
            faces = autotile.false_ground(self.grid, self._cells_under(box), layers, sealed)
            if not faces:
                raise ValueError(f"{self.name}: the secret at {box} hides nothing: give it open cells to cover")
            panels = [self._add("Objects", tilesets.panel(out, self.setting.name, face),
                                (column, self.grid.height - 1 - row, 1, 1), {"name": next(names)})
                      for (column, row), face in sorted(faces.items())]
            lamps = [lamp for lamp in self.groups["Lights"] if _is_centred_in(lamp, box)]
            for lamp in lamps:
                lamp.properties |= {"activated": False, "serializable": True}
            for sensor in sensors:
                sensor.properties["linkedTo"] = panels + lamps

    def _cells_under(self, box):
        """The cells that a box (left, bottom, width, height) reaches into, counted from the top left as the grid
        counts them."""
        left, bottom, width, height = box
        return {(column, self.grid.height - 1 - y)
                for column in range(math.floor(left), math.ceil(left + width))
                for y in range(math.floor(bottom), math.ceil(bottom + height))}

    def _occupied_cells(self):
        """The cells that objects, effects and secrets stand in."""
        boxes = [thing.box for thing in self.groups["Objects"] + self.groups["VisualEffects"]]
        return set().union(*map(self._cells_under, boxes + [box for _, box in self._secrets]))

    def _write_icons(self, out):
        plan = Image.new("RGBA", (self.grid.width, self.grid.height))
        for cell in self.grid.cells():
            plan.putpixel(cell, ICON_FLOOR if self.grid.at(*cell) in SOLID + SLOPES + SECRET else ICON_SPACE)
        for room in self.groups["Rooms"]:
            left, bottom, width, height = map(round, room.box)
            top = self.grid.height - bottom - height
            if name := room.properties["iconMapName"]:
                out.file(f"levels/mapIcons/{name}", Picture.of(plan).cropped(left, top, width, height).png())

    def _cells(self, at):
        if not isinstance(at, str):
            return [at] if isinstance(at, tuple) else at
        self._unused_marks.discard(at)
        return [(column, self.grid.height - 1 - row) for column, row in self.grid.find(at)]

    def _boxes(self, area):
        if not isinstance(area, str):
            return [area]
        self._unused_marks.discard(area)
        return [self.grid.box(patch) for patch in self.grid.patches(area)]

    def _add(self, group, profile, box, properties):
        properties = dict(properties)
        count = sum(thing.type == profile for things in self.groups.values() for thing in things)
        thing = MapObject(profile, properties.pop("name", f"{profile}{count}"), box, properties=properties)
        self.groups[group].append(thing)
        return thing
