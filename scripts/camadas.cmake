# Each folder includes only what stands below it: the engine nothing above
# it, the computations no window, the kit no window and not the shell, a
# window folder neither the other nor the shell, the runner no window, the
# shell not the runner.
# An include names its folder from the source root or, inside the same
# folder, the bare file name; a path that climbs ("../") or an angle-bracket
# include of a project folder would walk past the rules, so both are refused.
# Run by ctest as Camadas.IncludesOnlyDownward; RAIZ is the source folder.
set(REGRAS
  "motor|calculos/|janelas/|comum/|app/|lote/"
  "calculos|janelas/|comum/|app/|lote/"
  "comum|janelas/|app/|lote/"
  "janelas/secao|calculos/|janelas/analises/|app/|lote/"
  "janelas/analises|janelas/secao/|app/|lote/"
  "lote|janelas/|comum/|app/"
  "app|lote/")
set(FALHAS "")
foreach(REGRA IN LISTS REGRAS)
  string(REPLACE "|" ";" PARTES "${REGRA}")
  list(POP_FRONT PARTES PASTA)
  list(JOIN PARTES "|" PROIBIDOS)
  file(GLOB FONTES "${RAIZ}/${PASTA}/*.cpp" "${RAIZ}/${PASTA}/*.h")
  foreach(FONTE IN LISTS FONTES)
    file(RELATIVE_PATH NOME "${RAIZ}" "${FONTE}")
    file(STRINGS "${FONTE}" LINHAS REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(LINHA IN LISTS LINHAS)
      if(LINHA MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(ALVO "${CMAKE_MATCH_1}")
        if(ALVO MATCHES "(^|/)\\.\\.?(/|$)")
          string(APPEND FALHAS "  ${NOME}: ${LINHA} (a relative path; name the folder from the root)\n")
        elseif(PROIBIDOS AND ALVO MATCHES "^(${PROIBIDOS})")
          string(APPEND FALHAS "  ${NOME}: ${LINHA}\n")
        elseif(NOT ALVO MATCHES "/" AND NOT EXISTS "${RAIZ}/${PASTA}/${ALVO}")
          string(APPEND FALHAS "  ${NOME}: ${LINHA} (not in this folder; name its folder from the root)\n")
        endif()
      elseif(LINHA MATCHES "^[ \t]*#[ \t]*include[ \t]*<(motor|calculos|janelas|comum|lote|app|tests|bench)/")
        string(APPEND FALHAS "  ${NOME}: ${LINHA} (a project header goes in quotes)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(FALHAS)
  message(FATAL_ERROR "Includes that reach up or across the layers:\n${FALHAS}")
endif()
