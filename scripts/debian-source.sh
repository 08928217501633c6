#!/usr/bin/env bash
# Fetches one Debian source package and unpacks it with Debian's patches applied, without
# changing the machine's apt configuration: apt reads a private deb-src list made from the
# machine's own sources file and keeps its lists, cache and downloads in DIR; it checks the
# archive's signature against the Debian archive keyring and every file against the signed
# checksums; dpkg-source unpacks the package and applies its patches.
#
#   scripts/debian-source.sh [--sources FILE] [--keyring FILE] PACKAGE VERSION DIR
#
# Leaves the patched tree in DIR/tree and apt's and dpkg-source's output in DIR/fetch.log. On
# failure it says why on standard error (apt's own errors below that) and exits 1, and
# DIR/tree is not there.
#   --sources FILE  the apt sources whose archives to fetch from (default: the machine's
#                   /etc/apt/sources.list.d/debian.sources, else /etc/apt/sources.list)
#   --keyring FILE  the keyring that must vouch for the archive's signature (default: the
#                   Debian archive keyring)
set -euo pipefail

sources=
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
while [ $# -gt 0 ]; do
  case $1 in
    --sources) sources=$2; shift 2 ;;
    --keyring) keyring=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 3 ]; then
  echo "usage: $0 [--sources FILE] [--keyring FILE] PACKAGE VERSION DIR" >&2
  exit 2
fi
package=$1
version=$2
dir=$(realpath -m "$3")

if [ -z "$sources" ]; then
  for candidate in /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list; do
    if [ -s "$candidate" ]; then sources=$candidate; break; fi
  done
fi

log=$dir/fetch.log
state=$dir/apt
rm -rf "$dir/tree" "$dir/download" "$state"
mkdir -p "$state/sources.d" "$state/lists/partial" "$state/cache/archives/partial" "$dir/download"
: >"$log"

fail() {
  rm -rf "$dir/tree"
  echo "Could not fetch the Debian source package $package $version: $1." >&2
  grep -E '^(E|W|Err):' "$log" | sed 's/^/  /' >&2 || true
  exit 1
}

for tool in apt-get dpkg-source; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh windows installs it)"
done
[ -s "$keyring" ] || fail "the keyring $keyring is missing"
if [ -z "$sources" ] || [ ! -s "$sources" ]; then
  fail "this machine has no apt sources file to take the archive's address from"
fi

# The machine's archives, as deb-src entries signed with the keyring. A .sources file is in
# the deb822 form (stanzas of fields), anything else in the one-line form of sources.list.
to_deb_src() {
  case $sources in
    *.sources)
      awk -v keyring="$keyring" '
        function flush() {
          if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled != "no" && uris != "") {
            printf "Types: deb-src\nURIs: %s\nSuites: %s\n", uris, suites
            if (components != "") printf "Components: %s\n", components
            printf "Signed-By: %s\n\n", keyring
          }
          types = uris = suites = components = enabled = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[^ \t]/ {
          colon = index($0, ":")
          key = tolower(substr($0, 1, colon - 1))
          value = substr($0, colon + 1)
          gsub(/^[ \t]+|[ \t]+$/, "", value)
          if (key == "types") types = value
          else if (key == "uris") uris = value
          else if (key == "suites") suites = value
          else if (key == "components") components = value
          else if (key == "enabled") enabled = tolower(value)
        }
        END { flush() }' "$sources"
      ;;
    *)
      awk -v keyring="$keyring" '
        $1 == "deb" {
          i = 2
          if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
          components = ""
          for (j = i + 2; j <= NF && $j !~ /^#/; j++) components = components (components == "" ? "" : " ") $j
          printf "Types: deb-src\nURIs: %s\nSuites: %s\n", $i, $(i + 1)
          if (components != "") printf "Components: %s\n", components
          printf "Signed-By: %s\n\n", keyring
        }' "$sources"
      ;;
  esac
}
to_deb_src >"$state/sources.d/debian-src.sources"
[ -s "$state/sources.d/debian-src.sources" ] || fail "$sources names no Debian archive"

# Every list, cache and lock in DIR. The downloads run as whoever runs this: apt's own
# download user may not be allowed into a build folder, and apt would only warn and go on.
apt_options=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$state/sources.d"
  -o "Dir::State::Lists=$state/lists"
  -o "Dir::Cache=$state/cache"
  -o "APT::Sandbox::User=$(id -un)"
)
# --error-on=any: a list that could not be fetched or verified fails here, where apt would
# otherwise only warn and go on with none.
apt-get "${apt_options[@]}" --error-on=any update >>"$log" 2>&1 ||
  fail "apt could not get a verified source list from the archives in $sources (no network, or a signature that $keyring does not vouch for)"
(cd "$dir/download" && apt-get "${apt_options[@]}" source --download-only "$package=$version") >>"$log" 2>&1 ||
  fail "apt could not download it (not in the archive, or a file whose checksum does not match)"
dsc=$(find "$dir/download" -maxdepth 1 -name '*.dsc' | head -n 1)
[ -n "$dsc" ] || fail "apt downloaded no .dsc file"
dpkg-source -x "$dsc" "$dir/tree" >>"$log" 2>&1 || fail "dpkg-source could not unpack it"
echo "$package $version: unpacked with Debian's patches in $dir/tree"
