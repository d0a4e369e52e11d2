#!/usr/bin/env python3
"""Reads a workbook back as Excel's readers do and compares it with what the test wrote into it.

Usage: read_back.py WORKBOOK EXPECTED [--libreoffice]
EXPECTED holds lines "sheets HEX…" (the sheet names in order) and "cell HEX-SHEET REF HEX-TEXT", every
text as the hexadecimal of its UTF-8. Every XML part of the package must parse; openpyxl then reads the
cells, the format's escapes decoded as Excel decodes them. With --libreoffice, LibreOffice (headless)
loads the workbook instead and writes each sheet as CSV, which is read: a workbook LibreOffice cannot
load, or whose texts it shows otherwise, fails.
Exit codes: 0 passed, 1 failed, 77 openpyxl or soffice missing.
"""
import csv
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.dom.minidom

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from openpyxl_or_skip import openpyxl  # noqa: E402


ESCAPE = re.compile("_x([0-9A-Fa-f]{4})_")


def shown(stored):
    """The text as Excel shows a cell: openpyxl hands the stored text, the format's "_xHHHH_" escapes and all."""
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), stored)


def text(hexadecimal):
    return bytes.fromhex(hexadecimal).decode("utf-8")


def xml_failures(workbook):
    failures = []
    package = zipfile.ZipFile(workbook)
    for name in package.namelist():
        if name.endswith((".xml", ".rels")):
            try:
                xml.dom.minidom.parseString(package.read(name))
            except Exception as error:  # noqa: BLE001 - any parser error is the failure
                failures.append(f"{name}: {error}")
    return failures


def position(ref):
    letters = re.match("[A-Z]+", ref).group(0)
    column = 0
    for letter in letters:
        column = column * 26 + ord(letter) - ord("A") + 1
    return int(ref[len(letters):]) - 1, column - 1


def compare(expected, sheet_names, cell_of):
    """Failures of the sheets' names and cells against those expected; cell_of(sheet, ref) reads one."""
    failures = []
    for fields in expected:
        if fields[0] == "sheets":
            names = [text(h) for h in fields[1:]]
            if sheet_names != names:
                failures.append(f"sheets {sheet_names!r} against {names!r}")
        else:
            _, sheet, ref, value = fields + [""] * (4 - len(fields))
            got = cell_of(text(sheet), ref)
            if got != text(value):
                failures.append(f"{text(sheet)}!{ref}: {got!r} against {text(value)!r}")
    return failures


def chart_failures(workbook, sheet_names):
    """Each chart's references name a sheet of the workbook."""
    failures = []
    package = zipfile.ZipFile(workbook)
    for name in package.namelist():
        if name.startswith("xl/charts/chart"):
            for formula in re.findall("<c:f>(.*?)</c:f>", package.read(name).decode()):
                sheet = html.unescape(formula).rsplit("!", 1)[0]
                if sheet.startswith("'"):
                    sheet = sheet[1:-1].replace("''", "'")
                if sheet not in sheet_names:
                    failures.append(f"{name}: {formula!r} names no sheet")
    return failures


def openpyxl_failures(workbook, expected):
    book = openpyxl.load_workbook(workbook)
    charts = chart_failures(workbook, book.sheetnames)
    if charts:
        return charts

    def cell_of(sheet, ref):
        value = book[sheet][ref].value
        return "" if value is None else shown(str(value))

    return compare(expected, book.sheetnames, cell_of)


def libreoffice_failures(workbook, expected, scratch):
    """LibreOffice loads the workbook and writes each sheet as CSV (UTF-8), the texts as it shows them."""
    soffice = shutil.which("soffice")
    if soffice is None:
        print("skipped: soffice is not installed")
        sys.exit(77)
    out = os.path.join(scratch, "converted")
    profile = "file://" + os.path.join(scratch, "profile")
    done = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", "--convert-to",
                           "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                           "--outdir", out, workbook], capture_output=True, timeout=180)
    stem = os.path.splitext(os.path.basename(workbook))[0] + "-"
    sheets = {}
    for name in os.listdir(out) if os.path.isdir(out) else []:
        with open(os.path.join(out, name), encoding="utf-8", newline="") as f:
            sheets[name[len(stem):-len(".csv")]] = list(csv.reader(f))
    if done.returncode != 0 or not sheets:
        return [f"soffice: {done.stdout.decode(errors='replace')} {done.stderr.decode(errors='replace')}"]

    def cell_of(sheet, ref):
        row, column = position(ref)
        rows = sheets.get(sheet, [])
        return rows[row][column] if row < len(rows) and column < len(rows[row]) else ""

    # The files name the sheets but keep no order.
    order = next((fields[1:] for fields in expected if fields[0] == "sheets"), [])
    named = [text(h) for h in order if text(h) in sheets] + sorted(n for n in sheets if n not in map(text, order))
    return compare(expected, named, cell_of)


def main():
    workbook, expected_path = sys.argv[1:3]
    with open(expected_path, encoding="ascii") as f:
        expected = [line.split(" ") for line in f.read().splitlines() if line]
    failures = xml_failures(workbook)
    if not failures:
        if "--libreoffice" in sys.argv[3:]:
            with tempfile.TemporaryDirectory() as scratch:
                failures = libreoffice_failures(workbook, expected, scratch)
        else:
            failures = openpyxl_failures(workbook, expected)
    for failure in failures[:20]:
        print(f"FAILED: {failure}")
    if failures:
        print(f"{len(failures)} differences")
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
