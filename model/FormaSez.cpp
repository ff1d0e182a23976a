#include "model/FormaSez.h"

#include <algorithm>

#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "model/ControlloConteggio.h"
#include "model/ControlloContorno.h"
#include "model/GeneratoriForma.h"

namespace {

constexpr const char* kNomeFileDefault = "forma";
constexpr const char* kEstFileDefault = ".def";
constexpr int kRiservatiInteri = 5;
constexpr int kRiservatiDopoSottoTipo = 3;
constexpr int kRiservatiFinali = 5;
constexpr int kParoleScartateDos = 4;
constexpr double kSpesMinDefault = 10.0;

std::string tronca(const std::string& testo, std::size_t larghezza) {
    return testo.substr(0, std::min(testo.size(), larghezza - 1));
}

bool contoValido(std::int32_t n) {
    return n >= 0 && n <= kMaxVerticiFormaSez;
}

}  // namespace

bool contiFormaCoerenti(std::int32_t numVertici, std::int32_t numLati) {
    // The sides of the outer contour are a part of the list: a count beyond
    // it would send the stirrup and the calculation past the vertices.
    return contoValido(numVertici) && contoValido(numLati) && numLati <= numVertici;
}

FormaSez::FormaSez(ServiziProgramma* proprietario, const std::string& nome, const std::string& sigla)
    : BaseFile(proprietario),
      nome(tronca(nome, kLunghezzaNomeForma)),
      sigla(tronca(sigla, kLunghezzaSiglaForma)) {
    inizializza();
}

FormaSez::FormaSez(const DatiFormaSez& dati) : BaseFile(nullptr), DatiFormaSez(dati) {}

std::string FormaSez::cartellaDefault() const {
    return proprietario ? proprietario->cartellaDelProgramma() : cartellaProgrammaPredefinita();
}

// Record body: six dimensions, 5 reserved int32, saved centroid, rotation,
// type, sides, vertices, saved area, 5 reserved doubles, sub-type, 3 reserved
// int32, inscribed diameter, inclination, minimum thickness, 5 reserved
// doubles, then the vertices.
int FormaSez::scrivi(FileBinario& f) {
    for (double v : {base, altezza, baseSup, baseInf, spessore, spessore2}) f.scriviFloat64(v);
    f.scriviZeri(kRiservatiInteri * 4);
    f.scriviFloat64(xGSalvato);
    f.scriviFloat64(yGSalvato);
    f.scriviFloat64(rotazione);
    f.scriviInt32(tipoForma);
    f.scriviInt32(numLati);
    f.scriviInt32(numVertici);
    f.scriviFloat64(areaSalvata);
    for (double v : riservati) f.scriviFloat64(v);
    f.scriviInt32(sottoTipo);
    f.scriviZeri(kRiservatiDopoSottoTipo * 4);
    f.scriviFloat64(diamInscritto);
    f.scriviFloat64(inclinazione);
    f.scriviFloat64(spesMin);
    f.scriviZeri(kRiservatiFinali * 8);
    const int n = std::clamp(numVertici, 0, kSlotVertici);
    for (int i = 0; i < n; ++i) {
        f.scriviFloat64(vertici[i].x);
        f.scriviFloat64(vertici[i].y);
    }
    return 1;
}

int FormaSez::leggi(FileBinario& f) {
    return leggiCorpo(f, false);
}

// Older layout: the counts and the reserved words are 16-bit, and the
// sub-type with its reserved words is four discarded 16-bit words.
int FormaSez::leggiDos(FileBinario& f) {
    return leggiCorpo(f, true);
}

// Reads into a copy and keeps it only when the counts fit the slots, so a
// refused record leaves the outline as it was.
int FormaSez::leggiCorpo(FileBinario& f, bool interi16) {
    DatiFormaSez d = *this;
    if (!leggiDati(f, d, interi16)) return 0;
    // An unknown type keeps its vertices as a generic outline.
    if (d.tipoForma < TipoForma::Generica || d.tipoForma > TipoForma::TRovescia) {
        d.tipoForma = TipoForma::Generica;
        avvisaFuoriCampo(f, nomeCampo(kEtichettaTipoForma));
    }
    // The drawing and the calculation index the vertices of a shape by its
    // type, and take every side's direction: a list that does not fit its
    // shape, or that has a side of no length or a spike, is not an outline.
    if (!contornoLetto(d, f.percorso())) {
        f.segnaFallito();
        return 0;
    }
    // A generic outline stored with a hole before its outer contour is the
    // same section in the usual order.
    ordinaAnelli(d);
    static_cast<DatiFormaSez&>(*this) = d;
    return 1;
}

