// A dot path inside its own folder.
#include "./Janela.h"
