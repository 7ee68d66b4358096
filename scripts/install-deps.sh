#!/bin/sh
# Installs the Debian packages of the given lists (files beside this script,
# for example deps-run.txt) that are missing.
set -e
here=$(dirname "$0")
[ $# -gt 0 ] || set -- deps-run.txt
pkgs=""
for list in "$@"; do
  pkgs="$pkgs $(grep -v '^#' "$here/$list" | tr '\n' ' ')"
done
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These Debian packages are missing:$missing" >&2
    echo "Installing them needs root: run this script as root (for example: su -c 'sh $0'), or install sudo." >&2
    exit 1
  fi
  SUDO=sudo
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
