#pragma once

// x raised to a multiple of passo: x itself when it is one already, else
// trunc((x + passo) / passo) * passo (the next multiple above, for x > 0). A
// step of zero leaves x as it is.
double arrotondaMultiploSup(double x, double passo);

// 1 when x is even, else 0.
int ePari(double x);

// The largest of three values (the first of equal ones).
double massimo3(double a, double b, double c);

// Sorts the first n values in place in ascending order; equal values keep
// their order and values that are not a number go last.
void ordinaCrescente(double* valori, int n);
