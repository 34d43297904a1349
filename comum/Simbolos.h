// The Greek letters and exponents of the captions: small labels laid over the
// blanks that the caption keeps for them.
#pragma once

#include <QLabel>
#include <QString>

// Lays a symbol over the leading blanks of a caption; when the symbol is wider
// than those blanks the caption moves right to make room.
QLabel* SimboloSobreBrancos(QLabel* rotulo, const QString& nome, const QString& simbolo);

// Lays a raised, smaller exponent right after the given start of a caption.
QLabel* ExpoenteNoRotulo(QLabel* rotulo, const QString& nome, const QString& inicio, const QString& expoente);
