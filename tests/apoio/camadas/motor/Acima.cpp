// The engine reaching the computations.
#include "calculos/Diagramas.h"
