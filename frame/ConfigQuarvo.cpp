/*
 * Saves and loads the program settings as one binary file, and sets their defaults. The templates
 * campi, campiCad, campiGriglia and campiVersione list every field in file order once; Scrittura
 * writes that list and Lettura reads it back, so both directions always agree on the layout.
 * scrivi puts a header of format number and two version words before the fields and a trailer
 * after them. leggi refuses any other data or configuration version, reads as far as the file's
 * format goes, and then runs completaFormatoPrecedente. After a good trailer, correggiValori puts
 * unusable values back to their defaults and leggi names them in a warning.
 */
#include "frame/ConfigQuarvo.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "foundations/BaseFile.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/Cp1252.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "reports/ImpostazioniRelazione.h"

namespace {

// Widths in bytes of the fixed text fields; changing one moves every later field and makes
// existing files read wrongly.
constexpr std::size_t kTesto256 = 256;
constexpr std::size_t kTestoValuta = 20;
constexpr std::size_t kTestoIntestazione = 80;
constexpr std::size_t kTestoFontRel = 100;
constexpr int kFontRelSalvati = 4;
constexpr int kPartiPrimoBlocco = 5;  // report parts 0-4; 5, 6 and 7, 8 lie elsewhere

constexpr int kPresetUnitaDefault = 10;
constexpr int kLarghezzaPannelloDefault = 160;
constexpr int kMinutiAutosaveDefault = 10;
constexpr int kStileBarreDefault = 3;
constexpr int kStileBarreMassimo = 3;
constexpr int kPianoMassimo = PianoDisegno::YZ;
constexpr int kChiaveValuta = 10282;
constexpr int kChiavePrimaIntestazione = 10890;
constexpr int kMsPerMinuto = 60000;
// Names of the settings in the message of the values put back to their defaults.
constexpr int kChiaveNomePassoGriglia = 29450;
constexpr int kChiaveNomePassoSnap = 29451;
constexpr int kChiaveNomeLimitiGriglia = 29452;
constexpr int kChiaveNomeTerzaCoordinata = 29453;
constexpr int kChiaveNomePiano = 29454;
constexpr int kChiaveNomeStileBarre = 29455;
constexpr int kChiaveNomeOpzioniDisegno = 29456;

// The two directions of the file: the same field list is walked by both.
struct Scrittura {
    // Borrowed reference to the caller's open file, which must outlive the walk of the fields.
    FileBinario& f;
    void i32(int& v) { f.scriviInt32(v); }
    void u8(unsigned char& v) { f.scriviByte(v); }
    void f32(float& v) { f.scriviFloat32(v); }
    void f64(double& v) { f.scriviFloat64(v); }
    // A colour is stored as its 32-bit integer value, the same width Lettura::colore reads back.
    void colore(Colore& v) { f.scriviInt32(static_cast<std::int32_t>(v)); }
    void stile(unsigned& v) { f.scriviByte(static_cast<std::uint8_t>(v)); }
    void testo(std::string& v, std::size_t n) { f.scriviTesto(v, n); }
    void percorsoProgramma(std::string& v) { scriviPercorsoProgramma(f, v); }
    // A remembered folder is stored whole, or not at all when its field
    // cannot hold it (the dialogs then start in the program folder).
    void cartella(std::string& v, std::size_t n) { f.scriviTesto(v.size() < n ? v : std::string(), n); }
    // Zero bytes keep the slot of a field no longer used, so Lettura can skip the same count.
    void riserva(std::size_t n) { f.scriviZeri(n); }
    // Every field is written whatever its format.
    bool dalFormato(int) { return true; }
};

// A field is changed only when it could be read: a file cut short leaves
// the settings after the cut as they were.
struct Lettura {
    FileBinario& f;
    // Format number from the header; dalFormato compares it with the format that introduced each
    // later field.
    int formato;
    bool aperta = true;

