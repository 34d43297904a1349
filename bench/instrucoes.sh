#!/bin/bash
# Instruções (valgrind --tool=callgrind) de uma execução de cada caso-alvo de
# bench_kodravin, contadas só dentro da função que o caso mede.
#   bench/instrucoes.sh [PASTA_DE_COMPILACAO]   (build-rel por padrão)
set -euo pipefail
BUILD=${1:-build-rel}
BENCH=$BUILD/bench/bench_kodravin
LOTE=$BUILD/bench/kodravin-lote
AQUI=$(cd "$(dirname "$0")" && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

conta() { # caso função
    valgrind --tool=callgrind --callgrind-out-file="$TMP/cg" --toggle-collect="$2" \
        "$BENCH" --benchmark_filter="^$1\$" --benchmark_min_time=0 >/dev/null 2>"$TMP/log"
    printf '%-45s %15s\n' "$1" "$(grep -m1 -oP '(?<=^summary: )\d+' "$TMP/cg")"
}

conta BM_Retangulo20x50Com8Barras 'kodravin::MomentoNormal*'
for n in 4 16 64 256 1024; do conta "BM_PoligonoAreaIgual/vertices:$n" 'kodravin::MomentoNormal*'; done
conta BM_SecaoL 'kodravin::MomentoNormal*'
conta BM_MxMyRetangulo20x50N500 'kodravin::CurvaMxMy*'
conta BM_MxMySecaoLN500 'kodravin::CurvaMxMy*'
conta BM_MomentoCurvaturaRetangulo20x50N500 'kodravin::CurvaMomentoCurvatura*'
conta BM_MetodoGeral 'kodravin::MetodoGeral*'
conta BM_MetodoPilarPadrao 'kodravin::MetodoPilarPadrao*'
# O kodravin-lote como processo inteiro, nos casos de que se mede o custo de
# cada análise (o 20 × 50 do corpus; o polígono de 256 lados).
lote() { # projeto análise [chaves]
    local projeto=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$TMP/cg" "$LOTE" "$AQUI/corpus/$projeto.KODR" "$@" \
        >/dev/null 2>"$TMP/log"
    printf '%-62s %15s\n' "kodravin-lote $projeto $*" "$(grep -m1 -oP '(?<=^summary: )\d+' "$TMP/cg")"
}
lote retangulo20x50 mn
lote retangulo20x50 mn npontos=200
lote poligono256 mn
lote retangulo20x50 mxmy normal=500 npontos=200
lote retangulo20x50 mk normal=500 npontos=200
lote retangulo20x50 geral normal=800 l=300 nn=10 nincr=10
lote retangulo20x50 pilarpadrao normal=800 l=300
