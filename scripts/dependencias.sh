#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
set -euo pipefail
pacotes=(build-essential cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
         libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xfonts-base fonts-dejavu-core
         qt6-translations-l10n locales)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltam[@]}"
fi
