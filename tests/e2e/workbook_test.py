#!/usr/bin/env python3
"""End to end: the workbook a script's tally writes (--xlsx), read back with openpyxl against what the same
program prints with --json and writes into the results file: every count and share as a number, every
respondent cell, every free-text answer, one chart per choice question. With --libreoffice, LibreOffice
also converts it, headless.

Usage: workbook_test.py PATH_TO_BINARY [--libreoffice]
Exit codes: 0 passed, 1 failed, 77 not run (openpyxl, or with --libreoffice soffice, missing), which ctest
counts as failed: the test command installs both.
"""
import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

from openpyxl_or_skip import openpyxl  # may run this test again under the system python, or skip it

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")
RESULTS = "集計結果.csv"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(binary, *arguments, cwd, lang="C.UTF-8", tmpdir=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES")}
    env["LANG"] = lang
    if tmpdir is not None:
        env["TMPDIR"] = tmpdir
    return subprocess.run([binary, *arguments], cwd=cwd, env=env, capture_output=True, timeout=60)


def rows_of(sheet, **limits):
    return [list(row) for row in sheet.iter_rows(values_only=True, **limits)]


def check_summary_sheet(sheet, tally):
    rows = rows_of(sheet)
    check(rows[0][0] == tally["title"] and rows[1][0] == tally["description"], f"title rows: {rows[:2]}")
    check(rows[2][1] == tally["respondents"] and isinstance(rows[2][1], int), f"respondents: {rows[2]}")
    for question in tally["questions"]:
        heading = [r[:2] for r in rows].index([f"第{question['number']}問目", question["wording"]])
        if question["kind"] == "T":
            # Its base, as the JSON tells it: those who wrote an answer that is not blank, then the others.
            check(rows[heading + 1][:2] == ["回答", question["answered"]], f"free text: {rows[heading + 1]}")
            check(rows[heading + 2][:2] == ["無回答", question["unanswered"]], f"free text: {rows[heading + 2]}")
            continue
        check(rows[heading + 1][1:3] == ["人数", "割合"], f"header of question {question['number']}")
        at = heading + 2
        for row in question["rows"]:
            text, count, share = rows[at][:3]
            check(text == row["text"] and count == row["count"] and isinstance(count, int),
                  f"question {question['number']} row {row['row']}: {rows[at]} against {row}")
            check(isinstance(share, (int, float)) and abs(share * 100 - row["share"]) < 1e-9,
                  f"question {question['number']} row {row['row']}: share {share} against {row['share']}")
            at += 1
        check(rows[at][0] == "無回答" and isinstance(rows[at][1], int), f"unanswered row: {rows[at]}")
        check(rows[at + 1][0] == "回答" and isinstance(rows[at + 1][1], int), f"answered row: {rows[at + 1]}")
        check(rows[at][1] + rows[at + 1][1] == tally["respondents"], f"answered and unanswered: {rows[at:at + 2]}")


def check_respondents_sheet(sheet, results_csv):
    lines = list(csv.reader(io.StringIO(results_csv.decode("cp932"), newline="")))
    rows = rows_of(sheet)
    check(len(rows) == len(lines), f"{len(rows)} rows against the results file's {len(lines)} lines")
    check(sheet.freeze_panes == "C3", f"frozen at {sheet.freeze_panes}")
    check(sheet.auto_filter.ref is not None and sheet.auto_filter.ref.startswith("A2:"), f"filter {sheet.auto_filter.ref}")
    for number, (line, row) in enumerate(zip(lines, rows)):
        fields = line[:-1]  # every field is followed by a comma
        cells = ["" if cell is None else str(cell) for cell in row]
        if number < 2:
            fields[0] = fields[0] if number else "質問"
        check(cells[:len(fields)] == fields and not any(cells[len(fields):]), f"line {number + 1}: {cells} against {fields}")
        if number >= 2:
            values = [cell for cell in row[2:] if isinstance(cell, int)]
            check(values, f"line {number + 1}: no choice value is a number")


def check_answers_sheet(sheet, tally):
    rows = rows_of(sheet)
    for question in tally["questions"]:
        if question["kind"] != "T":
            continue
        heading = [r[:2] for r in rows].index([f"第{question['number']}問目", question["wording"]])
        block = rows[heading + 2:heading + 2 + len(question["answers"])]
        listed = [r[3] for r in block]
        check(listed == question["answers"], f"question {question['number']}: list {listed}")
        counted = [(r[0], r[1]) for r in block if r[0] is not None]
        check(sum(c for _, c in counted) == len(question["answers"]), f"counts {counted}")
        check(all(a >= b for (_, a), (_, b) in zip(counted, counted[1:])), f"most frequent first: {counted}")


def check_libreoffice(scratch, workbook):
    soffice = shutil.which("soffice")
    if soffice is None:
        print("skipped: soffice is not installed")
        sys.exit(77)
    out = os.path.join(scratch, "converted")
    profile = "file://" + os.path.join(scratch, "profile")
    done = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", "--convert-to",
                           "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", out, workbook],
                          capture_output=True, timeout=180)
    converted = os.path.join(out, os.path.splitext(os.path.basename(workbook))[0] + ".csv")
    check(done.returncode == 0 and os.path.exists(converted), f"soffice: {done.stderr.decode(errors='replace')}")
    with open(converted, encoding="utf-8") as f:
        text = f.read()
    check("回答者数" in text and "無回答" in text, f"LibreOffice's first sheet: {text[:300]}")


