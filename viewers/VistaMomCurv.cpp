#include "viewers/VistaMomCurv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/CalcSl.h"
#include "engine/PreparaCarichi.h"
#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "frame/GrigliaDominio.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"

namespace {

constexpr int kSi = 6;
constexpr int kMsNotizia = 10;
constexpr Colore kVerde = 0x008000;
constexpr Colore kRosso = 0x0000FF;
constexpr double kSoglia = 0.99999;
constexpr double kMargineEstensione = 1.1;
constexpr double kRaggioLettura = 10.0;  // pixels
constexpr double kPuntoAzione = 6.0;     // pixels
constexpr double kDivisoreFreccia = 30.0;
constexpr int kPrecisione = 2;

ElementoScena elemento(PrimitivaScena tipo, const Punto3D& a, const Punto3D& b, Colore c, int spessore) {
    ElementoScena e;
    e.tipo = tipo;
    e.a = a;
    e.b = b;
    e.colore = c;
    e.spessore = spessore;
    return e;
}

}  // namespace

bool RaggioCombinazione::risolto() const {
    return esito == CalcSl::kRaggioRisolto;
}

VistaMomCurv::VistaMomCurv(Quarvo2Base* w) : VistaBase(w) {
    fileImpostazioni = percorsoImpostazioni();
}

std::string VistaMomCurv::percorsoImpostazioni() const {
    if (proprietario == nullptr) return {};
    return percorsoFile(proprietario->cartellaProgramma, proprietario->estDati);
}

std::string VistaMomCurv::percorsoRisultati() const {
    if (proprietario == nullptr) return {};
    return percorsoRecord(proprietario->cartellaLavoro, kNomeRisultati, kEstRisultati);
}

void VistaMomCurv::svuota() {
    risultatiValidi = false;
    raggi.clear();
    nrd = 0.0;
}

int VistaMomCurv::costruisciRaggi() {
    svuota();
    if (proprietario == nullptr) return 0;
    Quarvo2Base& w = *proprietario;
    std::snprintf(etichettaForza, sizeof etichettaForza, "%s", umForza);
    impostaEtichetteAssi();
    // A results file left by an earlier run of either viewer is never read
    // as this run's.
    std::error_code ec;
    std::filesystem::remove(percorsoRisultati(), ec);

    AzioniVisualizzatore azioni;
    std::vector<RaggioCarico> raggiMotore;
    GrigliaPunti nessuna, nessunaAux;  // the run writes no grid
    int punti = 0;
    w.mostraNotizia(kChiaveAttendere, kMsNotizia);
    const int r = eseguiCalcoloMomCurv(w, sistemaRiferimento, puntiPerCampo, punti, nessuna, nessunaAux, azioni,
                                       &raggiMotore);
    w.nascondiNotizia();
    if (r != 1) {
        avviso(kChiaveCalcoloNonEseguito);
        return 0;
    }
    RisulSez2 risultati;
    if (risultati.caricaDef(w.cartellaLavoro, kNomeRisultati, kEstRisultati) != 1) {
        avviso(kChiaveRisultatiMancanti, percorsoRisultati().c_str());
        return 0;
    }
    w.formaSez->calcCaratteristiche();
    if (!impostaRaggi(raggiMotore, w.formaSez->alfaPrinc, risultati.nLimite)) {
        avviso(kChiaveRisultatiMancanti, percorsoRisultati().c_str());
        return 0;
    }
    return 1;
}

bool VistaMomCurv::impostaRaggi(const std::vector<RaggioCarico>& raggiMotore, double alfa, double nrdRun) {
    svuota();
    if (static_cast<int>(raggiMotore.size()) != numeroCombinazioni()) return false;
    alfaPrinc = alfa;
    nrd = nrdRun;
    raggi.reserve(raggiMotore.size());
    for (const RaggioCarico& m : raggiMotore) {
        RaggioCombinazione c;
        c.nS = m.n;
        c.mxS = m.mx;
        c.myS = m.my;
        inSistemaVista(c.mxS, c.myS);
        // A factor that is not a positive number gives no resisting point.
        c.esito = m.esito == CalcSl::kRaggioRisolto && !(std::isfinite(m.fattore) && m.fattore > 0.0)
                      ? CalcSl::kRaggioNonRisolto
                      : m.esito;
        if (c.risolto()) {
            c.fattore = m.fattore;
            c.nR = c.fattore * c.nS;
            c.mxR = c.fattore * c.mxS;
            c.myR = c.fattore * c.myS;
        }
        raggi.push_back(c);
    }
    risultatiValidi = true;
    combCorrente = std::clamp(combCorrente, 0, std::max(static_cast<int>(raggi.size()) - 1, 0));
    return true;
}

