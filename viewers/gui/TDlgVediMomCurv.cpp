#include "viewers/gui/TDlgVediMomCurv.h"

#include <GL/gl.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <algorithm>

#include "foundations/NonDisponibile.h"
#include "foundations/gui/FDCOGL.h"
#include "frame/Quarvo2Base.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/GruppoRadio.h"
#include "viewers/gui/ComandiVisualizzatori.h"
#include "viewers/gui/TDlgParamVisibDom.h"

TDlgVediMomCurv::TDlgVediMomCurv(Quarvo2Base* w, QWidget* owner) : VistaMomCurv(w), FormVisualizzatore(owner, this) {
    for (const ComandoDominio& c : comandiVisualizzatore())
        if (flagVista(c.tag) != nullptr && !interruttoreAttivo(c.tag))
            for (const char* nome : {c.menu, c.pulsante}) BarreStrumenti2->voce(nome)->setEnabled(false);
}

TDlgVediMomCurv::~TDlgVediMomCurv() {
    FormDestroy();
}

bool TDlgVediMomCurv::interruttoreAttivo(int tag) {
    switch (tag) {
        case 1497:  // readout label
        case 1498:  // values at the resisting points
        case 1508:  // grid
        case 1512:  // grid numbers
        case 1513:  // every combination at once
            return true;
        default: return false;
    }
}

void TDlgVediMomCurv::comandoEsportaExcel() {
    funzioneNonDisponibile();
}

bool TDlgVediMomCurv::stampaRelazione() {
    if (proprietario == nullptr || !scriviRelazione()) return false;
    proprietario->apriRelazioneInEditor(percorsoRelazione());
    return true;
}

void TDlgVediMomCurv::RadioGroupSistemaClick(QObject* sender) {
    const int indice = RadioGroupSistema->indice();
    if (sender == RadioGroupSistema && indice == sistemaRiferimento) return;
    sistemaRiferimento = indice;
    if (!inApertura) scriviImpostazioni();
    const int r = ricostruisci();
    // Without results of this run nothing is shown or said of the combinations.
    GroupBoxSinComb->setVisible(risultatiValidi && !raggi.empty());
    GroupBoxVerNrd->setVisible(risultatiValidi);
    if (r == 0) {
        ridisegna();
        return;
    }
    impostaEtichetteSistema();
    if (!inApertura) {
        ComboBoxCombiChange();
        riempiRiepilogo();
    }
    ridisegna();
}

bool TDlgVediMomCurv::opzioniVisualizzazione() {
    TDlgParamVisibDom d(this, this, proprietario, etichettaForza);
    if (d.exec() != 1) return false;
    scriviImpostazioni();
    ridisegna();
    return true;
}

bool TDlgVediMomCurv::boxScena(Punto3D& minimo, Punto3D& massimo) const {
    if (!risultatiValidi) return false;
    minimo = {0.0, 0.0, 0.0};
    massimo = {0.0, 0.0, 0.0};
    const auto allarga = [&](const Punto3D& p) {
        minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y), std::min(minimo.z, p.z)};
        massimo = {std::max(massimo.x, p.x), std::max(massimo.y, p.y), std::max(massimo.z, p.z)};
    };
    for (const RaggioCombinazione& c : raggi) {
        allarga(puntoVista(c.nS, c.mxS, c.myS));
        if (c.risolto()) allarga(puntoVista(c.nR, c.mxR, c.myR));
    }
    return true;
}

void TDlgVediMomCurv::disegnaDominio() {
    coloreSfondoGL(coloreSfondo);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ComboBoxCombi != nullptr) combCorrente = std::max(ComboBoxCombi->currentIndex(), 0);
    disegnaScena(*fdc, costruisciScena());
}