def check_folder_columns(sheet, total, folders):
    """Beside each choice row's total, each folder's count and share, and the total is their sum."""
    rows = rows_of(sheet)
    check(rows[4][1] == f"合計（{len(folders)} フォルダー）", f"the total's heading: {rows[4]}")
    check([rows[4][3 + 2 * f] for f in range(len(folders))] == [name for name, _ in folders], f"folders: {rows[4]}")
    check([rows[2][3 + 2 * f] for f in range(len(folders))] == [t["respondents"] for _, t in folders],
          f"the folders' respondents: {rows[2]}")
    for q, question in enumerate(total["questions"]):
        if question["kind"] == "T":
            continue
        heading = [r[:2] for r in rows].index([f"第{question['number']}問目", question["wording"]])
        for at, row in enumerate(question["rows"], heading + 2):
            counts = []
            for f, (name, tally) in enumerate(folders):
                ours = next((r for r in tally["questions"][q]["rows"] if r["row"] == row["row"]), None)
                count, share = rows[at][3 + 2 * f:5 + 2 * f]
                expected = (0, 0.0) if ours is None else (ours["count"], ours["share"])
                check(count == expected[0] and abs(share * 100 - expected[1]) < 1e-9,
                      f"question {question['number']} row {row['row']} in {name}: {rows[at]} against {expected}")
                counts.append(count)
            check(rows[at][1] == sum(counts), f"question {question['number']} row {row['row']}: {rows[at]}")


def check_combined_respondents(sheet, folders, results):
    rows = rows_of(sheet)
    check(rows[1][:3] == ["フォルダー", "コンピュータ名", "氏名等"], f"header {rows[1][:3]}")
    check(sheet.freeze_panes == "D3", f"frozen at {sheet.freeze_panes}")
    at = 2
    for (name, _), results_csv in zip(folders, results):
        lines = list(csv.reader(io.StringIO(results_csv.decode("cp932"), newline="")))[2:]
        for line in lines:
            cells = ["" if cell is None else str(cell) for cell in rows[at]]
            check(cells[0] == name and cells[1:len(line)] == line[:-1], f"row {at + 1}: {cells} against {name} {line}")
            at += 1
    check(at == len(rows), f"{len(rows)} rows for {at - 2} respondents")


