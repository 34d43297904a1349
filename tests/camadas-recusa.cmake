# The layer check run on a small tree of includes: each way to reach up or
# across must be named, and the includes that keep the rules must not.
execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${AMOSTRA} -P ${RAIZ}/scripts/camadas.cmake
  RESULT_VARIABLE RC ERROR_VARIABLE SAIDA OUTPUT_VARIABLE SAIDA_PADRAO)
string(APPEND SAIDA "${SAIDA_PADRAO}")
if(RC EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree that breaks the layers")
endif()
foreach(ESPERADO IN ITEMS
    "janelas/analises/Sobe.cpp: #include \"../../app/Programa.h\""
    "janelas/analises/Angulos.cpp: #include <app/Programa.h>"
    "janelas/analises/Vizinho.cpp: #include \"Programa.h\""
    "motor/Acima.cpp: #include \"calculos/Diagramas.h\""
    "comum/Ponto.cpp: #include \"./Janela.h\"")
  string(FIND "${SAIDA}" "${ESPERADO}" POS)
  if(POS EQUAL -1)
    message(FATAL_ERROR "not refused: ${ESPERADO}\n${SAIDA}")
  endif()
endforeach()
string(FIND "${SAIDA}" "Janela.h: " POS)
if(NOT POS EQUAL -1)
  message(FATAL_ERROR "refused an include that keeps the layers:\n${SAIDA}")
endif()
