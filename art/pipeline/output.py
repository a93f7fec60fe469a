"""The `out` that a subject's make(out) writes to. Names are the ones by which the game asks for things."""
import json
import plistlib

from kit import GAME_ATLAS, PIXEL, Picture

from . import store


def _inside(folder, name):
    return name if name.startswith(folder + "/") else f"{folder}/{name}"


def _add(table, key, value):
    if table.setdefault(key, value) != value:
        raise ValueError(f"'{key}' is defined twice")


class Output:
    def __init__(self):
        self._files = {}
        self._atlases = {}
        self._texts = {}
        self._needs = set()

    def record(self):
        return {"files": self._files, "atlases": self._atlases, "texts": self._texts, "needs": sorted(self._needs)}

    def file(self, path, content):
        """Any file, as text or bytes, by its path under assets/."""
        _add(self._files, path, store.put(content.encode() if isinstance(content, str) else content))
        return path

    def plist(self, path, value):
        return self.file(path, plistlib.dumps(value))

    def json(self, path, value):
        return self.file(path, json.dumps(value, ensure_ascii=False, indent=1) + "\n")

    def picture(self, name, picture):
        """A loose PNG under textures/, from a Picture or a PIL image."""
        self.file(_inside("textures", name), Picture.of(picture).png())
        return name

    def frame(self, name, picture, atlas=GAME_ATLAS):
        """One frame of an atlas. Returns its name."""
        picture = Picture.of(picture)
        frames = self._atlases.setdefault(_inside("textures", atlas), {})
        _add(frames, name, [picture.width, picture.height, store.put(picture.pixels.tobytes())])
        return name

    def frames(self, pattern, pictures, atlas=GAME_ATLAS, first=0):
        """Numbered frames: "bat{}.png" gives bat0.png, bat1.png and so on. Returns their names."""
        return [self.frame(pattern.format(i), picture, atlas) for i, picture in enumerate(pictures, first)]

    def animation(self, name, delay, frames, atlas=GAME_ATLAS):
        """An entry for a profile's animations. A frame is a name, or a picture that is stored as NAME<index>.png."""
        names = [frame if isinstance(frame, str) else self.frame(f"{name}{i}.png", frame, atlas)
                 for i, frame in enumerate(frames)]
        return {"name": name, "delay": float(delay), "frames": names}

    def sound(self, name, sound, loudness=0.0, loop=False):
        """A WAV or MP3 under Sfx/, `loudness` decibels from the common level, starting at rest (see Sound.mastered)."""
        self.file(_inside("Sfx", name), sound.mastered(loudness, loop).encoded(name.rsplit(".", 1)[-1]))
        return name

    def profile(self, name, attributes, sprite=None, scale=PIXEL, animations=(), sounds=None, atlases=(GAME_ATLAS,),
                texture=None, texture_scale=PIXEL, portrait=None):
        """profiles/NAME.plist. "type" defaults to the name, "enabled" to true; a sound is a file or a list of them."""
        sounds = {key: [files] if isinstance(files, str) else list(files) for key, files in (sounds or {}).items()}
        profile = {
            "defaultAttributes": {"type": name, "enabled": True} | attributes,
            "spritesheets": list(atlases),
            "animations": list(animations),
            "sounds": [{"name": key, "sound": files} for key, files in sounds.items()],
            "sprite": sprite and {"spriteFile": sprite, "spriteScale": float(scale)},
            "texture": texture and {"textureFile": texture, "textureScale": float(texture_scale)},
            "portrait": portrait,
        }
        self.plist(f"profiles/{name}.plist", {key: value for key, value in profile.items() if value})
        self._needs.update([sprite] if sprite else [], *(entry["frames"] for entry in animations))
        self._needs.update(_inside("Sfx", file) for files in sounds.values() for file in files)

    def drawn_profile(self, name, attributes, picture):
        """A profile whose sprite is one picture, stored as a frame named after it: "BounceSign" draws bounceSign.png."""
        self.profile(name, attributes, sprite=self.frame(f"{name[0].lower()}{name[1:]}.png", picture))

    def text(self, key, en, fr, it, ge, sp, ru, ko, jp, zh_hant, zh_hans):
        """A text in all ten languages, written as the player reads it."""
        texts = {"en": en, "fr": fr, "it": it, "ge": ge, "sp": sp, "ru": ru, "ko": ko, "jp": jp,
                 "zh-Hant": zh_hant, "zh-Hans": zh_hans}
        # The game reads every text as a printf format.
        _add(self._texts, key, {code: text.replace("%", "%%") for code, text in texts.items()})
        return key
