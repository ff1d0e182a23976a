// The domain viewer's panel, summary labels and pointer readout as texts,
// so the window only copies them into its controls.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundations/FormatoNumeri.h"
#include "engine/GrigliaDominio.h"
#include "viewers/VistaDominio.h"

namespace {

constexpr std::uint32_t kVerde = 0x008000;
constexpr std::uint32_t kRosso = 0x0000FF;
// A ratio of resistance to action counts as satisfied from 0.99999 up, so 0.999995 passes and
// 0.9999 fails; verificaPositiva and testoVerificaNrd both use this threshold.
constexpr double kSoglia = 0.99999;
// The pointer readout only takes a point whose projection lies closer than this many pixels to the
// pointer.
constexpr double kRaggioLettura = 10.0;  // pixels

// Any type other than the five listed gives an empty label, so the panel shows no type.
const char* testoTipo(int tipo) {
    switch (tipo) {
        case kVerificaRaggio: return "Tipo verif.: presso o tenso-flessione";
        case kVerificaTrazione: return "Tipo verif.: (NrT max)/NS";
        case kVerificaCompressione: return "Tipo verif.: Nrd/NS";
        case kVerificaNulla: return "Tipo verif.: azioni nulle";
        case kVerificaAsse: return "Tipo verif.: Nrd/NS o (NrT)/NS";
        default: return "";
    }
}

// The eccentricity check applies only to checks of type kVerificaRaggio or kVerificaAsse whose
// acting axial force is negative (compressed).
bool eccentricitaValutata(const VerificaCombinazione& c) {
    return (c.tipoVerifica == kVerificaRaggio || c.tipoVerifica == kVerificaAsse) && c.nS < 0.0;
}

}  // namespace

// Steps back with wrap-around: with n=5, i=3 gives 2, and i=0 or any out-of-range i gives 4; with
// no combinations the result is 0.
int VistaDominio::combinazionePrecedente(int i, int n) {
    if (n <= 0) return 0;
    return i <= 0 || i >= n ? n - 1 : i - 1;
}

// Steps forward with wrap-around: with n=5, i=2 gives 3, and i=4, a negative i or one past the end
// gives 0; with no combinations the result is 0.
int VistaDominio::combinazioneSuccessiva(int i, int n) {
    if (n <= 0) return 0;
    return i < 0 || i >= n - 1 ? 0 : i + 1;
}

// Returns the default panel when there are no actions or the index is out of range. The cases are
// taken in a fixed order: not reached, zero action, null actions, and only then the ratio. That
// order keeps the division at the ratio step from ever seeing a zero action.
PannelloCombinazione VistaDominio::pannelloCombinazione(int i) const {
    PannelloCombinazione p;
    if (!azioniPresenti || i < 0 || i >= static_cast<int>(combinazioni.size())) return p;
    const VerificaCombinazione& c = combinazioni[static_cast<std::size_t>(i)];
    const int d = decimali;
    p.mostra = true;
    // A check that found no crossing names no type.
    p.tipo = testoTipo(c.tipoVerifica);
    p.nS = formattaC("%.*f", d, nDaInterno(c.nS));
    p.mxS = formattaC("%.*f", d, mxDaInterno(c.mxS));
    p.myS = formattaC("%.*f", d, myDaInterno(c.myS));
    // The two eccentricity lines start empty, so every early return below leaves them blank.
    p.eccentricita = {"", kVerde};
    p.eccentricita2 = {"", kVerde};
    if (c.tipoVerifica == kVerificaNonRaggiunta) {
        p.nR = p.mxR = p.myR = "--";  // the resisting point is the check's
        pannelloNonRaggiunta(p, i);
        return p;
    }
    // A zero action would make R/S undefined, so the panel shows zeros and a red "not verifiable"
    // verdict.
    if (c.sollecitazione == 0.0) {
        p.nR = p.mxR = p.myR = p.r = p.s = p.rSuS = "0.00";
        p.verifica = {"Comb. non verificabile.", kRosso};
        return p;
    }
    p.nR = formattaC("%.*f", d, nDaInterno(c.nR));
    p.mxR = formattaC("%.*f", d, mxDaInterno(c.mxR));
    p.myR = formattaC("%.*f", d, myDaInterno(c.myR));
    // For the constant-N check, R and S are lengths in the moment plane and are converted with the
    // My unit. The other types compare axial forces and use the N unit. Both show magnitudes.
    if (c.tipoVerifica == kVerificaRaggio) {
        p.r = formattaC("%.*f", d, std::fabs(myDaInterno(c.resistenza)));
        p.s = formattaC("%.*f", d, std::fabs(myDaInterno(c.sollecitazione)));
    } else {
        p.r = formattaC("%.*f", d, std::fabs(nDaInterno(c.resistenza)));
        p.s = formattaC("%.*f", d, std::fabs(nDaInterno(c.sollecitazione)));
    }
    p.etichettaSicurezza = "Sicurezza     R/S:";
    // With null actions there is no ratio to show, and the verdict is green.
    if (c.tipoVerifica == kVerificaNulla) {
        p.rSuS = "--";
        p.verifica = {formattaC("Comb. %d: azioni nulle", i + 1), kVerde};
        return p;
    }
    // For example, resistenza 150 and sollecitazione 100 give "1.5000" and a positive verdict.
    const double rapporto = c.resistenza / c.sollecitazione;
    p.rSuS = formattaC("%.4f", rapporto);
    p.verifica = testoVerifica(i, rapporto);
    if (verificaEccAttiva && eccentricitaValutata(c)) {
        const auto riga = [](const char* asse, double v, double minimo, bool ok) {
            // A line is red only when eccOk is zero and the value is below its minimum. For
            // example, v=1.50 against a minimum of 2.00 with eccOk 0 gives "< 2.00 cm" in red.
            return ok || !(v < minimo) ? TestoPannello{formattaC("Eccentr. %s/NS=%.2f > %.2f cm", asse, v, minimo), kVerde}
                                      : TestoPannello{formattaC("Eccentr. %s/NS=%.2f < %.2f cm", asse, v, minimo), kRosso};
        };
        // Both axes share the one eccOk flag. The My line compares eccMy with eccMinMy, and the Mx
        // line compares eccMx with eccMinMx.
        p.eccentricita = riga("MyiS", c.eccMy, eccMinMy, c.eccOk != 0);
        p.eccentricita2 = riga("MxiS", c.eccMx, eccMinMx, c.eccOk != 0);
    }
    return p;
}

