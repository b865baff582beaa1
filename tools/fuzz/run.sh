#!/usr/bin/env bash
# Usage: tools/fuzz/run.sh READER [LIBFUZZER-OPTION...]
# Fuzzes one reader ("save", "import", "cloud", "checkpoint" or "remote") in the fuzz build, from its first inputs and
# with the dictionary of its format. What it learns goes to build/fuzz/corpus/READER, and an input that finds a fault
# to build/fuzz/found. Options such as -max_total_time=600 or -runs=0 go to libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/../.."

reader=$1
shift
tools/build.sh fuzz "brimwald-fuzz-$reader"

build=build/fuzz
mkdir -p "$build/corpus/$reader" "$build/found"
# A late player's export is some tens of kilobytes.
exec "$build/brimwald-fuzz-$reader" -dict="$build/generated/fuzz/$reader.dict" -max_len=131072 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="$build/found/$reader-" "$@" "$build/corpus/$reader" \
    "$build/generated/fuzz/$reader"
