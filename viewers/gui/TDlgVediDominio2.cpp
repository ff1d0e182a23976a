#include "viewers/gui/TDlgVediDominio2.h"

#include <GL/gl.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "engine/GrigliaDominio.h"
#include "foundations/ServiziProgramma.h"
#include "platform/gui/GruppoRadio.h"
#include "viewers/gui/ComandiVisualizzatori.h"
#include "viewers/gui/TDlgParamVisibDom.h"

TDlgVediDominio2::TDlgVediDominio2(const ContestoVisualizzatore& contesto, QWidget* owner)
    : VistaDominio(contesto), FormVisualizzatore(owner, this) {
    azioniPresenti = 0;
    numCampi = kNumCampi;
}

TDlgVediDominio2::~TDlgVediDominio2() {
    FormDestroy();
    liberaDominio();
}

bool TDlgVediDominio2::stampaRelazione() {
    if (proprietario == nullptr || !scriviRelazione()) return false;
    proprietario->apriRelazioneInEditor(percorsoRelazione());
    return true;
}

void TDlgVediDominio2::dopoLettura(const LetturaDominio& l) {
    puntoLetto[0] = l.punto.x;
    puntoLetto[1] = l.punto.y;
    puntoLetto[2] = l.punto.z / rapportoMN;
    ridisegna();
}

void TDlgVediDominio2::RadioGroupSistemaClick(QObject* sender) {
    const int indice = RadioGroupSistema->indice();
    if (sender == RadioGroupSistema && indice == sistemaRiferimento) return;
    sistemaRiferimento = indice;
    if (!inApertura) scriviImpostazioni();  // at the opening the file was just written
    const int r = ricostruisciDati();
    if (!azioniPresenti) {
        GroupBoxSinComb->hide();
        GroupBoxVerNrd->setTitle(QString());
    }
    if (r == 0) return;
    impostaEtichetteSistema();
    // The combination shown in the new system: its numbers, not the old ones
    // under the new names (at the opening the panel is filled afterwards).
    if (!inApertura) {
        ComboBoxCombiChange();
        riempiRiepilogo();
    }
    ridisegna();
}

bool TDlgVediDominio2::opzioniVisualizzazione() {
    const int meridiani = numMeridiani, punti = puntiPerCampo;
    TDlgParamVisibDom d(this);
    if (d.exec() != 1) return false;
    scriviImpostazioni();
    if (meridiani != numMeridiani || punti != puntiPerCampo)
        ricostruisciDati();
    else
        aggiornaBoxScena();  // the ratio may have changed
    ridisegna();
    return true;
}

int TDlgVediDominio2::ricostruisci() {
    nascondiLettura();
    dimenticaScena();
    liberaDominio();
    allocaDominio();
    const int r = costruisciDominio();
    aggiornaBoxScena();
    return r;
}

bool TDlgVediDominio2::boxScena(Punto3D& minimo, Punto3D& massimo) const {
    minimo = boxMinimo;
    massimo = boxMassimo;
    return boxValido;
}

void TDlgVediDominio2::aggiornaBoxScena() {
    Punto3D& minimo = boxMinimo;
    Punto3D& massimo = boxMassimo;
    boxValido = dominio != nullptr && contesto.puntiDominio != nullptr;
    if (!boxValido) return;
    const GrigliaDominio& g = *dominio;
    boxValido = g.righeDominio >= 0 && !g.grigliaDominio.empty() && *contesto.puntiDominio > 0;
    if (!boxValido) return;
    const double rapporto = rapportoMN > 0.0 ? rapportoMN : 1.0;
    minimo = {1e300, 1e300, 1e300};
    massimo = {-1e300, -1e300, -1e300};
    for (int i = 0; i <= g.righeDominio; ++i)
        for (int j = 0; j <= kNumCampi * g.colonneDominio; ++j) {
            double mx, my, n;
            g.puntoDominio(i, j, mx, my, n);
            const double z = n / rapporto;
            minimo = {std::min(minimo.x, mx), std::min(minimo.y, my), std::min(minimo.z, z)};
            massimo = {std::max(massimo.x, mx), std::max(massimo.y, my), std::max(massimo.z, z)};
        }
}

