#!/usr/bin/env bash
# The run command: installs what is missing, builds the program (build/) and
# opens an example in it. Without a display it exports the example to a PNG
# instead and says where the picture went.
#   scripts/run.sh [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target vexowin

example=${1:-}
if [ -z "$example" ]; then
  shopt -s nullglob
  graphs=(examples/*.vxa examples/*.vxp)
  data=(examples/*.dat)
  if [ ${#graphs[@]} -gt 0 ]; then example=${graphs[0]}; else example=${data[0]}; fi
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out=/tmp/vexowin-example.png
  echo "No display (\$DISPLAY and \$WAYLAND_DISPLAY are empty): exporting $example instead."
  build/bin/vexowin --export "$out" "$example"
  echo "The picture is in $out"
else
  exec build/bin/vexowin "$example"
fi
