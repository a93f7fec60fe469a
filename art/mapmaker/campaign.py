"""What the levels of the campaign have in common, on top of Level."""

from .level import Level

FIRST_ARMED_LEVEL = 2
LAST_LEVEL = 17
# Marks that mean the same in every level of the campaign.
COMMON_MARKS = {"c": "Coin", "H": "HPItem", "^": "Spike", "B": "DestructibleBrick", "X": "ExplosiveCrate"}
LAVA_LIGHT = (1, 0.45, 0.15)


class CampaignLevel(Level):
    """Places the marks above, and "P" the player, "K" checkpoints and "E" the door to the next level.
    A text is a tuple of its ten languages."""

    def __init__(self, number, setting, grid, title, **properties):
        super().__init__(f"map{number}", setting, grid, levelName=title[0], **properties)
        self.texts = {title[0]: title}
        self.put("Player", "P", name="Player", **({"script": "sidearm"} if number >= FIRST_ARMED_LEVEL else {}))
        if number < LAST_LEVEL:
            self.put("ExitDoor", "E", size=(2, 2), name="exit", levelConnectedName=f"map{number + 1}.tmx")
        self._put_if_marked("Checkpoint", "K", size=(1, 2))
        for mark, profile in COMMON_MARKS.items():
            self._put_if_marked(profile, mark)

    def _put_if_marked(self, profile, mark, **properties):
        if mark in self.grid.marks():
            self.put(profile, mark, **properties)

    def _gateway(self, at, script, name):
        """A trigger that nobody can jump over."""
        (x, y), = self._cells(at)
        self.fill("Trigger", (x, y, 1, self._headroom(x, y)), script=script, name=name)

    def _headroom(self, x, y):
        row = self.grid.height - 1 - y
        return next((up for up in range(1, row + 1) if self.grid.at(x, row - up) == "#"), row + 1)

    def person(self, profile, at):
        self.put(profile, at, name=profile)

    def talk(self, at, *pages):
        """A conversation that starts as the player passes that place. A page is (speaker, its ten languages...)."""
        topic = f"{self.name}.{len(self.texts)}"
        self.texts |= {f"{topic}.{number}": page[1:] for number, page in enumerate(pages, 1)}
        self._gateway(at, "conversation", " ".join([topic, *(page[0] for page in pages)]))

    def cinematic(self, at, kind):
        self._gateway(at, "cinematic", kind)

    def chest(self, at, item, message=None, **properties):
        if message:
            self.texts[message[0]] = message
            properties["message"] = message[0]
        self.put("Chest", at, itemType=item, **properties)

    def arena(self, boss, at, **properties):
        """A boss that sleeps until the player passes "!", between the gates "[" and "]", which also part the level
        into its rooms. Health grows back at "+". Returns the three rooms: before, around and after the arena."""
        (left, _), (right, _) = self._cells("[") + self._cells("]")
        rooms = (self.room((0, 0, left, self.grid.height)),
                 self.room((left, 0, right + 1 - left, self.grid.height), music="bossTheme.mp3"),
                 self.room((right + 1, 0, self.grid.width - right - 1, self.grid.height)))
        self.put("InternalDoor", "[", size=(1, 3), name="gateIn", activated=True, script="bossEntry")
        self.put("InternalDoor", "]", size=(1, 3), name="gateOut", activated=False, script="bossGate")
        self._gateway("!", "bossArena", "arena")
        self.put("Respawner", "+", objectTypeToCreate="HPItem", delay=15)
        self.put(boss, at, name="boss", enabled=False, serializable=True, **properties)
        return rooms

    def lava(self, area, glow_at, **properties):
        self.light(glow_at, reach=4.9, color=LAVA_LIGHT, castShadows=False)
        return self.fill("Lava", area, **properties)

    def write(self, out):
        super().write(out)
        for key, translations in self.texts.items():
            out.text(key, *translations)