// Nrd is formatted in every case. The totals and the axial line are built only when actions are
// present.
RiepilogoDominio VistaDominio::riepilogo() const {
    RiepilogoDominio r;
    r.nrd = formattaC("%.*f", decimali, nDaInterno(nrd));
    const int n = static_cast<int>(combinazioni.size());
    if (!azioniPresenti) return r;
    // 1e12 is a sentinel. It still holds at the end when no combination yielded a ratio, and the
    // totals then say none could be verified.
    double minimo = 1e12, minimoEccMy = 1e12, minimoEccMx = 1e12;
    int iMinimo = 0, iEccMy = 0, iEccMx = 0;
    bool eccFallita = false;
    for (int i = 0; i < n; ++i) {
        const VerificaCombinazione& c = combinazioni[static_cast<std::size_t>(i)];
        // A combination without actions has no ratio and never governs.
        if (c.sollecitazione != 0.0 && c.tipoVerifica != kVerificaNulla) {
            const double rs = c.resistenza / c.sollecitazione;
            if (rs < minimo) {
                minimo = rs;
                iMinimo = i;
            }
        }
        // Eccentricity failures are tracked apart from R/S. Among the failing combinations, the
        // least eccMy and the least eccMx are kept with their indices.
        if (verificaEccAttiva && eccentricitaValutata(c) && c.eccOk == 0) {
            eccFallita = true;
            if (c.eccMy < minimoEccMy) {
                minimoEccMy = c.eccMy;
                iEccMy = i;
            }
            if (c.eccMx < minimoEccMx) {
                minimoEccMx = c.eccMx;
                iEccMx = i;
            }
        }
    }
    // A totals line is shown only with more than one combination. It says "not verifiable" when no
    // ratio exists. It names an eccentricity combination when every ratio passes but some
    // eccentricity failed. Otherwise it names the combination with the least R/S.
    if (n > 1) {
        r.totaliVisibile = true;
        if (minimo == 1e12)
            r.totali = {kNonVerificabili, kRosso};
        else if (minimo >= kSoglia && eccFallita)
            r.totali = {formattaC("Eccentricita Comb. %d", (iEccMy != 0 ? iEccMy : iEccMx) + 1), kRosso};
        else
            r.totali = testoPiuGravosa(iMinimo, minimo);
    }
    // Only reached combinations give their axial force to the Nrd check. The size difference then
    // tells whether the calculation stopped early.
    std::vector<double> assiali;
    assiali.reserve(combinazioni.size());
    for (const VerificaCombinazione& c : combinazioni)
        if (c.tipoVerifica != kVerificaNonRaggiunta) assiali.push_back(c.nS);
    r.verificaNrd = testoVerificaNrd(assiali, nrd);
    // Combinations the calculation stopped before: what holds over the others
    // is never said of all of them.
    if (assiali.size() < combinazioni.size()) riepilogoInterrotto(r);
    return r;
}

