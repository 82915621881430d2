#!/usr/bin/python3
"""Reads the lessons' window as a screen reader does, through AT-SPI, and presses its buttons.

    lessons_atspi.py WINDOW press NAME            presses the button of that accessible name
    lessons_atspi.py WINDOW progress PREFIX...    prints the lesson's line, the text that starts with a PREFIX
                                                  ("To do: ", "Done: " in English)

Exits non-zero when the program, the window or the control cannot be found.
"""
import sys

from atspi_windows import descendants, program_window


def main():
    window, what = sys.argv[1:3]
    frame = program_window(lambda n: n == window, f'no {window} window')
    if what == 'press':
        name = sys.argv[3]
        button = next((n for n in descendants(frame) if n.getRoleName() == 'push button' and n.name == name), None)
        if button is None:
            raise SystemExit(f'no button {name!r}')
        button.queryAction().doAction(0)
    elif what == 'progress':
        line = next((n for n in descendants(frame) if n.name.startswith(tuple(sys.argv[3:]))), None)
        if line is None:
            raise SystemExit('no lesson line')
        print(line.name)
    else:
        raise SystemExit(f'unknown request {what}')


if __name__ == '__main__':
    main()