void VistaMomCurv::inSistemaVista(double& mx, double& my) const {
    if (sistemaRiferimento == 0) ruotaVettore(mx, my, alfaPrinc, mx, my);
}

// A null value is shown as 0, never as -0.
double VistaMomCurv::mxDaInterno(double v) const {
    return GrigliaDominio::mxDaInterno(v) + 0.0;
}

double VistaMomCurv::myDaInterno(double v) const {
    return GrigliaDominio::myDaInterno(v) + 0.0;
}

double VistaMomCurv::nDaInterno(double v) const {
    return GrigliaDominio::nDaInterno(v) + 0.0;
}

bool VistaMomCurv::combinazioneMostrata(int i) const {
    return risultatiValidi && (vediTutteVerifiche || i == combCorrente);
}

PannelloCombinazione VistaMomCurv::pannelloCombinazione(int i) const {
    PannelloCombinazione p;
    if (!risultatiValidi || i < 0 || i >= static_cast<int>(raggi.size())) return p;
    const RaggioCombinazione& c = raggi[static_cast<std::size_t>(i)];
    const int d = decimali;
    p.mostra = true;
    p.etichettaSicurezza = "Sicurezza     R/S:";
    p.tipo = leggiMessaggio(kChiaveTipoRaggio);
    p.nS = formattaC("%.*f", d, nDaInterno(c.nS));
    p.mxS = formattaC("%.*f", d, mxDaInterno(c.mxS));
    p.myS = formattaC("%.*f", d, myDaInterno(c.myS));
    if (!c.risolto()) {
        // No factor: nothing is said of the combination's safety.
        p.nR = p.mxR = p.myR = p.r = p.s = p.rSuS = "";
        const int chiave = c.esito == CalcSl::kRaggioSenzaMomenti ? kChiaveMomentiNulli : kChiaveRaggioNonRisolto;
        p.verifica = {leggiMessaggio(chiave, i + 1), kRosso};
        return p;
    }
    p.nR = formattaC("%.*f", d, nDaInterno(c.nR));
    p.mxR = formattaC("%.*f", d, mxDaInterno(c.mxR));
    p.myR = formattaC("%.*f", d, myDaInterno(c.myR));
    // S and R as the moments' magnitudes along the ray: R/S is the factor.
    const double s = std::hypot(mxDaInterno(c.mxS), myDaInterno(c.myS));
    p.s = formattaC("%.*f", d, s);
    p.r = formattaC("%.*f", d, c.fattore * s);
    p.rSuS = formattaC("%.4f", c.fattore);
    if (c.fattore >= kSoglia)
        p.verifica = {formattaC(c.fattore == 1.0 ? "Comb. %d: Verifica Positiva: R/S=1" : "Comb. %d: Verifica Positiva: R/S>1",
                                i + 1),
                      kVerde};
    else
        p.verifica = {formattaC("Comb. %d: Verifica Negativa: R/S<1", i + 1), kRosso};
    return p;
}

RiepilogoDominio VistaMomCurv::riepilogo() const {
    RiepilogoDominio r;
    if (!risultatiValidi) return r;
    r.nrd = formattaC("%.*f", decimali, nDaInterno(nrd));
    const int n = static_cast<int>(raggi.size());
    std::vector<double> assiali;
    assiali.reserve(raggi.size());
    double minimo = 0.0;
    int iMinimo = -1, senzaFattore = 0;
    for (int i = 0; i < n; ++i) {
        const RaggioCombinazione& c = raggi[static_cast<std::size_t>(i)];
        assiali.push_back(c.nS);
        if (!c.risolto()) {
            ++senzaFattore;
        } else if (iMinimo < 0 || c.fattore < minimo) {
            minimo = c.fattore;
            iMinimo = i;
        }
    }
    r.verificaNrd = VistaDominio::testoVerificaNrd(assiali, nrd);
    if (n <= 1) return r;
    r.totaliVisibile = true;
    if (iMinimo < 0)
        r.totali = {"Comb. non verificabili", kRosso};
    else if (senzaFattore > 0)
        r.totali = {leggiMessaggio(kChiaveSenzaFattore, senzaFattore, n), kRosso};
    else
        r.totali = VistaDominio::testoPiuGravosa(iMinimo, minimo);
    return r;
}

Punto3D VistaMomCurv::puntoVista(double n, double mx, double my) const {
    const double rap = rapportoMN > 0.0 ? rapportoMN : 1.0;
    Punto3D p{mxDaInterno(mx), myDaInterno(my), nDaInterno(n) / rap};
    if (tipoDominio == 1) p.z = 0.0;  // Mx-My
    if (tipoDominio == 2) p.y = 0.0;  // N-Mx
    if (tipoDominio == 3) p.x = 0.0;  // N-My
    return p;
}

