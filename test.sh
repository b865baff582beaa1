#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
tools/build.sh release
ctest --test-dir build/release -j "$(nproc)" --output-on-failure "$@"
