#!/usr/bin/env bash
# Checks the Linux desktop files and the Debian package of a build tree.
#   scripts/check-package.sh BUILD_DIR
# Configures BUILD_DIR as a release tree when it holds no build yet, builds it, validates the
# desktop entry and the AppStream metainfo, runs `cpack -G DEB` there and checks that the
# package holds every installed file, declares its dependencies (each package once), passes
# lintian without a tag and holds hardened programs.
# Needs: desktop-file-utils, appstream, dpkg-dev (dpkg-shlibdeps), cmake, ninja-build, lintian,
# devscripts (hardening-check).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1

fail() { echo "check-package: $*" >&2; exit 1; }

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream \
            dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg cpack:cmake lintian:lintian \
            hardening-check:devscripts readelf:binutils; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:})"
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build"
build=$(cd "$build" && pwd)
# The build's own application id, which names the desktop files and the icon.
app_id=$(sed -n 's/^VENDARO_APP_ID:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$app_id" ] || fail "no VENDARO_APP_ID in $build/CMakeCache.txt"

echo "== desktop entry"
desktop="$build/generated/linux/$app_id.desktop"
[ -f "$desktop" ] || fail "no $desktop: the build was configured without the desktop program"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $report"
[ -z "$report" ] || fail "desktop-file-validate reports on $desktop:"$'\n'"$report"

echo "== AppStream metainfo"
metainfo="$build/generated/linux/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no $metainfo: the build was configured without the desktop program"
appstreamcli validate --no-net "$metainfo"

echo "== Debian package"
rm -f "$build"/vendaro_*.deb
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
packages=("$build"/vendaro_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single vendaro_*.deb in $build"
deb=${packages[0]}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the install rules put into /usr, against the regular files the package holds.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . -type f | sed 's|^\./|/|' | sort) >"$work/installed"
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/packaged"
if ! diff -u "$work/installed" "$work/packaged" >"$work/diff"; then
  cat "$work/diff" >&2
  fail "the package does not hold exactly the installed files (- installed only, + packaged only)"
fi

required=(
  /usr/bin/vendaro
  /usr/bin/vendaro-calc
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  /usr/share/man/man1/vendaro.1.gz
  /usr/share/man/man1/vendaro-calc.1.gz
  /usr/share/bash-completion/completions/vendaro-calc
  /usr/share/doc/vendaro/copyright
  /usr/share/doc/vendaro/changelog.gz
)
for size in 32 48 64 128 256; do
  required+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${required[@]}"; do
  grep -qxF "$file" "$work/packaged" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE '(^|, )libc6 ' <<<"$depends" || fail "Depends has no libraries from dpkg-shlibdeps: $depends"
xcb_plugin=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins/platforms/libqxcb.so
xcb_package=$(dpkg-query -S "$xcb_plugin" | sed 's/:.*//')
grep -qE "(^|, )$xcb_package " <<<"$depends" ||
  fail "Depends lacks $xcb_package, which carries the Qt xcb platform plugin: $depends"
grep -qE '(^|, )fonts-wine($|,| )' <<<"$recommends" || fail "Recommends lacks fonts-wine: $recommends"
# dpkg-shlibdeps names the libraries' packages; a package named again by hand would be a
# second entry for it.
repeated=$(sed 's/, /\n/g' <<<"$depends" | sed 's/[ (].*//' | sort | uniq -d | tr '\n' ' ')
[ -z "$repeated" ] || fail "Depends names these packages more than once: $repeated($depends)"

echo "== lintian"
# Every tag fails the check, down to the informational and pedantic ones: hardening and the
# .comment section are only informational tags, and the package has none to explain away.
status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
  --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -vxF 'running with root privileges is not recommended!' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports tags on $(basename "$deb") (above), status $status"

echo "== hardening"
# Control-flow protection is not asked for: Debian 12's C start-up files do not carry it, so
# no program linked on it can be marked (cmake/Hardening.cmake).
dpkg-deb -x "$deb" "$work/unpacked"
for program in "$work"/unpacked/usr/bin/*; do
  report=$(hardening-check --nocfprotection "$program") || fail "hardening-check: $report"
  [ -z "$(readelf -S --wide "$program" | grep -F ' .comment ')" ] ||
    fail "$(basename "$program") still has a .comment section"
done

echo "package check: OK: $(basename "$deb") holds all ${#required[@]} required files, no lintian tag, hardened programs"
echo "  Depends: $depends"
echo "  Recommends: $recommends"
