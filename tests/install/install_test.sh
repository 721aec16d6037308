#!/usr/bin/env bash
# `cmake --install` of the build tree given as $1, with --prefix and with
# DESTDIR: every installed Exec line names a program that is there and runs,
# and what the program needs is installed beside it.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The Exec value of an installed file (its first line "Exec=").
exec_of() { sed -n 's/^Exec=//p' "$1" | head -n 1; }

# Checks one install: $1 the folder the files landed in (DESTDIR + prefix),
# $2 the program the desktop entry and the thumbnailer must name, $3 the one
# the D-Bus service must name (the bus starts its services by their full path).
check_install() {
  local root=$1 desktop_exec=$2 bus_exec=$3
  local share=$root/share
  [ "$(exec_of "$share/applications/vexowin.desktop")" = "$desktop_exec %f" ] ||
    fail "$root: desktop entry: $(exec_of "$share/applications/vexowin.desktop")"
  [ "$(exec_of "$share/thumbnailers/vexowin.thumbnailer")" = \
    "$desktop_exec --export %o --thumbnail %s -- %i" ] ||
    fail "$root: thumbnailer: $(exec_of "$share/thumbnailers/vexowin.thumbnailer")"
  [ "$(exec_of "$share/dbus-1/services/org.vexowin.VexoWin.service")" = "$bus_exec -Embedding" ] ||
    fail "$root: D-Bus service: $(exec_of "$share/dbus-1/services/org.vexowin.VexoWin.service")"
  for file in mime/packages/vexowin.xml icons/hicolor/scalable/apps/vexowin.svg \
              vexowin/vexowin.VXP vexowin/examples/cubic.vxp man/man1/vexowin.1 man/man1/vexounrg.1; do
    [ -f "$share/$file" ] || fail "$root: $file missing"
  done
  [ -x "$root/bin/vexounrg" ] || fail "$root: vexounrg missing"
  # The program named runs from where it was installed.
  "$root/bin/vexowin" --version | head -n 1 | grep -qx "vexowin [0-9.]*" ||
    fail "$root: --version"
  "$root/bin/vexowin" --export "$scratch/out.png" "$share/vexowin/examples/cubic.vxp" 2>/dev/null ||
    fail "$root: export of an installed example"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$share/metainfo/org.vexowin.VexoWin.metainfo.xml" >/dev/null ||
      fail "$root: appstreamcli validate"
  fi
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/vexowin.desktop" || fail "$root: desktop-file-validate"
  fi
}

cmake --install "$build" --prefix "$scratch/opt" >/dev/null
check_install "$scratch/opt" "$scratch/opt/bin/vexowin" "$scratch/opt/bin/vexowin"

# A system install staged under DESTDIR names the program by its name: it is on PATH there.
DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
check_install "$scratch/stage/usr" vexowin /usr/bin/vexowin
PATH="$scratch/stage/usr/bin:$PATH" vexowin --version >/dev/null || fail "DESTDIR: vexowin on PATH"

# A prefix with a blank is quoted in every Exec line.
cmake --install "$build" --prefix "$scratch/my apps" >/dev/null
check_install "$scratch/my apps" "\"$scratch/my apps/bin/vexowin\"" "\"$scratch/my apps/bin/vexowin\""

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit $(( failures > 0 ))
