#!/usr/bin/env bash
# The real program in each of its languages at density 1 in a real X server
# (Xvfb), read through AT-SPI: the desktop's locale (LANG) chooses the
# language, and in the main window and the lessons', study's and
# inspector's windows every control and table header lies whole and apart.
# Run it under dbus-run-session, which gives it a session bus of its own.
#   language_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

declare -A file_menu=([de_DE]="Datei" [fr_FR]="Fichier" [es_ES]="Archivo" [pt_BR]="Arquivo" [zh_CN]="文件(F)" [C]="File")
xsession_start 1
xsession_start_accessibility
for language in de_DE fr_FR es_ES pt_BR zh_CN C; do
  LANG=$language.UTF-8 LANGUAGE="" xsession_run_program "$program"
  # A four-node element on the checkerboard, the pointer inside it: the inspector's tables filled.
  xsession_click_button grid
  xsession_click_button draw4
  xsession_press_element 100 300 300 300 300 100 100 100
  xdotool mousemove --window "$window" 646 $((224 + XSESSION_CLIENT_TOP))
  echo "$language: $(/usr/bin/python3 "$here/language_atspi.py" main "${file_menu[$language]}")"
  # The lessons (opened by the script), the study and the inspector, each beside the main window.
  xdotool windowfocus --sync "$window"
  xsession_keys ctrl+shift+r
  xdotool windowfocus --sync "$window"
  xsession_keys ctrl+i
  /usr/bin/python3 "$here/language_atspi.py" windows 4 | sed "s/^/$language: /"
  kill "$xsession_app_pid" 2>/dev/null || true
  wait "$xsession_app_pid" 2>/dev/null || true
  xsession_wait_gone "$window"
done
