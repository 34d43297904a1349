// Reaches the shell by angle brackets.
#include <app/Programa.h>
