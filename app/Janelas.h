// Every window of the program.
#pragma once

#include "analyses/janelas/Instabilidade.h"
#include "analyses/janelas/MomentoCurvatura.h"
#include "analyses/janelas/MomentoNormal.h"
#include "analyses/janelas/MxMy.h"
#include "Configuracoes.h"
#include "Main.h"
#include "Relatorio.h"
#include "section/janelas/AAtiva.h"
#include "section/janelas/APassiva.h"
#include "section/janelas/Concreto.h"
#include "section/janelas/SecaoHomogeneizada.h"
#include "section/janelas/SecaoTransversal.h"
#include "Sobre.h"
