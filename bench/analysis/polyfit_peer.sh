#!/usr/bin/env bash
# A degree-9 least-squares fit of 32000 points side by side with numpy.polyfit
# on the same data (Debian's numpy, under /usr/bin/python3): the median times
# and their ratio. Builds the benchmark in
# build/ if needed; installs numpy from Debian when it is missing.
#   bench/analysis/polyfit_peer.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
/usr/bin/python3 -c 'import numpy' 2>/dev/null || apt-get install -y -qq python3-numpy >/dev/null
cmake --build build --target bench_analysis >/dev/null

ours=$(build/bin/bench_analysis --benchmark_filter='BM_PolynomialDegree9$' \
         --benchmark_repetitions=9 --benchmark_format=json 2>/dev/null |
       python3 -c 'import json,sys
runs=[b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name")=="median"]
print(runs[0]["real_time"])')

peer=$(/usr/bin/python3 - <<'PY'
import timeit, numpy as np
i = np.arange(32000)
x = i * 0.001
y = np.sin(x) + 0.001 * np.cos(91.0 * i)
times = timeit.repeat(lambda: np.polyval(np.polyfit(x, y, 9), np.linspace(0, 32, 101)),
                      number=20, repeat=9)
print(sorted(times)[4] / 20 * 1e3)
PY
)
python3 - "$ours" "$peer" <<'PY'
import sys
ours, peer = map(float, sys.argv[1:])
print(f"degree-9 fit of 32000 points: vexowin {ours:.2f} ms, numpy.polyfit {peer:.2f} ms, ratio {ours / peer:.2f}")
PY
