"""Reads tables with dbfread, and their tags with index_dump.

Standard input says what they should find, a line a table: path, rows, fields and tags, separated by bars.
"""
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from dbfread import DBF


def table_fault(path, rows, fields):
    table = DBF(path, encoding="cp1252", lowernames=True, char_decode_errors="replace")
    names = [name for name in table.field_names if name != "_nullflags"]
    if names != fields:
        return f"{path} has the fields {names}"
    if sum(1 for _ in table) != rows:
        return f"{path} does not have {rows} rows"


def tag_fault(index, tag, rows):
    dump = subprocess.run(["index_dump", "--type=char", index, tag], capture_output=True)
    if dump.returncode != 0 or dump.stderr or (rows > 0 and not dump.stdout):
        return f"{index} does not list {tag}: {dump.stderr}"


# The installations share most of their files, and each content is read once.
tables = {}
tags = {}
for line in sys.stdin:
    path, rows, fields, names = line.rstrip("\n").split("|")
    tables[Path(path).read_bytes()] = (path, int(rows), fields.split())
    index = Path(path).with_suffix(".cdx")
    for tag in names.split():
        tags[index.read_bytes(), tag] = (index, tag, int(rows))

with ThreadPoolExecutor(4) as pool:
    tag_faults = pool.map(lambda tag: tag_fault(*tag), tags.values())
    faults = [table_fault(*table) for table in tables.values()] + list(tag_faults)
sys.exit("\n".join(filter(None, faults)) or 0)
