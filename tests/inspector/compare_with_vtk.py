#!/usr/bin/python3
"""The program's Verdict measures of four-node elements against VTK's
vtkMeshQuality, to 1e-9 relative (and 1e-9 of the element's size where a
measure is near 0). Usage: compare_with_vtk.py QUALITY_CASES_PROGRAM"""

import subprocess
import sys

from vtkmodules.vtkCommonDataModel import vtkQuad
from vtkmodules.vtkFiltersVerdict import vtkMeshQuality as quality

MEASURES = {
    "area": quality.QuadArea,
    "jacobian": quality.QuadJacobian,
    "scaled_jacobian": quality.QuadScaledJacobian,
    "shape": quality.QuadShape,
    "condition": quality.QuadCondition,
    "skew": quality.QuadSkew,
    "taper": quality.QuadTaper,
    "stretch": quality.QuadStretch,
    "aspect_ratio": quality.QuadAspectRatio,
    "edge_ratio": quality.QuadEdgeRatio,
    "max_edge_ratio": quality.QuadMaxEdgeRatios,
    "oddy": quality.QuadOddy,
    "min_angle": quality.QuadMinAngle,
    "max_angle": quality.QuadMaxAngle,
    "distortion": quality.QuadDistortion,
}


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    cases = [block.splitlines() for block in output.strip().split("\n\n")]
    failures, compared, kinds = 0, 0, {}
    for lines in cases:
        kind, *numbers = lines[0].split()
        kinds[kind] = kinds.get(kind, 0) + 1
        cell = vtkQuad()
        coordinates = [float(v) for v in numbers]
        for i in range(4):
            cell.GetPoints().SetPoint(i, coordinates[2 * i], coordinates[2 * i + 1], 0)
            cell.GetPointIds().SetId(i, i)
        seen = set()
        for line in lines[1:]:
            name, value = line.split()
            ours, theirs = float(value), MEASURES[name](cell)
            seen.add(name)
            compared += 1
            if abs(ours - theirs) > 1e-9 * max(abs(theirs), 1e-3):
                failures += 1
                print(f"{kind} {numbers}: {name} is {ours!r}, VTK gives {theirs!r}")
        if seen != set(MEASURES):
            failures += 1
            print(f"{kind} {numbers}: measures {sorted(set(MEASURES) - seen)} missing")
    print(f"{compared} values of {len(cases)} elements ({kinds}) compared, {failures} differ")
    sys.exit(1 if failures or len(cases) < 400 else 0)


main()
