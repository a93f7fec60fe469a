"""Runs the subjects and writes assets/. PIL and numpy load only when something must be made again."""
