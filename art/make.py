#!/usr/bin/python3
"""Makes assets/ from the subjects under art/. See README.md beside this file."""
import argparse
import sys
from pathlib import Path

from pipeline import assets, subjects


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sheet", metavar="SUBJECT", help="draw a contact sheet of a subject, e.g. player/ninja")
    parser.add_argument("--only", metavar="REGEX", default="", help="put only the matching pictures on the sheet")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when assets/ is out of date")
    options = parser.parse_args()

    try:
        if options.sheet:
            from pipeline import sheet
            print(sheet.draw(subjects.named(options.sheet), options.only))
            return 0
        changes = assets.update(subjects.make_all(), dry_run=options.check)
    except subjects.ArtError as error:
        print(f"{Path(__file__).name}: {error}", file=sys.stderr)
        return 1
    for change in changes:
        print(change)
    return 1 if options.check and changes else 0


if __name__ == "__main__":
    sys.exit(main())
