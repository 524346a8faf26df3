#!/usr/bin/env bash
# Keeps what a long search found: ./tests/fuzz/keep.sh build/default/tests/fuzz/NAME_fuzzer, after running it.
# Its corpus is minimised and written, one input a line in base64, to kept/NAME_fuzzer.txt.
set -euo pipefail
program=$1
name=$(basename "$program")
minimised=$(mktemp -d)
trap 'rm -rf "$minimised"' EXIT
"$program" -merge=1 "$minimised" "$program.corpus" >/dev/null 2>&1
for input in "$minimised"/*; do base64 -w0 "$input" && echo; done | sort >"$(dirname "$0")/kept/$name.txt"
