// Climbs out of its folder to the shell.
#include "../../app/Programa.h"
