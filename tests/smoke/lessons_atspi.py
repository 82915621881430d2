#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through AT-SPI, and works their controls.

    lessons_atspi.py WINDOW press NAME            presses the button of that accessible name, when
                                                  it is enabled; says whether it was
    lessons_atspi.py WINDOW progress PREFIX...    prints the lesson's line, the text that starts with a PREFIX
                                                  ("To do: ", "Done: " in English)
    lessons_atspi.py WINDOW choose ABOUT INDEX    chooses entry INDEX (from 0) of the list whose
                                                  description holds ABOUT, opened, from the keyboard

Exits non-zero when the program, the window or the control cannot be found.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_windows import descendants, program_window


def named(frame, role, name):
    node = next((n for n in descendants(frame) if n.getRoleName() == role and n.name == name), None)
    if node is None:
        raise SystemExit(f'no {role} {name!r}')
    return node


def choose(frame, window, about, index):
    """The list opened as a screen reader opens it; Home, Down and Return then choose in it, as a
    student's keys do. A list's accessible name is its choice: it is found by its description, the
    tooltip."""
    combo = next((n for n in descendants(frame) if n.getRoleName() == 'combo box' and about in n.description), None)
    if combo is None:
        raise SystemExit(f'no list described as {about!r}')
    window_id = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{window}$'], capture_output=True,
                               text=True, check=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', window_id], check=True)
    actions = combo.queryAction()
    names = [actions.getName(k) for k in range(actions.nActions)]
    actions.doAction(names.index('showMenu') if 'showMenu' in names else 0)
    time.sleep(0.5)
    subprocess.run(['xdotool', 'key', 'Home'] + ['Down'] * index + ['Return'], check=True)


def main():
    window, what = sys.argv[1:3]
    # The main window's name ends in " *" while its element has changes not saved.
    frame = program_window(lambda n: n in (window, window + ' *'), f'no {window} window')
    if what == 'press':
        button = named(frame, 'push button', sys.argv[3])
        if button.getState().contains(pyatspi.STATE_ENABLED):
            button.queryAction().doAction(0)
            print('pressed')
        else:
            print('disabled')
    elif what == 'progress':
        line = next((n for n in descendants(frame) if n.name.startswith(tuple(sys.argv[3:]))), None)
        if line is None:
            raise SystemExit('no lesson line')
        print(line.name)
    elif what == 'choose':
        choose(frame, window, sys.argv[3], int(sys.argv[4]))
    else:
        raise SystemExit(f'unknown request {what}')


if __name__ == '__main__':
    main()
