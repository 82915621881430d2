#!/usr/bin/python3
"""Reads the inspector as a screen reader does, through AT-SPI, and presses its Copy button.

    inspector_atspi.py table NAME     prints the table's column headers, then each row's cells, tab-separated
    inspector_atspi.py press NAME     presses the inspector's button of that accessible name
    inspector_atspi.py tab NAME       shows the inspector's page of that name

Exits non-zero when the program, its inspector or the control cannot be found.
"""
import sys

from atspi_windows import descendants, program_window


def find(node, wanted):
    """The first node below `node`, depth first, that `wanted` accepts."""
    return next((n for n in descendants(node) if wanted(n)), None)


def inspector():
    return program_window(lambda name: name == 'Inspector', 'no Inspector window')


def main():
    what, name = sys.argv[1:3]
    frame = inspector()
    if what == 'table':
        node = find(frame, lambda n: n.getRoleName() == 'table' and n.name == name)
        if node is None:
            raise SystemExit(f'no table {name!r} in the inspector')
        table = node.queryTable()
        print('\t'.join(table.getColumnDescription(c) for c in range(table.nColumns)))
        for r in range(table.nRows):
            print('\t'.join([table.getRowDescription(r)] + [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]))
    elif what == 'press':
        node = find(frame, lambda n: n.getRoleName() == 'push button' and n.name == name)
        if node is None:
            raise SystemExit(f'no button {name!r} in the inspector')
        node.queryAction().doAction(0)
    elif what == 'tab':
        tabs = find(frame, lambda n: n.getRoleName() == 'page tab list')
        if tabs is None:
            raise SystemExit('no pages in the inspector')
        for i in range(tabs.childCount):
            tab = tabs.getChildAtIndex(i)
            if tab.name.replace('&', '') == name:
                tab.queryAction().doAction(0)  # as a press on the tab
                return
        raise SystemExit(f'no page {name!r} in the inspector')
    else:
        raise SystemExit(f'unknown request {what}')


if __name__ == '__main__':
    main()
