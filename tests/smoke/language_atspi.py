#!/usr/bin/python3
"""Reads the program's windows in a language as a screen reader does, through AT-SPI.

    language_atspi.py main FILE_MENU   the main window: its menu bar names the File menu as the
                                       language does (FILE_MENU, without its '&'); opens the lessons
    language_atspi.py windows COUNT    each of the program's COUNT windows

In each window checked, the menus, buttons, check boxes, labels, lists, fields, tabs and table
column headers that show lie whole inside their window, and none overlaps another (a scroll
area's controls where they are in its view).
"""
import sys
import time

import pyatspi

from atspi_windows import descendants, extents, inside, overlap, program_window

ROLES = ('push button', 'check box', 'radio button', 'label', 'combo box', 'text', 'page tab', 'spin button',
         'table column header', 'column header')


def component_box(node):
    """The node's box, or None for a node without one."""
    try:
        return extents(node)
    except NotImplementedError:
        return None


def controls(node, frame, scrolled=None):
    """The controls below `node` in the window `frame` that show, by name and box, the menu bar's
    menus among them. A part larger than the part holding it, below the window itself, is what a
    scroll area holds: its controls count only where they lie whole in its view."""
    found = []
    box = component_box(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        child_box = component_box(child)
        if child_box is None:
            continue
        role = child.getRoleName()
        if role == 'menu bar':
            found += [(m.name, extents(m)) for m in (child.getChildAtIndex(k) for k in range(child.childCount))]
            continue
        view = scrolled
        if node is not frame and box is not None and not inside(child_box, box):
            view = box
        if role in ROLES and child.getState().contains(pyatspi.STATE_SHOWING):
            if child_box[2] > 0 and child_box[3] > 0 and (view is None or inside(child_box, view)):
                found.append((f'{role} {child.name!r}', child_box))
        found += controls(child, frame, view)
    return found


def check(frame):
    """Exits naming the first control outside the window or over another; else their count."""
    window = extents(frame)
    shown = controls(frame, frame)
    for k, (name, box) in enumerate(shown):
        if not inside(box, window):
            raise SystemExit(f'{frame.name}: {name} at {box} is not whole inside the window at {window}')
        for other, other_box in shown[k + 1:]:
            if overlap(box, other_box):
                raise SystemExit(f'{frame.name}: {name} at {box} overlaps {other} at {other_box}')
    return len(shown)


def program_windows():
    app = next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == 'isoparametric')
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def main():
    if sys.argv[1] == 'main':
        frame = program_window(lambda name: name.startswith('Isoparametric element'), 'the main window')
        bar = next((n for n in descendants(frame) if n.getRoleName() == 'menu bar'), None)
        if bar is None:
            raise SystemExit('no menu bar')
        names = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        if names[0] != sys.argv[2]:
            raise SystemExit(f'the menus are {names}, not in the language whose File menu is {sys.argv[2]!r}')
        print(f'menus {names}; {check(frame)} controls whole and apart')
        # Help > Lessons, the Help menu's second item, whatever the language calls it.
        help_menu = bar.getChildAtIndex(bar.childCount - 1)
        for _ in range(25):
            items = [n for n in descendants(help_menu) if n.getRoleName() == 'menu item']
            if len(items) > 1:
                items[1].queryAction().doAction(0)
                return
            help_menu.queryAction().doAction(0)
            time.sleep(0.2)
        raise SystemExit('the Help menu shows no items')
        return
    wanted = int(sys.argv[2])
    for _ in range(50):
        windows = [w for w in program_windows() if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]
        if len(windows) >= wanted:
            break
        time.sleep(0.2)
    else:
        raise SystemExit(f'{len(windows)} windows showing, not {wanted}')
    for frame in windows:
        print(f'{frame.name}: {check(frame)} controls whole and apart')


if __name__ == '__main__':
    main()
