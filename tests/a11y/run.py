"""Runs accessibility test modules against the real app through AT-SPI.

Usage: run.py --app VANTORA --server VANTORA_SERVER MODULE
MODULE is a test_*.py beside this file; every test class in it shares one
session (display, buses, stand-in), and each test starts the app anew. One
module a process: the AT-SPI client keeps the buses it first found."""

import argparse
import importlib
import os
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, here)

import harness  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("module")
    args = parser.parse_args()
    harness.APP = args.app
    harness.SERVER = args.server
    suite = unittest.TestSuite()
    suite.addTests(unittest.defaultTestLoader.loadTestsFromModule(
        importlib.import_module(args.module)))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    failed = len(result.failures) + len(result.errors)
    print("%d passed, %d failed" % (result.testsRun - failed, failed))
    return 0 if result.wasSuccessful() and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
