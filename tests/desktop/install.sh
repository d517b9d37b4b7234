#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays from there: the installed game must find
# its assets beside its bin/ (not in the build tree), and the desktop files must validate where
# the validators are installed.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/falafel-kebab share/applications/com.falafelkebab.FalafelKebab.desktop \
         share/metainfo/com.falafelkebab.FalafelKebab.metainfo.xml \
         share/icons/hicolor/scalable/apps/falafel-kebab.svg \
         share/icons/hicolor/48x48/apps/falafel-kebab.png \
         share/falafel-kebab/assets/manifest.txt share/falafel-kebab/assets/fonts/DejaVuSans.ttf; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
cat > "$prefix/check.fk" <<'SCRIPT'
load 1
expect scene == HummusMenu
load HummusRestLevel1
expect obj AllBread sprite != ""
log
SCRIPT
out=$("$prefix/bin/falafel-kebab" --headless --data-dir "$prefix/data" --script "$prefix/check.fk" 2>&1)
echo "$out"
if grep -qi "missing\|cannot" <<<"$out"; then echo "the installed game lacks files"; exit 1; fi
# It read them from the prefix, not from the build tree.
grep -q "assets: $(realpath "$prefix")/share/falafel-kebab/assets" <<<"$out" ||
  { echo "the installed game did not use its installed assets"; exit 1; }
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/com.falafelkebab.FalafelKebab.desktop"
else
  echo "desktop-file-validate not installed: skipped"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.falafelkebab.FalafelKebab.metainfo.xml"
else
  echo "appstreamcli not installed: skipped"
fi
echo "install: ok"
