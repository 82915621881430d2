"""What the AT-SPI scripts share: the program's top-level window of a name, the nodes below one, and
where a node lies on the desktop, with whether two boxes overlap or one holds another."""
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


def extents(node):
    """The node's box on the desktop: x, y, width, height."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(box, outer):
    return box[0] >= outer[0] and box[1] >= outer[1] and box[0] + box[2] <= outer[0] + outer[2] and box[1] + box[3] <= outer[1] + outer[3]
