#include "drawings/FDCDxf_dxflib.h"

#include <fcntl.h>
#include <locale.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <map>

#include "drawings/AggiunteDxf.h"
#include "drawings/LayerOGL.h"
#include "drawings/ScrittoreDxfMemoria.h"
#include "drawings/TipiLinea.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"

namespace {

constexpr double kScalaTipoLinea = kScalaTipiLinea;  // $LTSCALE
constexpr char kCodePage[] = "ANSI_1252";
constexpr double kEstensioneVuota = 1e20;  // the extents of an empty drawing: 1e20 to -1e20
constexpr int kColoreLayerZero = 250;
constexpr int kColoreDaLayer = 256;
constexpr int kSpessoreLayer = 100;
constexpr int kSpessoreDaLayer = -1;
constexpr double kGradiPerRadiante = 180.0 / M_PI;

// Dimension style values of the version-2000 form.
constexpr double kDimensioneFreccia = 1.0;
constexpr double kEstensioneOltre = 1.0;
constexpr double kDistanzaEstensione = 0.5;
constexpr double kDistanzaTesto = 0.15;
constexpr double kAltezzaTestoStile = 1.0;
constexpr int kTestoFuori = 1;
constexpr int kEstremiObliqui = 1;

// Text and dimension codes of the version-2000 form.
constexpr int kGiustificazioneVerticaleCentro = 2;
constexpr int kQuotaAllineata = 1;
constexpr int kAttaccoCentro = 5;
constexpr int kInterlineaEsatta = 2;
// The dimension styles: lines and arrow heads, or the text alone.
constexpr char kStileQuota[] = "Standard";
constexpr char kStileQuotaTesto[] = "Standard2";

// What dxflib writes last: group 0 "EOF". A file that does not end so lost
// part of its content.
constexpr char kFineLibreria[] = "  0\nEOF\n";

// Decimals of the dimension styles' measured texts.
constexpr int kDecimaliQuote = 0;

// The writer of the drawing last written on this thread, with its buffer:
// the next drawing takes it rather than a new one (whose own stream, never
// used, the library would try to open).
thread_local std::unique_ptr<ScrittoreInMemoria> scrittoreLibero;
// A buffer larger than this is not kept for the next drawing.
constexpr std::size_t kBufferDaTenere = std::size_t(4) << 20;

std::unique_ptr<DL_WriterA> prendiScrittore() {
    std::unique_ptr<ScrittoreInMemoria> s = std::move(scrittoreLibero);
    if (!s) return std::make_unique<ScrittoreInMemoria>();
    return s;
}

void rendiScrittore(std::unique_ptr<DL_WriterA> w) {
    std::unique_ptr<ScrittoreInMemoria> scrittore(static_cast<ScrittoreInMemoria*>(w.release()));
    if (scrittore->testo.capacity() > kBufferDaTenere) return;
    scrittore->ricomincia();
    scrittoreLibero = std::move(scrittore);
}

bool scriviTutto(const std::string& percorso, std::string_view testo) {
    const int fd = ::open(percorso.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::scriviTutto(fd, testo.data(), testo.size());
    return ::close(fd) == 0 && ok;
}

// While alive, this thread formats and reads numbers in the "C" locale
// (dxflib's writer formats reals through the C library).
class LocaleC {
  public:
    LocaleC() {
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (c) precedente = ::uselocale(c);
    }
    ~LocaleC() {
        if (precedente) ::uselocale(precedente);
    }
    LocaleC(const LocaleC&) = delete;
    LocaleC& operator=(const LocaleC&) = delete;

  private:
    locale_t precedente = static_cast<locale_t>(0);
};

// A name or text on one line of the file: a line break or another control
// character inside it would end the value and corrupt every later group.
std::string suUnaRiga(const char* testo, std::size_t massimo = std::string::npos) {
    std::string t = testo ? std::string(testo).substr(0, massimo) : std::string();
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return t;
}

}  // namespace

std::string FDCDxf_dxflib::nomeCompleto(const std::string& nome) {
    static constexpr const char kEstensione[] = ".dxf";
    const std::size_t n = sizeof kEstensione - 1;
    if (nome.size() >= n) {
        const std::string fine = nome.substr(nome.size() - n);
        if (fine[0] == '.' && ::strncasecmp(fine.c_str() + 1, kEstensione + 1, n - 1) == 0) return nome;
    }
    return nome + kEstensione;
}

FDCDxf_dxflib::FDCDxf_dxflib(const char* fileName, float version, int posizioneTestoQuote, int estremiQuote,
                             const GestLayersOGL* layers, const MisuraTesto* canvas, double altezzaVista,
                             double larghezzaVista, bool fileDiLavoro)
    : canvas(canvas),
      versione(version),
      altezzaVista(altezzaVista),
      larghezzaVista(larghezzaVista),
      posizioneTestoQuote(posizioneTestoQuote),
      estremiQuote(estremiQuote),
      percorso(nomeCompleto(fileName ? fileName : "")),
      fileDiLavoro(fileDiLavoro) {
    if (formaLibreria())
        apriLibreria(layers);
    else
        apri12(layers);
}

FDCDxf_dxflib::~FDCDxf_dxflib() {
    chiudi();
}

bool FDCDxf_dxflib::aperto() const {
    return !chiuso && (writer != nullptr || file != nullptr);
}

bool FDCDxf_dxflib::chiudi() {
    if (chiuso) return riuscito;
    chiuso = true;
    if (writer)
        riuscito = chiudiLibreria();
    else if (file)
        riuscito = chiudi12();
    else
        return false;  // never opened: already reported
    if (!riuscito) segnalaFallimento();
    return riuscito;
}

void FDCDxf_dxflib::segnalaFallimento() {
    segnalaFileNonScritto(percorso);
}

std::string FDCDxf_dxflib::layerEntita(const char* layer) const {
    if (!layer || !*layer) return nomeLayer;
    return suUnaRiga(layer, kMaxNomeLayer);
}

void FDCDxf_dxflib::impostaLayer(const char* name) {
    const std::string nome = name ? name : "";
    if (nome.size() > kAvvisoNomeLayer) errore(kChiaveNomePianoLungo);
    nomeLayer = suUnaRiga(nome.c_str(), kMaxNomeLayer);
}

void FDCDxf_dxflib::linea2D(double x1, double y1, double x2, double y2, const char* layer) {
    linea(x1, y1, 0.0, x2, y2, 0.0, layer);
}

void FDCDxf_dxflib::cerchio2D(double x, double y, double r, const char* layer) {
    cerchio(x, y, 0.0, r, layer);
}

void FDCDxf_dxflib::cubo(double x, double y, double z, double lato, const char* layer) {
    const double s = lato / 2.0;
    // Three edges from each of four corners: (-,-,-), (+,-,+), (+,+,-), (-,+,+).
    struct Spigolo {
        int a[3];
        int b[3];
    };
    static constexpr Spigolo kSpigoli[] = {
        {{-1, -1, -1}, {1, -1, -1}}, {{-1, -1, -1}, {-1, 1, -1}}, {{-1, -1, -1}, {-1, -1, 1}},
        {{1, -1, 1}, {-1, -1, 1}},   {{1, -1, 1}, {1, 1, 1}},     {{1, -1, 1}, {1, -1, -1}},
        {{1, 1, -1}, {-1, 1, -1}},   {{1, 1, -1}, {1, -1, -1}},   {{1, 1, -1}, {1, 1, 1}},
        {{-1, 1, 1}, {-1, -1, 1}},   {{-1, 1, 1}, {-1, 1, -1}},   {{-1, 1, 1}, {1, 1, 1}},
    };
    for (const Spigolo& e : kSpigoli)
        linea(x + e.a[0] * s, y + e.a[1] * s, z + e.a[2] * s, x + e.b[0] * s, y + e.b[1] * s, z + e.b[2] * s,
              layer);
}

void FDCDxf_dxflib::testo(double x, double y, const char* text, double angle) {
    testoGiustificato(x, y, text, angle, kCentro);
}

void FDCDxf_dxflib::testoGiustificato(double x, double y, const char* text, double angle, int justification) {
    if (!aperto()) return;
    const int g = (justification == kSinistra || justification == kDestra) ? justification : kCentro;
    if (writer)
        testoLibreria(x, y, suUnaRiga(text), angle, g);
    else
        testo12(x, y, suUnaRiga(text), angle, g);
}

// ---- Version-2000 form, through dxflib ----

void FDCDxf_dxflib::apriLibreria(const GestLayersOGL* layers) {
    // An exported file is written beside the target first: a path that
    // cannot take it is said now, before any entity. The work folder's
    // drawing is written in place at the end, which says the same once.
    if (!fileDiLavoro) {
        const int fd = creaFileTemporaneo(percorso, temporaneo);
        if (fd < 0) {
            segnalaFallimento();
            return;
        }
        ::close(fd);
    }
    writer = prendiScrittore();
    for (const ElemBase* e = layers ? layers->primo : nullptr; e; e = e->successivo) {
        const auto* l = static_cast<const LayerOGL*>(e);
        layerDxf.push_back(
            {suUnaRiga(l->nome.c_str(), kMaxNomeLayer), l->coloreDxf, LayerOGL::nomeTipoLinea(l->tipoLinea)});
    }
}

void FDCDxf_dxflib::scriviLibreria(DL_Dxf& d, DL_WriterA& dw, unsigned long semeManiglie) const {
    AggiunteDxf::writeHeader(dw, semeManiglie);
    variabiliIntestazione(dw);
    dw.sectionEnd();
    std::vector<unsigned long> recordQuote;
    tabelleLibreria(d, dw, recordQuote);
    blocchiLibreria(d, dw, recordQuote);
    dw.sectionEntities();
    entitaLibreria(d, dw);
    dw.sectionEnd();
    dw.sectionObjects();
    AggiunteDxf::writeObjects(dw, "MY_OBJECTS");
    d.writeObjectsEnd(dw);
    dw.dxfEOF();
}

void FDCDxf_dxflib::variabiliIntestazione(DL_WriterA& dw) const {
    // Texts and names are the core's Windows-1252 bytes, written as they are.
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, kCodePage);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, unita);
    double minimo[3] = {kEstensioneVuota, kEstensioneVuota, kEstensioneVuota};
    double massimo[3] = {-kEstensioneVuota, -kEstensioneVuota, -kEstensioneVuota};
    if (!estensione(minimo, massimo)) minimo[2] = massimo[2] = 0.0;  // an empty drawing in the plane
    for (const auto& [nome, p] : {std::pair{"$EXTMIN", minimo}, std::pair{"$EXTMAX", massimo}}) {
        dw.dxfString(9, nome);
        dw.dxfReal(10, p[0]);
        dw.dxfReal(20, p[1]);
        dw.dxfReal(30, p[2]);
    }
    dw.dxfString(9, "$LTSCALE");
    dw.dxfReal(40, kScalaTipoLinea);
    // Readers that draw dimensions from the file's own dimension variables
    // (and ignore the styles' overrides) get the program's sizes.
    dw.dxfString(9, "$DIMSTYLE");
    dw.dxfString(2, kStileQuota);
    dw.dxfString(9, "$DIMSCALE");
    dw.dxfReal(40, scalaQuote());
    dw.dxfString(9, "$DIMTXT");
    dw.dxfReal(40, kAltezzaTestoStile);
    dw.dxfString(9, "$DIMASZ");
    dw.dxfReal(40, kDimensioneFreccia);
    dw.dxfString(9, "$DIMEXE");
    dw.dxfReal(40, kEstensioneOltre);
    dw.dxfString(9, "$DIMEXO");
    dw.dxfReal(40, kDistanzaEstensione);
    dw.dxfString(9, "$DIMGAP");
    dw.dxfReal(40, kDistanzaTesto);
}

