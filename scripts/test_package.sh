#!/usr/bin/env bash
# Installs the Debian package as a user would, on a fresh Debian 12 made by
# debootstrap in a scratch folder: `apt-get install ./package.deb` there,
# starts the installed program on an X server and waits for its window, then
# purges the package and checks that none of its files remain. Needs root and
# Debian's archive; CI runs it after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
scripts/build.sh >/dev/null
source scripts/lib/xsession.sh
work=$xsession_work
root=$work/root

cpack -G DEB -B "$work/package" --config build/CPackConfig.cmake >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(cd "$work/package" && ls isoparametric_*.deb)
echo "package: $deb"

echo "making a fresh Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; exit 1; }
cp "$work/package/$deb" "$root/tmp/"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq
in_root apt-get install -y -qq "./tmp/$deb" >"$work/install.log" 2>&1 || { tail -30 "$work/install.log"; exit 1; }
in_root dpkg -s isoparametric | grep -q '^Status: install ok installed'
echo "installed with apt-get, with its dependencies"

# The installed program, started inside the fresh system, on an X server
# outside it: Xvfb's abstract socket needs no file in the chroot.
xsession_start
cat >"$work/run-installed" <<RUN
#!/bin/sh
exec chroot "$root" isoparametric
RUN
chmod +x "$work/run-installed"
xsession_run_program "$work/run-installed"
echo "the installed program shows its window"
kill "$xsession_app_pid"
wait "$xsession_app_pid" 2>/dev/null || true

dpkg-deb -c "$work/package/$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' >"$work/files"
in_root apt-get purge -y -qq isoparametric >"$work/purge.log" 2>&1 || { tail -30 "$work/purge.log"; exit 1; }
if in_root dpkg -s isoparametric >/dev/null 2>&1; then echo "the package is still known to dpkg"; exit 1; fi
while read -r file; do
  [ ! -e "$root$file" ] || { echo "$file is left after the package was removed"; exit 1; }
done <"$work/files"
echo "removed: none of its $(wc -l <"$work/files") files remain"
