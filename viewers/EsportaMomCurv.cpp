// The moment-curvature viewer's exports: the DXF drawing of the diagram, the
// text table of the curves and the spreadsheet of one worksheet per
// combination.
#include <string>

#include "drawings/FDCDxf_dxflib.h"
#include "foundations/FileBinario.h"
#include "foundations/Cp1252.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "model/DatiLavoro.h"
#include "viewers/VistaMomCurv.h"

namespace {

// The answer of domanda on which the exports open the work folder; any other answer leaves it
// closed.
constexpr int kSi = 6;
constexpr Colore kVerde = 0x008000;
constexpr Colore kRosso = 0x0000FF;
constexpr double kMille = 1000.0;
// Height of the DXF texts: this share of the diagram's height.
constexpr double kAltezzaTesto = 0.02;

// The seven layers handed to scriviDxfVisualizzatore; every name layerDi can return is among them.
constexpr LayerVisualizzatore kLayers[] = {{"ASSI_SISTEMA", 132, 0, 2}, {"GRIGLIA", 8, 3, 1},
                                           {"CURVE", 140, 0, 1},        {"CURVA_SCELTA", 5, 0, 2},
                                           {"SNERVAMENTO", 102, 0, 1},  {"ROTTURA", 10, 0, 1},
                                           {"TESTI", 7, 0, 1}};

// The layer of an element of the diagram's scene.
const char* layerDi(const ElementoScena& e, Colore assi) {
    // The order of the tests decides ties: a dashed green line lands in GRIGLIA, not SNERVAMENTO,
    // because the line type is tested before the colour, and a thick line in the axes' colour
    // lands in CURVA_SCELTA.
    if (e.tipo == PrimitivaScena::TestoOffset) return "TESTI";
    if (e.tipoLinea != 0) return "GRIGLIA";
    if (e.colore == kVerde) return "SNERVAMENTO";
    if (e.colore == kRosso) return "ROTTURA";
    if (e.spessore == VistaMomCurv::kSpessoreScelta) return "CURVA_SCELTA";
    return e.colore == assi ? "ASSI_SISTEMA" : "CURVE";
}

// One SpreadsheetML cell; the value is inserted exactly as given.
std::string cella(const std::string& tipo, const std::string& valore) {
    return "\n<Cell><Data ss:Type=\"" + tipo + "\">" + valore + "</Data></Cell>";
}

}  // namespace

// ---- text ----

std::string VistaMomCurv::testoTabella() const {
    std::string t;
    // Without valid results the table is empty rather than partial.
    if (!risultatiValidi) return t;
    const std::string um = unitaMomento();
    for (int i = 0; i < static_cast<int>(curve.size()); ++i) {
        const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
        // Combinations are numbered from 1 here and in the worksheet names, so curve 0 prints as
        // "Comb. 1".
        t += formattaC("Comb. %d  N = %.2f %s\n", i + 1, nDaInterno(c.n), etichettaForza);
        // A curve with no points gets only its header line, with no column heading.
        if (!c.punti.empty()) {
            t += formattaC("%-14s %-14s %-14s %-14s\n", "chi(1/m)", ("M(" + um + ")").c_str(),
                           (std::string(etichettaMx) + "(" + um + ")").c_str(),
                           (std::string(etichettaMy) + "(" + um + ")").c_str());
            for (const PuntoMomCurv& p : c.punti) {
                double mx = 0.0, my = 0.0;
                momentiVista(p, mx, my);
                t += formattaC("%-14.8f %-14.4f %-14.4f %-14.4f\n", chiVista(p.chi), mVista(p.m), mx, my);
            }
        }
        // An incomplete curve ends with its outcome text, after whatever points it has.
        if (!c.completa()) t += testoEsito(i).testo + "\n";
    }
    return t;
}

bool VistaMomCurv::esportaTesto() {
    // Both the results and the owner are needed: the owner opens the work folder afterwards.
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return false;
    }
    const std::string percorso = cartellaLavoro() + kNomeFile + ".txt";
    if (!scriviTestoVisualizzatore(percorso, testoTabella())) {
        segnalaFileNonScritto(percorso);
        return false;
    }
    // The export counts as done whether or not the user opens the folder.
    if (domanda(kChiaveFileCreati, "txt") == kSi) proprietario->apriCartellaLavoro();
    return true;
}

// ---- DXF ----

bool VistaMomCurv::esportaDxf() {
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return false;
    }
    // Without a job the DXF writer gets no CAD data; the diagram itself comes from the callback.
    const bool scritto = scriviDxfVisualizzatore(proprietario, lavoro != nullptr ? lavoro->datiCad : nullptr,
                                                 cartellaLavoro() + kNomeFile + ".dxf", kLayers,
                                                 [this](FDCDxf_dxflib& w) { scriviDiagrammaDxf(w); });
    if (scritto && domanda(kChiaveFileCreati, "dxf") == kSi) proprietario->apriCartellaLavoro();
    return scritto;
}

