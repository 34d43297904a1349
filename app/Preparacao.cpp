// The analysis buttons of the main window: each brings the analysis state up to
// date from the entry windows and shows its analysis window.
#include "Janelas.h"
#include "Main.h"
#include "Programa.h"

void TForm1::btCalcularSecaoHClick() { programa.Form6->Mostra(); }
void TForm1::btMomentoNormalClick() { programa.Form8->Mostra(); }
void TForm1::btMomentoXMomentoYClick() { programa.Form10->Mostra(); }
void TForm1::btMomentoCurvaturaClick() { programa.Form11->Mostra(); }
void TForm1::btEstabilidadeLocalClick() { programa.Form12->Mostra(); }