def combined_workbook(binary, scratch):
    names = ["一組", "二組"]
    for name in names:
        shutil.copytree(FIXTURE, os.path.join(scratch, name))
    os.remove(os.path.join(scratch, "二組", "data", "b03.ans"))
    printed = run(binary, "--tally", "--combine", "--json", *names, cwd=scratch)
    check(printed.returncode == 0, f"--combine --json: {printed.stderr}")
    *tallies, total = [json.loads(line) for line in printed.stdout.decode().splitlines()]
    folders = list(zip(names, tallies))
    done = run(binary, "--tally", "--combine", "--xlsx", "total.xlsx", *names, cwd=scratch)
    check(done.returncode == 0 and done.stderr == b"", f"--combine --xlsx: {done.returncode} {done.stderr}")
    workbook = os.path.join(scratch, "total.xlsx")
    book = openpyxl.load_workbook(workbook)
    check(book.sheetnames == ["集計", "回答者", "自由記述", *names], f"sheets {book.sheetnames}")
    check_summary_sheet(book["集計"], total)
    check_folder_columns(book["集計"], total, folders)
    results = []
    for name in names:
        with open(os.path.join(scratch, name, RESULTS), "rb") as f:
            results.append(f.read())
    check_combined_respondents(book["回答者"], folders, results)
    check_answers_sheet(book["自由記述"], total)
    for name, tally in folders:
        check_summary_sheet(book[name], tally)
    # Each sheet's charts read its own counts.
    package = zipfile.ZipFile(workbook)
    charts = [package.read(n).decode() for n in package.namelist() if n.startswith("xl/charts/chart")]
    choice_questions = len([q for q in total["questions"] if q["kind"] != "T"])
    for sheet in ["集計", *names]:
        check(sum(f"<c:f>{sheet}!" in chart or f"<c:f>'{sheet}'!" in chart for chart in charts) == choice_questions,
              f"charts reading {sheet}")

    other = os.path.join(scratch, "other")
    shutil.copytree(FIXTURE, other)
    definition = os.path.join(other, "data", "data0.txt")
    with open(definition, "rb") as f:
        text = f.read().decode("cp932")
    with open(definition, "wb") as f:
        f.write(text.replace("好きな果物は？", "好きな野菜は？").encode("cp932"))
    mixed = run(binary, "--tally", "--combine", "--xlsx", "mixed.xlsx", "一組", "other", cwd=scratch)
    check(mixed.returncode == 1 and not os.path.exists(os.path.join(scratch, "mixed.xlsx")),
          f"folders of two surveys: {mixed.returncode} {mixed.stderr}")


def check_temporary_folder(binary, folder):
    """A temporary folder that is not there is named, in one line of the program's own."""
    missing = os.path.join(folder, "no such folder")
    for lang, words in (("C", "cannot write the workbook"), ("ja_JP.UTF-8", "ワークブックを書き出せません")):
        done = run(binary, "--tally", "--xlsx", "ok.xlsx", ".", cwd=folder, lang=lang, tmpdir=missing)
        expected = (f"torivo3-syuukei: ok.xlsx: {words}: "
                    f"一時フォルダー「{missing}」に書き込めません：ファイルが見つかりません.\n")
        check(done.returncode == 1 and done.stderr.decode() == expected,
              f"TMPDIR missing under {lang}: {done.returncode} {done.stderr.decode(errors='replace')!r}")
        check(not os.path.exists(os.path.join(folder, "ok.xlsx")), f"ok.xlsx written under {lang}")


def main():
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "survey")
        shutil.copytree(FIXTURE, folder)
        printed = run(binary, "--tally", "--json", ".", cwd=folder)
        check(printed.returncode == 0, f"--json: {printed.stderr}")
        tally = json.loads(printed.stdout)
        done = run(binary, "--tally", "--xlsx", "集計表.xlsx", ".", cwd=folder)
        check(done.returncode == 0 and done.stderr == b"", f"--xlsx: {done.returncode} {done.stderr}")
        workbook = os.path.join(folder, "集計表.xlsx")
        book = openpyxl.load_workbook(workbook)
        check(book.sheetnames == ["集計", "回答者", "自由記述"], f"sheets {book.sheetnames}")
        check_summary_sheet(book["集計"], tally)
        with open(os.path.join(folder, RESULTS), "rb") as f:
            check_respondents_sheet(book["回答者"], f.read())
        check_answers_sheet(book["自由記述"], tally)
        charts = [n for n in zipfile.ZipFile(workbook).namelist() if n.startswith("xl/charts/chart")]
        choice_questions = [q for q in tally["questions"] if q["kind"] != "T"]
        check(len(charts) == len(choice_questions), f"charts {charts} for {len(choice_questions)} choice questions")
        check(book["集計"]["A6"].font.name == "ＭＳ Ｐゴシック", f"font {book['集計']['A6'].font.name}")

        two = run(binary, "--tally", "--xlsx", "x.xlsx", ".", ".", cwd=folder)
        check(two.returncode == 2 and b"--xlsx" in two.stderr, f"two folders: {two.returncode} {two.stderr}")
        check_temporary_folder(binary, folder)
        combined_workbook(binary, scratch)
        if "--libreoffice" in sys.argv[2:]:
            check_libreoffice(scratch, workbook)
    print("passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
