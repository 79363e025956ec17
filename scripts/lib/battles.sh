# The committed battle set-ups played through a nimbly-battle (sourced, not run; the caller is at
# the project root).
#
# nimbly_play_battles TOOL [--update]: runs TOOL over every set-up in content/battles and compares
# its output with the set-up's <name>.expected.json, one line per battle; with --update it rewrites
# the expected files instead. Returns 1 when a run fails or an output differs.
nimbly_play_battles() {
  local tool=$1 update=0 out status=0 setup name expected outcome frames summary
  [ "${2:-}" = --update ] && update=1
  out=$(mktemp -d)
  for setup in content/battles/*.json; do
    case "$setup" in *.expected.json|*.level.json) continue ;; esac
    name=$(basename "$setup" .json)
    expected=content/battles/$name.expected.json
    if ! "$tool" --out "$out/$name.json" "$setup" 2>"$out/$name.err"; then
      echo "battle $name: the run failed:" >&2
      tail -n 5 "$out/$name.err" >&2
      status=1
      continue
    fi
    outcome=$(grep -o '"outcome": "[a-z]*"' "$out/$name.json" | head -n 1 | cut -d'"' -f4)
    frames=$(grep -o '"frames": [0-9]*' "$out/$name.json" | head -n 1 | cut -d' ' -f2)
    summary="$outcome in $frames frames"
    if [ "$update" = 1 ]; then
      if [ -f "$expected" ] && cmp -s "$out/$name.json" "$expected"; then
        echo "battle $name: unchanged ($summary)"
      else
        cp "$out/$name.json" "$expected"
        echo "battle $name: written ($summary)"
      fi
    elif [ ! -f "$expected" ]; then
      echo "battle $name: no expected output (run scripts/battle-digests --update)" >&2
      status=1
    elif cmp -s "$out/$name.json" "$expected"; then
      echo "battle $name: same ($summary)"
    else
      echo "battle $name: differs from $expected:" >&2
      diff <(tr ',' '\n' <"$expected") <(tr ',' '\n' <"$out/$name.json") | head -n 20 >&2 || true
      status=1
    fi
  done
  rm -rf "$out"
  return $status
}