// Combinations the calculation never reached get dashes and a red verdict; the moment-curvature
// report reuses this text through pannelloCombinazione.
void VistaDominio::pannelloNonRaggiunta(PannelloCombinazione& p, int i) {
    p.r = p.s = p.rSuS = "--";
    p.verifica = {formattaC("Comb. %d: non verificata, calcolo interrotto prima", i + 1), kRosso};
}

TestoPannello VistaDominio::testoNonTutteVerificate() {
    return {"Comb. non tutte verificate: calcolo interrotto", kRosso};
}

// A favourable summary cannot be claimed for combinations never checked. So a green totals line,
// or the "not verifiable" text, becomes the "not all verified" text, and so does a green Nrd line.
// Red verdicts are kept, and an empty Nrd line stays empty.
void VistaDominio::riepilogoInterrotto(RiepilogoDominio& r) {
    const TestoPannello nonTutte = testoNonTutteVerificate();
    if (r.totaliVisibile && (r.totali.colore == kVerde || r.totali.testo == kNonVerificabili)) r.totali = nonTutte;
    if (!r.verificaNrd.testo.empty() && r.verificaNrd.colore == kVerde) r.verificaNrd = nonTutte;
}

// Shared with the moment-curvature report, so both viewers judge a ratio against the same
// threshold.
bool VistaDominio::verificaPositiva(double rapporto) {
    return rapporto >= kSoglia;
}

// Only a ratio of exactly 1.0 reads "=1". A ratio such as 0.999995 passes the threshold and reads
// ">1".
TestoPannello VistaDominio::testoVerifica(int i, double rapporto) {
    if (verificaPositiva(rapporto))
        return {formattaC(rapporto == 1.0 ? "Comb. %d: Verifica Positiva: R/S=1" : "Comb. %d: Verifica Positiva: R/S>1",
                          i + 1),
                kVerde};
    return {formattaC("Comb. %d: Verifica Negativa: R/S<1", i + 1), kRosso};
}

// Same threshold as testoVerifica, with the ratio printed to four decimals in the text.
TestoPannello VistaDominio::testoPiuGravosa(int i, double rapporto) {
    if (verificaPositiva(rapporto))
        return {formattaC(rapporto == 1.0 ? "Comb. pi\xF9 gravosa: %d;  R/S=%.4f = 1"
                                          : "Comb. pi\xF9 gravosa: %d;  R/S=%.4f > 1",
                          i + 1, rapporto),
                kVerde};
    return {formattaC("Comb. pi\xF9 gravosa: %d;  R/S=%.4f < 1", i + 1, rapporto), kRosso};
}

// For each negative axial force it takes nrd/n. The least ratio governs, and its combination is
// named with the ratio to two decimals. Zero, positive and non-numeric values are skipped by the
// negated comparison.
TestoPannello VistaDominio::testoVerificaNrd(const std::vector<double>& nS, double nrd) {
    // The axial check names the compressed combination with the least
    // Nrd/N; with none compressed there is nothing to name.
    double minimoN = 0.0;
    // -1 marks that no compressed combination has been found yet, so the first one found is always
    // taken.
    int iN = -1;
    for (int i = 0; i < static_cast<int>(nS.size()); ++i) {
        const double n = nS[static_cast<std::size_t>(i)];
        if (!(n < 0.0)) continue;
        const double rn = nrd / n;
        if (iN < 0 || rn < minimoN) {
            minimoN = rn;
            iN = i;
        }
    }
    // An empty text tells riepilogoInterrotto and the window that there is no axial line.
    if (iN < 0) return {};
    return minimoN >= kSoglia
               ? TestoPannello{formattaC("Comb. pi\xF9 gravosa: %d; Nrd/N=%.2f > 1", iN + 1, minimoN), kVerde}
               : TestoPannello{formattaC("Comb. pi\xF9 gravosa: %d; Nrd/N=%.2f < 1", iN + 1, minimoN), kRosso};
}