// The scene of the diagram: its lines and points on their layers, its texts
// left-justified at their anchor.
void VistaMomCurv::scriviDiagrammaDxf(FDCDxf_dxflib& w) {
    // If the diagram has no box, nothing is drawn, though the scene is already built.
    const ScenaDominio scena = costruisciScena();
    Punto3D lo, hi;
    if (!boxDiagramma(lo, hi)) return;
    // With a diagram 500 units high, the texts are 0.02 × 500 = 10 units high.
    w.impostaTesto(kAltezzaTesto * (hi.y - lo.y));
    for (const ElementoScena& e : scena.elementi) {
        const char* layer = layerDi(e, coloreAssi);
        switch (e.tipo) {
            case PrimitivaScena::Linea:
            case PrimitivaScena::Polilinea:
                // Lines and polylines both become single LINE entities, one per segment.
                scena.segmenti(e, [&](const Punto3D& a, const Punto3D& b) {
                    w.linea(a.x, a.y, a.z, b.x, b.y, b.z, layer);
                });
                break;
            case PrimitivaScena::Punto: w.punto(e.a.x, e.a.y, e.a.z, layer); break;
            case PrimitivaScena::TestoOffset:
                // The text call takes no layer, so the current layer is set just before it.
                w.impostaLayer(layer);
                w.testoGiustificato(e.a.x, e.a.y, scena.testo(e).c_str(), 0.0, FDCDxf_dxflib::kSinistra);
                break;
            // Other primitives are left out of the drawing.
            default: break;
        }
    }
}

// ---- spreadsheet ----

std::string VistaMomCurv::foglioXml(int i) const {
    const CurvaMomCurv& c = curve[static_cast<std::size_t>(i)];
    const std::string um = unitaMomento();
    const bool nota = !c.completa();
    std::string t = formattaC("<Worksheet ss:Name=\"Comb. %d\">", i + 1);
    // Six columns, matching the six headings; the rows are the points plus the two heading rows
    // plus one for a note, so 30 points on an incomplete curve give 33.
    t += formattaC(
        "\n<Table ss:ExpandedColumnCount=\"%d\" ss:ExpandedRowCount=\"%d\" x:FullColumns=\"1\" x:FullRows=\"1\">", 6,
        static_cast<int>(c.punti.size()) + 2 + (nota ? 1 : 0));
    t += "\n<Row>" + cella("String", formattaC("Comb. %d", i + 1)) +
         cella("String", formattaC("N = %.2f %s", nDaInterno(c.n), etichettaForza)) + "\n</Row>";
    t += "\n<Row>";
    for (const std::string& h : {std::string("chi (1/m)"), "M (" + um + ")", std::string(etichettaMx) + " (" + um + ")",
                                 std::string(etichettaMy) + " (" + um + ")", std::string("eps c (per mille)"),
                                 std::string("eps s (per mille)")})
        t += cella("String", h);
    t += "\n</Row>";
    for (const PuntoMomCurv& p : c.punti) {
        double mx = 0.0, my = 0.0;
        momentiVista(p, mx, my);
        t += "\n<Row>";
        t += cella("Number", formattaC("%.8f", chiVista(p.chi)));
        for (double v : {mVista(p.m), mx, my}) t += cella("Number", formattaC("%.4f", v));
        // Strains are shown in per mille (0.0035 becomes 3.50000); adding 0.0 turns a negative
        // zero into a positive one, so "-0.00000" is never written.
        for (double v : {p.epsC * kMille, p.epsS * kMille}) t += cella("Number", formattaC("%.5f", v + 0.0));
        t += "\n</Row>";
    }
    // The note row has a single cell, under the chi column.
    if (nota) t += "\n<Row>" + cella("String", testoEsito(i).testo) + "\n</Row>";
    t += "\n</Table>\n</Worksheet>";
    return t;
}

bool VistaMomCurv::esportaExcel() {
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return false;
    }
    std::string scelto;
    // The file is written only if the user chose one; a cancelled choice returns false.
    return scegliFileExcel(*proprietario, cartellaLavoro(), scelto) && scriviExcel(scelto);
}

// The domain viewer's template, one worksheet per combination.
bool VistaMomCurv::scriviExcel(const std::string& destinazione) {
    // The template is the domain viewer's, read from the program folder; the worksheets go in in
    // combination order.
    return scriviExcelDaModello(cartellaProgramma() + VistaDominio::kModelloExcel, destinazione, [this]() {
        std::string fogli;
        for (int i = 0; i < static_cast<int>(curve.size()); ++i) fogli += foglioXml(i);
        return fogli;
    });
}
