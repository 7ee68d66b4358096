#!/bin/sh
# Installs what is missing, builds and starts Karvex.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
if [ -x build/src/addressparser/karvex ]; then
  exec build/src/addressparser/karvex "$@"
else
  exec build/tools/karvex-dev/karvex-dev "$@"
fi
