#!/usr/bin/python3
"""The installed lessons' element files are what the program makes of them now.

    lesson_states_current.py LESSON_STATES INSTALLED_FOLDER SCRATCH_FOLDER
"""
import filecmp
import os
import shutil
import subprocess
import sys

tool, installed, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
subprocess.run([tool, scratch], check=True)
made = sorted(os.listdir(scratch))
shipped = sorted(f for f in os.listdir(installed) if f.endswith('.isoel'))
if made != shipped:
    sys.exit(f'the installed states {shipped} are not the ones made, {made}')
stale = [f for f in made if not filecmp.cmp(os.path.join(scratch, f), os.path.join(installed, f), shallow=False)]
if stale:
    sys.exit(f'made again, these differ from the installed ones (run {tool} {installed}): {stale}')
print(f'{len(made)} installed states are as the program makes them')
