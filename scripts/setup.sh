#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Does nothing when they are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
  wine wine64 wine32:i386 fonts-wine xvfb x11-utils imagemagick
  midicsv libsmf-dev pkg-config python3 fp-utils
)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  missing=1
else
  missing=0
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
      missing=1
      break
    fi
  done
fi
[ "$missing" = 1 ] || exit 0

sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo dpkg --add-architecture i386
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${packages[@]}"
