#pragma once

#include <string>

// Design codes: numbering, families and the material values each code fixes.
// Strengths are internal stresses (kg/cm2) unless a name says MPa.

constexpr int kNormaDM96 = 0;          // Italian ministerial decree of 9 January 1996
constexpr int kNormaNTC2005 = 1;       // Italian technical norms 2005
constexpr int kNormaNTC2008 = 2;       // Italian technical norms 2008
constexpr int kNormaNTC2018 = 3;       // Italian technical norms 2018
constexpr int kNormaEurocodice2 = 35;  // Eurocode 2: no values from the code
constexpr int kNormaACI318_05 = 105;
constexpr int kNormaACI318_08 = 108;
constexpr int kNormaCIRSOC201 = 200;  // CIRSOC 201-05
constexpr int kNormaNCh430 = 300;     // NCh 430 Of.2008

// Every code above this number follows the American family of rules.
constexpr int kSogliaNormeAmericane = 70;

// The seismic detailing of beams (two edge bars of the seismic diameter, the
// steel ratios of the seismic rules, the edge bars the design lays) belongs
// to a job with seismic analysis whose seismic rules have it: the rules of
// 2003 to 2018 (1, 2, 7) or the decree's with its circular (0 with cir65).
inline bool regoleSismicheTravi(int tipoAnalisi, int normSism, int cir65) {
    const bool nuove = normSism == 1 || normSism == 2 || normSism == 7;
    return tipoAnalisi != 0 && (nuove || (normSism == 0 && cir65 != 0));
}

enum class FamigliaNormativa {
    DM96,         // code 0
    NTC2005,      // code 1
    NTC2008,      // codes 2 and 3
    Eurocodice2,  // code 35
    Americana,    // codes above 70
    Sconosciuta,  // anything else
};

FamigliaNormativa famigliaNormativa(int norma);

// The name of a design code as messages give it ("Norme tecniche 2018",
// "ACI 318-05"); an unknown code is named by its number.
std::string nomeNormativa(int norma);

// Concrete values of the material record from the code. fck is read and
// written; for the American family it is the user's f'c and only read.
// gammaC is not read: the codes 0 to 3 take their own partial factor (1.6 for
// code 0, and for fctd and fbd of code 1; 1.5 for codes 2 and 3).
// An unknown code (35 among them) is reported and nothing is written.
void calcolaDaNormativa(int norma, double rck, double rcm, double gammaC, int tipoAcciaioBarr, double fyk,
                        int classeCls, double alfa, double& e, double& fck, double& fcd, double& fcm,
                        double& fctm, double& fcfm, double& fctk, double& fctd, double& f2, double& epsCu,
                        double& epsC0, double& fbd, double& coeN, double& esponenteParabola,
                        double& tensAmmCls, double& tauC0, double& tauC1, double& tensAmmAcc);

// Steel values of the material record from the code. gammaS outside 0.1 to 5
// is replaced by 1.15 for this call. Code 35 and codes 4 to 70 write nothing.
void calcolaAcciaioDaNormativa(int norma, int tipoAcciaioBarr, int tipoAcciaioTg, double gammaS, double rck,
                               double& fyk, double& fyd, double& fyks, double& fyds, double& es,
                               double& epsSu, double& k, double& coeN, double& tensAmmAcc,
                               double& tensAmmStaffe);
