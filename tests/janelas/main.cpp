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
    // As the program does: Qt's own dialog texts in Portuguese.
    CarregaTraducoes();
    return RUN_ALL_TESTS();
}
