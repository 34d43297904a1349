#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the library and window
# tests offscreen, the window tests again in real windows under Xvfb, and the
# whole suite once more with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

echo "== window tests under Xvfb"
(cd build && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" ./testes_janelas --gtest_brief=1)

echo "== sanitizers"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKODRAVIN_SANITIZE=ON -DKODRAVIN_BENCH=OFF
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-san --output-on-failure -j "$jobs"