    // Reads a value of the file's width T and casts it to the field's type; on a failed read the
    // field keeps its value in use.
    template <class T, class Campo>
    void prendi(Campo& v, bool (FileBinario::*leggi)(T&)) {
        T t{};
        if ((f.*leggi)(t)) v = static_cast<Campo>(t);
    }
    void i32(int& v) { prendi<std::int32_t>(v, &FileBinario::leggiInt32); }
    void u8(unsigned char& v) { prendi<std::uint8_t>(v, &FileBinario::leggiByte); }
    void f32(float& v) { prendi<float>(v, &FileBinario::leggiFloat32); }
    void f64(double& v) { prendi<double>(v, &FileBinario::leggiFloat64); }
    void colore(Colore& v) { prendi<std::int32_t>(v, &FileBinario::leggiInt32); }
    void stile(unsigned& v) { prendi<std::uint8_t>(v, &FileBinario::leggiByte); }
    // The result always fits the field with room for an end: with n = 20, a read of 20 characters
    // keeps the first 19.
    void testo(std::string& v, std::size_t n) {
        std::string t;
        if (!f.leggiTesto(t, n)) return;
        if (t.size() >= n) t.resize(n - 1);
        v = t;
    }
    // A path with no end inside its field was cut by whoever wrote it: it
    // names nothing, and the value in use stays.
    void cartella(std::string& v, std::size_t n) {
        std::string t;
        if (f.leggiTesto(t, n) && t.size() < n) v = t;
    }
    // The editor and CAD paths use the program's path width, not the 256 of the remembered
    // folders.
    void percorsoProgramma(std::string& v) { cartella(v, ProgGenBase::kLarghezzaPercorso); }
    void riserva(std::size_t n) { f.salta(n); }
    // The first format the file misses ends the reading of the later fields.
    bool dalFormato(int minimo) {
        // Once closed it stays closed, so a file of format 126 reads the fields of 124, 125 and
        // 126 and none from 127 on, even if a later check would pass.
        if (formato < minimo) aperta = false;
        return aperta;
    }
};

bool finito(double v) {
    return std::isfinite(v);
}

}  // namespace

// Minutes to milliseconds, clamped to a whole minute that fits an int: with a 32-bit int, 40000
// minutes gives 35791 * 60000 = 2147460000. Zero or negative minutes give 0.
int intervalloAutosaveMs(int minuti) {
    if (minuti <= 0) return 0;
    if (minuti > INT_MAX / kMsPerMinuto) return INT_MAX / kMsPerMinuto * kMsPerMinuto;
    return minuti * kMsPerMinuto;
}

// Factory values of every setting the file holds; the drawing options and the grid preset are set
// only when the main window has them.
void ConfigQuarvo::impostaDefault() {
    w.ProgGenBase::configDefault();
    sistemaDiametri = SistemaDiametri::Millimetri;
    unitaTecniche = 0;
    metodoCalcolo = 1;
    w.larghezzaPannello = kLarghezzaPannelloDefault;
    w.pannelloVisibile = 1;
    w.pannelloADestra = 1;
    w.minutiAutosave = kMinutiAutosaveDefault;
    impostaColoriSchermo();
    valuta = caricaStringa(kChiaveValuta);
    for (std::size_t i = 0; i < w.intestazione.size(); ++i)
        w.intestazione[i] = caricaStringa(kChiavePrimaIntestazione + static_cast<int>(i));
    w.cartellaImport = w.cartellaProgramma;
    w.progettoBarre = 1;
    w.progettoStaffe = 1;
    w.metodoSL = 0;
    w.vediDiametri = 0;
    w.vediNumBarre = 0;
    w.chiediSostituzioneBarre = 1;
    w.vediLatiSez = 0;
    // All report parts start enabled, including 7 and 8 that only later formats store.
    w.partiRelazione.fill(1);
    w.stileBarre = kStileBarreDefault;
    if (w.datiCad) w.datiCad->valoriDefault();
    if (w.fdc) w.fdc->impostaUnita(kPresetUnitaDefault);
    defaultStampa();
    fontOGLDim = 8;
    fontOGLNome = "Verdana";
    fontOGLStile = 0;
}

