#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the library and window
# tests offscreen, the same once more on a Brazilian desktop (pt_BR.UTF-8, the
# decimal comma) and the user's walk on an American one (en_US.UTF-8), the
# window tests again in real windows under Xvfb, the whole suite once more
# with the address and undefined-behaviour sanitizers, and last the program as
# shared libraries linked with --no-undefined, where a call up or across the
# layers fails to link.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
jobs="$(nproc)"

# In CI (and in the clean root of scripts/raiz-limpa.sh) a locale that cannot
# be made is a failure; elsewhere those runs are skipped with a warning.
localidades=""
if ./scripts/localidades.sh; then
  localidades=1
  # The tests that set these locales inside the process fail rather than skip.
  export KODRAVIN_EXIGE_LOCALIDADES=1
elif [ -n "${CI:-}" ] || [ -n "${KODRAVIN_RAIZ_LIMPA:-}" ]; then
  echo "test.sh: the pt_BR.UTF-8 and en_US.UTF-8 locales could not be made" >&2
  exit 1
else
  echo "== WARNING: no pt_BR.UTF-8 and en_US.UTF-8 locales here: the runs on those desktops are skipped" >&2
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

if [ -n "$localidades" ]; then
  echo "== library and window tests on a Brazilian desktop (pt_BR.UTF-8)"
  LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
  echo "== the user's walk and the project files on an American desktop (en_US.UTF-8)"
  (cd build && LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=offscreen ./testes_janelas --gtest_brief=1 \
     --gtest_filter='CaminhoUsuario.*:Projeto.*:Rotacao.*:Secao.*')
fi

echo "== window tests under Xvfb"
(cd build && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" ./testes_janelas --gtest_brief=1)

echo "== sanitizers"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKODRAVIN_SANITIZE=ON -DKODRAVIN_BENCH=OFF
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-san --output-on-failure -j "$jobs"

echo "== layers: shared libraries, --no-undefined"
cmake -S . -B build-camadas -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_SHARED_LIBS=ON -DKODRAVIN_BENCH=OFF
cmake --build build-camadas -j "$jobs" --target kodravin kodravin-lote
