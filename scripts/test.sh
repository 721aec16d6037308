#!/usr/bin/env bash
# The test command: installs what is missing, builds everything and runs every test.
#   scripts/test.sh            release build with tests (build/)
#   VEXO_SANITIZE=1 scripts/test.sh   the same under ASan and UBSan (build-asan/, clang)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
if [ "${VEXO_SANITIZE:-0}" = 1 ]; then
  dir=build-asan
  cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DVEXO_SANITIZE=ON -DVEXO_BENCH=OFF >/dev/null
else
  dir=build
  cmake -S . -B "$dir" -G Ninja >/dev/null
fi
cmake --build "$dir" -j "$jobs"
# A test that fails only because the machine is loaded (the programs that the
# process and bus tests start race their deadlines) gets one more run; a real
# fault fails twice and is listed.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300 \
  --repeat until-pass:2
