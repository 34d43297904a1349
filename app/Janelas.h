// Every window of the program.
#pragma once

#include "janelas/analises/Instabilidade.h"
#include "janelas/analises/MomentoCurvatura.h"
#include "janelas/analises/MomentoNormal.h"
#include "janelas/analises/MxMy.h"
#include "Configuracoes.h"
#include "Main.h"
#include "Relatorio.h"
#include "janelas/secao/AAtiva.h"
#include "janelas/secao/APassiva.h"
#include "janelas/secao/Concreto.h"
#include "janelas/secao/SecaoHomogeneizada.h"
#include "janelas/secao/SecaoTransversal.h"
#include "Sobre.h"
