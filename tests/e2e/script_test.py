#!/usr/bin/env python3
"""End to end: the tally from a script, with the real program and no display at all (DISPLAY, WAYLAND_DISPLAY
and QT_QPA_PLATFORM removed from its environment). On scratch copies of tests/e2e/fixture: the text and the
JSON it prints, the results file it writes (the bytes the window's tally writes), the report it writes as a
PDF, folders that fail beside one that does, a standard output that cannot be written (full, closed, a
closed pipe), the report onto a named pipe, a link, a folder and a long name, and the message the window
gives where there is no display.

Usage: script_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed.
"""
import json
import os
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from e2e_test import FIXTURE, RESULTS, expected_results  # noqa: E402

NO_DISPLAY = "torivo3-syuukei: no display; use --tally to tally without a window\n"
JSON_KEYS = ["folder", "title", "description", "respondents", "questions"]
# Every kind of question tells its base: a free-text question's respondent answered it with a text not blank.
QUESTION_KEYS = {kind: ["number", "kind", "wording", "rows", "answered", "unanswered", "answers", "answer_counts"]
                 for kind in "RCT"}
ROW_KEYS = ["row", "text", "count", "share"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def headless_env(**extra):
    """No display, and the messages' language left to the caller (English unless told)."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(extra)
    return env


def program(binary, *args, cwd, **extra_env):
    done = subprocess.run([binary, *args], cwd=cwd, env=headless_env(**extra_env), capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def survey_copy(scratch, name):
    folder = os.path.join(scratch, name)
    shutil.copytree(FIXTURE, folder, symlinks=True)
    return folder


def text_and_results(binary, scratch):
    folder = survey_copy(scratch, "survey")
    code, out, err = program(binary, "--tally", cwd=folder)
    check((code, err) == (0, ""), f"--tally: exit {code}, stderr {err!r}")
    for line in ("E2Eアンケート", "3人のデータを集計しました", "第1問目 朝ごはんを食べましたか？",
                 "  はい 2人（66.7%）", "  いいえ 1人（33.3%）", "  ときどき 0人（0.0%）", "  無回答 0人（0.0%）",
                 "  回答 3人　無回答 0人", "第2問目 好きな果物は？（複数回答）",
                 "  ※複数回答のため、割合の合計が100%を超えることがあります。", "第3問目 ひとことどうぞ",
                 "  元気です 1人", "  ねむい 1人", "  60分 60人（2000.0%）", "  10分 2人（66.7%）"):
        check(line + "\n" in out, f"--tally printed no line {line!r}:\n{out}")
    with open(os.path.join(folder, RESULTS), "rb") as f:
        check(f.read() == expected_results(True), "the results file is not the window's")
    print("--tally prints the figures and writes the window's results file")


def json_and_failures(binary, scratch):
    good = survey_copy(scratch, "good")
    with open(os.path.join(good, "data", "c04.ans"), "wb") as f:
        f.write("PC-04\n名前\n[Q1R]\n0\n0\n1\n[Q2C]\n[Q3T]\n".encode("cp932") + b"ok\x85\x40\x80 \"q\" \\\n[END]\n")
    bad = survey_copy(scratch, "bad")
    with open(os.path.join(bad, "data", "c04.ans"), "wb") as f:
        f.write(b"PC-04\nN\n[Q1R]\n1.5\n")
    with open(os.path.join(bad, RESULTS), "wb") as f:
        f.write(b"previous\r\n")
    code, out, err = program(binary, "--tally", "--json", "good", "bad", "missing", cwd=scratch)
    check(code == 1, f"--tally with failing folders: exit {code}")
    check(err == "torivo3-syuukei: bad: data/c04.ans: '1.5' は整数ではありません.\n"
                 "torivo3-syuukei: missing: cannot open the folder: ファイルが見つかりません.\n", f"stderr: {err!r}")
    lines = out.splitlines()
    check(len(lines) == 1, f"one JSON line expected, got:\n{out}")
    tally = json.loads(lines[0])
    check(list(tally) == JSON_KEYS, f"keys {list(tally)}")
    check((tally["folder"], tally["title"], tally["respondents"]) == ("good", "E2Eアンケート", 4), f"head {tally}")
    questions = tally["questions"]
    check([q["kind"] for q in questions] == ["R", "C", "T", "R"], f"kinds {questions}")
    for question in questions:
        check(list(question) == QUESTION_KEYS[question["kind"]], f"question keys {list(question)}")
        for row in question["rows"]:
            check(list(row) == ROW_KEYS, f"row keys {list(row)}")
    check(questions[0]["rows"][2] == {"row": 3, "text": "ときどき", "count": 1, "share": 25.0},
          f"question 1 row 3: {questions[0]['rows'][2]}")
    check(questions[2]["rows"] == [] and questions[0]["answers"] == [], "a key left empty is not an empty list")
    check(questions[2]["answers"] == ["元気です", "ねむい", "ok\ufffd\ufffd \"q\" \\"],
          f"answers {questions[2]['answers']}")
    check(questions[2]["answer_counts"] == [{"text": "元気です", "count": 1}, {"text": "ねむい", "count": 1},
                                            {"text": "ok\ufffd\ufffd \"q\" \\", "count": 1}],
          f"answer counts {questions[2]['answer_counts']}")
    # The fourth respondent's section for question 2 holds no value, and question 4 has none.
    check([(q.get("answered"), q.get("unanswered")) for q in questions] == [(4, 0), (3, 1), (3, 1), (3, 1)],
          f"answered and unanswered {questions}")
    with open(os.path.join(bad, RESULTS), "rb") as f:
        check(f.read() == b"previous\r\n", "the failed folder's results file changed")
    check(os.path.exists(os.path.join(good, RESULTS)), "no results file for the folder tallied")
    print("--json prints valid JSON for the folder tallied; the failing folders are told of, exit 1")


def report(binary, scratch):
    folder = survey_copy(scratch, "reported")
    pdf = os.path.join(scratch, "report.pdf")
    # A display named but not there: the report never connects to one.
    code, out, err = program(binary, "--tally", "--report", pdf, folder, cwd=scratch, DISPLAY=":97")
    check((code, err) == (0, ""), f"--report: exit {code}, stderr {err!r}")
    check("3人のデータを集計しました" in out, "--report printed no figures")
    with open(pdf, "rb") as f:
        check(f.read(5) == b"%PDF-", "the report is no PDF")
    if shutil.which("pdftotext"):
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout.decode("utf-8")
        check("朝ごはんを食べましたか" in text, f"the report lacks the first question's wording:\n{text}")
    code, out, err = program(binary, "--tally", "--report", pdf, cwd=folder)
    check(code == 0, f"--report of the working directory: exit {code}, stderr {err!r}")
    print("--report writes the PDF without a display")


def combined_folders(binary, scratch):
    """--combine: each folder's own section as without it, then their total; a folder of another survey
    stops the total alone."""
    first = survey_copy(scratch, "classA")
    second = survey_copy(scratch, "classB")
    os.remove(os.path.join(second, "data", "b03.ans"))
    code, alone, err = program(binary, "--tally", first, cwd=scratch)
    check(code == 0, f"--tally classA: exit {code}, stderr {err!r}")
    code, out, err = program(binary, "--tally", "--combine", first, second, cwd=scratch)
    check((code, err) == (0, ""), f"--combine: exit {code}, stderr {err!r}")
    check(out.startswith(alone), f"--combine changed the first folder's own section:\n{out}")
    sections = out.split("合計（2 フォルダー）\n")
    check(len(sections) == 2, f"no one total section:\n{out}")
    check(f"{second}\n" in sections[0], "the second folder's own section is missing")
    total = sections[1]
    expected = ["E2Eアンケート", "5人のデータを集計しました", "第1問目 朝ごはんを食べましたか？",
                "  はい 3人（60.0%）", f"    {first}: 2人（66.7%）", f"    {second}: 1人（50.0%）",
                "  いいえ 2人（40.0%）", f"    {first}: 1人（33.3%）", f"    {second}: 1人（50.0%）",
                "  無回答 0人（0.0%）", "  回答 5人　無回答 0人", "第3問目 ひとことどうぞ", "  元気です 2人", "  ねむい 1人",
                "  60分 61人（1220.0%）"]
    lines = total.split("\n")
    at = 0
    for line in expected:
        check(line in lines[at:], f"the total lacks {line!r} after line {at}:\n{total}")
        at = lines.index(line, at)
    check("  元気です 2人\n" in total, f"the total does not count both folders' answers together:\n{total}")

    code, out, err = program(binary, "--tally", "--combine", "--json", first, second, cwd=scratch)
    check((code, err) == (0, ""), f"--combine --json: exit {code}, stderr {err!r}")
    objects = [json.loads(line) for line in out.splitlines()]
    check([o["folder"] for o in objects] == [first, second, None], f"folders {[o['folder'] for o in objects]}")
    combined = objects[2]
    check(list(combined)[:2] == ["folder", "folders"] and combined["folders"] == [first, second],
          f"the total's head {list(combined)[:3]}")
    check(combined["respondents"] == 5, f"respondents {combined['respondents']}")
    check((combined["questions"][0]["answered"], combined["questions"][0]["unanswered"]) == (5, 0),
          f"answered {combined['questions'][0]}")
    check(combined["questions"][2]["answer_counts"][0] == {"text": "元気です", "count": 2},
          f"answer counts {combined['questions'][2]['answer_counts']}")
    yes = combined["questions"][0]["rows"][0]
    check((yes["count"], yes["share"]) == (3, 60.0), f"row {yes}")
    check(yes["by_folder"] == [{"folder": first, "count": 2, "share": 66.7},
                               {"folder": second, "count": 1, "share": 50.0}], f"by_folder {yes['by_folder']}")
    check(all("by_folder" not in row for o in objects[:2] for q in o["questions"] for row in q["rows"]),
          "a folder's own object has by_folder")

    # A folder given again, under another name too, is in the total once.
    code, out, err = program(binary, "--tally", "--combine", "--json", first, second, first + "/", cwd=scratch)
    check((code, err) == (0, ""), f"--combine with a folder twice: exit {code}, stderr {err!r}")
    objects = [json.loads(line) for line in out.splitlines()]
    check(len(objects) == 4 and objects[3]["folders"] == [first, second] and objects[3]["respondents"] == 5,
          f"the total of a folder given twice: {objects[-1]['folders']}, {objects[-1]['respondents']}")

    # The total's cross table counts every folder's respondents: each cell is the sum of the folders' cells.
    code, out, err = program(binary, "--tally", "--combine", "--json", "--cross", "1:4", first, second, cwd=scratch)
    check((code, err) == (0, ""), f"--combine --cross: exit {code}, stderr {err!r}")
    objects = [json.loads(line) for line in out.splitlines()]
    tables = [o["cross"][0]["table"] for o in objects]
    check([len(o["cross"]) for o in objects] == [1, 1, 1], "not every object has its one cross table")
    for r, row in enumerate(tables[2]):
        check(row["respondents"] == tables[0][r]["respondents"] + tables[1][r]["respondents"],
              f"row {r} of the total's cross table: {row}")
        for c, cell in enumerate(row["cells"]):
            check(cell["count"] == tables[0][r]["cells"][c]["count"] + tables[1][r]["cells"][c]["count"],
                  f"cell {r}/{c} of the total's cross table: {cell}")
    check(sum(row["respondents"] for row in tables[2]) >= 5, f"the total's cross table {tables[2]}")
    code, out, err = program(binary, "--tally", "--combine", "--cross", "1:4", first, second, cwd=scratch)
    check(code == 0 and out.count("クロス集計 第1問目 × 第4問目") == 3, f"--combine --cross text:\n{out}")

    pdf = os.path.join(scratch, "total.pdf")
    code, out, err = program(binary, "--tally", "--combine", "--report", pdf, first, second, cwd=scratch)
    check((code, err) == (0, ""), f"--combine --report: exit {code}, stderr {err!r}")
    if shutil.which("pdftotext"):
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout.decode("utf-8")
        check("合計（2 フォルダー）" in text and "フォルダーごとの比較" in text, f"the total's report:\n{text}")
    # The total's cross table follows the comparison on a page of its own; the folders' own reports are none.
    code, out, err = program(binary, "--tally", "--combine", "--report", pdf, "--cross", "1:4", first, second,
                             cwd=scratch)
    check((code, err) == (0, ""), f"--combine --report --cross: exit {code}, stderr {err!r}")
    if shutil.which("pdftotext"):
        pages = subprocess.run(["pdftotext", pdf, "-"], capture_output=True,
                               check=True).stdout.decode("utf-8").split("\f")
        comparison = next(i for i, page in enumerate(pages) if "フォルダーごとの比較" in page)
        crossed = [i for i, page in enumerate(pages) if "クロス集計 第1問目 × 第4問目" in page]
        check(len(crossed) == 1 and crossed[0] > comparison
              and pages[crossed[0]].lstrip().startswith("クロス集計"),
              f"the total's cross table in its report (comparison on page {comparison + 1}):\n{pages}")

    other = survey_copy(scratch, "other")
    definition = os.path.join(other, "data", "data0.txt")
    with open(definition, "rb") as f:
        text = f.read().decode("cp932")
    with open(definition, "wb") as f:
        f.write(text.replace("好きな果物は？", "好きな野菜は？").encode("cp932"))
    for locale, message in (({}, f"torivo3-syuukei: {other}: not the same survey as '{first}' (the questions, "
                                 "their kinds, wordings or choices differ); no total written\n"),
                            ({"LANG": "ja_JP.UTF-8"}, f"torivo3-syuukei: {other}: '{first}' と同じアンケートでは"
                                                     "ありません（質問、その種類、文言または選択肢が違います）。合計は出しません\n")):
        code, out, err = program(binary, "--tally", "--combine", first, second, other, cwd=scratch, **locale)
        check((code, err) == (1, message), f"a folder of another survey: exit {code}, stderr {err!r}")
        check("フォルダー）" not in out and f"{other}\n" in out, f"a total was written, or the folder's own not:\n{out}")
    print("--combine prints the folders' total after their own, in text and JSON; another survey exits 1")


def combined_reached_again(binary, scratch):
    """--combine counts a data folder reached through a link, and answer files hard-linked into another folder,
    once; a folder that fails leaves no total, and one line says so."""
    first = survey_copy(scratch, "reachedA")
    linked = os.path.join(scratch, "reachedLink")
    os.mkdir(linked)
    os.symlink(os.path.join("..", "reachedA", "data"), os.path.join(linked, "data"))
    copy = os.path.join(scratch, "reachedCopy")
    os.makedirs(os.path.join(copy, "data"))
    for name in os.listdir(os.path.join(first, "data")):
        os.link(os.path.join(first, "data", name), os.path.join(copy, "data", name))
    code, alone, err = program(binary, "--tally", "--json", first, cwd=scratch)
    check(code == 0, f"--tally reachedA: exit {code}, stderr {err!r}")
    respondents = json.loads(alone)["respondents"]
    code, out, err = program(binary, "--tally", "--combine", "--json", first, linked, copy, cwd=scratch)
    check((code, err) == (0, ""), f"--combine of a link and a hard-linked copy: exit {code}, stderr {err!r}")
    objects = [json.loads(line) for line in out.splitlines()]
    check([o["respondents"] for o in objects] == [respondents] * 4,
          f"each folder's own tally is whole, the total counts each answer file once: {out}")
    check(objects[3]["folders"] == [first, copy], f"the linked folder is in the total: {objects[3]['folders']}")
    with open(os.path.join(copy, "集計結果.csv"), "rb") as f, open(os.path.join(first, "集計結果.csv"), "rb") as g:
        check(f.read() == g.read(), "the hard-linked copy's results file differs from the folder's")

    bad = survey_copy(scratch, "reachedBad")
    with open(os.path.join(bad, "data", "zz.ans"), "wb") as f:
        f.write(b"PC\nN\n[Q1R]\n1.0\n")
    for locale, words in (({}, "no total is written, as this folder could not be counted in it"),
                          ({"LANG": "ja_JP.UTF-8"}, "このフォルダーを合計に入れられないため、合計は出しません")):
        code, out, err = program(binary, "--tally", "--combine", first, bad, cwd=scratch, **locale)
        check(code == 1 and err.endswith(f"\ntorivo3-syuukei: {bad}: {words}\n") and err.count(words) == 1,
              f"a folder that fails: exit {code}, stderr {err!r}")
        check("フォルダー）" not in out, f"a total was written:\n{out}")
    print("--combine counts a linked data folder and hard-linked answer files once; a failed folder is named")


def run_with_stdout(binary, args, cwd, stdout, restore_signals=True, preexec_fn=None, **extra_env):
    """The program with standard output as given; its exit status and standard error."""
    done = subprocess.run([binary, *args], cwd=cwd, env=headless_env(**extra_env), stdout=stdout,
                          stderr=subprocess.PIPE, timeout=60, restore_signals=restore_signals, preexec_fn=preexec_fn)
    return done.returncode, done.stderr.decode("utf-8")


def closed_pipe():
    """The write end of a pipe whose reader has gone."""
    read_end, write_end = os.pipe()
    os.close(read_end)
    return write_end


def check_files_complete(folder, pdf):
    with open(os.path.join(folder, RESULTS), "rb") as f:
        check(f.read() == expected_results(True), "the results file is not complete")
    with open(pdf, "rb") as f:
        whole = f.read()
    check(whole.startswith(b"%PDF-") and b"%%EOF" in whole[-32:], "the report is not complete")
    os.remove(pdf)


def standard_output_fails(binary, scratch):
    folder = survey_copy(scratch, "unread")
    pdf = os.path.join(scratch, "unread.pdf")
    args = ["--tally", "--report", pdf, folder]
    english = "torivo3-syuukei: write error on standard output: "
    cases = [
        ("/dev/full", lambda: open("/dev/full", "wb"), {}, {}, english + "No space left on device\n"),
        ("/dev/full, Japanese", lambda: open("/dev/full", "wb"), {}, {"LANG": "ja_JP.UTF-8"},
         "torivo3-syuukei: 標準出力に書き込めませんでした: ディスクがいっぱいです\n"),
        ("closed", lambda: None, {"preexec_fn": lambda: os.close(1)}, {}, english + "Bad file descriptor\n"),
        ("a closed pipe, SIGPIPE at its default", closed_pipe, {}, {}, english + "Broken pipe\n"),
        ("a closed pipe, SIGPIPE ignored", closed_pipe, {"restore_signals": False}, {}, english + "Broken pipe\n"),
    ]
    for name, make_stdout, how, env, message in cases:
        stdout = make_stdout()
        env = {"LANG": "C", "LC_ALL": "", "LC_MESSAGES": "", **env}
        try:
            code, err = run_with_stdout(binary, args, scratch, stdout, **how, **env)
        finally:
            if hasattr(stdout, "close"):
                stdout.close()
            elif isinstance(stdout, int):
                os.close(stdout)
        check((code, err) == (1, message), f"standard output {name}: exit {code}, stderr {err!r}")
        check_files_complete(folder, pdf)
    print("a standard output that cannot be written is told, exit 1; the results file and the report are whole")


def report_targets(binary, scratch):
    folder = survey_copy(scratch, "targets")

    # A named pipe: written through to its reader, and still a named pipe.
    fifo = os.path.join(scratch, "pipe.pdf")
    os.mkfifo(fifo)
    got = []
    reader = threading.Thread(target=lambda: got.append(open(fifo, "rb").read()))
    reader.start()
    code, _, err = program(binary, "--tally", "--report", fifo, folder, cwd=scratch)
    reader.join(timeout=60)
    check((code, err) == (0, ""), f"--report onto a named pipe: exit {code}, stderr {err!r}")
    check(got and got[0].startswith(b"%PDF-"), "the named pipe's reader got no PDF")
    check(stat.S_ISFIFO(os.lstat(fifo).st_mode), "the named pipe was replaced")

    # A link: its target replaced where it lies, the link kept.
    os.mkdir(os.path.join(scratch, "kept"))
    real = os.path.join(scratch, "kept", "real.pdf")
    with open(real, "wb") as f:
        f.write(b"earlier")
    link = os.path.join(scratch, "link.pdf")
    os.symlink(os.path.join("kept", "real.pdf"), link)
    code, _, err = program(binary, "--tally", "--report", link, folder, cwd=scratch)
    check((code, err) == (0, ""), f"--report onto a link: exit {code}, stderr {err!r}")
    check(os.path.islink(link), "the link was replaced")
    with open(real, "rb") as f:
        check(f.read(5) == b"%PDF-", "the link's target holds no PDF")
    check(os.listdir(os.path.join(scratch, "kept")) == ["real.pdf"], "a temporary file was left beside the target")

    # A folder is told as one; a name of 250 bytes is written as a short one is.
    for name in ("kept", "kept/"):
        code, _, err = program(binary, "--tally", "--report", name, folder, cwd=scratch)
        check((code, err) == (1, f"torivo3-syuukei: {name}: cannot write the report: ファイルではなくフォルダーです.\n"),
              f"--report {name}: exit {code}, stderr {err!r}")
    long_name = "r" * 246 + ".pdf"
    code, _, err = program(binary, "--tally", "--report", long_name, folder, cwd=scratch)
    check((code, err) == (0, ""), f"--report of a 250-byte name: exit {code}, stderr {err!r}")
    with open(os.path.join(scratch, long_name), "rb") as f:
        check(f.read(5) == b"%PDF-", "the long-named report holds no PDF")
    print("--report writes through a named pipe, replaces a link's target, tells a folder, takes a long name")


def outputs_apart(binary, scratch):
    """An output named over what the tally reads or writes, or over the other output: exit 2, nothing written."""
    base = os.path.join(scratch, "apart")
    os.mkdir(base)
    folder = os.path.join(base, "S")
    shutil.copytree(FIXTURE, folder, symlinks=True)
    code, _, err = program(binary, "--tally", "S", cwd=base)
    check((code, err) == (0, ""), f"--tally S: exit {code}, stderr {err!r}")
    os.link(os.path.join(folder, "data", "A02.ans"), os.path.join(base, "hard.xlsx"))
    os.symlink(os.path.join("S", "data", "b03.ans"), os.path.join(base, "linked.pdf"))
    watched = [os.path.join("S", "data", name) for name in sorted(os.listdir(os.path.join(folder, "data")))]
    watched.append(os.path.join("S", RESULTS))

    def contents():
        return {name: open(os.path.join(base, name), "rb").read() for name in watched}

    def stamps():
        return {name: os.stat(os.path.join(base, name)).st_mtime_ns for name in watched}

    before, times = contents(), stamps()
    english = "torivo3-syuukei: option '{0}': '{1}' is {2} of folder 'S'; nothing was written\n"
    japanese = "torivo3-syuukei: オプション '{0}': '{1}' はフォルダー 'S' の{2}です。何も書き出しませんでした\n"
    cases = [
        (["--xlsx", "S/data/a01.ans"], "C", english.format("--xlsx", "S/data/a01.ans", "an answer file")),
        (["--xlsx", "S/data/a01.ans"], "ja_JP.UTF-8", japanese.format("--xlsx", "S/data/a01.ans", "回答ファイル")),
        (["--xlsx", "S/data/data0.txt"], "C", english.format("--xlsx", "S/data/data0.txt", "the survey definition")),
        (["--report", "S/集計結果.csv"], "ja_JP.UTF-8", japanese.format("--report", "S/集計結果.csv", "集計結果ファイル")),
        (["--report", "S/data/../data/b03.ans"], "C",
         english.format("--report", "S/data/../data/b03.ans", "an answer file")),
        (["--report", "linked.pdf"], "C", english.format("--report", "linked.pdf", "an answer file")),
        (["--xlsx", "hard.xlsx"], "ja_JP.UTF-8", japanese.format("--xlsx", "hard.xlsx", "回答ファイル")),
        (["--report", "S/data/new.ANS"], "C", english.format("--report", "S/data/new.ANS", "an answer file")),
        (["--report", "o", "--xlsx", "o"], "C",
         "torivo3-syuukei: options '--report' and '--xlsx' both name the file 'o'; nothing was written\n"),
        (["--report", "o", "--xlsx", "./o"], "ja_JP.UTF-8",
         "torivo3-syuukei: オプション '--report' と '--xlsx' に同じファイル './o' が指定されています。"
         "何も書き出しませんでした\n"),
    ]
    for options, lang, told in cases:
        code, out, err = program(binary, "--tally", *options, "S", cwd=base, LANG=lang)
        check((code, out, err) == (2, "", told), f"{options} under {lang}: exit {code}, stdout {out!r}, stderr {err!r}")
        check(contents() == before and stamps() == times, f"{options}: an input was written")
        check(not os.path.exists(os.path.join(base, "o")), f"{options}: an output was written")
        check(not os.path.exists(os.path.join(folder, "data", "new.ANS")), f"{options}: an answer file was made")
    code, _, err = program(binary, "--tally", "S", cwd=base)
    check((code, err) == (0, "") and contents() == before, "the next tally does not count what it counted before")
    print("an output over an answer file, the definition, the results file or the other output exits 2, writes nothing")


def no_display(binary, scratch):
    folder = survey_copy(scratch, "window")
    for env in ({}, {"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": ""}):
        code, out, err = program(binary, cwd=folder, **env)
        check((code, out, err) == (1, "", NO_DISPLAY), f"the window without a display: exit {code}, stderr {err!r}")
    print("the window without a display says so and exits 1")


def cp932_folder(binary, scratch):
    """A survey folder unzipped from Windows keeps its CP932 name: the output shows the characters."""
    folder = survey_copy(scratch, os.fsdecode("回答①".encode("cp932")))
    code, out, err = program(binary, "--tally", "--json", os.path.basename(folder), cwd=scratch)
    check((code, err) == (0, ""), f"--json on a CP932 folder: exit {code}, stderr {err!r}")
    check(json.loads(out)["folder"] == "回答①", f"the folder in the JSON: {out[:80]!r}")
    code, out, err = program(binary, "--tally", os.path.basename(folder), cwd=scratch)
    check((code, out.split("\n", 1)[0]) == (0, "回答①"), f"the folder in the text: exit {code}, {out[:80]!r}")
    shutil.rmtree(os.path.join(folder, "data"))
    code, out, err = program(binary, "--tally", os.path.basename(folder), cwd=scratch)
    check((code, err) == (1, "torivo3-syuukei: 回答①: data: ファイルが見つかりません.\n"), f"exit {code}, {err!r}")
    print("a CP932 folder name is shown in the JSON, the text and the errors as the window shows it")


def japanese_messages(binary, scratch):
    """The locale decides as it does for --help: Japanese under a Japanese one, English under C."""
    folder = survey_copy(scratch, "japanese")
    hint = {"ja": "詳しくは 'torivo3-syuukei --help' を実行して下さい。\n",
            "en": "Try 'torivo3-syuukei --help' for more information.\n"}
    cases = [
        (["--bogus"], 2, {"ja": "torivo3-syuukei: 認識できないオプション '--bogus' です\n" + hint["ja"],
                          "en": "torivo3-syuukei: unrecognized option '--bogus'\n" + hint["en"]}),
        (["--json"], 2, {"ja": "torivo3-syuukei: オプション '--json' には --tally が必要です\n" + hint["ja"],
                         "en": "torivo3-syuukei: option '--json' needs --tally\n" + hint["en"]}),
        (["--tally", "missing"], 1, {"ja": "torivo3-syuukei: missing: フォルダーを開けません: ファイルが見つかりません.\n",
                                     "en": "torivo3-syuukei: missing: cannot open the folder: ファイルが見つかりません.\n"}),
        (["missing"], 2, {"ja": "torivo3-syuukei: フォルダー 'missing' を開けません: ファイルが見つかりません.\n",
                          "en": "torivo3-syuukei: cannot open folder 'missing': No such file or directory\n"}),
        ([], 1, {"ja": "torivo3-syuukei: ディスプレイがありません。ウィンドウなしで集計するには --tally を使って下さい\n",
                 "en": "torivo3-syuukei: no display; use --tally to tally without a window\n"}),
    ]
    locales = [("ja", {"LANG": "ja_JP.UTF-8"}), ("ja", {"LC_MESSAGES": "ja_JP.UTF-8", "LANG": "C"}),
               ("en", {"LC_ALL": "C", "LANG": "ja_JP.UTF-8"}), ("en", {})]
    for arguments, expected_code, messages in cases:
        for language, locale in locales:
            code, out, err = program(binary, *arguments, cwd=folder, **locale)
            check((code, out, err) == (expected_code, "", messages[language]),
                  f"{arguments} under {locale}: exit {code}, stderr {err!r}")
    print("every command-line message is Japanese under a Japanese locale, English otherwise")


def free_x11_display():
    """A display number with no X server behind it: no socket, nothing on its TCP port. Above those that
    `xvfb-run -a` of the tests running beside this one takes (from 99 up)."""
    for number in range(240, 400):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        with socket.socket(socket.AF_UNIX) as local, socket.socket() as tcp:
            try:
                local.bind(f"\0/tmp/.X11-unix/X{number}")
                tcp.bind(("127.0.0.1", 6000 + number))
            except OSError:
                continue
        return number
    raise Failure("no free X display number")


def unreachable_display(binary, scratch):
    folder = survey_copy(scratch, "unreachable")
    display = f":{free_x11_display()}"
    for env, message in (({"DISPLAY": display}, f"cannot open display '{display}'"),
                         ({"WAYLAND_DISPLAY": "wayland-torivo", "XDG_RUNTIME_DIR": scratch},
                          "cannot open display 'wayland-torivo'")):
        code, out, err = program(binary, cwd=folder, **env)
        check((code, out, err) == (1, "", f"torivo3-syuukei: {message}; use --tally to tally without a window\n"),
              f"the window on {env}: exit {code}, stderr {err!r}")
    code, out, err = program(binary, cwd=folder, DISPLAY=display, LANG="ja_JP.UTF-8")
    check((code, err) == (1, f"torivo3-syuukei: ディスプレイ '{display}' を開けません。"
                             "ウィンドウなしで集計するには --tally を使って下さい\n"), f"exit {code}, {err!r}")
    print("a display named but not there is told in one line, exit 1")


def cross_tables(binary, scratch):
    """--cross: the table after the tally in the text, "cross" in the JSON, a page of its own in the report;
    a number that is no choice question, or no pair at all, ends as a wrong command line does."""
    folder = survey_copy(scratch, "crossed")
    code, out, err = program(binary, "--tally", "--cross", "1:2", cwd=folder)
    check((code, err) == (0, ""), f"--cross: exit {code}, stderr {err!r}")
    table = ("クロス集計 第1問目 × 第2問目\n表側 第1問目 朝ごはんを食べましたか？\n表頭 第2問目 好きな果物は？\n"
             "  はい 2人\n    りんご 1人（50.0%）\n    みかん 1人（50.0%）\n    ぶどう 0人（0.0%）\n"
             "    もも 1人（50.0%）\n    無回答 0人（0.0%）\n  いいえ 1人\n    りんご 1人（100.0%）\n")
    check(table in out, f"--cross printed no table:\n{out}")
    check(out.index("  10分 2人（66.7%）") < out.index("クロス集計"), "the table does not follow the tally")

    code, out, err = program(binary, "--tally", "--json", "--cross=1:2", "--cross", "4:1", cwd=folder)
    check((code, err) == (0, ""), f"--json --cross: exit {code}, stderr {err!r}")
    tally = json.loads(out)
    check(list(tally) == JSON_KEYS + ["cross"], f"keys {list(tally)}")
    crosses = tally["cross"]
    check([(c["rows"], c["columns"]) for c in crosses] == [(1, 2), (4, 1)], f"pairs {crosses}")
    first = crosses[0]["table"]
    check([(r["row"], r["text"], r["respondents"]) for r in first] ==
          [(1, "はい", 2), (2, "いいえ", 1), (3, "ときどき", 0), (None, "無回答", 0)], f"rows {first}")
    check(first[1]["cells"] == [{"column": 1, "text": "りんご", "count": 1, "share": 100.0},
                                {"column": 2, "text": "みかん", "count": 0, "share": 0.0},
                                {"column": 3, "text": "ぶどう", "count": 1, "share": 100.0},
                                {"column": 4, "text": "もも", "count": 0, "share": 0.0},
                                {"column": None, "text": "無回答", "count": 0, "share": 0.0}], f"row 2 {first[1]}")

    wrong = [(["--cross", "3:1"], "torivo3-syuukei: .: '--cross': question 3 is not a choice question of this survey\n"),
             (["--cross", "1:9"], "torivo3-syuukei: .: '--cross': question 9 is not a choice question of this survey\n"),
             (["--cross", "1-2"], "torivo3-syuukei: invalid argument '1-2' for '--cross': give two question numbers "
                                  "1 to 10 as A:B\nTry 'torivo3-syuukei --help' for more information.\n"),
             (["--cross"], "torivo3-syuukei: option '--cross' requires two question numbers as A:B\n"
                           "Try 'torivo3-syuukei --help' for more information.\n")]
    for arguments, told in wrong:
        code, out, err = program(binary, "--tally", *arguments, cwd=folder)
        check((code, out, err) == (2, "", told), f"{arguments}: exit {code}, stdout {out!r}, stderr {err!r}")

    if shutil.which("pdftotext"):
        pdf = os.path.join(scratch, "crossed.pdf")
        code, _, err = program(binary, "--tally", "--report", pdf, "--cross", "1:2", folder, cwd=scratch)
        check((code, err) == (0, ""), f"--report --cross: exit {code}, stderr {err!r}")
        pages = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                               check=True).stdout.decode("utf-8").split("\f")
        pages = [page for page in pages if page.strip()]
        check(len(pages) >= 2, f"no page of its own for the table: {pages}")
        last = pages[-1]
        check("朝ごはんを食べましたか" not in pages[-1].split("表側")[0], "the table's page holds the report")
        for words in (["クロス集計", "第1問目", "×", "第2問目"], ["回答者数", "りんご", "みかん", "ぶどう", "もも", "無回答"],
                      ["はい", "2人", "1人", "1人", "0人", "1人", "0人"], ["（50.0%）", "（50.0%）", "（0.0%）"],
                      ["いいえ", "1人", "1人", "0人", "1人"], ["（100.0%）", "（0.0%）", "（100.0%）"], ["無回答", "0人"]):
            check(any(line.split()[:len(words)] == words for line in last.splitlines()),
                  f"the table's page has no line starting {words}:\n{last}")
    print("--cross prints the table after the tally, in the JSON and on a page of its own; wrong numbers exit 2")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="torivo-script-")
    try:
        for part in (text_and_results, json_and_failures, report, combined_folders, combined_reached_again, cross_tables, standard_output_fails, report_targets, outputs_apart, no_display,
                     cp932_folder, japanese_messages, unreachable_display):
            part(binary, scratch)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("script tally end-to-end test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
