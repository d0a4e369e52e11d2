#!/usr/bin/env python3
"""The served form under a class's load, on loopback only.

    python3 bench/serve_bench.py BUILD_DIR [--class-size 40] [--clients 200] [--answers 1000]

Starts build/<dir>/torivo3-syuukei --serve on a copy of the sample survey, listening on 127.0.0.1, and
measures two rounds against it. Each pupil is a device of its own: its connection comes from an address of
its own on the loopback network (127.0.0.2, 127.0.0.3, ...), as the server's per-address limits see
devices, and every request goes to 127.0.0.1. A pupil's answer is a GET of the form (the respondent cookie,
the form's token), a POST of the form filled in, each answer with a name of its own, and the GET of the page
that says it arrived, where the POST sends the browser on.

  1. a class: --class-size pupils sending within one second (their starts spread evenly over it): how many
     were answered, and the latencies' median and 99th percentile (the POST alone, and the whole answer: the
     form's GET, the POST and the GET of the page it is sent on to);
  2. many answers: --clients devices sending --answers answers in all, all at once, each device one new
     respondent after another: answered, lost (no answer file), duplicated (two files of one answer), the
     time it took, the latencies.

After each round the answer files are counted and read back (each name once), and at the end the tally of
the folder (`--tally --json`) must count every answer. Each round also gives the server's processor time
(from /proc), which tells its own work from the waiting in the clients, all of them threads of this one
Python process. Last, the server's peak memory (VmHWM of the --serve process, from /proc: once serving,
after the class, at the end) and its exit code on SIGTERM. Prints figures; asserts no timing. Exits 1 where
an answer was lost or duplicated or the tally disagrees.
"""
import argparse
import html.parser
import http.client
import json
import os
import re
import select
import shutil
import signal
import socket
import statistics
import subprocess
import tempfile
import threading
import time
import urllib.parse
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SAMPLE_RESPONDENTS = 8
TIMEOUT = 30.0


class FormFields(html.parser.HTMLParser):
    """The form's token and its questions' fields: name -> (type, [values])."""

    def __init__(self):
        super().__init__()
        self.token = None
        self.fields = {}

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag != "input":
            return
        kind, name, value = attrs.get("type", "text"), attrs.get("name"), attrs.get("value", "")
        if name == "token":
            self.token = value
        elif name and re.fullmatch(r"q\d+", name):
            self.fields.setdefault(name, (kind, []))[1].append(value)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, round(share * len(ordered) + 0.5) - 1))]


