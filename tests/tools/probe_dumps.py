#!/usr/bin/env python3
"""Dumps what korvane-probe shows for a range of contents positions, and compares two dumps.

A change that should leave the windows' behaviour as it was (a refactoring) is checked by
dumping before it, dumping after it, and comparing:

    tests/tools/probe_dumps.py dump build/tools/probe/korvane-probe 5 50 /tmp/before
    ... change the code, rebuild ...
    tests/tools/probe_dumps.py dump build/tools/probe/korvane-probe 5 50 /tmp/after
    tests/tools/probe_dumps.py compare /tmp/before /tmp/after

For every position with a window the dump holds the window at its defaults, each value field
entered with a few numbers, each visible action button clicked once and twice, and an entry
followed by a click. The random generator is seeded, so random exercises repeat. The
comparison looks only at what the first dump holds: keys a newer probe adds are ignored.
"""

import json
import os
import subprocess
import sys

SEED = "7"
ENTRIES = ["7", "0", "2.5", "-3"]


def run_probe(probe, position, actions):
    command = [probe, str(position), "--seed", SEED] + actions
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        return {"exitCode": result.returncode, "stderr": result.stderr.strip()}
    return json.loads(result.stdout)


def scenarios_for(defaults):
    yield "defaults", []
    for value in defaults.get("values", []):
        for text in ENTRIES:
            yield f"set{value['index']}={text}", ["--set", f"{value['index']}={text}"]
    visible = [t["index"] for t in defaults.get("triggers", []) if t.get("visible")]
    for k in visible:
        yield f"trigger{k}", ["--trigger", str(k)]
        yield f"trigger{k}x2", ["--trigger", str(k), "--trigger", str(k)]
    if visible and defaults.get("values"):
        first = defaults["values"][0]["index"]
        yield f"set{first}=5,trigger{visible[0]}", ["--set", f"{first}=5", "--trigger",
                                                    str(visible[0])]


def dump(probe, first, last, folder):
    os.makedirs(folder, exist_ok=True)
    for position in range(first, last + 1):
        defaults = run_probe(probe, position, [])
        if "exitCode" in defaults:
            continue  # a topic node or a position without a window
        for name, actions in scenarios_for(defaults):
            shown = defaults if not actions else run_probe(probe, position, actions)
            path = os.path.join(folder, f"{position:03d}-{name}.json")
            with open(path, "w", encoding="utf-8") as out:
                json.dump(shown, out, ensure_ascii=False, indent=1, sort_keys=True)
        print(f"position {position} dumped", file=sys.stderr)


def differences(before, after, where):
    if isinstance(before, dict):
        if not isinstance(after, dict):
            yield f"{where}: {before!r} became {after!r}"
            return
        for key, value in before.items():
            if key not in after:
                yield f"{where}.{key}: missing"
            else:
                yield from differences(value, after[key], f"{where}.{key}")
    elif isinstance(before, list):
        if not isinstance(after, list) or len(before) != len(after):
            yield f"{where}: {json.dumps(before, ensure_ascii=False)[:300]} became " \
                  f"{json.dumps(after, ensure_ascii=False)[:300]}"
            return
        for index, (b, a) in enumerate(zip(before, after)):
            yield from differences(b, a, f"{where}[{index}]")
    elif before != after:
        yield f"{where}: {before!r} became {after!r}"


def compare(first_folder, second_folder):
    failures = 0
    names = sorted(os.listdir(first_folder))
    for name in names:
        second = os.path.join(second_folder, name)
        if not os.path.exists(second):
            print(f"{name}: not in the second dump")
            failures += 1
            continue
        with open(os.path.join(first_folder, name), encoding="utf-8") as f:
            before = json.load(f)
        with open(second, encoding="utf-8") as f:
            after = json.load(f)
        found = list(differences(before, after, ""))
        for line in found[:10]:
            print(f"{name}: {line}")
        failures += 1 if found else 0
    print(f"{len(names) - failures} passed, {failures} failed")
    return 1 if failures else 0


def main(arguments):
    if len(arguments) == 5 and arguments[0] == "dump":
        dump(arguments[1], int(arguments[2]), int(arguments[3]), arguments[4])
        return 0
    if len(arguments) == 3 and arguments[0] == "compare":
        return compare(arguments[1], arguments[2])
    print(__doc__, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
