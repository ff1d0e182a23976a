#pragma once

#include <cmath>
#include <vector>

#include "foundations/BloccoMemoria.h"

// One point of a moment-curvature curve at constant axial force (engine
// units: 1/cm, kg*cm; strains positive in tension).
struct PuntoMomCurv {
    double chi = 0.0;           // curvature (1/cm)
    double m = 0.0;             // resisting moment in the plane of bending, measured from the domain's axis
                                // point (about the job's point once the curve is riferita: see riferisci)
    double mx = 0.0, my = 0.0;  // resisting moments about the principal axes
    double epsC = 0.0;          // strain of the most compressed concrete fibre
    double epsS = 0.0;          // strain of the most stretched bar (0 without bars)
    double theta = 0.0;         // inclination of the neutral axis (radians)
};

// The points of a curve; the curves of a set share one block (see curveMomCurv).
using PuntiCurva = std::vector<PuntoMomCurv, AllocatoreBlocco<PuntoMomCurv>>;

// How the curve of a combination ended.
enum class EsitoCurva {
    Completa,            // from zero curvature to the ultimate one
    Interrotta,          // no equilibrium at chiInterruzione: the curve stops before it
    SenzaMomento,        // no moment from the domain's axis: no plane of bending
    OltreLimiteAssiale,  // the axial force is beyond the section's axial limits
    SenzaResistenza,     // the constant-N resistance was not found: no ultimate point
};

// The moment-curvature curve of an ultimate combination at its own axial
// force, bending in the plane of its moment (measured, as the constant-N
// verification measures it, from the domain's axis point mxA, myA).
struct CurvaMomCurv {
    EsitoCurva esito = EsitoCurva::SenzaResistenza;
    double n = 0.0;                 // axial force (kg)
    double mxS = 0.0, myS = 0.0;    // acting moments after the adjusted-action rules (principal axes)
    double mxA = 0.0, myA = 0.0;    // the domain's axis point at n
    double phi = 0.0;               // direction of the acting moment from the axis point
    // What the curve's moments gained when taken about the point where the
    // job gives its loads (riferisci): the axis point's moment in the plane
    // of bending plus the transfer from the centroid to that point. 0 while
    // the moments are measured from the axis point, as traced.
    double mRiferimento = 0.0;
    PuntiCurva punti;
    int snervamento = -1;  // index of the first-yield point, -1 when not reached
    bool snervamentoAcciaio = false;  // first yield by a bar (else the concrete at eps_c0)
    int ultimo = -1;       // index of the ultimate point (the last), -1 when not reached
    double chiInterruzione = 0.0;

    bool completa() const { return esito == EsitoCurva::Completa; }
    // chi_u / chi_y; 0 when either point is missing or chi_y is 0.
    double duttilita() const;
    // The acting moment in the plane of bending, from the axis point (the
    // constant-N verification's) and about the job's point.
    double mSAsse() const { return std::hypot(mxS - mxA, myS - myA); }
    double mSRiferimento() const { return mSAsse() + mRiferimento; }
    // The moments of the points taken about the job's point: each m gains
    // trasporto (a change of reference only; the curve is the same).
    void riferisci(double trasporto) {
        for (PuntoMomCurv& p : punti) p.m += trasporto - mRiferimento;
        mRiferimento = trasporto;
    }
};

// Points of a curve: at least this many.
inline constexpr int kPassiPrimaSnervamento = 30;
inline constexpr int kPassiDopoSnervamento = 30;

// The curvatures of a curve from 0 to chiU through chiY: passi1 steps up to
// chiY and passi2 after it, both closer together near chiY. chiY <= 0 or
// >= chiU: passi1 + passi2 steps from 0 to chiU, closer together near 0.
std::vector<double> curvatureCurva(double chiY, double chiU, int passi1, int passi2);
