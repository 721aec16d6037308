#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the tree and checks it:
#   scripts/package.sh [OUTDIR]
# The tracked and new (not ignored) files are copied into a temporary folder
# and `dpkg-buildpackage -us -uc -b` runs there, so the tree itself stays as
# it was. Then lintian must find no error, the package must hold everything
# the program needs, and the program unpacked with `dpkg-deb -x` into a
# temporary root must run there: --version, an export of an installed
# example, the thumbnailer as a file manager starts it, the MIME types of the
# installed package and, where dbus-daemon is installed, bus activation.
# The package is kept in OUTDIR when one is given. Exits 77 (skipped) where
# dpkg-buildpackage is not installed. VEXO_PACKAGE_JOBS sets the build's jobs
# (the processors, at most 6, when not set: the link steps bound the time).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v dpkg-buildpackage >/dev/null || { echo "dpkg-buildpackage is not installed"; exit 77; }

out=${1:-}
scratch=$(mktemp -d)
daemon=""
cleanup() {
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
step() { echo "== $*"; }

step "copying the tree"
mkdir "$scratch/src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$scratch/src"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$scratch/src"
fi

step "dpkg-buildpackage -us -uc -b"
started=$SECONDS
jobs=${VEXO_PACKAGE_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
if ! (cd "$scratch/src" &&
      DEB_BUILD_OPTIONS="parallel=$jobs noddebs ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc -b) >"$scratch/build.log" 2>&1; then
  tail -n 40 "$scratch/build.log" >&2
  echo "FAIL: dpkg-buildpackage" >&2
  exit 1
fi
echo "built in $((SECONDS - started)) s"
deb=$(ls "$scratch"/vexowin_*.deb)
[ -n "$out" ] && mkdir -p "$out" && cp "$deb" "$out/" && echo "package: $out/$(basename "$deb")"

if command -v lintian >/dev/null; then
  step "lintian"
  status=0
  lintian --info --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
  grep -v "running with root privileges" "$scratch/lintian.log" || true
  [ "$status" -eq 0 ] || fail "lintian found errors"
else
  fail "lintian is not installed"
fi

step "contents"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/vexowin usr/bin/vexounrg 'usr/lib/.*vexowin/libvexoext.so' \
            'usr/lib/.*vexowin/libknotwork.so' 'usr/lib/.*vexowin/libpictor.so' \
            'usr/lib/.*vexowin/libvexowin-window.so' \
            usr/share/vexowin/vexowin.VXP usr/share/vexowin/examples/cubic.vxp \
            usr/share/applications/vexowin.desktop usr/share/mime/packages/vexowin.xml \
            usr/share/dbus-1/services/org.vexowin.VexoWin.service \
            usr/share/thumbnailers/vexowin.thumbnailer \
            usr/share/icons/hicolor/scalable/apps/vexowin.svg \
            usr/share/man/man1/vexowin.1.gz usr/share/man/man1/vexounrg.1.gz \
            usr/share/metainfo/org.vexowin.VexoWin.metainfo.xml; do
  grep -qx "\./$path" <<<"$contents" || fail "the package has no $path"
done

# Everything `cmake --install` put into the package tree is in the package,
# where it was put: only the manual pages are compressed (man reads them so).
manifest=$(ls "$scratch"/src/obj-*/install_manifest.txt)
while IFS= read -r installed; do
  path=${installed#/}  # named as installed, without the staging folder
  [[ $path == usr/share/man/* ]] && path=$path.gz
  grep -qxF "./$path" <<<"$contents" || fail "installed but not in the package as it was installed: $path"
done <"$manifest"

step "unpacked into a temporary root"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_DATA_DIRS=$share PATH=$root/usr/bin:$PATH
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
vexowin --version | sed -n 1p | grep -qx "vexowin [0-9.]*" || fail "--version"
vexowin --version
vexowin --export "$scratch/cubic.png" "$share/vexowin/examples/cubic.vxp" 2>"$scratch/err" ||
  fail "export of an installed example: $(cat "$scratch/err")"
is_png() { [ "$(head -c 4 "$1" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e47 ]; }
is_png "$scratch/cubic.png" || fail "the export is no PNG"
grep -qx 'Exec=vexowin %f' "$share/applications/vexowin.desktop" || fail "desktop entry Exec"
grep -qx 'Exec=/usr/bin/vexowin -Embedding' "$share/dbus-1/services/org.vexowin.VexoWin.service" ||
  fail "D-Bus service Exec"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/vexowin.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$share/metainfo/org.vexowin.VexoWin.metainfo.xml" \
    >"$scratch/appstream.log" 2>&1 || fail "appstreamcli validate: $(cat "$scratch/appstream.log")"
else
  fail "appstreamcli is not installed"
fi
if command -v man >/dev/null; then
  for page in "$share"/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
fi

# The thumbnailer's line as a file manager runs it: a temporary output name.
step "thumbnailer"
thumbnailer=$(sed -n 's/^Exec=//p' "$share/thumbnailers/vexowin.thumbnailer")
thumbnailer=${thumbnailer//%o/$scratch/thumb-Xq3}
thumbnailer=${thumbnailer//%s/128}
thumbnailer=${thumbnailer//%i/$share/vexowin/examples/two.vxa}
# shellcheck disable=SC2086  # split as the file manager splits it (no blanks in these paths)
$thumbnailer 2>/dev/null || fail "thumbnailer: $thumbnailer"
is_png "$scratch/thumb-Xq3" || fail "the thumbnail is no PNG"

if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
  step "MIME types"
  cp -r "$share/mime" "$scratch/mime" && update-mime-database "$scratch/mime" >/dev/null 2>&1
  printf ' VexoWin ver. 1.5  VXP file\r\n' >"$scratch/graph-without-extension"
  for file in "$share/vexowin/examples/cubic.vxp" "$share/vexowin/examples/two.vxa" \
              "$scratch/graph-without-extension"; do
    type=$(XDG_DATA_DIRS=$scratch gio info -a standard::content-type "$file" |
           sed -n 's/.*standard::content-type: //p')
    case $file in
      *.vxa) want=application/x-vexowin-combined ;;
      *) want=application/x-vexowin-graph ;;
    esac
    [ "$type" = "$want" ] || fail "$file is $type, not $want"
  done
fi

# A private session bus whose service folder holds the installed service,
# its program moved to where it was unpacked: a call starts the program.
if command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null; then
  step "bus activation"
  mkdir "$scratch/services"
  sed "s|^Exec=/usr/bin/|Exec=$root/usr/bin/|" "$share/dbus-1/services/org.vexowin.VexoWin.service" \
    >"$scratch/services/org.vexowin.VexoWin.service"
  cat >"$scratch/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch</listen>
  <servicedir>$scratch/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  exec 3< <(QT_QPA_PLATFORM=offscreen dbus-daemon --config-file="$scratch/bus.conf" --nofork \
              --print-address=1 --print-pid=1 2>"$scratch/bus.log")
  read -r address <&3
  read -r daemon <&3
  export DBUS_SESSION_BUS_ADDRESS=$address
  if dbus-send --session --print-reply --reply-timeout=20000 --dest=org.vexowin.VexoWin \
       /org/vexowin/VexoWin org.freedesktop.DBus.Peer.Ping >/dev/null 2>"$scratch/call.log"; then
    program=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID string:org.vexowin.VexoWin |
              sed -n 's/.*uint32 //p')
    [ -n "$program" ] && kill "$program"
  else
    fail "the bus did not start the program: $(cat "$scratch/call.log" "$scratch/bus.log")"
  fi
  kill "$daemon"
  daemon=""
fi

[ "$failures" -eq 0 ] && echo "package: all checks passed"
exit $(( failures > 0 ))
