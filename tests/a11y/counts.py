"""Prints, as a Markdown table, what a screen reader finds on every screen
the accessibility tests walk: the controls shown, how many are named, have
a control's role, can be pressed through AT-SPI, and are under 44 units
either way.

Usage: counts.py --app VANTORA --server VANTORA_SERVER [MODULE...]
Each module runs in a process of its own (run.py); the figures are the
lines its census prints, in the order the screens are met."""

import argparse
import os
import re
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
LINE = re.compile(r"^(.+): (\d+) controls, (\d+) named, (\d+) with a role, (\d+) pressable, "
                  r"(\d+) under 44 units$")
MODULES = ["test_registration", "test_main_menu", "test_booking", "test_details",
           "test_reschedule"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("modules", nargs="*", default=MODULES)
    args = parser.parse_args()
    rows, failed = [], []
    for module in args.modules:
        run = subprocess.run([sys.executable, os.path.join(here, "run.py"), "--app", args.app,
                              "--server", args.server, module],
                             capture_output=True, text=True)
        if run.returncode != 0:
            failed.append(module)
            sys.stderr.write(run.stdout + run.stderr)
        for line in run.stdout.splitlines():
            match = LINE.match(line.strip())
            if match and match.group(1) not in [r[0] for r in rows]:
                rows.append((match.group(1),) + tuple(int(n) for n in match.groups()[1:]))
    print("| Screen | Controls | Named | With a role | Pressable | Under 44 units |")
    print("|---|---:|---:|---:|---:|---:|")
    for row in rows:
        print("| %s | %d | %d | %d | %d | %d |" % row)
    totals = [sum(r[i] for r in rows) for i in range(1, 6)]
    print("| **All %d screens** | %d | %d | %d | %d | %d |" % tuple([len(rows)] + totals))
    if failed:
        print("failed: " + ", ".join(failed), file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