class Device:
    """One pupil's device: a connection of its own from its own loopback address, a cookie jar of one."""

    def __init__(self, port, key, source):
        self.port, self.key, self.source = port, key, source
        self.connection = None

    def request(self, method, path, body=None, cookie=None):
        for attempt in (0, 1):  # a kept-alive connection the server closed meanwhile is opened again
            if self.connection is None:
                self.connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=TIMEOUT,
                                                             source_address=(self.source, 0))
            headers = {"Origin": f"http://127.0.0.1:{self.port}"}
            if cookie:
                headers["Cookie"] = cookie
            if body is not None:
                headers["Content-Type"] = "application/x-www-form-urlencoded"
            try:
                self.connection.request(method, path, body=body, headers=headers)
                response = self.connection.getresponse()
                body = response.read().decode("utf-8")
                return response.status, response.getheader("Set-Cookie", "") or response.getheader("Location", ""), body
            except (http.client.RemoteDisconnected, ConnectionResetError, BrokenPipeError):
                self.connection.close()
                self.connection = None
                if attempt:
                    raise

    def answer(self, name, number):
        """A new respondent's answer; (answered, seconds of the POST, seconds of GET and POST)."""
        started = time.perf_counter()
        status, set_cookie, page = self.request("GET", f"/{self.key}/")
        cookie = set_cookie.split(";", 1)[0]
        form = FormFields()
        form.feed(page)
        if status != 200 or not form.token:
            return False, 0.0, time.perf_counter() - started
        fields = [("token", form.token), ("name", name)]
        for field, (kind, values) in sorted(form.fields.items()):
            if kind == "radio":
                fields.append((field, values[number % len(values)]))
            elif kind == "checkbox":
                fields += [(field, value) for index, value in enumerate(values) if (number >> index) & 1]
            else:
                fields.append((field, f"回答{number}"))
        posted = time.perf_counter()
        status, location, page = self.request("POST", f"/{self.key}/answer", urllib.parse.urlencode(fields), cookie)
        done = time.perf_counter()
        if status == 303:  # sent on to the page that says it arrived, as a browser follows
            status, _, page = self.request("GET", urllib.parse.urlsplit(location).path, cookie=cookie)
        return status == 200 and "回答を直す" in page, done - posted, time.perf_counter() - started

    def close(self):
        if self.connection is not None:
            self.connection.close()


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_server(program, folder):
    port = free_port()
    server = subprocess.Popen([str(program), "--serve", str(folder), "--listen", f"127.0.0.1:{port}"],
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    ready, _, _ = select.select([server.stdout], [], [], TIMEOUT)
    line = server.stdout.readline().decode("utf-8") if ready else ""
    match = re.search(r"http://\S+", line)
    if not match:
        server.kill()
        raise SystemExit(f"--serve printed no address: {line!r}")
    key = urllib.parse.urlsplit(match.group(0)).path.strip("/")
    return server, port, key


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def processor_seconds(pid):
    """The process's processor time so far, user and system, from /proc."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def names_in_files(data):
    names = []
    for path in sorted(data.glob("*.ans")):
        lines = path.read_bytes().decode("cp932").replace("\r\n", "\n").split("\n")
        names.append(lines[1])
    return names


def ms(seconds):
    return f"{seconds * 1000:7.1f} ms"


def print_latencies(what, answers, posts):
    print(f"  {what}: POST median {ms(statistics.median(posts))}, 99th percentile {ms(percentile(posts, 0.99))};"
          f" whole answer median {ms(statistics.median(answers))}, 99th percentile {ms(percentile(answers, 0.99))}")


def class_round(port, key, size):
    """`size` pupils starting evenly spread over one second."""
    results = [None] * size
    start = time.perf_counter() + 0.2

    def pupil(index):
        device = Device(port, key, f"127.0.0.{2 + index}")
        time.sleep(max(0.0, start + index / size - time.perf_counter()))
        try:
            results[index] = device.answer(f"生徒C{index:04}", index)
        except OSError as error:
            results[index] = (False, 0.0, 0.0, error)
        finally:
            device.close()

    threads = [threading.Thread(target=pupil, args=(index,)) for index in range(size)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return results, {f"生徒C{index:04}" for index in range(size)}


def load_round(port, key, clients, answers):
    """`clients` devices at once, `answers` answers in all, each device's respondents one after another."""
    results = []
    lock = threading.Lock()
    barrier = threading.Barrier(clients)
    names = set()

    def client(index):
        device = Device(port, key, f"127.0.{1 + index // 250}.{2 + index % 250}")
        mine = range(index, answers, clients)
        barrier.wait()
        try:
            for number in mine:
                try:
                    result = device.answer(f"生徒L{number:05}", number)
                except OSError as error:
                    result = (False, 0.0, 0.0, error)
                with lock:
                    results.append(result)
        finally:
            device.close()

    for number in range(answers):
        names.add(f"生徒L{number:05}")
    threads = [threading.Thread(target=client, args=(index,)) for index in range(clients)]
    started = time.perf_counter()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return results, names, time.perf_counter() - started


def check_files(data, expected_names, before):
    """Lost and duplicated answers among the files written since `before` names."""
    names = names_in_files(data)
    new = [name for name in names if name not in before]
    lost = len(expected_names - set(new))
    duplicated = len(new) - len(set(new))
    return lost, duplicated


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--class-size", type=int, default=40)
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--answers", type=int, default=1000)
    args = parser.parse_args()
    program = (args.build_dir / "torivo3-syuukei").resolve()
    faults = 0

    with tempfile.TemporaryDirectory(prefix="torivo-serve-bench-") as scratch:
        survey = Path(scratch) / "survey"
        shutil.copytree(ROOT / "examples" / "sample", survey)
        data = survey / "data"
        sample_names = set(names_in_files(data))
        server, port, key = start_server(program, survey)
        try:
            print(f"--serve on 127.0.0.1 (load {os.getloadavg()[0]:.2f}):")
            time.sleep(0.5)
            started_kib = peak_memory_kib(server.pid)
            processor_before = processor_seconds(server.pid)
            results, names = class_round(port, key, args.class_size)
            answered = [result for result in results if result[0]]
            lost, duplicated = check_files(data, names, sample_names)
            print(f"1. a class of {args.class_size} sending within one second: {len(answered)} answered,"
                  f" {lost} lost, {duplicated} duplicated")
            if answered:
                print_latencies("latency", [r[2] for r in answered], [r[1] for r in answered])
            faults += lost + duplicated + (args.class_size - len(answered))
            class_kib = peak_memory_kib(server.pid)

            print(f"  the server's processor time: {(processor_seconds(server.pid) - processor_before) * 1000:.0f} ms")
            before = set(names_in_files(data))
            processor_before = processor_seconds(server.pid)
            results, names, seconds = load_round(port, key, args.clients, args.answers)
            processor = processor_seconds(server.pid) - processor_before
            answered = [result for result in results if result[0]]
            lost, duplicated = check_files(data, names, before)
            print(f"2. {args.clients} clients sending {args.answers} answers in all: {len(answered)} answered,"
                  f" {lost} lost, {duplicated} duplicated, in {seconds:.2f} s"
                  f" ({len(answered) / seconds:.0f} answers a second)")
            if answered:
                print_latencies("latency", [r[2] for r in answered], [r[1] for r in answered])
            print(f"  the server's processor time: {processor * 1000:.0f} ms"
                  f" ({processor / max(1, len(answered)) * 1000:.2f} ms an answer)")
            errors = {repr(r[3]) for r in results if len(r) > 3}
            if errors:
                print(f"  errors: {sorted(errors)[:5]}")
            faults += lost + duplicated + (args.answers - len(answered))

            print(f"3. the server's peak memory (VmHWM): {started_kib / 1024:.1f} MiB once serving,"
                  f" {class_kib / 1024:.1f} MiB after the class, {peak_memory_kib(server.pid) / 1024:.1f} MiB at the end")
        finally:
            server.send_signal(signal.SIGTERM)
            try:
                code = server.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                server.kill()
                code = server.wait()
        print(f"   exit code on SIGTERM: {code}")
        faults += code != 0

        done = subprocess.run([str(program), "--tally", "--json", str(survey)], capture_output=True, timeout=300)
        tally = json.loads(done.stdout.decode("utf-8").splitlines()[0]) if done.returncode == 0 else {}
        expected = SAMPLE_RESPONDENTS + args.class_size + args.answers
        respondents = tally.get("respondents")
        print(f"4. the tally of the folder: {respondents} respondents (expected {expected})")
        faults += respondents != expected
    return 1 if faults else 0


if __name__ == "__main__":
    raise SystemExit(main())