void VistaMomCurv::calcolaEstensioni() {
    double m = 0.0, nMax = 0.0;
    for (const RaggioCombinazione& c : raggi) {
        const auto allarga = [&](double n, double mx, double my) {
            m = std::max({m, std::fabs(mxDaInterno(mx)), std::fabs(myDaInterno(my))});
            nMax = std::max(nMax, std::fabs(nDaInterno(n)));
        };
        allarga(c.nS, c.mxS, c.myS);
        if (c.risolto()) allarga(c.nR, c.mxR, c.myR);
    }
    const double mmax = forzaInterna(kMargineEstensione * m);
    const double nmax = forzaInterna(kMargineEstensione * nMax);
    estensioneM = limiteM >= mmax ? limiteM : mmax;
    estensioneN = limiteN >= nmax ? limiteN : nmax;
}

ScenaDominio VistaMomCurv::costruisciScena() {
    ScenaDominio scena;
    scena.sfondo = coloreSfondo;
    if (!risultatiValidi) {
        scena.assi.vediGriglia = false;  // nothing at all is drawn
        return scena;
    }
    impostaEtichetteAssi();
    calcolaEstensioni();
    const double rap = rapportoMN > 0.0 ? rapportoMN : 1.0;
    AssiScena& assi = scena.assi;
    impostaAssiScena(assi, estensioneM, estensioneN);
    assi.dimensioneFreccia = forzaUtenteBase(estensioneN) / rap / kDivisoreFreccia;
    const bool nmx = tipoDominio == 2, nmy = tipoDominio == 3;
    assi.nomi[0] = nmy ? "" : etichettaMx;
    assi.nomi[1] = nmx ? "" : etichettaMy;
    assi.nomi[2] = tipoDominio == 1 ? "" : "N";
    scena.elementi.push_back(elemento(PrimitivaScena::Assi, {}, {}, coloreAssi, 1));

    const Punto3D origine{0.0, 0.0, 0.0};
    for (int i = 0; i < static_cast<int>(raggi.size()); ++i) {
        if (!combinazioneMostrata(i)) continue;
        const RaggioCombinazione& c = raggi[static_cast<std::size_t>(i)];
        const int spessore = i == combCorrente ? 2 : 1;
        const Punto3D s = puntoVista(c.nS, c.mxS, c.myS);
        if (!c.risolto()) {
            scena.elementi.push_back(elemento(PrimitivaScena::Punto, s, {}, kRosso, 1));
            scena.elementi.back().misura = kPuntoAzione;
            continue;
        }
        const Colore esito = c.fattore >= kSoglia ? kVerde : kRosso;
        const Punto3D r = puntoVista(c.nR, c.mxR, c.myR);
        // The ray up to R; beyond it, up to S, the part the section cannot take.
        scena.elementi.push_back(elemento(PrimitivaScena::Linea, origine, r, coloreCurveNCost, spessore));
        if (c.fattore < kSoglia) scena.elementi.push_back(elemento(PrimitivaScena::Linea, r, s, kRosso, spessore));
        scena.elementi.push_back(elemento(PrimitivaScena::Punto, r, {}, coloreCurveNCost, 1));
        scena.elementi.back().misura = kPuntoAzione;
        scena.elementi.push_back(elemento(PrimitivaScena::Punto, s, {}, esito, 1));
        scena.elementi.back().misura = kPuntoAzione;
        if (vediValori) {
            ElementoScena t = elemento(PrimitivaScena::TestoOffset, r, {}, esito, 1);
            t.dx = 5;
            t.dy = 5;
            t.testo = formattaC("%d: R/S=%.3f", i + 1, c.fattore);
            scena.elementi.push_back(t);
        }
    }
    return scena;
}

std::string VistaMomCurv::testoCoordinate(double x, double y, double z) const {
    const double rap = rapportoMN > 0.0 ? rapportoMN : 1.0;
    switch (tipoDominio) {
        case 2: return formattaC("%s= %-.2f, %s= %-.2f, N= %-.2f", etichettaMx, x, etichettaMy, 0.0, z * rap);
        case 3: return formattaC("%s= %-.2f, %s= %-.2f, N= %-.2f", etichettaMx, 0.0, etichettaMy, y, z * rap);
        default: return formattaC("%s= %-.2f, %s= %-.2f, N= %-.2f", etichettaMx, x, etichettaMy, y, z * rap);
    }
}