bool FDCDxf_dxflib::estensione(double minimo[3], double massimo[3]) const {
    bool trovato = false;
    const auto allarga = [&](double x, double y, double z) {
        const double p[3] = {x, y, z};
        for (int i = 0; i < 3; ++i) {
            minimo[i] = trovato ? std::min(minimo[i], p[i]) : p[i];
            massimo[i] = trovato ? std::max(massimo[i], p[i]) : p[i];
        }
        trovato = true;
    };
    for (const Entita& e : entita) {
        if (const auto* l = std::get_if<DL_LineData>(&e.dati)) {
            allarga(l->x1, l->y1, l->z1);
            allarga(l->x2, l->y2, l->z2);
        } else if (const auto* p = std::get_if<DL_PointData>(&e.dati)) {
            allarga(p->x, p->y, p->z);
        } else if (const auto* c = std::get_if<DL_CircleData>(&e.dati)) {
            allarga(c->cx - c->radius, c->cy - c->radius, c->cz);
            allarga(c->cx + c->radius, c->cy + c->radius, c->cz);
        } else if (const auto* a = std::get_if<DL_ArcData>(&e.dati)) {
            // The two ends and every quadrant point the arc passes.
            const double inizio = a->angle1, fine = a->angle2 >= a->angle1 ? a->angle2 : a->angle2 + 360.0;
            const auto punto = [&](double gradi) {
                allarga(a->cx + a->radius * std::cos(gradi / kGradiPerRadiante),
                        a->cy + a->radius * std::sin(gradi / kGradiPerRadiante), a->cz);
            };
            punto(inizio);
            punto(fine);
            for (double q = std::ceil(inizio / 90.0) * 90.0; q < fine; q += 90.0) punto(q);
        } else if (const auto* t = std::get_if<DL_TextData>(&e.dati)) {
            allarga(t->ipx, t->ipy, t->ipz);
        } else if (const auto* q = std::get_if<QuotaAllineata>(&e.dati)) {
            allarga(q->estremi.epx1, q->estremi.epy1, q->estremi.epz1);
            allarga(q->estremi.epx2, q->estremi.epy2, q->estremi.epz2);
            allarga(q->dati.dpx, q->dati.dpy, q->dati.dpz);
            allarga(q->dati.mpx, q->dati.mpy, q->dati.mpz);
        }
    }
    return trovato;
}

