"""Runs accessibility test modules against the real app through AT-SPI.

Usage: run.py --app VANTORA --server VANTORA_SERVER [--group-file FILE] MODULE
MODULE is a test_*.py beside this file; every test class in it shares one
session (display, buses, stand-in), and each test starts the app anew. One
module a process: the AT-SPI client keeps the buses it first found.

The module runs in a process group of its own, with everything it starts.
A SIGTERM, SIGINT or SIGHUP ends the group; FILE names it (group number and
the mark its processes carry) until the module has ended, for cleanup.py to
end what a SIGKILL at the time limit left behind, and the sessions' files
in FILE.tmp."""

import argparse
import ctypes
import importlib
import os
import shutil
import signal
import sys
import tempfile
import unittest
import uuid

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, here)

import harness  # noqa: E402


def own_group(group_file):
    if os.getpgid(0) != os.getpid():
        os.setpgid(0, 0)
    # Orphans (a launcher's children when it ends first) come to this
    # process rather than to init; they stay in the group either way.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    token = uuid.uuid4().hex
    os.environ[harness.GROUP_MARK] = token
    if group_file:
        with open(group_file, "w") as f:
            f.write("%d %s\n" % (os.getpgid(0), token))
        # The sessions' files too, for the cleanup to remove.
        shutil.rmtree(group_file + ".tmp", ignore_errors=True)
        os.makedirs(group_file + ".tmp")
        tempfile.tempdir = group_file + ".tmp"

    def trap(number, _frame):
        harness.end_group(os.getpgid(0), token)
        if group_file:
            done(group_file)
        os._exit(128 + number)

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, trap)


def done(group_file):
    shutil.rmtree(group_file + ".tmp", ignore_errors=True)
    if os.path.exists(group_file):
        os.remove(group_file)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--group-file")
    parser.add_argument("module")
    args = parser.parse_args()
    own_group(args.group_file)
    harness.APP = args.app
    harness.SERVER = args.server
    suite = unittest.TestSuite()
    suite.addTests(unittest.defaultTestLoader.loadTestsFromModule(
        importlib.import_module(args.module)))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    failed = len(result.failures) + len(result.errors)
    print("%d passed, %d failed" % (result.testsRun - failed, failed))
    if harness.end_group(os.getpgid(0), os.environ[harness.GROUP_MARK]):
        print("processes were left behind")
        return 1
    if args.group_file:
        done(args.group_file)
    return 0 if result.wasSuccessful() and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
