// The engine reaching the computations.
#include "analyses/modelo/Diagramas.h"
