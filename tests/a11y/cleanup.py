"""Ends what an accessibility test module left running when it was killed
(at its time limit): the processes of the group its file names that carry
its mark. Nothing to do when the module ended by itself.

Usage: cleanup.py GROUP_FILE"""

import os
import shutil
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, here)

import harness  # noqa: E402


def main():
    path = sys.argv[1]
    try:
        with open(path) as f:
            pgid, token = f.read().split()
    except FileNotFoundError:
        return 0
    ended = harness.end_group(int(pgid), token)
    shutil.rmtree(path + ".tmp", ignore_errors=True)
    os.remove(path)
    print("ended %d processes left by a killed run: %s" % (len(ended), ended))
    left = harness.group_members(int(pgid), token)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
