#!/usr/bin/python3
"""Reads the lessons' window as a screen reader does, through AT-SPI, and presses its buttons.

    lessons_atspi.py press NAME    presses the button of that accessible name
    lessons_atspi.py progress      prints the lesson's line: "To do: ..." or "Done: ..."

Exits non-zero when the program, the window or the control cannot be found.
"""
import sys

from atspi_windows import descendants, program_window


def main():
    frame = program_window(lambda n: n == 'Lessons', 'no Lessons window')
    if sys.argv[1] == 'press':
        name = sys.argv[2]
        button = next((n for n in descendants(frame) if n.getRoleName() == 'push button' and n.name == name), None)
        if button is None:
            raise SystemExit(f'no button {name!r}')
        button.queryAction().doAction(0)
    elif sys.argv[1] == 'progress':
        line = next((n for n in descendants(frame) if n.name.startswith(('To do: ', 'Done: '))), None)
        if line is None:
            raise SystemExit('no lesson line')
        print(line.name)
    else:
        raise SystemExit(f'unknown request {sys.argv[1]}')


if __name__ == '__main__':
    main()
