#include "app/Aplicacao.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform (CI also runs under Xvfb).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program does: Qt's own dialog texts in Portuguese, and the
    // decimal separator of the desktop's locale. LC_NUMERIC stays as
    // QApplication set it from the environment (the program puts it back to
    // "C"), so that a run under a decimal-comma locale proves the conversions
    // do not depend on it.
    CarregaTraducoes();
    SincronizaLocalidade();
    return RUN_ALL_TESTS();
}
