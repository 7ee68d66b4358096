#!/bin/sh
# Installs what is missing, builds the program and starts it.
set -e
cd "$(dirname "$0")/.."
# Karvex is a desktop program: without a graphical session it cannot start.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "Karvex needs a graphical session (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Start it from a terminal inside a desktop session." >&2
  exit 1
fi
sh scripts/install-deps.sh deps-run.txt
# The tests and their tools are scripts/test.sh's business.
cmake --preset default -DKARVEX_BUILD_TESTS=OFF
# The program, its launcher and its command-line tool; scripts/test.sh builds the tests.
cmake --build --preset default --target karvex karvex-dev splash
exec build/src/addressparser/karvex "$@"
