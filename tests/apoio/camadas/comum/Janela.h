// What every window may include: the engine, the same folder, the system.
#include "motor/Leis.h"
#include "Janela.h"
#include <vector>
