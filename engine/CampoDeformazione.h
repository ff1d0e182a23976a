#pragma once

// The strain limits that define the failure configurations of a section.
struct LimitiDeformazione {
    double epsSu = 0.01;    // design ultimate strain of the bars
    double epsCu = 0.0035;  // ultimate strain of the concrete in bending
    double epsC0 = 0.002;   // concrete strain at the peak (centred compression)
    // (epsCu - epsC0) / epsCu: depth ratio of the pivot of the last field.
    double rappEps = 3.0 / 7.0;
    // Last field of the American family turning about the top fibre at -epsCu
    // (no pivot at epsC0).
    bool ultimoSuEpsCu = false;
};

// One strain field: the plane turns about a pivot held at its strain while the
// curvature runs from kInizio to kFine in steps of passo. Ordinates are those
// of the section turned so that the compressed edge is at yMax.
struct CampoDeformazione {
    int indice = 0;
    double epsPivot = 0.0;
    double yPivot = 0.0;
    double kInizio = 0.0;
    double kFine = 0.0;
    double passo = 0.0;

    // The strain at y' = 0 of the plane of curvature k.
    double c(double k) const { return epsPivot - k * yPivot; }
};

// Number of fields of the resistance search.
inline constexpr int kCampiResistenza = 3;

// Field 1, 2 or 3 of the ultimate resistance, with n steps: 1 from uniform
// tension epsSu to the bars at epsSu and the top fibre at -epsCu; 2 the top
// fibre at -epsCu down to the neutral axis at the bottom fibre; 3 the whole
// section compressed, to uniform -epsC0. yFerro is the lowest bar. False for
// any other index (the field is then left unchanged).
bool impostaCampoResistenza(int indice, const LimitiDeformazione& limiti, double yMin, double yMax,
                            double yFerro, int n, CampoDeformazione& campo);
