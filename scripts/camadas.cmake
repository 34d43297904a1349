# Each folder includes only what stands below it: the engine nothing above
# it, the computations no window, the kit no window and not the shell, a
# window folder neither the other nor the shell, the runner no window.
# Run by ctest as Camadas.IncludesOnlyDownward; RAIZ is the source folder.
set(REGRAS
  "section/modelo|analyses/|app/"
  "analyses/modelo|section/janelas/|analyses/janelas/|app/"
  "app/comum|section/janelas/|analyses/janelas/|app/[A-Za-z]+\\.h|app/lote/"
  "section/janelas|analyses/|app/[A-Za-z]+\\.h|app/lote/"
  "analyses/janelas|section/janelas/|app/[A-Za-z]+\\.h|app/lote/"
  "app/lote|section/janelas/|analyses/janelas/|app/comum/|app/[A-Za-z]+\\.h")
set(FALHAS "")
foreach(REGRA IN LISTS REGRAS)
  string(REPLACE "|" ";" PARTES "${REGRA}")
  list(POP_FRONT PARTES PASTA)
  list(JOIN PARTES "|" PROIBIDOS)
  file(GLOB FONTES "${RAIZ}/${PASTA}/*.cpp" "${RAIZ}/${PASTA}/*.h")
  foreach(FONTE IN LISTS FONTES)
    file(STRINGS "${FONTE}" LINHAS REGEX "^#include \"")
    foreach(LINHA IN LISTS LINHAS)
      if(LINHA MATCHES "^#include \"(${PROIBIDOS})")
        file(RELATIVE_PATH NOME "${RAIZ}" "${FONTE}")
        string(APPEND FALHAS "  ${NOME}: ${LINHA}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(FALHAS)
  message(FATAL_ERROR "Includes that reach up or across the layers:\n${FALHAS}")
endif()
