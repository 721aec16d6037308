#!/usr/bin/env bash
# The manual pages given as arguments format without a single warning of
# man or groff, and each has the sections a reader looks for.
set -euo pipefail
command -v man >/dev/null || { echo "man is not installed"; exit 77; }
failures=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || warnings+=" (man failed)"
  [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; failures=$((failures + 1)); }
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null) || true
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
    grep -qx "$section" <<<"$text" || { echo "FAIL: $page has no $section" >&2; failures=$((failures + 1)); }
  done
done
exit $(( failures > 0 ))
