// A bare name that is not in this folder.
#include "Programa.h"