template <class Archivio>
void ConfigQuarvo::campi(Archivio& a) {
    // The order of these calls is the file layout shared by both directions; a new field belongs
    // at the end of campiVersione under a new format number.
    a.percorsoProgramma(w.percorsoEditor);
    a.cartella(w.dirFileLavoro, kTesto256);
    a.i32(righePerPagina);
    a.i32(margineNumPagina);
    a.u8(inserisciNumPagina);
    a.i32(primaPagina);
    a.i32(margineSinistro);
    a.i32(w.tipoEditor);
    a.cartella(w.cartellaImport, kTesto256);
    a.i32(unitaTecniche);
    a.i32(metodoCalcolo);
    a.i32(w.larghezzaPannello);
    a.i32(w.pannelloVisibile);
    a.i32(w.pannelloADestra);
    for (Colore* c :
         {&coloreSfondo, &coloreAssi, &coloreLineeSez, &coloreLatiSez, &coloreNumVertici, &coloreFerri,
          &coloreNumFerri, &coloreSfondoCad, &coloreExtra1, &coloreExtra2, &coloreExtra3})
        a.colore(*c);
    a.testo(valuta, kTestoValuta);
    a.i32(w.progettoBarre);
    a.i32(w.metodoSL);
    a.u8(w.vediDiametri);
    // Report parts 5 and 6 lie here, ahead of the header lines, while parts 0-4 follow them.
    a.u8(w.partiRelazione[5]);
    a.u8(w.partiRelazione[6]);
    a.u8(w.vediLatiSez);
    for (std::string& riga : w.intestazione) a.testo(riga, kTestoIntestazione);
    for (int i = 0; i < kPartiPrimoBlocco; ++i) a.u8(w.partiRelazione[i]);
    campiCad(a);
    campiGriglia(a);
}

template <class Archivio>
void ConfigQuarvo::campiCad(Archivio& a) {
    DatiCad scarto(nullptr, 1);  // stands in when the main window has no options
    DatiCad& d = w.datiCad ? *w.datiCad : scarto;
    a.percorsoProgramma(d.percorsoCad);
    for (float* v :
         {&d.versioneDxf, &d.altezzaTestoQuote, &d.riservaA, &d.riservaB, &d.scala, &d.riservaC, &d.riservaD})
        a.f32(*v);
    a.i32(d.estremiQuote);
    a.i32(d.posizioneTestoQuote);
    for (int& c : d.coloriDxf) a.i32(c);
    for (int& c : d.coloriSchermo) a.i32(c);
    for (int* v : {&d.disegnaStaffe, &d.modoOrigine, &d.origineX, &d.origineY, &d.rotazione}) a.i32(*v);
    a.u8(d.stampaColori);
    a.u8(d.tipoFont);
    a.i32(d.riservaF);
    a.testo(d.nomeFont, kTesto256);
    a.u8(d.creaSempreDxf);
}

// The grid block of the main drawing device. Without a device it is written
// as zeros; a block of zeros read back leaves the device's grid as it is.
template <class Archivio>
void ConfigQuarvo::campiGriglia(Archivio& a) {
    struct Griglia {
        double passo = 0.0, passoSnap = 0.0;
        unsigned char visibile = 0, snap = 0;
        int piano = 0;
        std::array<double, 4> limiti{};  // xMin, yMax, xMax, yMin
        double terza = 0.0;
        bool operator==(const Griglia&) const = default;
    } g;
    // While writing, g holds the device's grid; while reading, it holds what the file gave and is
    // copied back below.
    FDC* d = w.fdc;
    if (d) {
        const FinestraMondo& l = d->limitiGriglia;
        g = {d->passoGriglia,   d->passoSnap, d->grigliaVisibile,
             d->snap,           d->piano,     {l.xMin, l.yMax, l.xMax, l.yMin},
             d->terzaCoordinata};
    }
    a.f64(g.passo);
    a.f64(g.passoSnap);
    a.u8(g.visibile);
    a.u8(g.snap);
    a.i32(g.piano);
    for (double& v : g.limiti) a.f64(v);
    a.f64(g.terza);
    // When writing, the copy back only restores the same values. When reading, an all-zero block
    // (written without a device) or no device at all leaves the grid unchanged.
    if (!d || g == Griglia{}) return;
    d->passoGriglia = g.passo;
    d->passoSnap = g.passoSnap;
    d->grigliaVisibile = g.visibile;
    d->snap = g.snap;
    d->piano = g.piano;
    d->limitiGriglia = {g.limiti[0], g.limiti[1], g.limiti[2], g.limiti[3]};
    d->terzaCoordinata = g.terza;
}

