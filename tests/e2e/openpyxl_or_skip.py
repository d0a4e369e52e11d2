"""openpyxl for the workbook tests: Debian's python3-openpyxl lives in the system interpreter's path, so a
test started by another interpreter runs itself again under that one; where openpyxl is missing there too,
the test is not run (exit 77).
"""
import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"
try:
    import openpyxl  # noqa: F401 - what the importers take from here
except ImportError:
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    print("skipped: python3-openpyxl is not installed")
    sys.exit(77)
