/*
 * Builds the jobs and section shapes the calculation tests use. preparaLavoroTrave sets the paths,
 * creates and initialises the job objects, makes the work folder and fills the 30 x 50 beam, and
 * the two save helpers add loads on top of it before saving. The shape and bar helpers overwrite a
 * job's form or bars in place, so they need job objects that already exist. The reopening helpers
 * copy only the saved job's paths into another window before that window's reader loads the file.
 */
#include "tests/support/LavoroTrave.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"

void preparaLavoroTrave(Quarvo2Base& w, const std::string& cartella) {
    w.cartellaLavoro = cartella + "Trave.lav/";
    w.fileLavoro = cartella + "Trave.qvo";
    w.nomeLavoro = "Trave";
    w.creaOggettiLavoro();
    w.inizializzaLavoro();
    std::filesystem::create_directories(w.cartellaLavoro);
    w.metodoSL = 1;
    w.datiOpzioni->sollNote = 2;
    w.datiOpzioni->verifEcc = 0;
    w.datiOpzioni->verifEccSoloPil = 0;
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::Rettangolare;
    f.base = 30;
    f.altezza = 50;
    generaRettangolo(f);
    // Area in cm2 of a bar whose diameter is in mm: pi * 16^2 / 400 = 2.01 cm2 for 16 mm.
    const double area = std::numbers::pi * 16.0 * 16.0 / 400.0;
    // Centres 4 cm inside the faces of the centred 30 x 50 rectangle: 15 - 4 = 11 and 25 - 4 = 21.
    const PuntoSez barre[] = {{-11, -21}, {0, -21}, {11, -21}, {-11, 21},
                              {0, 21},    {11, 21}, {-11, 0},  {11, 0}};
    w.ferri->numFerri = 8;
    for (std::size_t i = 0; i < 8; ++i) {
        w.ferri->posizioni[i] = barre[i];
        w.ferri->aree[i] = area;
    }
}

bool salvaTraveInFlessione(Quarvo2Base& w, const std::string& cartella) {
    preparaLavoroTrave(w, cartella);
    // One combination only; its shear and torsion components are not set here.
    w.sollSlu->numComb = 1;
    w.sollSlu->n[0] = 0.0;
    w.sollSlu->mx[0] = -5000.0;
    w.sollSlu->my[0] = 0.0;
    w.segnaModificato();
    return w.salvaLavoro();
}

bool salvaTraveConTaglio(Quarvo2Base& w, const std::string& cartella, int norma) {
    preparaLavoroTrave(w, cartella);
    w.datiOpzioni->norma = norma;
    DatiSoll& s = *w.sollSlu;
    s.numComb = 1;
    s.n[0] = 20000;
    s.mx[0] = 8000;
    s.ty[0] = 6000;
    w.segnaModificato();
    return w.salvaLavoro();
}

namespace {
void prendiPercorsi(const Quarvo2Base& salvato, Quarvo2Base& l) {
    l.cartellaLavoro = salvato.cartellaLavoro;
    l.fileLavoro = salvato.fileLavoro;
    l.nomeLavoro = salvato.nomeLavoro;
}
}  // namespace

int riapriLavoro(const Quarvo2Base& salvato, Quarvo2Base& l) {
    prendiPercorsi(salvato, l);
    // Unlike caricaNellaFinestra, fresh job objects are built before loading.
    l.creaOggettiLavoro();
    l.inizializzaLavoro();
    return l.caricaLavoro();
}

int caricaNellaFinestra(const Quarvo2Base& salvato, Quarvo2Base& l) {
    prendiPercorsi(salvato, l);
    // There is no creaOggettiLavoro here, so the reader fills the objects the window already
    // holds.
    l.inizializzaLavoro();
    return l.caricaLavoro();
}

void formaTee(FormaSez& f) {
    formaTeeAla(f, 100, 15);
}

void formaTeeAla(FormaSez& f, double baseSup, double spessore) {
    formaTeeDi(f, 30, 60, baseSup, spessore);
}

void formaTeeDi(FormaSez& f, double base, double altezza, double baseSup, double spessore) {
    f.tipoForma = TipoForma::SezT;
    f.base = base;
    f.altezza = altezza;
    f.baseSup = baseSup;
    f.spessore = spessore;
    generaSezT(f);
}

