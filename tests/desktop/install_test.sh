#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# executable, the launcher entry, the AppStream metadata and the icons, each
# valid. Then builds the Debian package from the same install and checks its
# file list and dependencies.
#   install_test.sh BUILD_DIR "ICON SIZES"
set -euo pipefail
build=$1
icon_sizes=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=org.isoparametric.Isoparametric
caption="Isoparametric element and Shape Function (finite element method)"

expected_files() {
  echo bin/isoparametric
  echo libexec/isoparametric/isoparametric-picture
  echo share/applications/$id.desktop
  echo share/doc/isoparametric/copyright
  echo share/doc/isoparametric/handbook.md
  echo share/mime/packages/isoparametric.xml
  echo share/icons/hicolor/scalable/mimetypes/application-x-isoparametric-element.svg
  echo share/icons/hicolor/scalable/apps/$id.svg
  for size in $icon_sizes; do echo share/icons/hicolor/${size}x${size}/apps/$id.png; done
  echo share/metainfo/$id.metainfo.xml
  # The lessons, and the element files they start from.
  (cd "$(dirname "$0")/../../lessons/installed" && find . -type f | sed 's|^\./|share/isoparametric/lessons/|')
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
expected_files | sort >"$work/expected"
diff -u "$work/expected" "$work/installed" || { echo "the install puts other files than expected"; exit 1; }

desktop=$work/prefix/share/applications/$id.desktop
desktop-file-validate "$desktop"
grep -qx "Name=$caption" "$desktop" || { echo "the launcher's name is not the window's caption"; exit 1; }
grep -qx "Categories=Education;Science;Math;" "$desktop" || { echo "the launcher's categories changed"; exit 1; }
appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml"
for language in de fr es pt_BR zh_CN; do
  for field in name summary; do
    grep -q "<$field xml:lang=\"$language\">" "$work/prefix/share/metainfo/$id.metainfo.xml" ||
      { echo "the metadata has no $field in $language"; exit 1; }
  done
done
grep -q '^Exec=isoparametric %f$' "$desktop" || { echo "the launcher does not pass files"; exit 1; }
grep -q '^MimeType=.*application/x-isoparametric-element;.*image/png;' "$desktop" || { echo "the launcher lists no MIME types"; exit 1; }

# The element files' MIME type is known once the database is built from the install.
mkdir -p "$work/mime/packages"
cp "$work/prefix/share/mime/packages/isoparametric.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null
grep -q '^application/x-isoparametric-element:\*\.isoel$' "$work/mime/globs" || { echo "*.isoel is not an element file"; exit 1; }
grep -q '^## What it shows' "$work/prefix/share/doc/isoparametric/handbook.md" || { echo "the handbook is not installed"; exit 1; }

# Every icon is a PNG of the size its folder names; the SVG is well-formed.
python3 - "$work/prefix/share/icons/hicolor" "$id" $icon_sizes <<'PY'
import struct, sys, xml.dom.minidom
root, name = sys.argv[1:3]
for size in map(int, sys.argv[3:]):
    data = open(f'{root}/{size}x{size}/apps/{name}.png', 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n' or struct.unpack('>II', data[16:24]) != (size, size):
        raise SystemExit(f'the {size} pixel icon is not a {size} x {size} PNG')
xml.dom.minidom.parse(f'{root}/scalable/apps/{name}.svg')
PY

cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/isoparametric_*.deb)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || { echo "the package holds other files than the install"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libtiff6 libpng16-16 libjpeg62-turbo libgif7 libwebp7 librsvg2-2 libstdc++6 libc6; do
  grep -q "\b$library\b" <<<"$depends" || { echo "the package does not depend on $library: $depends"; exit 1; }
done
echo "install and package hold the expected files; metadata valid; depends: $depends"
