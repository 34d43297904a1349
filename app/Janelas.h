// Every window of the program.
#pragma once

#include "AAtiva.h"
#include "APassiva.h"
#include "Concreto.h"
#include "Configuracoes.h"
#include "Instabilidade.h"
#include "Main.h"
#include "MomentoCurvatura.h"
#include "MomentoNormal.h"
#include "MxMy.h"
#include "Relatorio.h"
#include "SecaoHomogeneizada.h"
#include "SecaoTransversal.h"
#include "Sobre.h"
