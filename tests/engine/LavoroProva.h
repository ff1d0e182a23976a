#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/ParametriCalcolo.h"
#include "engine/RisulSez2.h"
#include "tests/support/ServiziProva.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

class CalcSl;

// A small job for the engine tests: an outline, bars, a material from its
// code, the four load sets, rules and options, in technical units (kg, cm).
class LavoroProva {
  public:
    LavoroProva();

    void rettangolo(double b, double h);
    void rettangoloCavo(double b, double h, double spessore);
    void cerchio(double raggio);
    // Flange 80 x 15 on a web 30 x 60 with two 14 x 15 holes in the web, five
    // phi20 at the bottom and four phi16 in the flange.
    void sezioneTForata();
    // A bar of the given diameter (mm) centred at (x, y).
    void ferro(double x, double y, double diametro);
    // Bars of the given diameter at cover c (to the bar surface) in the
    // corners of the current b x h rectangle and nx - 2 more along the top
    // and bottom edges.
    void ferriRettangolo(int nx, double diametro, double c);
    // ny bars evenly spaced between the corners of each vertical side, at cover c.
    void ferriSuiLati(int ny, double diametro, double c);
    // Material of the code from Rck (kg/cm2), its class code and bar grade.
    void materiale(int norma, double rck, int classeCls, int acciaio);
    // ACI 318-08 with f'c = 280 and fy = 4200 kg/cm2, the parabola law with
    // beta1 0.85 and an ultimate strain of 0.003.
    void materialeAci();
    // One ultimate combination in the engine's convention (kg, kg*cm).
    void combinazione(double n, double mx, double my, double tx = 0.0, double ty = 0.0, double mt = 0.0);
    // count combinations spread by a fixed pseudo-random sequence: N in [nMin,
    // nMin + ampiezzaN), Mx and My within +-mxMax and +-myMax.
    void combinazioniSparse(int count, double nMin, double ampiezzaN, double mxMax, double myMax);

    LavoroCalcolo lavoro();
    // The limit-state calculation of this job, built as the calculation command builds it.
    std::unique_ptr<CalcSl> calcoloSl();

    TestCartella cartella;
    RisponditoreTest risponditore;
    ImpostaUnita unita{kUnitaTecniche};
    ServiziProva programma;
    FormaSez forma;
    double copriferroRegole = 0.0;
    int diamMaggiori = 2;
    unsigned char vedi = 0;
    Ferri ferri;
    DatiSoll slu;
    DatiSoll rare;
    DatiSoll freq;
    DatiSoll qPerm;
    ValoriArma arma;
    ValoriOpzioni opzioni;
    Materiale mat{nullptr};
    RisulSez2 risultati;
    int metodoSL = 1;
};

// The fixture of the engine tests that verify their job as the calculation does.
class VerificaSlProva : public ::testing::Test {
  protected:
    // The verification of every combination, expected to give atteso.
    std::unique_ptr<CalcSl> verifica(int atteso = 1);

    LavoroProva job;
    RisulSez2& r = job.risultati;
};