int FormaSez::leggiDati(FileBinario& f, DatiFormaSez& d, bool interi16) {
    auto intero = [&f, interi16](auto& v) {
        if (interi16) {
            std::int16_t corto = 0;
            if (f.leggiInt16(corto)) v = corto;
        } else {
            std::int32_t lungo = 0;
            if (f.leggiInt32(lungo)) v = lungo;
        }
    };
    for (double* v : {&d.base, &d.altezza, &d.baseSup, &d.baseInf, &d.spessore, &d.spessore2})
        f.leggiFloat64(*v);
    f.salta(kRiservatiInteri * (interi16 ? 2 : 4));
    f.leggiFloat64(d.xGSalvato);
    f.leggiFloat64(d.yGSalvato);
    f.leggiFloat64(d.rotazione);
    intero(d.tipoForma);
    intero(d.numLati);
    intero(d.numVertici);
    f.leggiFloat64(d.areaSalvata);
    for (double& v : d.riservati) f.leggiFloat64(v);
    if (interi16) {
        f.salta(kParoleScartateDos * 2);
    } else {
        intero(d.sottoTipo);
        f.salta(kRiservatiDopoSottoTipo * 4);
    }
    f.leggiFloat64(d.diamInscritto);
    f.leggiFloat64(d.inclinazione);
    f.leggiFloat64(d.spesMin);
    if (!interi16 && !(d.spesMin > 0.0)) d.spesMin = kSpesMinDefault;
    f.salta(kRiservatiFinali * 8);
    if (!f.buono()) return 0;
    if (!contiFormaCoerenti(d.numVertici, d.numLati)) {
        errore(kChiaveNumVerticiNonValido, static_cast<int>(d.numVertici), static_cast<int>(d.numLati),
               f.percorso().c_str());
        f.segnaFallito();
        return 0;
    }
    for (int i = 0; i < d.numVertici; ++i) {
        f.leggiFloat64(d.vertici[i].x);
        f.leggiFloat64(d.vertici[i].y);
    }
    return f.buono() ? 1 : 0;
}

bool FormaSez::salvaDefault() {
    return salvaDef(cartellaDefault(), kNomeFileDefault, kEstFileDefault, 0);
}

int FormaSez::inizializza() {
    const int letto = caricaDef(cartellaDefault(), kNomeFileDefault, kEstFileDefault, 0);
    if (letto != 0) return letto;
    tipoForma = TipoForma::Rettangolare;
    valoriDefault();
    generaRettangolo(*this);
    salvaDefault();
    return 0;
}

void FormaSez::valoriDefault() {
    numVertici = 0;
    numLati = 0;
    base = 30.0;
    diamInscritto = 30.0;
    spesMin = kSpesMinDefault;
    altezza = 60.0;
    spessore = 10.0;
    baseSup = 55.0;
    baseInf = 45.0;
    spessore2 = 10.0;
    inclinazione = 25.0;
    rotazione = 0.0;
    if (tipoForma == TipoForma::TRovescia) {
        base = 40.0;
        spessore = 25.0;
        baseSup = 10.0;
        baseInf = 10.0;
    }
    if (tipoForma == TipoForma::SezV) {
        altezza = 45.0;
        base = 10.0;
    }
    areaSalvata = 0.0;
    riservati.fill(0.0);
    xGSalvato = 0.0;
    yGSalvato = 0.0;
    vertici.fill(PuntoSez{});
}

void FormaSez::copia(const FormaSez& sorgente) {
    if (&sorgente == this) return;
    static_cast<DatiFormaSez&>(*this) = sorgente;
}

bool FormaSez::uguale(const FormaSez& altra) const {
    const DatiFormaSez& a = *this;
    const DatiFormaSez& b = altra;
    const bool campi = a.base == b.base && a.altezza == b.altezza && a.spessore == b.spessore &&
                       a.baseSup == b.baseSup && a.baseInf == b.baseInf && a.spessore2 == b.spessore2 &&
                       a.spesMin == b.spesMin && a.diamInscritto == b.diamInscritto &&
                       a.inclinazione == b.inclinazione && a.rotazione == b.rotazione &&
                       a.xGSalvato == b.xGSalvato && a.yGSalvato == b.yGSalvato &&
                       a.areaSalvata == b.areaSalvata && a.riservati == b.riservati &&
                       a.tipoForma == b.tipoForma && a.numLati == b.numLati && a.numVertici == b.numVertici;
    if (!campi) return false;
    const int n = std::clamp(a.numVertici, 0, kSlotVertici);
    return std::equal(a.vertici.begin(), a.vertici.begin() + n, b.vertici.begin());
}

int FormaSez::contaLati() const {
    if (numVertici <= 0) return 1;
    const int n = std::min(numVertici, kSlotVertici);
    for (int i = 1; i < n; ++i)
        if (vertici[i] == vertici[0]) return i;
    return numVertici;
}

double FormaSez::controllaVerso() {
    // The outer contour first whatever loop the user drew first.
    ordinaAnelli(*this);
    double somma = 0.0;
    const int n = std::min(numVertici, kSlotVertici);
    for (int i = 0; i + 1 < n; ++i)
        somma += (vertici[i + 1].x * vertici[i].y - vertici[i].x * vertici[i + 1].y) / 2.0;
    if (somma < 0.0 && domanda(kChiaveVersoAntiorario) == Id::Yes)
        std::reverse(vertici.begin(), vertici.begin() + n);
    return somma;
}