// Domain types 2 and 3 are sections in the planes My=0 and Mx=0. Their height z is scaled back to
// N by rapportoMN. The other types show the N of the constant-N plane.
std::string VistaDominio::testoCoordinate(double x, double y, double z) const {
    const double rap = rapportoMN;
    switch (tipoDominio) {
        case 2: return formattaC("%s= %-.2f, %s= %-.2f, N= %-.2f", etichettaMx, x, etichettaMy, 0.0, z * rap);
        case 3: return formattaC("%s= %-.2f, %s= %-.2f, N= %-.2f", etichettaMx, 0.0, etichettaMy, y, z * rap);
        default:
            return formattaC("%s= %-.2f, %s= %-.2f, N= %-.2f", etichettaMx, x, etichettaMy, y, nDaInterno(nPiano));
    }
}

// Each candidate point is projected to the screen through the proietta callback, and the one
// nearest the pointer within kRaggioLettura is kept. Type 0 scans the full domain grid and type 1
// the N-S curve of the current combination. The other types scan two rows of the auxiliary grid.
LetturaDominio VistaDominio::leggiPunto(double px, double py, Proiezione proietta, void* contesto) const {
    LetturaDominio l;
    if (dominio == nullptr) return l;
    const GrigliaDominio& g = *dominio;
    const double rap = rapportoMN;
    double migliore = 1e20;
    const auto candidato = [&](const Punto3D& p, int k) {
        double x = 0.0, y = 0.0;
        // Heights are divided by rapportoMN before projecting, matching the scaled scene. Points
        // the projection rejects are skipped.
        if (!proietta(contesto, {p.x, p.y, p.z / rap}, x, y)) return;
        const double dist = std::hypot(x - px, y - py);
        if (dist < kRaggioLettura && dist < migliore) {
            migliore = dist;
            l.trovata = true;
            l.indice = k;
            l.punto = p;
        }
    };
    // This is the last column index across all fields. Each loop is also bounded by the actual row
    // length, so a short row is never read past its end.
    const int ultima = kNumCampi * g.colonneDominio;
    if (tipoDominio == 0) {
        for (int i = 0; i <= g.righeDominio && i < static_cast<int>(g.grigliaDominio.size()); ++i)
            for (int k = 0; k <= ultima && k < static_cast<int>(g.grigliaDominio[static_cast<std::size_t>(i)].size());
                 ++k) {
                Punto3D p;
                g.puntoDominio(i, k, p.x, p.y, p.z);
                candidato(p, k);
            }
    } else if (tipoDominio == 1) {
        if (azioniPresenti && combCorrente >= 0 && combCorrente < static_cast<int>(combinazioni.size())) {
            const std::vector<PuntoDominio>& curva = combinazioni[static_cast<std::size_t>(combCorrente)].curvaNS;
            for (int k = 1; k < static_cast<int>(curva.size()); ++k) {
                const PuntoDominio& q = curva[static_cast<std::size_t>(k)];
                // Curve points are converted to the user's units before projection, like the grid
                // points.
                candidato({mxDaInterno(q.x), myDaInterno(q.y), nDaInterno(q.z)}, k);
            }
        }
    } else {
        // Type 2 takes auxiliary rows 0 and 1, and any higher type takes rows 2 and 3.
        const int prima = tipoDominio == 2 ? 0 : 2;
        for (int i = prima; i < prima + 2 && i < static_cast<int>(g.grigliaDominioAux.size()); ++i)
            for (int k = 0; k <= ultima && k < static_cast<int>(g.grigliaDominioAux[static_cast<std::size_t>(i)].size());
                 ++k) {
                Punto3D p;
                g.puntoDominioAux(i, k, p.x, p.y, p.z);
                candidato(p, k);
            }
    }
    if (!l.trovata) return l;
    std::string campo;
    // The field is the column index divided by colonneDominio, plus one, capped at kNumCampi. With
    // 40 columns, index 85 gives field 3, and index ultima itself is capped to the last field.
    if (tipoDominio != 1 && g.colonneDominio > 0)
        campo = formattaC("Campo %d;", std::min(l.indice / g.colonneDominio + 1, kNumCampi));
    const double nMostrato = tipoDominio == 1 ? nDaInterno(nPiano) : l.punto.z;
    l.testo = formattaC("%s%s= %-.2f, %s= %-.2f, N= %-.2f", campo.c_str(), etichettaMx, l.punto.x, etichettaMy,
                        l.punto.y, nMostrato);
    return l;
}