double FDCDxf_dxflib::scalaQuote() const {
    std::map<double, int> conteggio;
    for (const Entita& e : entita)
        if (const auto* q = std::get_if<QuotaAllineata>(&e.dati))
            if (q->dati.dimScale > 0.0) ++conteggio[q->dati.dimScale];
    double scala = 1.0;
    int massimo = 0;
    for (const auto& [s, n] : conteggio)
        if (n > massimo) {
            scala = s;
            massimo = n;
        }
    return scala;
}

void FDCDxf_dxflib::tabelleLibreria(DL_Dxf& d, DL_WriterA& dw,
                                    std::vector<unsigned long>& recordQuote) const {
    dw.sectionTables();
    AggiunteDxf::writeVPort(dw, larghezzaVista, altezzaVista);

    std::vector<double> punti = schemaTipoLinea(LayerOGL::kPunti);
    std::vector<double> tratti = schemaTipoLinea(LayerOGL::kTratteggiata);
    std::vector<double> trattoPunto = schemaTipoLinea(LayerOGL::kTrattoPunto);
    const DL_LinetypeData tipi[] = {
        {"BYLAYER", "", 0, 0, 0.0},
        {"BYBLOCK", "", 0, 0, 0.0},
        {"CONTINUOUS", "Continuous", 0, 0, 0.0},
        {"DOT", "...............................................", 64, 2, 0.25, punti.data()},
        {"DASHED", "__  __  __  __  __  __  __  __  __  __  __  __  __  __  __  __", 64, 2, 0.5, tratti.data()},
        {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", 64, 4, 1.0, trattoPunto.data()},
    };
    dw.tableLinetypes(static_cast<int>(std::size(tipi)));
    for (const DL_LinetypeData& t : tipi) d.writeLinetype(dw, t);
    dw.tableEnd();

    // A layer without a name has no entry (a figure of it is written on the
    // current layer); the table's count is that of the entries written.
    const auto conNome = std::count_if(layerDxf.begin(), layerDxf.end(),
                                       [](const LayerDxf& l) { return !l.nome.empty(); });
    dw.tableLayers(static_cast<int>(conNome) + 1);
    d.writeLayer(dw, DL_LayerData("0", 0, false),
                 DL_Attributes("", kColoreLayerZero, kSpessoreLayer, "CONTINUOUS", 1.0));
    for (const LayerDxf& l : layerDxf)
        if (!l.nome.empty())
            d.writeLayer(dw, DL_LayerData(l.nome, 0, false),
                         DL_Attributes("", l.coloreDxf, kSpessoreLayer, l.tipoLinea, 1.0));
    dw.tableEnd();

    dw.tableStyle(1);
    DL_StyleData standard("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "SIMPLEX", "");
    // The library gives the style the writer's next handle; the dimension styles point at it.
    const unsigned long manigliaStile = dw.getNextHandle();
    d.writeStyle(dw, standard);
    dw.tableEnd();

    d.writeView(dw);
    d.writeUcs(dw);
    dw.tableAppid(1);
    d.writeAppid(dw, "ACAD");
    dw.tableEnd();

    AggiunteDxf::writeDimStyle(dw, kDimensioneFreccia, kEstensioneOltre, kDistanzaEstensione, kDistanzaTesto,
                               kAltezzaTestoStile, posizioneTestoQuote == kTestoFuori ? 1 : 0, 0,
                               kDecimaliQuote, kDecimaliQuote, estremiQuote == kEstremiObliqui,
                               manigliaStile, scalaQuote());
    AggiunteDxf::writeBlockRecord(dw);
    for (const Entita& e : entita)
        if (std::holds_alternative<QuotaAllineata>(e.dati))
            recordQuote.push_back(
                AggiunteDxf::writeBlockRecordQuota(dw, nomeBloccoQuota(recordQuote.size())));
    dw.tableEnd();
    dw.sectionEnd();
}

void FDCDxf_dxflib::blocchiLibreria(DL_Dxf& d, DL_WriterA& dw,
                                    const std::vector<unsigned long>& recordQuote) const {
    dw.sectionBlocks();
    for (const char* nome : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        d.writeBlock(dw, DL_BlockData(nome, 0, 0.0, 0.0, 0.0));
        d.writeEndBlock(dw, nome);
    }
    AggiunteDxf::writeBlockOblique(dw);
    AggiunteDxf::writeBlockOpen60(dw);
    std::size_t n = 0;
    for (const Entita& e : entita)
        if (const auto* q = std::get_if<QuotaAllineata>(&e.dati)) {
            AggiunteDxf::writeBlockQuota(dw, nomeBloccoQuota(n), recordQuote.at(n), q->dati, q->estremi,
                                         disegnoQuota(q->dati.style));
            ++n;
        }
    dw.sectionEnd();
}

void FDCDxf_dxflib::entitaLibreria(DL_Dxf& d, DL_WriterA& dw) const {
    std::size_t quote = 0;
    for (const Entita& e : entita) {
        AggiunteDxf::evitaManiglieFisse(dw);
        const DL_Attributes& a = layerUsati[e.layer].attributi;
        if (const auto* x = std::get_if<DL_LineData>(&e.dati))
            d.writeLine(dw, *x, a);
        else if (const auto* x = std::get_if<DL_PointData>(&e.dati))
            d.writePoint(dw, *x, a);
        else if (const auto* x = std::get_if<DL_CircleData>(&e.dati))
            d.writeCircle(dw, *x, a);
        else if (const auto* x = std::get_if<DL_ArcData>(&e.dati))
            d.writeArc(dw, *x, a);
        else if (const auto* x = std::get_if<DL_TextData>(&e.dati))
            d.writeText(dw, *x, a);
        else if (const auto* x = std::get_if<QuotaAllineata>(&e.dati))
            AggiunteDxf::writeDimAligned(dw, nomeBloccoQuota(quote++), x->dati, x->estremi, a);
    }
}

// The whole file is written once, in memory, with a handle seed of 0, then
// given the seed above every handle it took and written in one piece. An
// exported drawing is not forced to the disk: the rename still never leaves
// a partial file under its name. The work folder's drawing is written in
// place (scriviFileDiretto): a drawing not written whole leaves none.
bool FDCDxf_dxflib::chiudiLibreria() {
    auto& memoria = static_cast<ScrittoreInMemoria&>(*writer);
    {
        LocaleC c;
        scriviLibreria(dxf, memoria, 0);
    }
    const unsigned long seme =
        std::max(memoria.getNextHandle(),
                 std::max(AggiunteDxf::kUltimaManigliaObliqua, AggiunteDxf::kUltimaManigliaAperta) + 1);
    const bool completo = !memoria.guasto && memoria.testo.ends_with(kFineLibreria) && memoria.impostaSeme(seme);
    const bool ok = completo && (fileDiLavoro ? scriviFileDiretto(percorso, memoria.testo.vista())
                                              : scriviTutto(temporaneo, memoria.testo.vista()) &&
                                                    std::rename(temporaneo.c_str(), percorso.c_str()) == 0);
    rendiScrittore(std::move(writer));
    entita.clear();
    // The work folder's drawing written only in part is removed by
    // scriviFileDiretto itself; one that could not be opened is not ours to remove.
    if (!ok && (!fileDiLavoro || !completo)) ::unlink((fileDiLavoro ? percorso : temporaneo).c_str());
    return ok;
}

std::size_t FDCDxf_dxflib::indiceLayer(const char* layer) {
    // The entities of a drawing come layer after layer: the last name asked
    // for, and the current layer's, are answered at once.
    const bool corrente = layer == nullptr || *layer == '\0';
    if (corrente && indiceCorrente != kNessunLayer && nomeLayer == layerUsati[indiceCorrente].nome)
        return indiceCorrente;
    if (!corrente && indiceUltimo != kNessunLayer && std::strcmp(layer, ultimoChiesto.c_str()) == 0)
        return indiceUltimo;
    const std::string nome = layerEntita(layer);
    std::size_t i = 0;
    while (i < layerUsati.size() && layerUsati[i].nome != nome) ++i;
    if (i == layerUsati.size())
        layerUsati.push_back({nome, DL_Attributes(nome, kColoreDaLayer, -1, kSpessoreDaLayer, "BYLAYER")});
    if (corrente) {
        indiceCorrente = i;
    } else {
        ultimoChiesto = layer;
        indiceUltimo = i;
    }
    return i;
}

// "Standard" draws lines and arrow heads; "Standard2" suppresses both lines
// and shows the text alone.
AggiunteDxf::DisegnoQuota FDCDxf_dxflib::disegnoQuota(const std::string& stile) const {
    return {kDimensioneFreccia,
            kEstensioneOltre,
            kDistanzaEstensione,
            kAltezzaTestoStile,
            kDecimaliQuote,
            stile == kStileQuota,
            estremiQuote == kEstremiObliqui ? AggiunteDxf::kBloccoObliquo : AggiunteDxf::kBloccoAperto};
}

std::string FDCDxf_dxflib::nomeBloccoQuota(std::size_t n) {
    return "*D" + std::to_string(n + 1);
}

void FDCDxf_dxflib::linea(double x1, double y1, double z1, double x2, double y2, double z2,
                          const char* layer) {
    if (!aperto()) return;
    if (!writer) {
        const std::string l = layerEntita(layer);
        scrivi12(formattaC("0\nLINE\n8\n%s\n10\n%f\n20\n%f\n30\n%f\n11\n%f\n21\n%f\n31\n%f\n", l.c_str(), x1,
                           y1, z1, x2, y2, z2));
        return;
    }
    entita.push_back({indiceLayer(layer), DL_LineData(x1, y1, z1, x2, y2, z2)});
}

void FDCDxf_dxflib::punto(double x, double y, double z, const char* layer) {
    if (!aperto()) return;
    if (!writer) {
        const std::string l = layerEntita(layer);
        scrivi12(formattaC("0\nPOINT\n8\n%s\n10\n%f\n20\n%f\n30\n%f\n", l.c_str(), x, y, z));
        return;
    }
    entita.push_back({indiceLayer(layer), DL_PointData(x, y, z)});
}

void FDCDxf_dxflib::cerchio(double x, double y, double z, double r, const char* layer) {
    if (!aperto()) return;
    if (!writer) {
        const std::string l = layerEntita(layer);
        scrivi12(formattaC("0\nCIRCLE\n8\n%s\n10\n%f\n20\n%f\n30\n%f\n40\n%f\n", l.c_str(), x, y, z, r));
        return;
    }
    entita.push_back({indiceLayer(layer), DL_CircleData(x, y, z, r)});
}

void FDCDxf_dxflib::arco(double x, double y, double startAngle, double endAngle, double r,
                         const char* layer) {
    if (!aperto()) return;
    if (!writer) {
        const std::string l = layerEntita(layer);
        scrivi12(formattaC("0\nARC\n8\n%s\n10\n%f\n20\n%f\n30\n0.0\n40\n%f\n50\n%f\n51\n%f\n", l.c_str(), x,
                           y, r, startAngle, endAngle));
        return;
    }
    entita.push_back({indiceLayer(layer), DL_ArcData(x, y, 0.0, r, startAngle, endAngle)});
}

void FDCDxf_dxflib::testoLibreria(double x, double y, const std::string& text, double angle,
                                  int giustificazione) {
    entita.push_back({indiceLayer(nullptr), DL_TextData(x, y, 0.0, x, y, 0.0, altezzaTesto, 1.0, 0, giustificazione,
                                             kGiustificazioneVerticaleCentro, text, "Standard",
                                             angle / kGradiPerRadiante)});
}

void FDCDxf_dxflib::quota(double x1, double y1, double x2, double y2, double dimX, double dimY, double textX,
                          double textY, const char* text, int styleFlag, int textFlag) {
    if (!aperto() || !writer) return;
    DL_DimensionData dati(dimX, dimY, 0.0, textX, textY, 0.0, kQuotaAllineata, kAttaccoCentro, kInterlineaEsatta,
                          1.0, textFlag == 1 ? suUnaRiga(text) : std::string(),
                          styleFlag != 0 ? kStileQuota : kStileQuotaTesto, 0.0, 1.0, altezzaTesto);
    const DL_DimAlignedData estremi(x1, y1, 0.0, x2, y2, 0.0);
    // The dimension carries its text written out, the measurement formatted
    // as its block shows it when none is given: a reader that formats the
    // measurement itself applies its own zero suppression (a 60 read as 6).
    dati.text = AggiunteDxf::testoQuota(dati, estremi, kDecimaliQuote);
    entita.push_back({indiceLayer(nullptr), QuotaAllineata{dati, estremi}});
}