// The fields added by later formats, each from the format that has it.
template <class Archivio>
void ConfigQuarvo::campiVersione(Archivio& a) {
    // Each check reads only fields that the file's format holds; Scrittura answers true to all of
    // them, so a file is always written in the newest layout.
    if (a.dalFormato(124)) a.i32(etichettaMPa);
    if (a.dalFormato(125)) a.u8(w.vediNumBarre);
    if (a.dalFormato(126)) a.u8(w.vediCoordBarre);
    if (a.dalFormato(127)) a.u8(w.chiediSostituzioneBarre);
    if (a.dalFormato(128)) a.i32(w.stileBarre);
    if (a.dalFormato(129)) {
        a.testo(w.testoRiservato, kTesto256);
        a.i32(w.interoRiservato);
    }
    if (a.dalFormato(130)) a.riserva(sizeof(double));
    if (a.dalFormato(131)) {
        a.u8(w.partiRelazione[7]);
        a.u8(w.partiRelazione[8]);
    }
    int senzaCad = 0;
    // Without drawing options the field is written as 0, and a value read goes into the local,
    // keeping the file position right.
    if (a.dalFormato(132)) a.i32(w.datiCad ? w.datiCad->metodoQuotaturaBarre : senzaCad);
    if (a.dalFormato(133)) a.i32(sistemaDiametri);
    if (a.dalFormato(134)) a.i32(sollecitazioniK);
    if (a.dalFormato(135)) {
        for (int i = 0; i < kFontRelSalvati; ++i) a.testo(fontRelNome[i], kTestoFontRel);
        for (int i = 0; i < kFontRelSalvati; ++i) a.i32(fontRelDim[i]);
        for (int i = 0; i < kFontRelSalvati; ++i) a.stile(fontRelStile[i]);
        for (Colore& c : coloriRel) a.colore(c);
        a.colore(coloreLineeTab);
    }
    if (a.dalFormato(137)) a.u8(tabelleCentrate);
}

bool ConfigQuarvo::scrivi(const std::string& percorso) {
    FileBinario f;
    bool ok = f.apriScrittura(percorso);
    if (ok) {
        Scrittura a{f};
        // Header in the order leggi checks it: format, data version, configuration version.
        f.scriviInt32(kFormato);
        f.scriviFloat32(versioneDati);
        f.scriviFloat32(versioneConfig);
        campi(a);
        campiVersione(a);
        // The trailer closes the fields; leggi compares it with the same constant to spot a file
        // of another layout or cut short.
        f.scriviInt16(kTrailer);
        ok = f.chiudi();
    }
    if (!ok) segnalaFileNonScritto(percorso);
    return ok;
}

int ConfigQuarvo::leggi(const std::string& percorso) {
    FileBinario f;
    // The size limit refuses an oversized file before any field is read.
    if (!f.apriLettura(percorso, ProgGenBase::kMassimoFileConfig)) return 0;
    std::int32_t formato = 0;
    float dati = 0.0f;
    float config = 0.0f;
    if (!f.leggiInt32(formato) || !f.leggiFloat32(dati) || !f.leggiFloat32(config)) return 0;
    // Versions must match exactly; a file of any other version is left unread and the settings in
    // use stay.
    if (dati != versioneDati || config != versioneConfig) return 0;

    Lettura a{f, formato};
    campi(a);
    // Cleared first because older formats do not store these two fields, so campiVersione does not
    // set them.
    etichettaMPa = 0;
    sollecitazioniK = 0;
    campiVersione(a);
    // Fields missing from the file's format get their defaults here, after the read, so values
    // from a newer field list never leak in.
    completaFormatoPrecedente(formato);
    std::int16_t trailer = 0;
    // A missing or different trailer returns 0 before any correction or warning.
    if (!f.leggiInt16(trailer) || trailer != kTrailer) return 0;
    // Names of the settings put back to their defaults; an empty list raises no warning.
    const std::vector<std::string> ripristinati = correggiValori();
    if (!ripristinati.empty()) {
        std::string elenco;
        for (const std::string& n : ripristinati) elenco += (elenco.empty() ? "" : ", ") + n;
        avviso(kChiaveValoriRipristinati, testoDaPercorso(percorso).c_str(), elenco.c_str());
    }
    return 1;
}

