#pragma once

#include <cstddef>

#include "model/FormaSez.h"

// The flanged section with holes the engine is tested and timed on: flange
// 80 x 15 on a web 30 x 60, two 14 x 15 holes in the web (one outline with
// bridges), five bars of 20 mm at the bottom and four of 16 mm in the flange.
// ferro(x, y, diameter in mm) lays a bar.
template <class Ferro>
void sezioneTForata(FormaSez& forma, Ferro ferro) {
    forma.tipoForma = TipoForma::Generica;
    const PuntoSez contorno[] = {{-15, 0}, {-15, 60}, {-40, 60}, {-40, 75}, {40, 75}, {40, 60}, {15, 60},
                                 {15, 0},  {-15, 0},  {-7, 10},  {7, 10},   {7, 25},  {-7, 25}, {-7, 10},
                                 {-15, 0}, {-7, 35},  {7, 35},   {7, 50},   {-7, 50}, {-7, 35}, {-15, 0}};
    int i = 0;
    for (const PuntoSez& p : contorno) forma.vertici[static_cast<std::size_t>(i++)] = p;
    forma.numVertici = i;
    forma.numLati = 8;
    for (double x : {-10.0, -5.0, 0.0, 5.0, 10.0}) ferro(x, 4.0, 20.0);
    for (double x : {-35.0, -12.0, 12.0, 35.0}) ferro(x, 71.0, 16.0);
}
