#!/usr/bin/env bash
# Generates the pt_BR.UTF-8 and en_US.UTF-8 locales when this machine lacks
# them (Debian's locales package: /etc/locale.gen and locale-gen), so that the
# tests can run on a Brazilian desktop's decimal comma as well.
# Ends with 0 when both locales are there, 1 when they could not be made.
set -euo pipefail
locais=(pt_BR.UTF-8 en_US.UTF-8)

# locale -a writes "pt_BR.utf8" for "pt_BR.UTF-8".
normal() { echo "$1" | tr 'A-Z' 'a-z' | sed 's/utf-8$/utf8/'; }
existe() {
  local todos
  todos="$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8$/utf8/')"
  grep -qxF "$(normal "$1")" <<<"$todos"
}

faltam=()
for l in "${locais[@]}"; do existe "$l" || faltam+=("$l"); done
[ ${#faltam[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "localidades: ${faltam[*]} missing, and neither root nor sudo to generate them" >&2
    exit 1
  fi
  sudo="sudo"
fi
if ! command -v locale-gen >/dev/null || [ ! -f /etc/locale.gen ]; then
  echo "localidades: ${faltam[*]} missing, and no locale-gen (the locales package) to generate them" >&2
  exit 1
fi
for l in "${faltam[@]}"; do
  # The line is there, commented out, in Debian's own /etc/locale.gen.
  if grep -qE "^[[:space:]]*#?[[:space:]]*${l//./\\.} UTF-8[[:space:]]*$" /etc/locale.gen; then
    $sudo sed -i -E "s/^[[:space:]]*#?[[:space:]]*(${l//./\\.} UTF-8)[[:space:]]*$/\1/" /etc/locale.gen
  else
    echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
done
$sudo locale-gen
for l in "${locais[@]}"; do
  existe "$l" || { echo "localidades: locale-gen did not make $l" >&2; exit 1; }
done
