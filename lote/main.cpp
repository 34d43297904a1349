/*
 * Runs kodravin-lote on argv with the standard streams and returns its status.
 */
#include "Lote.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumentos(argv, argv + argc);
    const int status = kodravin::lote::ExecutaLote(argumentos, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
