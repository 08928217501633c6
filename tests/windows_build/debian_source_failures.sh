#!/usr/bin/env bash
# scripts/debian-source.sh when the archive cannot be trusted or reached, without leaving this
# machine: an archive on the loopback that serves an unsigned list, and one where nothing
# answers. Each must end with status 1, one message that says why, and no unpacked tree.
#   debian_source_failures.sh path/to/scripts/debian-source.sh
set -uo pipefail
fetch=$1
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# expect_failure CASE WORDS SCRIPT-ARGS...: status 1, WORDS in the message, no tree.
expect_failure() {
  local name=$1 words=$2 status=0
  shift 2
  bash "$fetch" "$@" libjpeg-turbo 1:2.1.5-2 "$work/$name" >"$work/$name.out" 2>"$work/$name.err" </dev/null ||
    status=$?
  if [ "$status" != 1 ] || ! grep -q "$words" "$work/$name.err" ||
    ! grep -q "^Could not fetch the Debian source package libjpeg-turbo 1:2.1.5-2: " "$work/$name.err" ||
    [ -e "$work/$name/tree" ]; then
    echo "FAIL: $name: status $status, message:" >&2
    sed 's/^/  /' "$work/$name.err" >&2
    failures=$((failures + 1))
  else
    echo "$name: $(head -n 1 "$work/$name.err")"
  fi
}

# An archive that answers but whose list carries no signature.
mkdir -p "$work/archive/debian/dists/bookworm/main/source"
printf 'Origin: Debian\nSuite: bookworm\nCodename: bookworm\nComponents: main\n' \
  >"$work/archive/debian/dists/bookworm/Release"
: | gzip >"$work/archive/debian/dists/bookworm/main/source/Sources.gz"
python3 - "$work/archive" "$work/port" <<'PY' &
import functools, http.server, os, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(Quiet, directory=sys.argv[1]))
with open(sys.argv[2] + ".tmp", "w") as port:
    port.write(str(server.server_address[1]))
os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()
PY
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
printf 'Types: deb\nURIs: http://127.0.0.1:%s/debian\nSuites: bookworm\nComponents: main\n' "$port" \
  >"$work/unsigned.sources"
expect_failure unsigned "not signed" --sources "$work/unsigned.sources"

# Nothing listens on port 9 of the loopback (the one-line form of the sources file).
echo 'deb [arch=amd64] http://127.0.0.1:9/debian bookworm main' >"$work/unreachable.list"
expect_failure unreachable "Could not connect" --sources "$work/unreachable.list"

# A sources file that names no archive at all.
echo '# nothing here' >"$work/empty.list"
expect_failure no_archive "names no Debian archive" --sources "$work/empty.list"

echo "debian-source.sh failures: 3 cases, $failures wrong"
[ "$failures" -eq 0 ]
