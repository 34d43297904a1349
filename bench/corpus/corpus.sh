#!/bin/bash
# O corpus de comparação: as saídas do kodravin-lote para cada projeto desta
# pasta × cada caso de casos.txt.
#
#   bench/corpus/corpus.sh saidas FONTE PASTA   compila o kodravin-lote de FONTE
#       (uma pasta de código ou um commit; um commit ganha um worktree em
#       /tmp/kodravin-corpus-COMMIT) em FONTE/build-corpus (Release) e grava em
#       PASTA um arquivo por projeto e caso: saída padrão, código de saída e os
#       avisos do relatório (sem os tempos).
#   bench/corpus/corpus.sh compara PASTA1 PASTA2   lista os arquivos que diferem
#       e, para cada um, a maior diferença relativa entre os números.
set -euo pipefail
AQUI=$(cd "$(dirname "$0")" && pwd)

saidas() {
    local fonte=$1 destino=$2
    if [ ! -d "$fonte" ]; then
        local commit
        commit=$(git -C "$AQUI" rev-parse --short "$fonte")
        local wt=/tmp/kodravin-corpus-$commit
        [ -d "$wt" ] || git -C "$AQUI" worktree add --detach "$wt" "$commit" >/dev/null
        fonte=$wt
    fi
    cmake -S "$fonte" -B "$fonte/build-corpus" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKODRAVIN_BENCH=OFF >/dev/null
    cmake --build "$fonte/build-corpus" -j 4 --target kodravin-lote >/dev/null
    local lote=$fonte/build-corpus/bench/kodravin-lote
    mkdir -p "$destino"
    local projeto caso args
    for projeto in "$AQUI"/*.KODR; do
        while read -r caso args; do
            [[ -z "$caso" || "$caso" == \#* ]] && continue
            local nome
            nome=$destino/$(basename "$projeto" .KODR)--$caso
            local rc=0
            # shellcheck disable=SC2086
            "$lote" "$projeto" $args >"$nome.out" 2>"$nome.err" || rc=$?
            echo "$rc" >"$nome.rc"
            # The report keeps its warnings and messages; times and clock readings go.
            grep -v -e 'Início do Processamento' -e 'Fim do Processamento' -e '^[0-9]*     -----' \
                "$nome.err" | sed -E 's/^[0-9]+ //; s/\([0-9]+ ms\)//g' | sort | uniq -c >"$nome.avisos" || true
            rm "$nome.err"
        done <"$AQUI/casos.txt"
    done
}

compara() {
    python3 - "$1" "$2" <<'PY'
import os, re, sys
a, b = sys.argv[1], sys.argv[2]
# A sign takes the place of a blank in the fixed-width columns.
num = re.compile(r'[-+ ]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|[-+ ]?(?:Nan|Inf|nan|inf)')
nomes = sorted(set(os.listdir(a)) | set(os.listdir(b)))
iguais = diferentes = 0
for n in nomes:
    pa, pb = os.path.join(a, n), os.path.join(b, n)
    if not (os.path.exists(pa) and os.path.exists(pb)):
        print(f'{n}: só em {"primeira" if os.path.exists(pa) else "segunda"}'); diferentes += 1; continue
    ta, tb = open(pa, encoding='utf-8').read(), open(pb, encoding='utf-8').read()
    if ta == tb: iguais += 1; continue
    diferentes += 1
    la, lb = ta.splitlines(), tb.splitlines()
    if len(la) != len(lb) or not n.endswith('.out'):
        print(f'{n}: difere ({len(la)} e {len(lb)} linhas)'); continue
    # Greatest difference per column, absolute and relative to the column's largest value.
    pior = {}
    for x, y in zip(la, lb):
        nx, ny = num.findall(x), num.findall(y)
        if len(nx) != len(ny) or num.sub('#', x) != num.sub('#', y):
            pior['texto'] = (float('nan'), float('nan')); continue
        for i, (u, v) in enumerate(zip(nx, ny)):
            u, v = float(u), float(v)
            d = abs(u - v)
            m = max(abs(u), abs(v))
            da, dr, mm = pior.get(i, (0.0, 0.0, 0.0))
            pior[i] = (max(da, d), dr, max(mm, m))
    partes = []
    for i, t in sorted(pior.items(), key=lambda k: str(k[0])):
        if i == 'texto': partes.append('texto difere'); continue
        da, _, mm = t
        if da > 0: partes.append(f'coluna {i+1}: {da:.3g} ({da / mm if mm else 0:.2g} do maior valor)')
    print(f'{n}: ' + '; '.join(partes))
print(f'{iguais} arquivos iguais, {diferentes} diferentes')
PY
}

case "${1:-}" in
saidas) saidas "$2" "$3" ;;
compara) compara "$2" "$3" ;;
*) sed -n '2,11p' "$0"; exit 2 ;;
esac