void ConfigQuarvo::completaFormatoPrecedente(int formato) {
    // Each threshold is the format that first stored the field; a format of 138 or more keeps
    // every value read.
    if (formato < 127) w.chiediSostituzioneBarre = 1;
    if (formato < 128) w.stileBarre = kStileBarreDefault;
    if (formato < 129) {
        w.testoRiservato.clear();
        w.interoRiservato = 0;
    }
    if (formato < 131) w.partiRelazione[7] = w.partiRelazione[8] = 1;
    if (formato < 132 && w.datiCad) w.datiCad->metodoQuotaturaBarre = 0;
    if (formato < 133) sistemaDiametri = SistemaDiametri::Millimetri;
    if (formato < 134) sollecitazioniK = 0;
    if (formato < 135) defaultStampa();
    // Screen colours are reset from format 137 as well, although no field in campiVersione is
    // gated by format 138.
    if (formato < 137) w.tipoEditor = 3;
    // Older files held other screen colours: they take the current defaults.
    if (formato < 138) impostaColoriSchermo();
}

// Values that the drawing code cannot work with: not numbers, a grid or snap
// step that is not positive, an unknown plane or tool bar look. Each goes back
// to its default (the unit preset of the defaults for the grid); the others stay.
std::vector<std::string> ConfigQuarvo::correggiValori() {
    std::vector<std::string> nomi;
    // Each setting name is listed once: four bad grid limits add the limits' name only one time,
    // in the order the checks find them.
    auto ripristina = [&nomi](int chiaveNome) {
        std::string nome = caricaStringa(chiaveNome);
        if (std::find(nomi.begin(), nomi.end(), nome) == nomi.end()) nomi.push_back(std::move(nome));
    };
    if (w.stileBarre < 0 || w.stileBarre > kStileBarreMassimo) {
        w.stileBarre = kStileBarreDefault;
        ripristina(kChiaveNomeStileBarre);
    }
    // Only the float options are checked for being finite; DatiCad(nullptr, 1) supplies their
    // default values.
    if (DatiCad* d = w.datiCad.get()) {
        const DatiCad predefiniti(nullptr, 1);
        for (float DatiCad::*v :
             {&DatiCad::versioneDxf, &DatiCad::altezzaTestoQuote, &DatiCad::riservaA, &DatiCad::riservaB,
              &DatiCad::scala, &DatiCad::riservaC, &DatiCad::riservaD}) {
            if (finito(d->*v)) continue;
            d->*v = predefiniti.*v;
            ripristina(kChiaveNomeOpzioniDisegno);
        }
    }
    if (FDC* g = w.fdc) {
        // Grid values go back to the preset of the default units, not to the preset in use.
        const GrigliaPreset p = grigliaPreset(kPresetUnitaDefault);
        if (!passoGrigliaValido(g->passoGriglia)) {
            g->passoGriglia = p.passoGriglia;
            ripristina(kChiaveNomePassoGriglia);
        }
        if (!passoGrigliaValido(g->passoSnap)) {
            g->passoSnap = p.passoSnap;
            ripristina(kChiaveNomePassoSnap);
        }
        FinestraMondo& l = g->limitiGriglia;
        // Each limit is checked on its own, so valid limits stay and only the bad ones take the
        // preset's values.
        for (auto [limite, predefinito] : {std::pair{&l.xMin, p.xMin}, std::pair{&l.yMax, p.yMax},
                                           std::pair{&l.xMax, p.xMax}, std::pair{&l.yMin, p.yMin}}) {
            if (coordinataGrigliaValida(*limite)) continue;
            *limite = predefinito;
            ripristina(kChiaveNomeLimitiGriglia);
        }
        if (!coordinataGrigliaValida(g->terzaCoordinata)) {
            g->terzaCoordinata = 0.0;
            ripristina(kChiaveNomeTerzaCoordinata);
        }
        if (g->piano < 0 || g->piano > kPianoMassimo) {
            g->piano = PianoDisegno::XY;
            ripristina(kChiaveNomePiano);
        }
    }
    return nomi;
}
