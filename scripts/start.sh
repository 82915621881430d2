#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/app/isoparametric ]; then
  exec build/app/isoparametric "$@"
fi
echo "Built. The program's window is not part of this build yet."
