"""Gathers what the subjects made and brings assets/ into line with it."""
import json
import sys

from . import store
from .subjects import ArtError

_HAND_WRITTEN = ("Shaders/", "myScripts/")
_PACKER_SOURCES = ("pipeline/atlas.py", "kit/picture.py")


def update(records, dry_run=False):
    """Writes what differs and removes what no subject makes. Returns a line for each change."""
    files = _gather(records)
    changes = []
    for name, blob in sorted(files.items()):
        path = store.ASSETS / name
        if not path.is_file() or store.digest(path.read_bytes()) != blob:
            changes.append(f"write {name}")
            if not dry_run:
                store.write(path, store.get(blob))
    for path in sorted(store.ASSETS.rglob("*")):
        name = path.relative_to(store.ASSETS).as_posix()
        if path.is_file() and name not in files and not name.startswith(_HAND_WRITTEN):
            changes.append(f"remove {name}")
            if not dry_run:
                path.unlink()
    return changes


def _gather(records):
    files = _merge({subject: record["files"] for subject, record in records.items()})
    known = set(files)
    for path in sorted({path for record in records.values() for path in record["atlases"]}):
        frames = _merge({subject: record["atlases"].get(path, {}) for subject, record in records.items()})
        known.update(frames)
        files |= _atlas_files(path, frames)
    files |= _language_files(_merge({subject: record["texts"] for subject, record in records.items()}))

    for subject, record in records.items():
        for name in sorted(set(record["needs"]) - known):
            print(f"warning: a profile of {subject} names {name}, which no subject makes", file=sys.stderr)
    for name in files:
        if name.startswith(_HAND_WRITTEN):
            raise ArtError(f"{name} lies in a folder that is written by hand")
    return files


def _merge(tables):
    merged, owners = {}, {}
    for subject, table in tables.items():
        for key, value in table.items():
            if merged.setdefault(key, value) != value:
                raise ArtError(f"'{key}' is defined by both {owners[key]} and {subject}")
            owners[key] = subject
    return merged


def _atlas_files(path, frames):
    key = store.digest(json.dumps([frames, *map(store.source_digest, _PACKER_SOURCES)], sort_keys=True).encode())
    record = store.load_record(path)
    if record is None or record["key"] != key:
        from . import atlas
        record = {"key": key, "files": atlas.pack(path, frames)}
        store.save_record(path, record)
    return record["files"]


def _language_files(texts):
    tables = {}
    for key, translations in sorted(texts.items()):
        for code, text in translations.items():
            tables.setdefault(code, {})[key] = text
    return {f"language/{code}.json": store.put((json.dumps(table, ensure_ascii=False, indent=1) + "\n").encode())
            for code, table in tables.items()}
