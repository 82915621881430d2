#!/usr/bin/python3
"""Reads the study's window as a screen reader does, through AT-SPI, and presses its buttons.

    study_atspi.py press NAME     presses the study window's button of that accessible name
    study_atspi.py table NAME     prints its table's column headers, then each row's header and cells, tab-separated

Exits non-zero when the program, the window or the control cannot be found.
"""
import sys

from atspi_windows import descendants, program_window


def find(node, wanted, what):
    found = next((n for n in descendants(node) if wanted(n)), None)
    if found is None:
        raise SystemExit(f'no {what}')
    return found


def main():
    what, name = sys.argv[1:3]
    frame = program_window(lambda n: n == 'Study', 'no Study window')
    if what == 'press':
        find(frame, lambda n: n.getRoleName() == 'push button' and n.name == name, f'button {name!r}').queryAction().doAction(0)
    elif what == 'table':
        table = find(frame, lambda n: n.getRoleName() == 'table' and n.name == name, f'table {name!r}').queryTable()
        print('\t'.join(table.getColumnDescription(c) for c in range(table.nColumns)))
        for r in range(table.nRows):
            print('\t'.join([table.getRowDescription(r)] + [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]))
    else:
        raise SystemExit(f'unknown request {what}')


if __name__ == '__main__':
    main()
