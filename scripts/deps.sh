#!/usr/bin/env bash
# Installs the Debian packages that a step needs, when any of them is missing.
#   scripts/deps.sh run    what building and starting the program takes
#   scripts/deps.sh bench  that, plus what the start-up benchmark takes
#   scripts/deps.sh windows  what the Windows build, its tests under Wine and its installer take
#   scripts/deps.sh test   all of the above, plus what the test suites take
#   scripts/deps.sh pictures  what building and running the picture generator takes (by hand)
set -euo pipefail

build_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libjpeg62-turbo-dev libcli11-dev nlohmann-json3-dev libstb-dev libutfcpp-dev
  coinor-libclp-dev coinor-libcbc-dev
  libqpdf-dev libxcb1-dev
  libgtest-dev libbenchmark-dev libpugixml-dev
  fonts-dejavu-core fonts-wine
)
bench_packages=(
  xvfb libxcb1-dev libxcb-damage0-dev qpdf
)
picture_packages=(
  fonts-dosis
)
# LibreOffice, openpyxl, pandas and csvkit open the calculator's answers as users' tools do;
# mawk is what the job-list benchmark measures it against; rsvg-convert renders the planner's
# picture, and xmllint checks it against the W3C's SVG 1.1 DTD (w3c-sgml-lib); mandoc lints the
# manual pages; Ghostscript makes the imposer's job PDFs and splits its sheets into plates, qpdf
# and poppler's tools check and render them.
test_packages=(
  clang-14 libclang-rt-14-dev
  xvfb xdotool x11-utils xclip dbus imagemagick procps valgrind
  desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file lintian devscripts binutils
  openbox xfwm4 metacity weston xwayland qt6-wayland x11-xserver-utils
  man-db groff-base mandoc
  libreoffice-calc-nogui python3-openpyxl python3-pandas csvkit mawk
  fonts-dosis
  librsvg2-bin libxml2-utils w3c-sgml-lib
  ghostscript qpdf poppler-utils
)

# The cross compiler (with windres), Wine with its fonts, NSIS for the installer; Xvfb and
# xdotool for the window tests; icoutils to look into a built .exe by hand (wrestool); g++,
# libpugixml-dev and libjpeg62-turbo-dev for the Linux build of the control-table generator
# that the build runs, and of the calculator and the picture decoder that the Windows ones are
# compared with; the header-only libraries (stb_image_resize for the pictures at other
# resolutions and utfcpp for the UTF-16 conversion among them) and GoogleTest's sources, which the cross build takes as they are;
# dpkg-dev (dpkg-source), the archive keyring and nasm to fetch, check and build libjpeg-turbo
# from Debian's source (the version of the installed libjpeg62-turbo-dev); python3 for the
# loopback archive of that fetch's failure test; libqpdf-dev (whose source version the build's
# libqpdf is made from, and which the Linux reference calculator links), Debian's zlib for
# mingw, and Ghostscript for the job PDFs that the two calculators impose; pkg-config,
# libxcb1-dev and libxcb-damage0-dev for the frame capture that watches the first frame
# (tools/framecapture), openbox and x11-utils (xprop) to watch it under a window manager,
# imagemagick for the screenshots' checks.
windows_packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine nsis icoutils
  xvfb xdotool locales g++ cmake ninja-build libcli11-dev nlohmann-json3-dev libstb-dev libutfcpp-dev
  googletest
  libjpeg62-turbo-dev libpugixml-dev dpkg-dev debian-archive-keyring nasm python3
  libqpdf-dev libz-mingw-w64-dev ghostscript
  pkg-config libxcb1-dev libxcb-damage0-dev openbox x11-utils imagemagick
)

case "${1:-}" in
  run) wanted=("${build_packages[@]}") ;;
  bench) wanted=("${build_packages[@]}" "${bench_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${bench_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
  pictures) wanted=("${build_packages[@]}" "${picture_packages[@]}") ;;
  *) echo "usage: $0 run|bench|windows|test|pictures" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(env); else as_root=(sudo env); fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
