#!/usr/bin/env bash
# Runs the README's two commands as a new user would, in a clean Debian 12 root:
# a bare bookworm made with mmdebstrap, a clean copy of HEAD and nothing else.
#   scripts/raiz-limpa.sh               ./run.sh (the program started, then stopped), then ./test.sh
#   scripts/raiz-limpa.sh CMD [ARG...]  CMD instead, in the copy's folder
# Packages come from the host's apt sources; KODRAVIN_ESPELHO=URL takes them from
# that Debian mirror instead. The exit code is that of the command that failed, or
# of ./test.sh; the root is unmounted and removed on every exit.
set -euo pipefail
cd "$(dirname "$0")/.."

# Outside the repository, so the host's build folders and the root's never meet.
raiz=/var/tmp/kodravin-raiz-limpa
trava=$raiz.lock
copia=/root/kodravin
etapa="starting"
filho=""

anunciar() { etapa="$1"; echo "== clean root: $etapa"; }
falhar() { echo "clean root: $etapa failed: $1" >&2; exit "${2:-1}"; }

montagens() {
  awk -v r="$raiz" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

# Processes still running inside the root (an Xvfb, a killed run's build) keep its mounts busy.
parar_processos() {
  local p pids
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    pids=()
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$raiz" ] && pids+=("${p#/proc/}")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    kill -KILL "${pids[@]}" 2>/dev/null || true
    sleep 0.5
  done
}

# Never removes a root that still has something mounted in it: /dev bound inside
# would be emptied along with it.
remover_raiz() {
  [ -e "$raiz" ] || return 0
  echo "== clean root: unmounting and removing $raiz"
  parar_processos
  local m
  for m in $(montagens); do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
  if [ -n "$(montagens)" ]; then
    echo "clean root: could not unmount $(montagens | tr '\n' ' ')— $raiz left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$raiz"
}

# Without errexit: a step killed here must not cut the clean-up short.
ao_sair() {
  local rc=$?
  set +e
  trap - EXIT INT TERM
  [ -n "$filho" ] && kill "$filho" 2>/dev/null && wait "$filho" 2>/dev/null
  remover_raiz || rc=1
  [ "$rc" -ne 0 ] && [ "$etapa" != "starting" ] && echo "clean root: stopped at: $etapa (exit $rc)" >&2
  exit "$rc"
}

# In the background, so a signal is handled at once rather than when the step ends.
rodar() {
  local rc=0
  "$@" & filho=$!
  wait "$filho" || rc=$?
  filho=""
  return "$rc"
}

# A new user's environment, plus CI's flag, the mark of this root (./test.sh
# then fails rather than skips what it cannot set up) and the proxies by which
# this machine reaches the mirror.
ambiente=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
          TERM="${TERM:-dumb}" KODRAVIN_RAIZ_LIMPA=1)
for v in CI http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
  [ -n "${!v:-}" ] && ambiente+=("$v=${!v}")
done

no_raiz() {
  rodar chroot "$raiz" /usr/bin/env -i "${ambiente[@]}" /bin/bash -c "cd $copia && \"\$@\"" bash "$@" 9>&-
}

command -v git >/dev/null || falhar "git is needed to copy a clean checkout of HEAD"
git rev-parse --verify -q HEAD >/dev/null || falhar "$(pwd) is not a git checkout with a commit"
[ "$(id -u)" -eq 0 ] || falhar "run as root (mmdebstrap, mount and chroot need it)"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "clean root: uncommitted changes are not copied; testing HEAD $(git rev-parse --short HEAD)"

if ! command -v mmdebstrap >/dev/null; then
  anunciar "installing mmdebstrap on this machine"
  apt-get update || falhar "apt-get update did not reach the package mirror"
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap ||
    falhar "apt-get could not install mmdebstrap"
fi

mkdir -p "$(dirname "$raiz")"
exec 9>"$trava"
flock -n 9 || falhar "another run is using $raiz"
trap ao_sair EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -e "$raiz" ]; then
  anunciar "removing a root left by an interrupted run"
  remover_raiz || falhar "the old root is still mounted"
fi

# The host's own apt sources and network settings are what reach Debian's packages here.
fontes=()
if [ -n "${KODRAVIN_ESPELHO:-}" ]; then
  fontes=("$KODRAVIN_ESPELHO")
else
  grep -qE '^[[:space:]]*deb' /etc/apt/sources.list 2>/dev/null && fontes+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && fontes+=("$f")
  done
  [ ${#fontes[@]} -gt 0 ] || falhar "this machine has no apt sources to take packages from"
fi
opcoes=()
while IFS= read -r linha; do
  opcoes+=(--aptopt="$linha")
done < <(apt-config dump |
  grep -E '^Acquire::((Check-Valid-Until|Check-Date|Retries) |(http|https|ftp|socks)(::| )|[^ ]*Proxy )' || true)

anunciar "making the root (mmdebstrap, Debian 12 bookworm)"
rodar mmdebstrap --variant=apt --format=directory "${opcoes[@]}" bookworm "$raiz" "${fontes[@]}" ||
  falhar "mmdebstrap could not make the root: no network, or no answer from ${fontes[*]}"
cp -L /etc/resolv.conf /etc/hosts "$raiz/etc/"

anunciar "copying HEAD $(git rev-parse --short HEAD) to $copia"
mkdir -p "$raiz$copia"
git archive --format=tar HEAD | tar -x -C "$raiz$copia" || falhar "git archive"

anunciar "mounting /proc, /sys and /dev"
mount -t proc proc "$raiz/proc"
mount -t sysfs sysfs "$raiz/sys"
mount --bind /dev "$raiz/dev"
mount --bind /dev/pts "$raiz/dev/pts"
mount -t tmpfs tmpfs "$raiz/dev/shm"

if [ $# -gt 0 ]; then
  anunciar "running $*"
  rc=0; no_raiz "$@" || rc=$?
  exit "$rc"
fi

rc=0
anunciar "installing the packages (scripts/dependencias.sh)"
no_raiz ./scripts/dependencias.sh || rc=$?
[ "$rc" -eq 0 ] || falhar "the packages could not be installed" "$rc"

# ./run.sh ends in the program itself: it must build and start, and be still up a few seconds on.
anunciar "building and starting the program (./run.sh)"
no_raiz env QT_QPA_PLATFORM=offscreen bash -c '
  ./run.sh & p=$!
  while kill -0 $p 2>/dev/null && [ "$(readlink /proc/$p/exe)" != "$PWD/build/kodravin" ]; do sleep 1; done
  sleep 5
  if kill -0 $p 2>/dev/null; then kill $p; wait $p; echo "the program started and ran; stopped"; exit 0; fi
  wait $p && echo "the program ended by itself" && exit 1' || rc=$?
[ "$rc" -eq 0 ] || falhar "./run.sh did not build and start the program" "$rc"

anunciar "building and testing (./test.sh)"
no_raiz ./test.sh || rc=$?
[ "$rc" -eq 0 ] || falhar "./test.sh" "$rc"
echo "== clean root: ./test.sh passed in a clean Debian 12 root"