void rettangoloSeiFerri20(Quarvo2Base& w, double b, double h) {
    FormaSez& f = *w.formaSez;
    f.base = b;
    f.altezza = h;
    generaRettangolo(f);
    w.ferri->numFerri = 6;
    // i % 3 gives -x, 0, x along each face and i < 3 picks the bottom; for b = 30 and h = 70 the
    // bars sit at x = -11, 0, 11, with y = -31 and then 31.
    const double x = b / 2 - 4, y = h / 2 - 4;
    for (std::size_t i = 0; i < 6; ++i) {
        w.ferri->posizioni[i] = {-x + x * double(i % 3), i < 3 ? -y : y};
        // pi * 20^2 / 400 = pi cm2.
        w.ferri->aree[i] = std::numbers::pi;  // 20 mm
    }
}

namespace {

void seiFerri16Tondi(Quarvo2Base& w) {
    Ferri& fe = *w.ferri;
    fe.numFerri = 6;
    for (std::size_t i = 0; i < 6; ++i) {
        // Steps of 60 degrees from the x axis, so the first bar is at (20, 0).
        const double a = double(i) * std::numbers::pi / 3;
        fe.posizioni[i] = {20 * std::cos(a), 20 * std::sin(a)};
        fe.aree[i] = std::numbers::pi * 16.0 * 16.0 / 400.0;
    }
}

}  // namespace

void cerchioSeiFerri16(Quarvo2Base& w) {
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::Circolare;
    f.base = 25;
    generaCerchio(f);
    seiFerri16Tondi(w);
}

void coronaSeiFerri16(Quarvo2Base& w) {
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::CircolareCava;
    f.base = 25;
    f.spessore = 10;
    generaCorona(f);
    seiFerri16Tondi(w);
}

void formaV45(FormaSez& f, double spessoreDestra) {
    f.tipoForma = TipoForma::SezV;
    f.inclinazione = 45;
    f.base = 15;
    f.altezza = 60;
    f.spessore = 0;
    f.baseSup = 0;
    f.baseInf = 50;
    f.spessore2 = spessoreDestra;
    generaForma(f);
}

void sezioneVUnaBarraAlFondo(Quarvo2Base& w) {
    formaV45(*w.formaSez, 12);
    const PuntoSez barre[] = {{0, 8}, {-15.9, 26.5}, {-31.5, 42.1}, {17.0, 25.5}, {26.9, 35.4}};
    // The first bar's area is read before the loop overwrites it, so all five bars take that size.
    const double area = w.ferri->aree[0];
    w.ferri->numFerri = 5;
    for (std::size_t i = 0; i < 5; ++i) {
        w.ferri->posizioni[i] = barre[i];
        w.ferri->aree[i] = area;
    }
}

void rettangoloCavoTrave(Quarvo2Base& w) {
    FormaSez& f = *w.formaSez;
    f.tipoForma = TipoForma::RettangolareCava;
    f.spessore = 10;
    // base, altezza and the bars are left as they were.
    generaRettangoloCavo(f);
}

void trave30x70SeiFerri20(Quarvo2Base& w) {
    rettangoloSeiFerri20(w, 30, 70);
}

void materialeAci(Materiale& m) {
    m.fck = 280.0;  // 27.47 MPa
    m.fyd = 4200.0;
    m.fyds = 4200.0;
    m.beta1 = 0.85;
    m.epsCu = 0.003;
    m.leggeCls = 0;
    m.phiTrazione = 0.9;
    m.phiStaffe = 0.65;
    m.phiSpirale = 0.75;
    m.phiTaglioTorsione = 0.75;
    m.epsTy = 0.002;
    m.epsTt = 0.005;
    m.lambdaCls = 1.0;
    m.fctSpecificato = 0;
    m.limiteRadiceFc = 0;
}

void barreDate(Quarvo2Base& w, const std::vector<PuntoSez>& centri, double diametro) {
    w.ferri->numFerri = static_cast<int>(centri.size());
    for (std::size_t i = 0; i < centri.size(); ++i) {
        w.ferri->posizioni[i] = centri[i];
        // Same mm to cm2 conversion as above; numFerri follows the count of centres given.
        w.ferri->aree[i] = std::numbers::pi * diametro * diametro / 400.0;
    }
}

std::vector<PuntoSez> ottoFerri20Pilastro40() {
    // Half the side minus 2.8 cm of clear cover minus the 1 cm radius of a 20 mm bar: m = 16.2.
    const double m = 20 - 2.8 - 1.0;
    // The corners come first, then the middles of the bottom, top, left and right sides.
    return {{-m, -m}, {-m, m}, {m, m}, {m, -m}, {0, -m}, {0, m}, {-m, 0}, {m, 0}};
}
