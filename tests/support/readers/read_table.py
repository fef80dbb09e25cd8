#!/usr/bin/env python3
"""Reads a table as the shipping programs would, with dbfread, and writes it to OUT.

read_table.py FILE OUT    the first line holds the field names, each next line one row; values are joined by
                          "|", dates written yyyy-mm-dd, logical fields True/False and empty ones blank.
"""
import sys

from dbfread import DBF

table = DBF(sys.argv[1], encoding="cp1252", char_decode_errors="strict")
lines = ["|".join(table.field_names)]
for record in table:
    lines.append("|".join("" if value is None else str(value) for value in record.values()))
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("\n".join(lines) + "\n")
