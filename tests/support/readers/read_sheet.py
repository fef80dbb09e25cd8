#!/usr/bin/env python3
"""Reads a sheet as the office's own programs would, and writes its rows, cells joined by "|", to OUT.

read_sheet.py FORMAT FILE OUT    FORMAT is xls (read by xlrd), csv, tab or blank (by Python's csv), or
                                 office (any other, opened by LibreOffice and saved as CSV).
Numbers are written as Python prints them, dates of a workbook as yyyy-mm-dd, logical cells as True/False.
"""
import csv
import datetime
import os
import subprocess
import sys
import tempfile

kind, source, out = sys.argv[1], sys.argv[2], sys.argv[3]


def workbook_rows():
    import xlrd

    book = xlrd.open_workbook(source)
    sheet = book.sheet_by_index(0)
    rows = [[f"sheet={sheet.name}", f"codepage={book.codepage}"]]
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_DATE:
                cells.append(datetime.datetime(*xlrd.xldate_as_tuple(cell.value, book.datemode)).date().isoformat())
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                cells.append(str(bool(cell.value)))
            else:
                cells.append(str(cell.value))
        rows.append(cells)
    return rows


def text_rows(delimiter):
    with open(source, newline="", encoding="cp1252") as text:
        return list(csv.reader(text, delimiter=delimiter, quotechar='"'))


def office_rows():
    with tempfile.TemporaryDirectory() as folder:
        # A page is opened as a spreadsheet only when asked to.
        infilter = ["--infilter=HTML (StarCalc)"] if source.lower().endswith((".htm", ".html")) else []
        subprocess.run(
            ["soffice", f"-env:UserInstallation=file://{folder}/profile", "--headless", *infilter, "--convert-to",
             "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", folder, source],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        name = os.path.splitext(os.path.basename(source))[0] + ".csv"
        with open(os.path.join(folder, name), newline="", encoding="utf-8") as text:
            return list(csv.reader(text))


rows = {"xls": workbook_rows, "csv": lambda: text_rows(","), "tab": lambda: text_rows("\t"),
        "blank": lambda: text_rows(" ")}.get(kind, office_rows)()
with open(out, "w", encoding="utf-8") as written:
    for row in rows:
        written.write("|".join(row) + "\n")