LetturaDominio VistaMomCurv::leggiPunto(double px, double py, VistaDominio::Proiezione proietta,
                                        void* contesto) const {
    LetturaDominio l;
    double migliore = kRaggioLettura;
    bool suR = false;
    const auto candidato = [&](double n, double mx, double my, int i, bool r) {
        double x = 0.0, y = 0.0;
        const Punto3D p = puntoVista(n, mx, my);
        if (!proietta(contesto, p, x, y)) return;
        const double d = std::hypot(x - px, y - py);
        if (d >= migliore) return;
        migliore = d;
        l.trovata = true;
        l.indice = i;
        l.punto = {mxDaInterno(mx), myDaInterno(my), nDaInterno(n)};
        suR = r;
    };
    for (int i = 0; i < static_cast<int>(raggi.size()); ++i) {
        if (!combinazioneMostrata(i)) continue;
        const RaggioCombinazione& c = raggi[static_cast<std::size_t>(i)];
        candidato(c.nS, c.mxS, c.myS, i, false);
        if (c.risolto()) candidato(c.nR, c.mxR, c.myR, i, true);
    }
    if (!l.trovata) return l;
    l.testo = formattaC("Comb. %d %s; %s= %-.2f, %s= %-.2f, N= %-.2f", l.indice + 1, suR ? "R" : "S", etichettaMx,
                        l.punto.x, etichettaMy, l.punto.y, l.punto.z);
    return l;
}

std::string VistaMomCurv::testoTabella(int tipo) const {
    std::string t;
    if (!risultatiValidi) return t;
    const char* f = etichettaForza;
    const std::string mx = etichettaMx, my = etichettaMy;
    const auto mom = [f](const std::string& nome, const char* punto) { return nome + punto + "(" + f + "m)"; };
    const auto forza = [f](const char* punto) { return std::string("N") + punto + "(" + f + ")"; };
    const auto valore = [](bool c, double v) {
        return c ? formattaC(" %14.*f", kPrecisione, v) : formattaC(" %14s", "-");
    };
    switch (tipo) {
        case 0:
            t += formattaC("%3s %14s %14s %14s %14s %14s %14s %14s\n", "Nro", forza("S").c_str(),
                           mom(mx, "S").c_str(), mom(my, "S").c_str(), "R/S", forza("R").c_str(),
                           mom(mx, "R").c_str(), mom(my, "R").c_str());
            break;
        case 1:
            t += formattaC("%3s %14s %14s %14s %14s\n", "Nro", mom(mx, "S").c_str(), mom(my, "S").c_str(),
                           mom(mx, "R").c_str(), mom(my, "R").c_str());
            break;
        default: {
            const std::string& m = tipo == 2 ? mx : my;
            t += formattaC("%3s %14s %14s %14s %14s\n", "Nro", forza("S").c_str(), mom(m, "S").c_str(),
                           forza("R").c_str(), mom(m, "R").c_str());
            break;
        }
    }
    for (std::size_t i = 0; i < raggi.size(); ++i) {
        const RaggioCombinazione& c = raggi[i];
        const bool r = c.risolto();
        const double nS = nDaInterno(c.nS), mxS = mxDaInterno(c.mxS), myS = myDaInterno(c.myS);
        const double nR = nDaInterno(c.nR), mxR = mxDaInterno(c.mxR), myR = myDaInterno(c.myR);
        std::string riga = formattaC("%3d", static_cast<int>(i) + 1);
        switch (tipo) {
            case 0:
                riga += valore(true, nS) + valore(true, mxS) + valore(true, myS) +
                        (r ? formattaC(" %14.4f", c.fattore) : formattaC(" %14s", "-")) + valore(r, nR) +
                        valore(r, mxR) + valore(r, myR);
                break;
            case 1: riga += valore(true, mxS) + valore(true, myS) + valore(r, mxR) + valore(r, myR); break;
            case 2: riga += valore(true, nS) + valore(true, mxS) + valore(r, nR) + valore(r, mxR); break;
            default: riga += valore(true, nS) + valore(true, myS) + valore(r, nR) + valore(r, myR); break;
        }
        t += riga + "\n";
    }
    return t;
}

bool VistaMomCurv::esportaTesto() {
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return false;
    }
    bool tutti = true;
    for (int tipo = 0; tipo < 4; ++tipo) {
        const std::string percorso = proprietario->cartellaLavoro + VistaDominio::kNomiFile[tipo] + ".txt";
        if (scriviTestoVisualizzatore(percorso, testoTabella(tipo))) continue;
        errore(kChiaveScritturaImpossibile, percorso.c_str());
        tutti = false;
    }
    if (tutti && domanda(kChiaveFileCreati, "txt") == kSi) proprietario->apriCartellaLavoro();
    return tutti;
}
