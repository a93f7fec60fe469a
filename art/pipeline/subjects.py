"""Finds the subjects and runs those whose sources changed."""
import importlib
import multiprocessing
import os
import re
import sys
import traceback
from pathlib import Path

from . import store

_MAKE_FUNCTION = re.compile(rb"^def make\(", re.MULTILINE)
_WORKERS = 4


class ArtError(Exception):
    """A fault in the sources under art/, worded for their author."""


def find():
    """The names, such as "player/ninja", of the files that define make(out)."""
    files = (path for path in store.ART.rglob("*.py") if _MAKE_FUNCTION.search(path.read_bytes()))
    names = (path.relative_to(store.ART).with_suffix("").as_posix() for path in files)
    return sorted(name for name in names if not name.startswith(("kit/", "pipeline/")))


def named(text):
    """The subject that a name or a path stands for."""
    tail = "/" + text.removesuffix(".py").split("art/")[-1]
    matches = [name for name in find() if f"/{name}".endswith(tail)]
    if len(matches) != 1:
        raise ArtError(f"'{text}' names {len(matches)} subjects {matches or ''}")
    return matches[0]


def make_all(names=None):
    """The record of each subject by name: its files, atlas frames, texts and the names that it relies on."""
    records = {name: store.load_record(name) for name in names or find()}
    stale = [name for name, record in records.items() if not _is_fresh(record)]
    if stale:
        # A process for each subject: what it imported is then exactly what it depends on.
        with multiprocessing.get_context("fork").Pool(min(_WORKERS, len(stale)), maxtasksperchild=1) as pool:
            records.update(zip(stale, pool.map(_run, stale, chunksize=1)))
    return records


def _is_fresh(record):
    return record is not None and all(store.source_digest(name) == key for name, key in record["sources"].items())


def _run(name):
    opened = set()

    def note_open(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, Path)):
            opened.add(os.path.abspath(arguments[0]))

    sys.addaudithook(note_open)
    try:
        from .output import Output
        out = Output()
        importlib.import_module(name.replace("/", ".")).make(out)
    except Exception:
        raise ArtError(f"{name} failed:\n{traceback.format_exc()}") from None
    record = out.record() | {"sources": _sources(opened)}
    store.save_record(name, record)
    return record


def _sources(opened):
    imported = {getattr(module, "__file__", None) or "" for module in list(sys.modules.values())}
    paths = (Path(path) for path in imported | opened if "__pycache__" not in path)
    names = (path.relative_to(store.ART).as_posix() for path in paths if path.is_relative_to(store.ART))
    return {name: store.source_digest(name) for name in sorted(names) if name != "pipeline/sheet.py"}
