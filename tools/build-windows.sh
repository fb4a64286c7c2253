#!/usr/bin/env bash
# Cross-compiles the Windows program with MinGW-w64 into build/windows/:
# quarnel.exe (statically linked, the asset tree embedded, the icon and the
# manifest as resources, no console window) and icon.ico beside it.
# Needs the client build in assets/quarnel-platform/dist (make client).
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/windows
work=build/windows-cmake

if [ ! -f assets/quarnel-platform/dist/index.html ]; then
  echo "build-windows: no client build in assets/quarnel-platform/dist (run: make client)" >&2
  exit 1
fi
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres rsvg-convert icotool; do
  command -v "$tool" >/dev/null || { echo "build-windows: $tool not found (make deps)" >&2; exit 1; }
done

# Boost is header-only. The cross compiler gets its folder alone: all of
# /usr/include would put the build machine's C library before MinGW's.
mkdir -p "$work/boost-include"
ln -sfn /usr/include/boost "$work/boost-include/boost"

start=$(date +%s)
cmake -S host -B "$work" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DQUARNEL_TESTS=OFF \
  -DBoost_NO_BOOST_CMAKE=ON \
  -DBoost_INCLUDE_DIR="$PWD/$work/boost-include" >/dev/null
cmake --build "$work" -j"${JOBS:-2}"

mkdir -p "$out"
x86_64-w64-mingw32-strip -o "$out/quarnel.exe" "$work/quarnel.exe"
cp "$work/icon.ico" "$out/icon.ico"
end=$(date +%s)
echo "build-windows: $out/quarnel.exe ($(du -k "$out/quarnel.exe" | cut -f1) KiB) and $out/icon.ico in $((end - start)) s"
