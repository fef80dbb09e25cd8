"""Reads every table below a folder with dbfread, and every tag with index_dump.

Standard input holds what they should find, a line a table: path, rows, fields and tags, separated by bars.
"""
import subprocess
import sys

from dbfread import DBF

faults = []
for line in sys.stdin:
    path, rows, fields, tags = line.rstrip("\n").split("|")
    table = DBF(path, encoding="cp1252", lowernames=True, char_decode_errors="replace")
    names = [name for name in table.field_names if name != "_nullflags"]
    if names != fields.split():
        faults.append(f"{path} has the fields {names}")
    if sum(1 for _ in table) != int(rows):
        faults.append(f"{path} does not have {rows} rows")
    for tag in tags.split():
        dump = subprocess.run(["index_dump", "--type=char", path[:-3] + "cdx", tag], capture_output=True)
        if dump.returncode != 0 or dump.stderr or (int(rows) > 0 and not dump.stdout):
            faults.append(f"{path} does not list {tag}: {dump.stderr}")
sys.exit("\n".join(faults) or 0)
