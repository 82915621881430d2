"""What the AT-SPI scripts share: the program's top-level window of a name, and the nodes below one."""
import time

import pyatspi


def program_window(wanted, what):
    """The program's top-level window whose name `wanted` accepts, whatever role the toolkit gives
    it, waited for up to ten seconds; exits saying `what` did not reach the bus otherwise."""
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != 'isoparametric':
                continue
            for i in range(app.childCount):
                window = app.getChildAtIndex(i)
                if window is not None and wanted(window.name):
                    return window
        time.sleep(0.2)
    raise SystemExit(f'{what} did not reach the accessibility bus')


def descendants(node):
    """Every node below `node`, depth first."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)
