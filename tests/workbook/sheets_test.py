#!/usr/bin/env python3
"""The workbooks workbook_of_values makes from plain values, read back with openpyxl in read-only mode (as a
workbook of a million rows is best read): nothing past a sheet's last row or column is dropped or placed
where Excel has no cell.

Usage: sheets_test.py PATH_TO_workbook_of_values CASE
Exit codes: 0 passed, 1 failed, 77 not run (openpyxl missing), which ctest counts as failed.
"""
import os
import re
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from workbook_test import Failure, check, check_answers_sheet, check_folder_columns, openpyxl, rows_of  # noqa: E402

LAST_ROW = 1_048_576
LAST_COLUMN = 16_384
PAST_ONE_SHEET = 1_048_577  # respondents of past-a-sheet
RESPONDENTS_ON_FIRST = LAST_ROW - 2  # below the two header rows
ANSWERS_ON_FIRST = LAST_ROW - 2  # below the first question's heading and header


def past_a_sheet(book, path):
    check(book.sheetnames == ["集計", "回答者", "回答者 (2)", "自由記述", "自由記述 (2)"], f"sheets {book.sheetnames}")
    summary = rows_of(book["集計"], max_row=3)
    check(summary[2][:2] == ["回答者数", PAST_ONE_SHEET], f"respondents: {summary[2]}")
    for name in ("回答者", "自由記述"):
        check(book[name].max_row == LAST_ROW, f"{name} ends at row {book[name].max_row}")

    # The continuation repeats the header rows, then the respondents after the first sheet's last one.
    header = rows_of(book["回答者"], max_row=2)
    respondents = rows_of(book["回答者 (2)"])
    check(respondents[:2] == header, f"header rows {respondents[:2]} against {header}")
    expected = []
    for r in range(RESPONDENTS_ON_FIRST + 1, PAST_ONE_SHEET + 1):
        last = "z" if r == PAST_ONE_SHEET else None
        expected.append([f"pc{r}", f"n{r}", f"a{r}", r % 2, 1 - r % 2, last])
    check(respondents[2:] == expected, f"continued respondents {respondents[2:]}")
    # Its header rows and name columns frozen, its filter over its own rows, as on the first sheet.
    continued = zipfile.ZipFile(path).read("xl/worksheets/sheet3.xml").decode()
    check('topLeftCell="C3"' in continued and '<autoFilter ref="A2:F5"/>' in continued, f"sheet 3: {continued[:600]}")

    # The first question's answers go on under its heading again; the second question follows them.
    answers = rows_of(book["自由記述 (2)"])
    check(answers[:2] == [["第1問目", "first", None, None], ["回答", "人数", None, "回答一覧"]], f"heading {answers[:2]}")
    lines = [[f"a{r}", 1, None, f"a{r}"] for r in range(ANSWERS_ON_FIRST + 1, PAST_ONE_SHEET + 1)]
    check(answers[2:2 + len(lines)] == lines, f"continued answers {answers[2:2 + len(lines)]}")
    second = answers[2 + len(lines):]
    check(second == [[None] * 4, ["第3問目", "second", None, None], ["回答", "人数", None, "回答一覧"],
                     ["z", 2, None, "z"], [None, None, None, "z"]], f"second question {second}")


def two_free_texts(book, _path):
    check(book.sheetnames == ["集計", "回答者", "自由記述"], f"sheets {book.sheetnames}")
    tally = {"questions": [{"number": 1, "wording": "first", "kind": "T", "answers": ["x", "y", "x"]},
                           {"number": 2, "wording": "Q2", "kind": "R"},
                           {"number": 3, "wording": "second", "kind": "T", "answers": ["z"]}]}
    check_answers_sheet(book["自由記述"], tally)
    rows = rows_of(book["自由記述"])
    check([r[0] for r in rows if r[0] and r[0].startswith("第")] == ["第1問目", "第3問目"], f"questions {rows}")


FOLDERS_BESIDE = 8_186  # the most whose figures and charts stand beside the total's


def folder_tally(f):
    """Folder f of the totals (from 1): f % 3 respondents, who all picked "yes" and wrote "ok"."""
    respondents = f % 3
    share = 100.0 if respondents else 0.0
    return {"respondents": respondents, "questions": [
        {"number": 1, "wording": "Q1", "kind": "R",
         "rows": [{"row": 1, "text": "yes", "count": respondents, "share": share},
                  {"row": 2, "text": "no", "count": 0, "share": 0.0}]},
        {"number": 2, "wording": "free", "kind": "T", "answers": ["ok"] * respondents}]}


