#!/bin/sh
# Installs what is missing, builds everything and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh deps-run.txt deps-test.txt
cmake --preset default -DKARVEX_BUILD_TESTS=ON
cmake --build --preset default
ctest --preset default
# Each test executable once more, whole and shuffled (ctest runs one test per process).
python3 scripts/test-binaries.py build
