#!/usr/bin/env python3
"""Reads a workbook back as Excel's readers do and compares it with what the test wrote into it.

Usage: read_back.py WORKBOOK EXPECTED [--libreoffice]
EXPECTED holds lines "sheets HEX…" (the sheet names in order) and "cell HEX-SHEET REF HEX-TEXT", every
text as the hexadecimal of its UTF-8. Every XML part of the package must parse; openpyxl then reads the
cells. With --libreoffice, LibreOffice (headless) first loads the workbook and saves it again as .xlsx,
and that copy is read: a workbook LibreOffice cannot load, or whose texts it changes, fails.
Exit codes: 0 passed, 1 failed, 77 openpyxl or soffice missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.dom.minidom

SYSTEM_PYTHON = "/usr/bin/python3"
try:
    import openpyxl
except ImportError:
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    print("skipped: python3-openpyxl is not installed")
    sys.exit(77)


def text(hexadecimal):
    return bytes.fromhex(hexadecimal).decode("utf-8")


def failures_of(workbook, expected):
    failures = []
    package = zipfile.ZipFile(workbook)
    for name in package.namelist():
        if name.endswith((".xml", ".rels")):
            try:
                xml.dom.minidom.parseString(package.read(name))
            except Exception as error:  # noqa: BLE001 - any parser error is the failure
                failures.append(f"{name}: {error}")
    if failures:
        return failures
    book = openpyxl.load_workbook(workbook)
    for fields in expected:
        if fields[0] == "sheets":
            names = [text(h) for h in fields[1:]]
            if book.sheetnames != names:
                failures.append(f"sheets {book.sheetnames!r} against {names!r}")
        else:
            _, sheet, ref, value = fields + [""] * (4 - len(fields))
            got = book[text(sheet)][ref].value
            got = "" if got is None else str(got)
            if got != text(value):
                failures.append(f"{text(sheet)}!{ref}: {got!r} against {text(value)!r}")
    return failures


def main():
    workbook, expected_path = sys.argv[1:3]
    with open(expected_path, encoding="ascii") as f:
        expected = [line.split(" ") for line in f.read().splitlines() if line]
    with tempfile.TemporaryDirectory() as scratch:
        if "--libreoffice" in sys.argv[3:]:
            soffice = shutil.which("soffice")
            if soffice is None:
                print("skipped: soffice is not installed")
                sys.exit(77)
            out = os.path.join(scratch, "converted")
            profile = "file://" + os.path.join(scratch, "profile")
            done = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", "--convert-to",
                                   "xlsx:Calc MS Excel 2007 XML", "--outdir", out, workbook],
                                  capture_output=True, timeout=180)
            converted = os.path.join(out, os.path.basename(workbook))
            if done.returncode != 0 or not os.path.exists(converted):
                print(f"FAILED: soffice: {done.stdout.decode(errors='replace')} {done.stderr.decode(errors='replace')}")
                sys.exit(1)
            workbook = converted
        failures = failures_of(workbook, expected)
    for failure in failures[:20]:
        print(f"FAILED: {failure}")
    if failures:
        print(f"{len(failures)} differences")
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
