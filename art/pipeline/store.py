"""The cache under build/art: blobs by the hash of their bytes, and records that remember how they were made."""
import functools
import hashlib
import json
import os
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"
CACHE = ART.parent / "build" / "art"


def digest(data):
    return hashlib.sha1(data).hexdigest()


@functools.cache
def source_digest(name):
    """The hash of a file under art/, or None when it is gone."""
    path = ART / name
    return digest(path.read_bytes()) if path.is_file() else None


def write(path, data):
    """Replaces a file in one step, so that an interrupted run leaves no half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def put(data):
    key = digest(data)
    write(CACHE / "blobs" / key, data)
    return key


def get(key):
    return (CACHE / "blobs" / key).read_bytes()


def load_record(name):
    path = CACHE / "records" / f"{name}.json"
    return json.loads(path.read_bytes()) if path.is_file() else None


def save_record(name, record):
    write(CACHE / "records" / f"{name}.json", json.dumps(record).encode())
