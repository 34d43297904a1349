// The project commands of the main window: New, open, save, and the rotation
// of the project's section.
#include "Main.h"

void TForm1::NovoClick() {}
void TForm1::AbrirClick() {}
void TForm1::SalvarClick() {}
void TForm1::SalvarComoClick() {}
void TForm1::btRotacaoClick() {}
