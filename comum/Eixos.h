// The ticks and labels of a value axis, alike on every chart: ticks at a
// round step anchored at 0, each label written in full with as many decimals
// as the step has, in the user's decimal form, and no more ticks than the
// axis has room to label.
#pragma once

#include <QString>

class QValueAxis;

// A step of 1, 2, 2.5 or 5 times a power of ten that splits the span into about n intervals.
double PassoRedondo(double amplitude, int n);
// The label format that writes every tick of the step exactly and no more:
// "%.0f" for 250, "%.1f" for 2.5, "%.2f" for 0.05.
QString FormatoRotulos(double passo);
// The range, with ticks at round steps through 0, about n intervals: fewer
// where the labels of n would not fit side by side along the axis.
void DefineEixo(QValueAxis* eixo, double minimo, double maximo, int n = 10);
