#!/usr/bin/env bash
# The catalogue check on a small source tree: a text without a translation, an
# unfinished one, one that loses its placeholder or its mnemonic fail; comments,
# texts without Japanese and the listed texts that never reach the screen do not.
set -u
python=$1
script=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/app" "$root/dialogs/qt" "$root/translations"
fails=0

write_sources() {
  cat >"$root/app/menu.cpp" <<'CPP'
// 保存 in a comment is no text of the program
/* nor 削除 here */
const char* kFile = "ﾌｧｲﾙ(&F)";
const char* kPlain = "Save &Data";
const char* kMessage = "%1 が見つかりません"
                       "。";
const char* kFace = "ＭＳ 明朝";
CPP
  printf 'app/menu.cpp\tＭＳ 明朝\n' >"$root/translations/not_shown.txt"
}

catalogue() {  # $1: the translation of the menu, $2: of the message, $3: its state
  cat >"$root/translations/vexowin_en.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>app</name>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>$1</translation>
    </message>
    <message>
        <source>%1 が見つかりません。</source>
        <translation$3>$2</translation>
    </message>
</context>
</TS>
TS
}

expect() {  # $1: the exit status wanted, $2: what the case is, $3: text the report must hold
  out=$(VEXO_SOURCE_ROOT="$root" "$python" "$script" check 2>&1)
  status=$?
  if [ "$status" -ne "$1" ] || ! grep -qF -- "$3" <<<"$out"; then
    echo "FAIL: $2 (status $status)"; echo "$out"; fails=$((fails + 1))
  fi
}

write_sources
catalogue '&amp;File' '%1 not found.' ''
expect 0 "a complete catalogue passes" "2 texts, 0 without"
catalogue '&amp;File' '%1 not found.' ' type="unfinished"'
expect 1 "an unfinished translation fails" "unfinished"
catalogue 'File' '%1 not found.' ''
expect 1 "a lost mnemonic fails" "mnemonic"
catalogue '&amp;File' 'Not found.' ''
expect 1 "a lost placeholder fails" "placeholders"
catalogue '&amp;File' '%1 が見つかりません。' ''
expect 1 "a translation left in Japanese fails" "holds Japanese"
catalogue '&amp;File' '%1 not found.' ''
echo 'const char* kNew = "削除(&D)";' >>"$root/app/menu.cpp"
expect 1 "a new text of the program fails until it is in the catalogue" "not in the catalogue"
VEXO_SOURCE_ROOT="$root" "$python" "$script" update >/dev/null
grep -q '<source>削除(&amp;D)</source>' "$root/translations/vexowin_en.ts" ||
  { echo "FAIL: update adds the new text"; fails=$((fails + 1)); }
grep -q '&amp;File' "$root/translations/vexowin_en.ts" ||
  { echo "FAIL: update keeps the translations"; fails=$((fails + 1)); }
expect 1 "update adds the new text as unfinished" "unfinished"

[ "$fails" -eq 0 ] && echo "all cases pass"
exit "$fails"
