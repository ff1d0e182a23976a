// The moment-curvature viewer's DXF drawings: the rays of the four views
// under the domain drawings' names.
#include <string>

#include "drawings/FDCDxf_dxflib.h"
#include "foundations/Messaggi.h"
#include "frame/Quarvo2Base.h"
#include "viewers/VistaMomCurv.h"

namespace {

constexpr int kSi = 6;
constexpr Colore kVerde = 0x008000;
constexpr Colore kRosso = 0x0000FF;

constexpr LayerVisualizzatore kLayers[] = {
    {"ASSI_SISTEMA", 132, 3, 2}, {"RAGGI", 140, 0, 1}, {"VERDE", 102, 0, 1}, {"ROSSO", 10, 0, 1}};

const char* layerDi(Colore c) {
    return c == kRosso ? "ROSSO" : c == kVerde ? "VERDE" : "RAGGI";
}

}  // namespace

bool VistaMomCurv::esportaDxf() {
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return false;
    }
    bool tutti = true;
    for (int tipo = 0; tipo < 4; ++tipo) tutti = scriviFileDxf(VistaDominio::kNomiFile[tipo], tipo) && tutti;
    if (tutti && domanda(kChiaveFileCreati, "dxf") == kSi) proprietario->apriCartellaLavoro();
    return tutti;
}

bool VistaMomCurv::scriviFileDxf(const std::string& nome, int tipo) {
    return scriviDxfVisualizzatore(proprietario, proprietario->cartellaLavoro + nome + ".dxf", kLayers,
                                   [this, tipo](FDCDxf_dxflib& w) { scriviRaggiDxf(w, tipo); });
}

void VistaMomCurv::scriviRaggiDxf(FDCDxf_dxflib& w, int tipo) {
    // The scene of that view, whatever view is shown.
    const int tipoVisto = tipoDominio;
    tipoDominio = tipo;
    const ScenaDominio scena = costruisciScena();
    tipoDominio = tipoVisto;
    const double a = scena.assi.limitiAssi[1];
    if (tipo != 3) w.linea(-a, 0, 0, a, 0, 0, "ASSI_SISTEMA");
    if (tipo != 2) w.linea(0, -a, 0, 0, a, 0, "ASSI_SISTEMA");
    if (tipo != 1) w.linea(0, 0, -a, 0, 0, a, "ASSI_SISTEMA");
    for (const ElementoScena& e : scena.elementi) {
        if (e.tipo == PrimitivaScena::Linea)
            w.linea(e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z, layerDi(e.colore));
        else if (e.tipo == PrimitivaScena::Punto)
            w.punto(e.a.x, e.a.y, e.a.z, layerDi(e.colore));
    }
}