def check_total_sheets(book, path, folders):
    check(book.sheetnames == ["集計", "回答者", "自由記述", *[f"f{f}" for f in range(1, folders + 1)]],
          f"sheets {book.sheetnames[:5]} … {book.sheetnames[-2:]} for {folders} folders")
    # Every chart of every sheet lies within the sheet's columns: an anchor's column is 0-based.
    package = zipfile.ZipFile(path)
    drawings = [n for n in package.namelist() if n.startswith("xl/drawings/drawing")]
    check(len(drawings) == folders + 1, f"{len(drawings)} sheets with charts")
    reach = max(int(column) for n in drawings
                for column in re.findall(r"<xdr:col>(\d+)</xdr:col>", package.read(n).decode()))
    check(reach < LAST_COLUMN, f"a chart reaches column {reach + 1}")
    return reach


def total_beside(book, path):
    reach = check_total_sheets(book, path, FOLDERS_BESIDE)
    check(reach == LAST_COLUMN - 1, f"the total's charts end at column {reach + 1}, before the last")
    folders = [(f"f{f}", folder_tally(f)) for f in range(1, FOLDERS_BESIDE + 1)]
    total = folder_tally(0)
    total["questions"][0]["rows"][0]["count"] = sum(f % 3 for f in range(1, FOLDERS_BESIDE + 1))
    check_folder_columns(book["集計"], total, folders)


def total_past_the_columns(book, path):
    folders = FOLDERS_BESIDE + 1
    check_total_sheets(book, path, folders)
    rows = [row[:8] for row in rows_of(book["集計"])]
    check(book["集計"].max_column <= 8, f"the total's figures reach column {book['集計'].max_column}")
    respondents = [f % 3 for f in range(1, folders + 1)]
    check(rows[2][:2] == ["回答者数", sum(respondents)] and rows[4][1] == f"合計（{folders} フォルダー）",
          f"the total's head: {rows[:5]}")
    names = [f"f{f}" for f in range(1, folders + 1)]

    def table_after(heading, header, columns):
        """The folders' table under the figures of the question whose heading is `heading`."""
        at = next(i for i, row in enumerate(rows) if row[0] == "フォルダー" and i > heading)
        check(rows[at][:columns] == header, f"row {at + 1}: {rows[at]}")
        return at

    at = table_after(4, ["フォルダー", "回答者数"], 2)
    check([r[:2] for r in rows[at + 1:at + 1 + folders]] == [list(p) for p in zip(names, respondents)],
          "the folders' respondents")
    first = [r[:2] for r in rows].index(["第1問目", "Q1"])
    check(rows[first + 2][:3] == ["yes", sum(respondents), 1.0], f"the total's first row {rows[first + 2]}")
    at = table_after(first, ["フォルダー", "yes", None, "no", None, "無回答", None, "回答"], 8)
    check(rows[at + 1] == [None, "人数", "割合", "人数", "割合", "人数", "割合", "人数"], f"header {rows[at + 1]}")
    expected = [[name, n, 1.0 if n else 0, 0, 0, 0, 0, n] for name, n in zip(names, respondents)]
    check(rows[at + 2:at + 2 + folders] == expected, "the folders' figures of question 1")
    second = [r[:2] for r in rows].index(["第2問目", "free"])
    check(rows[second + 1][:2] == ["回答", sum(respondents)], f"the total's answers {rows[second + 1]}")
    check(rows[second + 2][:3] == ["無回答", 0, 0], f"the total's unanswered {rows[second + 2]}")
    at = table_after(second, ["フォルダー", "回答", "無回答"], 3)
    check([r[:4] for r in rows[at + 1:at + 1 + folders]] == [[name, n, 0, 0] for name, n in zip(names, respondents)],
          "the folders' answers of question 2")


CASES = {"past-a-sheet": past_a_sheet, "two-free-texts": two_free_texts, "total-beside": total_beside,
         "total-past-the-columns": total_past_the_columns}


def main():
    binary, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        workbook = os.path.join(scratch, case + ".xlsx")
        done = subprocess.run([binary, case, workbook], capture_output=True, timeout=180)
        check(done.returncode == 0 and done.stderr == b"", f"{case}: {done.returncode} {done.stderr}")
        CASES[case](openpyxl.load_workbook(workbook, read_only=True), workbook)
    print("passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
