"""Buttons and pressure plates, and the invisible helpers of a level."""
from kit import *

PEDESTAL = grid("""
    .54444443.
    5444444432
    4422222232
    4421111232
    4421111232
    4421111232
    4421111232
    4422222232
    .33333322.
    ...4332...
    ...ykky...
    ...kkyO...
    ..543332..
    .44333322.
""")
LAMP_OFF = grid(".rr. rpwr rrrR .RR.")
LAMP_ON = grid(".gg. gewe geeg .gg.")

PLATE_UP = grid("""
    ..lyyyyyyyyyyO..
    ..yOOOOOOOOOON..
    544332rr22333322
""")
PLATE_DOWN = grid("""
    ................
    ................
    54yyyOeeOOyyyO22
""")


def make(out):
    out.frame("buttonOff.png", PEDESTAL.add(LAMP_OFF, 3, 3).outlined())
    out.frame("buttonOn.png", PEDESTAL.add(LAMP_ON, 3, 3).outlined())
    out.frame("sensorOff.png", PLATE_UP.outlined().cropped(0, -1, 18, 6))
    out.frame("sensorOn.png", PLATE_DOWN.outlined().cropped(0, -1, 18, 6))

    switch = {"type": "Button", "activated": False}
    out.profile("Button", {**switch, "buttonType": "Actionable", "radius": 0.6})
    out.profile("PressurePlate", {**switch, "buttonType": "PressureSensor", "width": 1.0, "height": 0.25})
    out.profile("OneShotSensor", {**switch, "buttonType": "OneShotSensor", "serializable": True})
    out.profile("Trigger", {})
    out.profile("Respawner", {"delay": 3.0, "maxObjects": 1, "objectTypeToCreate": "Crate"})
    out.profile("Waypoint", {"type": "WaypointGameObject", "waypointType": "WaypointTypeMoveTo"})
