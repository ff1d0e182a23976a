/*
 * Exports the domain viewer's content as DXF drawings, CR LF text tables and a spreadsheet XML
 * built from a template. DXF and text exports each write four files, one per type: 0 is the 3-D
 * domain, 1 the Mx-My curves of the combinations, 2 the N-Mx cut and 3 the N-My cut. Each file is
 * attempted even after an earlier one fails, and the work folder is offered only when all four
 * succeed. scriviDxfVisualizzatore builds the layers from kLayers and passes the open writer to
 * scriviDominioDxf, where PianoDxf flattens the cut types into their own plane. For the
 * spreadsheet, each template piece holding the marker is replaced by worksheets from foglioXml,
 * built once, at the first such piece; etichetteEsportazione runs first so the label columns are
 * filled.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/LayerOGL.h"
#include "engine/GrigliaDominio.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/Unita.h"
#include "model/DatiCad.h"
#include "model/DatiLavoro.h"
#include "model/DatiSoll.h"
#include "viewers/VistaDominio.h"

namespace {

// The reply of domanda that makes an export open the work folder.
constexpr int kSi = 6;
// Message keys read through leggiMessaggio: the save dialog's title and its filter text.
constexpr int kChiaveTitoloExcel = 10917;
constexpr int kChiaveFiltroExcel = 10918;
// Decimals written for every number in the text tables and the sheet cells.
constexpr int kPrecisione = 2;
// A check whose moment across a cut's plane is below this counts as lying in that plane.
constexpr double kTolleranzaPiano = 0.00001;
// Cube sides derive from d = |Nrd| in drawing units: with d = 600 the resistance cube is 6 wide
// and the action cube 600 / 60 = 10.
constexpr double kLatoCuboR = 0.01;
constexpr double kDivisoreCuboS = 60.0;
// Starting minimum and maximum for a cut's moment range, so the first point replaces both.
constexpr double kEstremoIniziale = 1e9;
// Pieces of the template are read up to this many characters.
constexpr int kPezzoModello = 3000;
// Any template piece containing this text is replaced by the worksheets.
constexpr const char* kSegnaposto = "inputdati";
// The template is a page of XML; one larger than this is not read.
constexpr std::uintmax_t kMassimoModello = std::uintmax_t{1} << 20;

// Each entry gives the layer name, colour, line type and thickness, in the order
// scriviDxfVisualizzatore passes them to nuovoLayer; the names are the layer strings the drawing
// code writes to.
constexpr LayerVisualizzatore kLayers[] = {
    {"ASSI_SISTEMA", 132, 3, 2}, {"PUNTI_DOMINIO", 10, 0, 1}, {"CAMPI", 3, 0, 1},     {"MERIDIANI", 9, 0, 1},
    {"SUPERFICIE", 151, 0, 1},   {"PIANO_NRD", 6, 0, 1},      {"CURVE_NCOST", 140, 0, 1}, {"ASSE_CURVA", 30, 3, 1},
    {"ECCENTRICITA", 53, 0, 1},  {"VERDE", 102, 0, 1},        {"ROSSO", 10, 0, 1},
};

// Writes the whole text through the program's one safe path (a temporary
// file renamed over the old one, no link followed, no pipe opened); false
// when the file cannot be written whole.
bool scriviFile(const std::string& percorso, const std::string& testo) {
    return scriviFileDiretto(percorso, testo);
}

// Line ends as CR LF.
std::string conCrLf(const std::string& testo) {
    std::string r;
    // Room for one added CR per 16 characters; text with more line ends simply grows the string,
    // e.g. "a\nb" becomes "a\r\nb".
    r.reserve(testo.size() + testo.size() / 16);
    for (char ch : testo) {
        if (ch == '\n') r += '\r';
        r += ch;
    }
    return r;
}

void lineaDxf(FDCDxf_dxflib& w, const Punto3D& a, const Punto3D& b, const char* layer) {
    w.linea(a.x, a.y, a.z, b.x, b.y, b.z, layer);
}

// The entities of one domain file: the 3-D domain and the Mx-My section in
// model coordinates; a cut (file types 2 and 3) in its own plane, as a CAD
// program shows a drawing: x the moment (Mx or My), y the axial force as the
// cut shows it (N / rapportoMN), z = 0.
class PianoDxf {
  public:
    // Keeps a reference to the writer, so a PianoDxf must not outlive it.
    PianoDxf(FDCDxf_dxflib& w, int tipo) : w(w), tipo(tipo) {}
    bool taglio() const { return tipo == 2 || tipo == 3; }
    // Type 2 maps (Mx, My, N) to (Mx, N, 0) and type 3 to (My, N, 0); the 3-D and Mx-My types pass
    // the point through, e.g. (5, 7, 3) gives (5, 3, 0) for type 2 and (7, 3, 0) for type 3.
    Punto3D nelPiano(const Punto3D& p) const {
        if (tipo == 2) return {p.x, p.z, 0.0};
        if (tipo == 3) return {p.y, p.z, 0.0};
        return p;
    }
    void linea(const Punto3D& a, const Punto3D& b, const char* layer) {
        lineaDxf(w, nelPiano(a), nelPiano(b), layer);
    }
    void punto(const Punto3D& a, const char* layer) {
        const Punto3D p = nelPiano(a);
        w.punto(p.x, p.y, p.z, layer);
    }
    // A cube of that side about c; in a cut its square.
    void cubo(const Punto3D& c, double lato, const char* layer) {
        if (!taglio()) {
            w.cubo(c.x, c.y, c.z, lato, layer);
            return;
        }
        // The square's four edges are closed by joining corner k to corner (k + 1) % 4; side 2
        // about (5, 3) gives corners (4, 2), (6, 2), (6, 4), (4, 4).
        const Punto3D p = nelPiano(c);
        const double s = lato / 2.0;
        const Punto3D v[4] = {{p.x - s, p.y - s, 0.0}, {p.x + s, p.y - s, 0.0}, {p.x + s, p.y + s, 0.0},
                              {p.x - s, p.y + s, 0.0}};
        for (int k = 0; k < 4; ++k) lineaDxf(w, v[k], v[(k + 1) % 4], layer);
    }

  private:
    FDCDxf_dxflib& w;
    int tipo;
};

}  // namespace

// ---- DXF ----

bool VistaDominio::esportaDxf() {
    bool tutti = true;
    // The write comes before "&& tutti" so a failure never skips the later types.
    for (int tipo = 0; tipo < 4; ++tipo) tutti = scriviFileDxf(kNomiFile[tipo], tipo) && tutti;
    // The folder is offered only when every file was written and the reply is kSi.
    if (tutti && domanda(kChiaveFileCreati, "dxf") == kSi) proprietario->apriCartellaLavoro();
    return tutti;
}

// The drawing callback runs only on an opened writer; the result is whatever chiudi reports, also
// when nothing was drawn.
bool scriviDxfVisualizzatore(ServiziProgramma* proprietario, const DatiCad* cad, const std::string& percorso,
                             std::span<const LayerVisualizzatore> livelli,
                             const std::function<void(FDCDxf_dxflib&)>& disegna) {
    GestLayersOGL layers(proprietario, nullptr);
    for (const LayerVisualizzatore& l : livelli)
        layers.nuovoLayer(l.nome, static_cast<Colore>(l.colore), l.colore, l.tipoLinea, l.spessore, 0);
    // Without CAD settings the library's DXF version and 1 for text position and dimension ends
    // are used.
    const float versione = cad != nullptr ? cad->versioneDxf : FDCDxf_dxflib::kVersioneLibreria;
    const int posizione = cad != nullptr ? cad->posizioneTestoQuote : 1;
    const int estremi = cad != nullptr ? cad->estremiQuote : 1;
    FDCDxf_dxflib w(percorso.c_str(), versione, posizione, estremi, &layers, nullptr, 0.0, 0.0);
    if (w.aperto()) disegna(w);
    return w.chiudi();
}

bool VistaDominio::scriviFileDxf(const std::string& nome, int tipo) {
    // The job's CAD settings are used when a job is loaded; the file is the work folder plus the
    // name plus ".dxf".
    return scriviDxfVisualizzatore(proprietario, lavoro != nullptr ? lavoro->datiCad : nullptr,
                                   cartellaLavoro() + nome + ".dxf", kLayers,
                                   [this, tipo](FDCDxf_dxflib& w) { scriviDominioDxf(w, tipo); });
}

// The curve flag lets type 1 draw the constant-N curves whatever vediCurveNCost says; hidden
// combinations are skipped and each curve becomes segments between consecutive points.
void VistaDominio::scriviCurveNCostDxf(bool curve, FDCDxf_dxflib& w) {
    const int numero = static_cast<int>(combinazioni.size());
    if (curve && azioniPresenti)
        for (int i = 0; i < numero; ++i) {
            if (!combinazioneMostrata(i)) continue;
            const std::vector<Punto3D> punti = curvaNSVista(i);
            for (std::size_t k = 1; k < punti.size(); ++k) lineaDxf(w, punti[k - 1], punti[k], "CURVE_NCOST");
        }
    if (vediEccentricita && azioniPresenti)
        for (int i = 0; i < numero; ++i) {
            if (!combinazioneMostrata(i)) continue;
            for (const auto& [a, b] : lineeEccentricita(i)) lineaDxf(w, a, b, "ECCENTRICITA");
        }
}

void VistaDominio::scriviDominioDxf(FDCDxf_dxflib& w, int tipo) {
    const GrigliaDominio& g = *dominio;
    // An empty grid leaves the opened file without entities.
    if (g.righeDominio < 0 || g.colonneDominio < 1 || g.grigliaDominio.empty()) return;
    // Labels and extremes are refreshed before any view value below is read.
    impostaEtichetteAssi();
    calcolaEstremi();
    const double rap = rapportoMN;
    const double a = forzaUtenteBase(estensioneM);
    // k runs from 0 to this value inclusive, so each meridian has colonneDominio * kNumCampi + 1
    // points.
    const int ultimaColonna = g.colonneDominio * kNumCampi;
    // Converts internal values to display units and divides N by rapportoMN so the force is drawn
    // at the moments' scale.
    const auto vista = [this, rap](double mx, double my, double n) {
        return Punto3D{mxDaInterno(mx), myDaInterno(my), nDaInterno(n) / rap};
    };
    // Default-constructed point used as the origin for spokes and axis lines.
    const Punto3D o;
    if (tipo == 0) {
        w.linea(-a, 0, 0, a, 0, 0, "ASSI_SISTEMA");
        w.linea(0, -a, 0, 0, a, 0, "ASSI_SISTEMA");
        w.linea(0, 0, -a, 0, 0, a, "ASSI_SISTEMA");
        for (int r = 0; r <= g.righeDominio; ++r) {
            Punto3D precedente;
            for (int k = 0; k <= ultimaColonna; ++k) {
                Punto3D p;
                g.puntoDominio(r, k, p.x, p.y, p.z);
                p.z /= rap;
                if (vediPunti) w.punto(p.x, p.y, p.z, "PUNTI_DOMINIO");
                // A field boundary is the first point or every colonneDominio-th point.
                if (vediCampi && (k == 0 || eIntero(static_cast<double>(k) / g.colonneDominio)))
                    w.punto(p.x, p.y, p.z, "CAMPI");
                // precedente is reset for each meridian, so segments never join two meridians.
                if (vediMeridiani && k > 0) lineaDxf(w, precedente, p, "MERIDIANI");
                precedente = p;
            }
        }
        scriviCurveNCostDxf(vediCurveNCost != 0, w);
        if (vediPianoNrd) {
            // The Nrd plane is drawn as its curve plus a spoke from the axis point to each curve
            // point.
            const Punto3D asse = vista(asseNrdMx, asseNrdMy, nrd);
            for (std::size_t k = 1; k < curvaNrd.size(); ++k) {
                const Punto3D p1 = vista(curvaNrd[k].x, curvaNrd[k].y, curvaNrd[k].z);
                lineaDxf(w, vista(curvaNrd[k - 1].x, curvaNrd[k - 1].y, curvaNrd[k - 1].z), p1, "PIANO_NRD");
                lineaDxf(w, asse, p1, "PIANO_NRD");
            }
        }
    } else if (tipo == 1) {
        w.linea(-a, 0, 0, a, 0, 0, "ASSI_SISTEMA");
        w.linea(0, -a, 0, 0, a, 0, "ASSI_SISTEMA");
        // Records the N of the current combination, or 0 without a valid one, as the plane the
        // Mx-My file shows.
        nPiano = azioniPresenti && combCorrente >= 0 && combCorrente < static_cast<int>(combinazioni.size())
                     ? combinazioni[static_cast<std::size_t>(combCorrente)].nS
                     : 0.0;
        scriviCurveNCostDxf(true, w);
        if (vediPunti && azioniPresenti)
            for (int i = 0; i < static_cast<int>(combinazioni.size()); ++i) {
                if (!combinazioneMostrata(i)) continue;
                const auto& curva = combinazioni[static_cast<std::size_t>(i)].curvaNS;
                for (std::size_t k = 1; k < curva.size(); ++k)
                    w.punto(mxDaInterno(curva[k].x), myDaInterno(curva[k].y), nDaInterno(curva[k].z),
                            "PUNTI_DOMINIO");
            }
    } else {
        const bool nmx = tipo == 2;
        PianoDxf piano(w, tipo);
        piano.linea(nmx ? Punto3D{-a, 0, 0} : Punto3D{0, -a, 0}, nmx ? Punto3D{a, 0, 0} : Punto3D{0, a, 0},
                    "ASSI_SISTEMA");
        piano.linea({0, 0, -a}, {0, 0, a}, "ASSI_SISTEMA");
        double minimo = kEstremoIniziale, massimo = -kEstremoIniziale;
        Punto3D precedente;
        // Auxiliary rows 0-1 hold the N-Mx cut and rows 2-3 the N-My cut; precedente carries over
        // between the two rows, so the first point of the second row joins the last of the first.
        const int prima = nmx ? 0 : 2;
        for (int r = prima; r < prima + 2; ++r)
            for (int k = 0; k <= ultimaColonna; ++k) {
                Punto3D p;
                g.puntoDominioAux(r, k, p.x, p.y, p.z);
                p.z /= rap;
                if (vediPunti) piano.punto(p, "PUNTI_DOMINIO");
                if (vediCampi && (k == 0 || eIntero(static_cast<double>(k) / g.colonneDominio))) {
                    piano.punto(p, "CAMPI");
                    piano.linea(o, p, "CAMPI");
                }
                if (vediMeridiani && k > 0) piano.linea(precedente, p, "MERIDIANI");
                precedente = p;
                // The moment range of the cut's points gives the extent of the Nrd line.
                const double m = nmx ? p.x : p.y;
                minimo = std::min(minimo, m);
                massimo = std::max(massimo, m);
            }
        if (vediEccentricita) {
            const double nc = puntoCompressione.z;
            // At the compression N, the minimum eccentricities give moments N * e, which are
            // converted to the view system and drawn mirrored on both sides of the N axis.
            double vx = nc * eccMinMx, vy = nc * eccMinMy;
            inSistemaVista(nc, vx, vy);
            const double z = nDaInterno(nc) / rap;
            if (nmx) {
                const double x = mxDaInterno(vx);
                piano.linea(o, {x, 0, z}, "ECCENTRICITA");
                piano.linea(o, {-x, 0, z}, "ECCENTRICITA");
            } else {
                const double y = myDaInterno(vy);
                piano.linea(o, {0, y, z}, "ECCENTRICITA");
                piano.linea(o, {0, -y, z}, "ECCENTRICITA");
            }
        }
        if (vediPianoNrd) {
            // In a cut the Nrd plane is a single line at its N across the cut's moment range.
            const double z = nDaInterno(nrd) / rap;
            if (nmx)
                piano.linea({minimo, 0, z}, {massimo, 0, z}, "PIANO_NRD");
            else
                piano.linea({0, minimo, z}, {0, massimo, z}, "PIANO_NRD");
        }
    }
    // For the 3-D and cut types the axis runs from the origin to both the traction and compression
    // points; the Mx-My file leaves them out.
    PianoDxf piano(w, tipo);
    if (tipo != 1) {
        piano.linea(o, vista(puntoTrazione.x, puntoTrazione.y, puntoTrazione.z), "ASSE_CURVA");
        piano.linea(o, vista(puntoCompressione.x, puntoCompressione.y, puntoCompressione.z), "ASSE_CURVA");
    }
    // Checks are drawn only when shown and when the job has actions.
    if (!vediVerifiche || !azioniPresenti) return;
    // Cube sizes follow |Nrd| so they keep their proportion to the drawn domain.
    const double d = std::fabs(nDaInterno(nrd) / rap);
    for (int i = 0; i < static_cast<int>(combinazioni.size()); ++i) {
        const VerificaCombinazione& v = combinazioni[static_cast<std::size_t>(i)];
        if (!combinazioneMostrata(i)) continue;
        // The 3-D and Mx-My files follow the plane of the type the viewer
        // shows; a cut holds only the actions that lie in its own plane (a
        // point out of it drawn on the cut would read as a check of the cut).
        const bool inPiano = tipo == 2   ? std::fabs(myDaInterno(v.myS)) < kTolleranzaPiano
                             : tipo == 3 ? std::fabs(mxDaInterno(v.mxS)) < kTolleranzaPiano
                                         : nelPianoVista(v, kTolleranzaPiano);
        if (!inPiano) continue;
        const bool haR = haPuntoR(v);
        // Without a resistance point r falls back to the origin.
        const Punto3D r = haR ? vista(v.mxR, v.myR, v.nR) : o;
        const Punto3D s = vista(v.mxS, v.myS, v.nS);
        const bool ok = verificata(v);
        if (haR) piano.cubo(r, d * kLatoCuboR, "CURVE_NCOST");
        piano.cubo(s, d / kDivisoreCuboS, ok ? "VERDE" : "ROSSO");
        // A traced check draws the action-to-resistance segment in green when verified, or red
        // when not, plus a spoke from the centre to whichever point belongs to the other colour.
        if (v.tracciaVerifica) {
            if (ok) {
                piano.linea(s, r, "VERDE");
                piano.linea(vista(v.centroMx, v.centroMy, v.nS), s, "ROSSO");
            } else {
                piano.linea(r, s, "ROSSO");
                if (haR) piano.linea(vista(v.centroMx, v.centroMy, v.nR), r, "VERDE");
            }
        } else {
            piano.linea(o, s, "ROSSO");
        }
    }
}

// ---- text tables ----

void VistaDominio::etichetteEsportazione() {
    // Fills labels still empty; the force label falls back to the unit umForza.
    if (etichettaMx[0] == '\0') impostaEtichetteAssi();
    if (etichettaForza[0] == '\0') std::snprintf(etichettaForza, sizeof etichettaForza, "%s", umForza);
}

std::string VistaDominio::testoTabella(int tipo) {
    const GrigliaDominio& g = *dominio;
    std::string t;
    // An empty grid gives an empty table; type 1 is also empty when the job has no actions.
    if (g.righeDominio < 0 || g.grigliaDominio.empty()) return t;
    const int ultimaColonna = g.colonneDominio * kNumCampi;
    const char* f = etichettaForza;
    if (tipo == 0) {
        for (int r = 0; r <= g.righeDominio; ++r) {
            t += formattaC("Meridiano Nro %d\n", r + 1);
            // Moment columns carry the force unit followed by "m", e.g. a force unit kN gives
            // "(kNm)".
            t += formattaC("%3s  %10s(%sm) %10s(%sm) %10s(%s)\n", "Nro", etichettaMx, f, etichettaMy, f, "N", f);
            for (int k = 0; k <= ultimaColonna; ++k) {
                double mx, my, n;
                g.puntoDominio(r, k, mx, my, n);
                t += formattaC("%3d  %14.*f %14.*f %14.*f\n", k + 1, kPrecisione, mx, kPrecisione, my, kPrecisione, n);
            }
            t += "\n";
        }
    } else if (tipo == 1) {
        if (!azioniPresenti) return t;
        // Every combination (one check per ultimate combination of the job).
        for (int i = 0; i < static_cast<int>(combinazioni.size()); ++i) {
            const VerificaCombinazione& v = combinazioni[static_cast<std::size_t>(i)];
            t += formattaC("Combinazione Nro %d (N=%.*f %s)\n", i + 1, kPrecisione, nDaInterno(v.nS), f);
            t += formattaC("%3s  %10s(%sm) %10s(%sm)\n", "Nro", etichettaMx, f, etichettaMy, f);
            for (std::size_t l = 0; l < v.curvaNS.size(); ++l)
                t += formattaC("%3d  %14.*f %14.*f\n", static_cast<int>(l) + 1, kPrecisione,
                               mxDaInterno(v.curvaNS[l].x), kPrecisione, myDaInterno(v.curvaNS[l].y));
            t += "\n";
        }
    } else {
        const bool nmx = tipo == 2;
        // For type 3 the moment header is the literal "My", not etichettaMy.
        t += formattaC("%3s  %10s(%s) %10s(%sm)\n", "Nro", "N", f, nmx ? etichettaMx : "My", f);
        int numero = 0;
        // The row number counts on across both auxiliary rows of the cut.
        for (int r = nmx ? 0 : 2; r < (nmx ? 2 : 4); ++r)
            for (int k = 0; k <= ultimaColonna; ++k) {
                double mx, my, n;
                g.puntoDominioAux(r, k, mx, my, n);
                t += formattaC("%3d  %14.*f %14.*f\n", ++numero, kPrecisione, n, kPrecisione, nmx ? mx : my);
            }
    }
    return t;
}

bool scriviTestoVisualizzatore(const std::string& percorso, const std::string& testo) {
    // Line ends are turned into CR LF before the file is written.
    return scriviFile(percorso, conCrLf(testo));
}

bool VistaDominio::scriviFileTesto(const std::string& nome, int tipo) {
    const std::string percorso = cartellaLavoro() + nome + ".txt";
    // A failure is reported for that file before false is returned.
    if (scriviTestoVisualizzatore(percorso, testoTabella(tipo))) return true;
    segnalaFileNonScritto(percorso);
    return false;
}

bool VistaDominio::esportaTesto() {
    etichetteEsportazione();
    bool tutti = true;
    // As in the DXF export, every type is attempted and the folder is offered only on full
    // success.
    for (int tipo = 0; tipo < 4; ++tipo) tutti = scriviFileTesto(kNomiFile[tipo], tipo) && tutti;
    if (tutti && domanda(kChiaveFileCreati, "txt") == kSi) proprietario->apriCartellaLavoro();
    return tutti;
}

// ---- spreadsheet ----

std::string VistaDominio::percorsoModelloExcel() const {
    return cartellaProgramma() + kModelloExcel;
}

// Builds one SpreadsheetML worksheet: a header row and one row per point, so ExpandedRowCount is
// the point count plus one; an out-of-range combination for type 1 leaves only the header.
std::string VistaDominio::foglioXml(const std::string& nomeFoglio, int tipo, int combinazione) {
    const GrigliaDominio& g = *dominio;
    std::vector<Punto3D> righe;  // display Mx, My, N
    const int ultimaColonna = g.colonneDominio * kNumCampi;
    if (tipo == 0) {
        for (int r = 0; r <= g.righeDominio; ++r)
            for (int k = 0; k <= ultimaColonna; ++k) {
                Punto3D p;
                g.puntoDominio(r, k, p.x, p.y, p.z);
                righe.push_back(p);
            }
    } else if (tipo == 1) {
        if (combinazione >= 0 && combinazione < static_cast<int>(combinazioni.size()))
            for (const PuntoDominio& p : combinazioni[static_cast<std::size_t>(combinazione)].curvaNS)
                righe.push_back({mxDaInterno(p.x), myDaInterno(p.y), nDaInterno(p.z)});
    } else {
        const int prima = tipo == 2 ? 0 : 2;
        if (g.righeDominio >= 0)
            for (int r = prima; r < prima + 2; ++r)
                for (int k = 0; k <= ultimaColonna; ++k) {
                    Punto3D p;
                    g.puntoDominioAux(r, k, p.x, p.y, p.z);
                    righe.push_back(p);
                }
    }
    const char* f = etichettaForza;
    std::string t = formattaC("<Worksheet ss:Name=\"%s\">", nomeFoglio.c_str());
    t += formattaC(
        "\n<Table ss:ExpandedColumnCount=\"%d\" ss:ExpandedRowCount=\"%d\" x:FullColumns=\"1\" x:FullRows=\"1\">", 3,
        static_cast<int>(righe.size()) + 1);
    t += "\n<Row>";
    t += formattaC("\n<Cell><Data ss:Type=\"String\">%s(%sm)</Data></Cell>", etichettaMx, f);
    t += formattaC("\n<Cell><Data ss:Type=\"String\">%s(%sm)</Data></Cell>", etichettaMy, f);
    t += formattaC("\n<Cell><Data ss:Type=\"String\">%s(%s)</Data></Cell>", "N", f);
    t += "\n</Row>";
    for (const Punto3D& p : righe) {
        t += "\n<Row>";
        // Each point becomes three Number cells with kPrecisione decimals.
        for (double v : {p.x, p.y, p.z}) t += formattaC("\n<Cell><Data ss:Type=\"Number\">%.*f</Data></Cell>", kPrecisione, v);
        t += "\n</Row>";
    }
    t += "\n</Table>"
         "\n<WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">"
         "\n<PageSetup>"
         "\n<PageMargins x:Bottom=\"0.984251969\" x:Left=\"0.78740157499999996\" x:Right=\"0.78740157499999996\" "
         "x:Top=\"0.984251969\"/>"
         "\n</PageSetup>"
         "\n<Panes>"
         "\n<Pane>"
         "\n<Number>3</Number>"
         "\n<ActiveRow>0</ActiveRow>"
         "\n<ActiveCol>0</ActiveCol>"
         "\n</Pane>"
         "\n</Panes>"
         "\n<ProtectObjects>False</ProtectObjects>"
         "\n<ProtectScenarios>False</ProtectScenarios>"
         "\n</WorksheetOptions>"
         "</Worksheet>";
    return t;
}

bool scegliFileExcel(ServiziProgramma& servizi, const std::string& cartella, std::string& scelto) {
    // "description|pattern": the dialog takes the description and the extension.
    std::string descrizione = leggiMessaggio(kChiaveFiltroExcel);
    // Keeps the text before " (", e.g. "Sheet (*.xml)" gives "Sheet".
    descrizione = descrizione.substr(0, descrizione.find(" ("));
    const RichiestaFile r{leggiMessaggio(kChiaveTitoloExcel), descrizione, ".xml", cartella, ""};
    // False when the dialog is cancelled or returns an empty path.
    return servizi.dialogoSalva(r, scelto) && !scelto.empty();
}

bool scriviExcelDaModello(const std::string& modello, const std::string& destinazione,
                          const std::function<std::string()>& fogliXml) {
    // An empty destination, or one equal to the template path, is refused so the template is never
    // overwritten.
    if (destinazione.empty() || destinazione == modello) return false;
    // The template is read whole (never a pipe or a link, at most its cap).
    std::string testoModello;
    bool nonRegolare = false;
    // A missing file, one that is not regular, or one over 1 MiB is reported with the template's
    // path.
    if (!leggiFileRegolare(modello, testoModello, nonRegolare, kMassimoModello)) {
        errore(VistaDominio::kChiaveModelloMancante, testoDaPercorso(modello).c_str());
        return false;
    }
    std::string fogli;  // built once, at the first marker
    bool fogliPronti = false;
    std::string uscita;
    // Line by line, a line taken in pieces of at most kPezzoModello - 1
    // characters; a piece holding the marker becomes the sheets.
    for (std::size_t inizio = 0; inizio < testoModello.size();) {
        const std::size_t acapo = testoModello.find('\n', inizio);
        // A piece ends at the line end (newline included), after kPezzoModello - 1 characters, or
        // at the text's end: a 5000-character line gives pieces of 2999 and 2001.
        const std::size_t fine = std::min({acapo == std::string::npos ? testoModello.size() : acapo + 1,
                                           inizio + kPezzoModello - 1, testoModello.size()});
        const std::string_view pezzo(testoModello.data() + inizio, fine - inizio);
        inizio = fine;
        if (pezzo.find(kSegnaposto) == std::string_view::npos) {
            uscita += pezzo;
            continue;
        }
        if (!fogliPronti) {
            fogli = fogliXml();
            fogliPronti = true;
        }
        // The whole piece, text around the marker included, is replaced, and every marker piece
        // gets the same sheets.
        uscita += fogli;
    }
    if (scriviFile(destinazione, uscita)) return true;
    segnalaFileNonScritto(destinazione);
    return false;
}

bool VistaDominio::esportaExcel() {
    std::string scelto;
    // The save dialog opens in the work folder; nothing is written if no file is chosen.
    return scegliFileExcel(*proprietario, cartellaLavoro(), scelto) && scriviExcel(scelto);
}

bool VistaDominio::scriviExcel(const std::string& destinazione) {
    etichetteEsportazione();
    // Sheets in order: 3-D, N-Mx, N-My, then one Mx-My sheet per combination when actions exist;
    // they are built only if the template holds the marker.
    return scriviExcelDaModello(percorsoModelloExcel(), destinazione, [this]() {
        std::string fogli = foglioXml("Dominio 3D", 0, 0);
        fogli += foglioXml("Dominio N-Mx", 2, 0);
        fogli += foglioXml("Dominio N-My", 3, 0);
        if (azioniPresenti)
            for (int i = 0; i < static_cast<int>(combinazioni.size()); ++i)
                fogli += foglioXml(formattaC("Dominio Mx-My comb. %d", i + 1), 1, i);
        return fogli;
    });
}