int TDlgVediDominio2::combinazioneScelta() const {
    return ComboBoxCombi != nullptr ? std::max(ComboBoxCombi->currentIndex(), 0) : combCorrente;
}

bool TDlgVediDominio2::statoDelDisegno(StatoScena& stato) const {
    const bool lettura = StaticText1 != nullptr && StaticText1->isVisible() && vediEtichetta;
    stato = {*this, combinazioneScelta(), {lettura ? 1.0 : 0.0, puntoLetto[0], puntoLetto[1], puntoLetto[2]}};
    return true;
}

// The scene of the domain type, replayed on the device from the core's list.
void TDlgVediDominio2::disegnaDominio() {
    coloreSfondoGL(coloreSfondo);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    combCorrente = combinazioneScelta();
    const bool readout = StaticText1 != nullptr && StaticText1->isVisible();
    const ElementoScena lettura = puntoLettura();
    const ElementoScena* inserito = readout && vediEtichetta ? &lettura : nullptr;
    // In the 3-D view, where another current combination changes only the
    // widths of lines, the picture is the scene without a current
    // combination with the current one's lines drawn over it (tested
    // against the depths, they cover what they cover in the scene drawn
    // whole). The scene's picture is kept when the window opens and when
    // the combination changed: the next combination then draws a hundred
    // lines, not the whole domain again. A turn, a zoom or another paint of
    // the same combination does not keep it: on the software renderer the
    // paint after a copy of the frame takes some 0.03 s more of the
    // program's thread, and turns come one after the other.
    // While the view moves the frame is a light one (the scene's lines and
    // points thinned, without its spheres and texts), drawn from the same
    // kept scene; nothing of the picture kept for the next combination is
    // taken or kept then.
    const bool leggero = vistaInMovimento();
    if (tipoDominio == 0 && soloSpessoriCombinazione(combCorrente)) {
        const int corrente = combCorrente;
        const bool altraCombinazione = !leggero && combinazioneSopra != corrente;
        if (!leggero) combinazioneSopra = corrente;
        const ScenaDominio& s = scenaDaDisegnare(
            {*this, kSenzaCorrente, {}},
            [this](ScenaDominio& s) {
                costruisciScena(s, false);
                togliCombinazioneCorrente(s);
            },
            [this](ScenaDominio& s, int) {
                if (!soloSpessoriCombinazione(s.combinazione)) return false;
                togliCombinazioneCorrente(s);
                return true;
            });
        combCorrente = corrente;
        if (leggero) {
            disegnaScenaLeggera(*fdc, s, scenaPreparata(), inserito, verticiFotogrammaLeggero);
            const ScenaDominio linee = lineeCombinazione(s, corrente);
            disegnaScenaLeggera(*fdc, linee, preparaScena(linee), nullptr, verticiFotogrammaLeggero);
            return;
        }
        StatoScena sfondo;
        TDlgVediDominio2::statoDelDisegno(sfondo);
        sfondo.combinazione = kSenzaCorrente;
        if (!ripristinaSfondo(sfondo)) {
            ++disegniScenaIntera;
            disegnaScena(*fdc, s, scenaPreparata(), inserito);
            if (altraCombinazione) conservaSfondo(sfondo);
        }
        disegnaScena(*fdc, lineeCombinazione(s, corrente));
        return;
    }
    combinazioneSopra = -1;
    // The scene is kept while the pointer moves: the readout's point is
    // drawn at its place in the list.
    const StatoScena stato{*this, combCorrente, {}};
    const ScenaDominio& s = scenaDaDisegnare(
        stato, [this](ScenaDominio& s) { costruisciScena(s, false); },
        [this](ScenaDominio& s, int nuova) { return cambiaCombinazione(s, nuova); });
    if (leggero) {
        disegnaScenaLeggera(*fdc, s, scenaPreparata(), inserito, verticiFotogrammaLeggero);
        return;
    }
    ++disegniScenaIntera;
    disegnaScena(*fdc, s, scenaPreparata(), inserito);
}
