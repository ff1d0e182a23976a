// The bar tools of the bar editor: the single-bar tools, deletion and the
// layout tools that place several bars at once. Each runs to its end inside
// the click of its button, through the drawing device's interactive input
// and the dialogs of DialoghiFerri.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundations/ColoriSchermo.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/InputInterattivo.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "model/ControlloContorno.h"
#include "model/Copriferro.h"
#include "model/CopriferroMassimo.h"
#include "model/DatiArma.h"
#include "model/DialoghiFerri.h"
#include "model/Ferri.h"
#include "model/FerriRighe.h"
#include "model/FormaSez.h"
#include "model/Interferro.h"
#include "model/PuntiVicini.h"

namespace {

// Message keys of the tools.
constexpr int kChiaveNessunaSezione = 20151;
constexpr int kChiaveAlmenoDue = 20153;
constexpr int kChiaveCoincidono = 20154;
constexpr int kChiaveMassimoBarre = 20155;
constexpr int kChiaveEliminaTutte = 20117;
// Bars a tool left out for the least clear distance, and one of them.
constexpr int kChiaveBarreNonInserite = 32200;
constexpr int kChiaveBarraNonInserita = 32201;
// A single bar refused for the least clear distance.
constexpr int kChiaveBarraTroppoVicina = 32202;
// A side layout that would leave bars too close together.
constexpr int kChiaveLatoTroppoVicine = 32205;
// A tool's cover that leaves no line of bar centres inside the section.
constexpr int kChiaveCopriferroBarre = 32207;
constexpr int kChiaveCopriferroParteSottile = 32181;
// A bar a layout tool would lay closer to a face than the cover, and the two
// kinds of face.
constexpr int kChiaveBarraOltreCopriferro = 32526;
constexpr int kChiaveFacciaForo = 32527;
constexpr int kChiaveFacciaSezione = 32528;
// The same, of a side's bars put in order: they stay where they were.
constexpr int kChiaveLatoOltreCopriferro = 32645;
// A bar may stand this much (cm) inside its cover: the rounding of the layout.
constexpr double kTolleranzaCopriferro = 1e-3;

// Texts of the single-bar tools.
constexpr int kChiaveNuovoFerro = 20957;
constexpr int kChiaveFerroNumero = 20958;
constexpr int kChiaveInserirePosizione = 20943;
constexpr int kChiaveAncheMouse = 20944;
constexpr int kChiaveCoordinate = 20945;
constexpr int kChiaveX = 20946;
constexpr int kChiaveY = 20947;
constexpr int kChiaveNuovaPosizione = 20951;
constexpr int kChiaveCorreggi = 11243;
constexpr int kChiaveSelezionaBarra = 11244;
constexpr int kChiaveDaCorreggere = 11245;
constexpr int kChiaveEtichettaFerro = 11246;
constexpr int kChiaveFerroNumeroModifica = 11247;
constexpr int kChiaveEliminaFerro = 11248;
constexpr int kChiaveDaEliminare = 11249;
constexpr int kChiaveCopriferro = 21077;
// Texts of the layout tools.
constexpr int kChiaveVertici = 21078;
constexpr int kChiaveDiametroQuantita = 21087;
constexpr int kChiaveDiametroCopriferro = 31970;
constexpr int kChiaveAllineate = 21079;
constexpr int kChiaveNumeroBarre = 21088;
constexpr int kChiavePrimoFerro = 11250;
constexpr int kChiaveSecondoFerro = 11251;
constexpr int kChiaveEtichettaFerroAll = 11252;
constexpr int kChiaveAllineamento = 11253;

// Help contexts.
constexpr int kAiutoDiamEdit = 147;
constexpr int kAiutoPosizione = 146;
constexpr int kAiutoSelezionaModifica = 148;
constexpr int kAiutoPosizioneModifica = 130;
constexpr int kAiutoElimina = 150;
constexpr int kAiutoAllineate = 100;
constexpr int kAiutoPrimoFerro = 151;
constexpr int kAiutoSecondoFerro = 152;

// Button tags of the bar tool window.
namespace Tag {
constexpr int Singole = 1;
constexpr int Diffuse = 2;
constexpr int Vertici = 3;
constexpr int Allineate = 4;
constexpr int Circonferenza = 5;
constexpr int Lato = 6;
constexpr int RiordinaLato = 7;
constexpr int Modifica = 10;
constexpr int Elimina = 11;
constexpr int EliminaTutte = 12;
constexpr int Diametri = 14;
}  // namespace Tag

// Defaults.
constexpr double kDiametroIniziale = 12.0;   // mm
constexpr double kDiametroGruppo2 = 14.0;    // mm, second group of the side tool
constexpr double kDistanzaMinimaIniziale = 2.0;
constexpr double kFasciaIniziale = 10.0;
constexpr double kPassoSnapModifica = 1.0;  // cm, while the bars are edited
constexpr double kNumeroAllineateIniziale = 2.0;
constexpr double kNumeroAllineateMassimo = 200.0;
constexpr int kLunghezzaNumero = 4;
constexpr int kDecimaliNumero = 1;
// Radius of a bar of diameter d mm (cm), its diameter in cm.
constexpr double kRaggioPerMm = 0.05;
constexpr double kCmPerMm = 0.1;
// The same point given twice (within this in x and in y, cm) ends the single-bar tool.
constexpr double kStessoPunto = 0.1 - 1e-9;
// A cover given as zero.
constexpr double kCopriferroNullo = 1e-9;
// The cover field's one decimal.
constexpr double kDecimiPerCm = 10.0;
// A circle tool number of this or less (in absolute value) ends the tool.
constexpr double kNumeroCerchioMinimo = 1.0;
// Snap band of the cover line, in bar radii, and its margin (cm).
constexpr double kRaggiAggancio = 4.0;
constexpr double kMargineAggancio = 0.01;
// Answer Yes of a question.
constexpr int kRispostaSi = 6;
// Larger diameters inside (rule value) and outside.
constexpr int kMaggioriInterni = 1;
constexpr int kMaggioriEsterni = 2;

// What the side tools remember for the run of the program.
struct ValoriLato {
    int lato = 0;  // 0: not used yet
    double diametro1 = kDiametroIniziale;
    int numero1 = 0;
    double diametro2 = kDiametroGruppo2;
    int numero2 = 0;
    double distanzaMinima = kDistanzaMinimaIniziale;
    double fascia = kFasciaIniziale;
};
ValoriLato valoriInserisciLato;
ValoriLato valoriRiordinaLato;

bool formaCircolare(const FormaSez* forma) {
    return forma->tipoForma == TipoForma::Circolare || forma->tipoForma == TipoForma::CircolareCava;
}

TestiPosizione2D testiPosizione(int chiaveTitolo, const std::string& prompt, int chiaveMsg2) {
    return {testoMessaggio(chiaveTitolo), prompt,           testoMessaggio(chiaveMsg2),
            testoMessaggio(kChiaveAncheMouse), testoMessaggio(kChiaveCoordinate), testoMessaggio(kChiaveX),
            testoMessaggio(kChiaveY)};
}

TestiSelezionaPunto testiSeleziona(int titolo, int msg1, int msg2, int etichetta) {
    return {testoMessaggio(titolo), testoMessaggio(msg1), testoMessaggio(msg2), testoMessaggio(etichetta)};
}

}  // namespace

void azzeraValoriStrumentiLato() {
    valoriInserisciLato = {};
    valoriRiordinaLato = {};
}

void Ferri::garantisciSpazio() {
    const auto n = static_cast<std::size_t>(kMaxFerri);
    if (posizioni.size() < n) posizioni.resize(n);
    if (aree.size() < n) aree.resize(n);
}

int Ferri::iniziaModifica() {
    garantisciSpazio();
    if (!forma || forma->numVertici <= 0) {
        errore(kChiaveNessunaSezione);
        return 0;
    }
    if (fdc) {
        passoSnapSalvato = fdc->passoSnap;
        fdc->passoSnap = kPassoSnapModifica;
    }
    if (vediNumBarre) {
        vediNumBarreSalvato = *vediNumBarre;
        *vediNumBarre = 1;
    }
    copriferro = copriferroRegole ? *copriferroRegole : 0.0;
    puntiCopriferro.assign(static_cast<std::size_t>(forma->numVertici) + 1, PuntoSez{});
    numPuntiCopriferro = 0;
    return 1;
}

void Ferri::terminaModifica() {
    puntiCopriferro.clear();
    numPuntiCopriferro = 0;
    if (fdc) fdc->passoSnap = passoSnapSalvato;
    if (vediNumBarre) *vediNumBarre = vediNumBarreSalvato;
}

void Ferri::eseguiStrumento(int tag) {
    switch (tag) {
        case Tag::Singole: inserisciSingolo(); break;
        case Tag::Diffuse: inserisciDiffusi(); break;
        case Tag::Vertici: inserisciVertici(); break;
        case Tag::Allineate: inserisciAllineati(); break;
        case Tag::Circonferenza: inserisciCirconferenza(); break;
        case Tag::Lato: inserisciLato(); break;
        case Tag::RiordinaLato: riordinaLato(); break;
        case Tag::Modifica: modifica(); break;
        case Tag::Elimina: elimina(); break;
        case Tag::EliminaTutte: eliminaTutti(); break;
        case Tag::Diametri: commutaDiametri(); break;
        default: break;
    }
}

double Ferri::diametroDefault() const {
    return numFerri > 0 ? diametroDaArea(aree[numFerri - 1]) : kDiametroIniziale;
}

SlotFerri Ferri::slotStrumenti() {
    SlotFerri slot{posizioni, aree};
    slot.distanzaRegole = distanzaRegole();
    return slot;
}

bool Ferri::aggiungi(PuntoSez centro, double diametro) {
    if (numFerri >= kMaxFerri) {
        errore(kChiaveMassimoBarre);
        return false;
    }
    posizioni[numFerri] = centro;
    aree[numFerri] = areaDaDiametro(diametro);
    ++numFerri;
    return true;
}

int Ferri::chiediDiametroCopriferro(const std::string& titolo, const std::string& prompt, double& diametro,
                                    double& copriferroDato, int modo) {
    if (!dialoghi) return 0;
    DialoghiFerri::DiamEdit v;
    v.contestoAiuto = kAiutoDiamEdit;
    v.modo = modo;
    v.titolo = titolo;
    v.prompt = prompt;
    v.chiaveEtichettaNumero = kChiaveCopriferro;
    v.diametro = diametro;
    v.numero = copriferroDato;
    v.minimo = 0.0;
    v.massimo = 50.0;
    v.lunghezza = 5;
    v.decimali = 2;
    v.controllaCopriferro = [this](double c, double d) { return copriferroStrumentoAmmesso(c, d); };
    const int esito = dialoghi->diamEdit(v);
    if (esito == 1) {
        diametro = v.diametro;
        copriferroDato = v.numero;
    }
    return esito;
}

int Ferri::controllaDistanza(double x, double y, double diametroCm, int escluso) {
    // The bars but the excluded one, in their order: the excluded one's area
    // counts as no bar.
    std::vector<double> areeAltre(aree.begin(), aree.begin() + numFerri);
    if (escluso >= 1 && escluso <= numFerri) areeAltre[std::size_t(escluso - 1)] = 0.0;
    CoppiaRavvicinata c;
    if (!barraRavvicinata({x, y}, diametroCm, numFerri, posizioni, areeAltre, distanzaRegole(), c)) return 1;
    const TestiConfronto t = testiConfronto(c.netta, c.minima);
    errore(kChiaveBarraTroppoVicina, t.a.c_str(), c.a + 1, t.b.c_str());
    return 0;
}

double Ferri::distanzaRegole() const {
    return regole ? distanzaRegoleInterferro(*regole) : 0.0;
}

int Ferri::calcLineaCopriferro(double distanza) {
    int m = 0;
    std::vector<PuntoSez> contorno;
    const int esito = forma ? (contornoOrario(contorno),
                               calcCopriferro(forma->tipoForma, distanza, forma->numVertici, forma->numLati, contorno,
                                              m, puntiCopriferro))
                            : 0;
    numPuntiCopriferro = esito ? m : 0;
    return esito;
}

bool Ferri::contornoOrario(std::vector<PuntoSez>& vertici) const {
    DatiFormaSez copia = *forma;
    const bool girato = rendiContornoOrario(copia);
    const std::size_t n = std::clamp<std::size_t>(std::size_t(std::max(forma->numVertici, 0)), 0, copia.vertici.size());
    vertici.assign(copia.vertici.begin(), copia.vertici.begin() + n);
    return girato;
}

bool Ferri::copriferroStrumentoAmmesso(double c, double diametro) const {
    if (!forma || !(c > kCopriferroNullo)) return true;
    double massimo = 0.0;
    // The bound of the rules window: concrete inside the stirrups.
    if (!copriferroAmmesso(c, *forma, massimo)) {
        errore(kChiaveCopriferroTroppoGrande, c, massimo);
        return false;
    }
    // The line of the bars' centres, the cover plus their radius inside, must
    // enclose some concrete too, or it turns inside out.
    const double raggioBarra = kRaggioPerMm * diametro;
    if (copriferroAmmesso(c + raggioBarra, *forma, massimo)) {
        // The widest place holds the line; a thinner part (a flange) may not.
        if (lineaCentriDiritta(c + raggioBarra)) return true;
        errore(kChiaveCopriferroParteSottile, testoDiametro(diametro).c_str(), c, 2.0 * (c + raggioBarra));
        return false;
    }
    const double perBarra = std::max(std::floor((copriferroMassimo(*forma) - raggioBarra) * kDecimiPerCm -
                                                kPrecisioneCopriferroMassimo) /
                                         kDecimiPerCm,
                                     0.0);
    errore(kChiaveCopriferroBarre, testoDiametro(diametro).c_str(), c, perBarra);
    return false;
}

bool Ferri::lineaCentriDiritta(double distanza) const {
    if (formaCircolare(forma)) return true;
    std::vector<PuntoSez> contorno;
    contornoOrario(contorno);
    std::vector<PuntoSez> linea;
    int m = 0;
    if (calcCopriferro(forma->tipoForma, distanza, forma->numVertici, forma->numLati, contorno, m, linea) == 0)
        return false;
    const int n = std::min<int>(m, static_cast<int>(contorno.size()) - 1);
    if (n < 3 || static_cast<int>(linea.size()) <= n) return true;
    // Each side of the line runs the way of its side of the outline (the
    // line's numbering may start at another corner: any shift will do).
    // Where a part is thinner than twice the distance, the lines of its two
    // faces cross and a side between them runs backwards.
    const auto dir = [](PuntoSez a, PuntoSez b) { return PuntoSez{b.x - a.x, b.y - a.y}; };
    for (int shift = 0; shift < n; ++shift) {
        bool diritta = true;
        for (int j = 0; j < n && diritta; ++j) {
            const PuntoSez l = dir(linea[static_cast<std::size_t>(j)], linea[static_cast<std::size_t>(j + 1)]);
            const int k = (j + shift) % n;
            const PuntoSez c = dir(contorno[static_cast<std::size_t>(k)], contorno[static_cast<std::size_t>(k + 1)]);
            diritta = l.x * c.x + l.y * c.y > 0.0;
        }
        if (diritta) return true;
    }
    return false;
}

void Ferri::disegnaLineaCopriferro() {
    if (!fdc || numPuntiCopriferro == 0) return;
    const Colore prima = fdc->colorePenna();
    const Colore colore = coloreInverso(coloreSfondo);
    fdc->impostaColorePenna(colore);
    fdc->impostaStileLinea(2, 1);
    fdc->spostaA(puntiCopriferro[0].x, puntiCopriferro[0].y);
    fdc->punto(puntiCopriferro[0].x, puntiCopriferro[0].y, colore);
    for (int i = 1; i <= numPuntiCopriferro; ++i) fdc->lineaA(puntiCopriferro[i].x, puntiCopriferro[i].y);
    fdc->impostaStileLinea(0, 1);
    fdc->impostaColorePenna(prima);
}

void Ferri::agganciaLineaCopriferro(double r, double& x, double& y) {
    if (numPuntiCopriferro == 0) return;
    PuntoSez p{x, y};
    puntoPiuVicinoPoligono(puntiCopriferro, numPuntiCopriferro, r, p);
    x = p.x;
    y = p.y;
}

namespace {

// The cover line of a cycle of the single-bar tools: at the cover plus the
// bar's radius and drawn, or none for a cover of 0.
void lineaCiclo(Ferri& f, double copriferro, double diametro) {
    if (std::fabs(copriferro) > kCopriferroNullo) {
        f.copriferro = copriferro;
        f.calcLineaCopriferro(copriferro + diametro * kRaggioPerMm);
        f.disegnaLineaCopriferro();
    } else {
        f.numPuntiCopriferro = 0;
    }
}

void ridisegna(ServiziProgramma* p) {
    if (p) p->ridisegna();
}

// Bar k (0-based) of diameter dCm at its place keeps the least clear
// distance from every other bar.
bool barraLibera(const Ferri& f, int k, double dCm) {
    std::vector<double> altre(f.aree.begin(), f.aree.begin() + f.numFerri);
    altre[std::size_t(k)] = 0.0;
    CoppiaRavvicinata c;
    return !barraRavvicinata(f.posizioni[std::size_t(k)], dCm, f.numFerri, f.posizioni, altre, f.distanzaRegole(), c);
}

// The pairs of bars closer than the least clear distance that were not
// among those of before (a received job may hold some).
std::vector<CoppiaRavvicinata> ravvicinateNuove(const Ferri& f, const std::vector<CoppiaRavvicinata>& prima) {
    std::vector<CoppiaRavvicinata> nuove;
    for (const CoppiaRavvicinata& c : barreRavvicinate(f.posizioni, f.aree, f.numFerri, f.distanzaRegole()))
        if (std::none_of(prima.begin(), prima.end(), [&](const CoppiaRavvicinata& p) { return p.a == c.a && p.b == c.b; }))
            nuove.push_back(c);
    return nuove;
}

std::vector<CoppiaRavvicinata> ravvicinate(const Ferri& f) {
    return barreRavvicinate(f.posizioni, f.aree, f.numFerri, f.distanzaRegole());
}

// The positions a tool left out for the least clear distance, said once:
// each with its diameter, place, the bar it would have come too close to,
// the clear distance and the least.
constexpr std::size_t kMassimoElenco = 12;
constexpr int kChiaveAltre = 30788;
void diciScartate(const SlotFerri& slot) {
    if (slot.scartate.empty()) return;
    std::string elenco;
    for (std::size_t j = 0; j < slot.scartate.size() && j < kMassimoElenco; ++j) {
        const BarraScartata& b = slot.scartate[j];
        if (!elenco.empty()) elenco += ", ";
        const TestiConfronto t = testiConfronto(b.coppia.netta, b.coppia.minima);
        elenco += leggiMessaggio(kChiaveBarraNonInserita, testoDiametro(b.diametro).c_str(), b.centro.x, b.centro.y,
                                 t.a.c_str(), b.coppia.a + 1, t.b.c_str());
    }
    if (slot.scartate.size() > kMassimoElenco)
        elenco += " " + leggiMessaggio(kChiaveAltre, int(slot.scartate.size() - kMassimoElenco));
    avviso(kChiaveBarreNonInserite, elenco.c_str());
}

// A bar that does not keep the cover: its place, diameter (mm) and clear
// cover from the nearest face.
struct BarraOltreCopriferro {
    PuntoSez centro;
    double diametro = 0.0;
    CopriferroBarra c;
};

// A bar of `diametro` (mm) at `centro` whose clear cover from some face of
// the outline, the holes' included, is less than the cover.
std::optional<BarraOltreCopriferro> oltreCopriferro(const Ferri& f, PuntoSez centro, double diametro,
                                                    double copriferro) {
    const CopriferroBarra c = copriferroBarra(*f.forma, centro, kRaggioPerMm * diametro);
    if (c.netto >= copriferro - kTolleranzaCopriferro) return std::nullopt;
    return BarraOltreCopriferro{centro, diametro, c};
}

// The same for bar k (0-based) of the list.
std::optional<BarraOltreCopriferro> oltreCopriferro(const Ferri& f, int k, double copriferro) {
    return oltreCopriferro(f, f.posizioni[std::size_t(k)], diametroDaArea(f.aree[std::size_t(k)]), copriferro);
}

// The refusal of a cover that a bar does not keep: its diameter, place,
// clear cover, the face and the thickness the part would need.
void diciOltreCopriferro(int chiave, const BarraOltreCopriferro& b, double copriferro) {
    errore(chiave, testoDiametro(b.diametro).c_str(), copriferro, b.centro.x, b.centro.y, b.c.netto,
           testoMessaggio(b.c.foro ? kChiaveFacciaForo : kChiaveFacciaSezione),
           2.0 * (copriferro + kRaggioPerMm * b.diametro));
}

// The first of the places a layout tool chose that does not keep the cover:
// the bars it laid, from index `prima` on, then the other places given, for
// bars of `diametro` (mm).
std::optional<BarraOltreCopriferro> postoOltreCopriferro(const Ferri& f, int prima,
                                                         std::span<const PuntoSez> altri, double diametro,
                                                         double copriferro) {
    for (int k = prima; k < f.numFerri; ++k)
        if (auto b = oltreCopriferro(f, k, copriferro)) return b;
    for (const PuntoSez& p : altri)
        if (auto b = oltreCopriferro(f, p, diametro, copriferro)) return b;
    return std::nullopt;
}

// The middles of the sides of the line of the bars' centres, at `distanza`
// inside the outline (taken clockwise).
std::vector<PuntoSez> mezziLineaCentri(const FormaSez& forma, double distanza) {
    DatiFormaSez copia = forma;
    rendiContornoOrario(copia);
    const std::size_t n =
        std::min<std::size_t>(std::size_t(std::max(forma.numVertici, 0)), copia.vertici.size());
    const std::vector<PuntoSez> contorno(copia.vertici.begin(), copia.vertici.begin() + std::ptrdiff_t(n));
    std::vector<PuntoSez> linea;
    int m = 0;
    std::vector<PuntoSez> mezzi;
    if (calcCopriferro(forma.tipoForma, distanza, forma.numVertici, forma.numLati, contorno, m, linea) == 0)
        return mezzi;
    for (int j = 0; j < m && std::size_t(j + 1) < linea.size(); ++j)
        mezzi.push_back({(linea[std::size_t(j)].x + linea[std::size_t(j + 1)].x) / 2.0,
                         (linea[std::size_t(j)].y + linea[std::size_t(j + 1)].y) / 2.0});
    return mezzi;
}

// Two of the vertex tool's places fell on each other: the line of the
// centres crossed itself where a part (an I's web) is thinner than twice the
// cover plus the radius. The places to measure then are along that line,
// where the bars of one face would stand too close to the face behind.
std::vector<PuntoSez> postiLineaIncrociata(const Ferri& f, const SlotFerri& slot, double copriferro,
                                           double diametro) {
    const bool sovrapposte = std::any_of(slot.scartate.begin(), slot.scartate.end(),
                                         [](const BarraScartata& b) { return b.coppia.netta < 0.0; });
    if (!sovrapposte || !f.forma) return {};
    return mezziLineaCentri(*f.forma, copriferro + kRaggioPerMm * diametro);
}

// The places a layout tool chose (its bars and the other places given) keep
// the cover from every face of the outline, the holes' included: the cover line follows the outer faces only,
// and where a part is thinner than twice the cover plus the radius (a ring's
// wall, a C's or an I's web) its bars come too close to the face behind.
// Otherwise the tool's bars are taken away again and the cover is refused
// naming the first such place, its cover and the face; false then.
bool barreNelCopriferro(Ferri& f, int prima, double copriferro, std::span<const PuntoSez> altri = {},
                        double diametro = 0.0) {
    if (const std::optional<BarraOltreCopriferro> b = postoOltreCopriferro(f, prima, altri, diametro, copriferro)) {
        diciOltreCopriferro(kChiaveBarraOltreCopriferro, *b, copriferro);
        for (int j = prima; j < f.numFerri; ++j) {
            f.posizioni[std::size_t(j)] = {};
            f.aree[std::size_t(j)] = 0.0;
        }
        f.numFerri = prima;
        return false;
    }
    return true;
}

// The first bar a side tool added or moved (an index past the positions of
// before, or a place other than its own of before) that stands closer to
// some face than the cover. The bars it left where they were are the
// user's: they are not held to the tool's cover.
std::optional<BarraOltreCopriferro> spostataOltreCopriferro(const Ferri& f, std::span<const PuntoSez> prima,
                                                            double copriferro) {
    for (int k = 0; k < f.numFerri; ++k) {
        const std::size_t i = std::size_t(k);
        if (i < prima.size() && std::fabs(prima[i].x - f.posizioni[i].x) < kTolleranzaCopriferro &&
            std::fabs(prima[i].y - f.posizioni[i].y) < kTolleranzaCopriferro)
            continue;
        if (auto b = oltreCopriferro(f, k, copriferro)) return b;
    }
    return std::nullopt;
}

}  // namespace

void Ferri::inserisciSingolo() {
    if (!fdc || !dialoghi) return;
    const std::string titolo = testoMessaggio(kChiaveNuovoFerro);
    const std::string prompt = leggiMessaggio(kChiaveFerroNumero, numFerri + 1);
    double d = diametroDefault();
    double c = copriferro;
    PuntoSez inizio = numFerri > 0 ? posizioni[numFerri - 1] : PuntoSez{};
    PuntoSez ultimo{1000.0, 1000.0};
    if (chiediDiametroCopriferro(titolo, prompt, d, c, 0) != 1 || !copriferroStrumentoAmmesso(c, d)) return;
    const TestiPosizione2D testi = testiPosizione(kChiaveNuovoFerro, prompt, kChiaveInserirePosizione);
    for (;;) {
        lineaCiclo(*this, c, d);
        double x = inizio.x, y = inizio.y;
        if (fdc->inputPosizione2D(proprietario, testi, kAiutoPosizione, x, y, 1, 1) != EsitoInput::Dato) break;
        agganciaLineaCopriferro(d * kRaggioPerMm, x, y);
        inizio = {x, y};
        if (std::fabs(x - ultimo.x) < kStessoPunto && std::fabs(y - ultimo.y) < kStessoPunto) break;
        if (controllaDistanza(x, y, d * kCmPerMm, -1)) {
            if (!aggiungi({x, y}, d)) break;
            ultimo = {x, y};
        }
        ridisegna(proprietario);
    }
    ridisegna(proprietario);
}

void Ferri::modifica() {
    if (!fdc || !dialoghi || numFerri == 0) return;
    const TestiSelezionaPunto testiScelta =
        testiSeleziona(kChiaveCorreggi, kChiaveSelezionaBarra, kChiaveDaCorreggere, kChiaveEtichettaFerro);
    for (;;) {
        int nodo = 0;
        const int esito = fdc->selezionaPunto(proprietario, testiScelta, kAiutoSelezionaModifica, 0, 0, numFerri,
                                              nodo, 0, 0, std::span<const Punto2D>(posizioni.data(), numFerri));
        if (esito != EsitoInput::Dato || nodo < 1 || nodo > numFerri) break;
        double d = diametroDaArea(aree[nodo - 1]);
        double c = copriferro;
        const std::string prompt = leggiMessaggio(kChiaveFerroNumeroModifica, nodo);
        if (chiediDiametroCopriferro(testoMessaggio(kChiaveCorreggi), prompt, d, c, 0) != 1 ||
            !copriferroStrumentoAmmesso(c, d))
            break;
        const double areaPrima = aree[nodo - 1];
        aree[nodo - 1] = areaDaDiametro(d);
        lineaCiclo(*this, c, d);
        double x = posizioni[nodo - 1].x, y = posizioni[nodo - 1].y;
        const TestiPosizione2D testi = testiPosizione(kChiaveCorreggi, prompt, kChiaveNuovaPosizione);
        const bool dato =
            fdc->inputPosizione2D(proprietario, testi, kAiutoPosizioneModifica, x, y, 1, 0) == EsitoInput::Dato;
        bool spostata = false;
        if (dato) {
            // The place the bar would take is the one tested, after the snap.
            agganciaLineaCopriferro(d * kRaggioPerMm, x, y);
            if (controllaDistanza(x, y, d * kCmPerMm, nodo)) {
                posizioni[nodo - 1] = {x, y};
                spostata = true;
            }
        }
        // A bar left where it was keeps its new diameter only when it meets
        // no other bar there.
        if (!spostata && !barraLibera(*this, nodo - 1, d * kCmPerMm)) {
            aree[nodo - 1] = areaPrima;
            if (!dato) controllaDistanza(posizioni[nodo - 1].x, posizioni[nodo - 1].y, d * kCmPerMm, nodo);
        }
        if (!dato) break;
        ridisegna(proprietario);
    }
    ridisegna(proprietario);
}

void Ferri::elimina() {
    if (!fdc || numFerri == 0) return;
    const TestiSelezionaPunto testi =
        testiSeleziona(kChiaveEliminaFerro, kChiaveSelezionaBarra, kChiaveDaEliminare, kChiaveEtichettaFerro);
    while (numFerri > 0) {
        int nodo = 0;
        const int esito = fdc->selezionaPunto(proprietario, testi, kAiutoElimina, 0, 0, numFerri, nodo, 0, 0,
                                              std::span<const Punto2D>(posizioni.data(), numFerri));
        if (esito != EsitoInput::Dato) break;
        if (nodo >= 1 && nodo <= numFerri) {
            std::move(posizioni.begin() + nodo, posizioni.begin() + numFerri, posizioni.begin() + nodo - 1);
            std::move(aree.begin() + nodo, aree.begin() + numFerri, aree.begin() + nodo - 1);
            --numFerri;
            posizioni[numFerri] = {};
            aree[numFerri] = 0.0;
        }
        ridisegna(proprietario);
    }
    ridisegna(proprietario);
}

void Ferri::eliminaTutti() {
    if (numFerri == 0) return;
    if (domandaNo(kChiaveEliminaTutte) == kRispostaSi) valoriDefault();
    ridisegna(proprietario);
}

void Ferri::commutaDiametri() {
    if (numFerri == 0 || !vediDiametri) return;
    *vediDiametri = *vediDiametri ? 0 : 1;
    ridisegna(proprietario);
}

void Ferri::inserisciDiffusi() {
    if (!dialoghi || !forma) return;
    DialoghiFerri::InsFerrDiff v{copriferro, kNumeroAllineateIniziale, diametroDefault(),
                                 [this](double c, double d) { return copriferroStrumentoAmmesso(c, d); }};
    if (dialoghi->insFerrDiff(v) != 1) return;
    if (!copriferroStrumentoAmmesso(v.copriferro, v.diametro)) {
        ridisegna(proprietario);
        return;
    }
    copriferro = v.copriferro;
    const double d = v.diametro;
    const int prima = numFerri;
    SlotFerri slot = slotStrumenti();
    if (formaCircolare(forma)) {
        const int n = ferriSuCirconferenza(forma->base, d, -v.numero, copriferro, numFerri, slot);
        for (int i = 0; i < n; ++i) aree[numFerri + i] = areaDaDiametro(d);
        numFerri += n;
    } else if (calcLineaCopriferro(copriferro)) {
        int n = numFerri;
        ferriDiffusiPoligono(d, numPuntiCopriferro, puntiCopriferro, -v.numero, n, slot);
        numFerri = n;
    }
    const bool nelCopriferro = barreNelCopriferro(*this, prima, copriferro);
    if (nelCopriferro && slot.superata) errore(kChiaveMassimoBarre);
    ridisegna(proprietario);
    if (nelCopriferro) diciScartate(slot);
}

void Ferri::inserisciVertici() {
    if (!dialoghi) return;
    double d = diametroDefault();
    double c = copriferro;
    if (chiediDiametroCopriferro(testoMessaggio(kChiaveVertici), testoMessaggio(kChiaveDiametroCopriferro), d, c,
                                 1) != 1 ||
        std::fabs(c) <= kCopriferroNullo || !copriferroStrumentoAmmesso(c, d))
        return;
    copriferro = c;
    const int prima = numFerri;
    SlotFerri slot = slotStrumenti();
    bool nelCopriferro = true;
    if (calcLineaCopriferro(c)) {
        numFerri += calcferver(d, numPuntiCopriferro, puntiCopriferro, numFerri, slot);
        nelCopriferro = barreNelCopriferro(*this, prima, c, postiLineaIncrociata(*this, slot, c, d), d);
        if (nelCopriferro && slot.superata) errore(kChiaveMassimoBarre);
    }
    ridisegna(proprietario);
    if (nelCopriferro) diciScartate(slot);
}

void Ferri::inserisciAllineati() {
    if (!fdc || !dialoghi) return;
    if (numFerri < 2) {
        errore(kChiaveAlmenoDue);
        ridisegna(proprietario);
        return;
    }
    DialoghiFerri::DiamEdit v;
    v.contestoAiuto = kAiutoAllineate;
    v.modo = 0;
    v.titolo = testoMessaggio(kChiaveAllineate);
    v.prompt = testoMessaggio(kChiaveDiametroQuantita);
    v.chiaveEtichettaNumero = kChiaveNumeroBarre;
    v.diametro = diametroDefault();
    v.numero = kNumeroAllineateIniziale;
    v.minimo = -kNumeroAllineateMassimo;
    v.massimo = kNumeroAllineateMassimo;
    v.lunghezza = kLunghezzaNumero;
    v.decimali = kDecimaliNumero;
    const TestiSelezionaPunto primo =
        testiSeleziona(kChiaveAllineate, kChiavePrimoFerro, kChiaveAllineamento, kChiaveEtichettaFerroAll);
    const TestiSelezionaPunto secondo =
        testiSeleziona(kChiaveAllineate, kChiaveSecondoFerro, kChiaveAllineamento, kChiaveEtichettaFerroAll);
    for (;;) {
        if (dialoghi->diamEdit(v) != 1) break;
        const std::span<const Punto2D> centri(posizioni.data(), numFerri);
        int a = 0, b = 0;
        if (fdc->selezionaPunto(proprietario, primo, kAiutoPrimoFerro, 0, 0, numFerri, a, 0, 0, centri) !=
                EsitoInput::Dato ||
            a < 1)
            break;
        if (fdc->selezionaPunto(proprietario, secondo, kAiutoSecondoFerro, 0, 0, numFerri, b, 1, a, centri) !=
                EsitoInput::Dato ||
            b < 1)
            break;
        if (a == b) {
            errore(kChiaveCoincidono);
            break;
        }
        SlotFerri slot = slotStrumenti();
        numFerri += ferriTraDuePunti(posizioni[a - 1], posizioni[b - 1], -v.numero, numFerri, v.diametro, slot);
        ridisegna(proprietario);
        diciScartate(slot);
        if (slot.superata) {
            errore(kChiaveMassimoBarre);
            break;
        }
    }
    ridisegna(proprietario);
}

void Ferri::inserisciCirconferenza() {
    if (!dialoghi) return;
    DialoghiFerri::InsFerCirconf v;
    v.diametro = diametroDefault();
    for (;;) {
        if (dialoghi->insFerCirconf(v) != 1 || std::fabs(v.numero) <= kNumeroCerchioMinimo) break;
        SlotFerri slot = slotStrumenti();
        numFerri += ferriSuCerchio({v.xCentro, v.yCentro}, v.raggio, v.rotazione, v.numero, numFerri, v.diametro,
                                   slot);
        ridisegna(proprietario);
        diciScartate(slot);
        if (slot.superata) {
            errore(kChiaveMassimoBarre);
            break;
        }
    }
    ridisegna(proprietario);
}

int Ferri::disponiLato(int lato, double fascia, double distanzaMinima) {
    const FerriLato sulLato = ferriSulLato(fascia, numFerri, posizioni, aree, forma->vertici, lato);
    // The layout takes the contour clockwise: on an outline kept the other
    // way, the same side of the turned copy.
    std::vector<PuntoSez> contorno;
    const bool girato = contornoOrario(contorno);
    LayoutLato layout;
    layout.tipoForma = forma->tipoForma;
    layout.numVertici = forma->numVertici;
    layout.numLati = forma->numLati;
    layout.lato = girato ? forma->numLati - lato + 1 : lato;
    layout.copriferro = copriferro;
    layout.distanzaMinima = distanzaMinima;
    layout.spazioAggiunto = distanzaMinima;
    layout.diametroMassimo = sulLato.diametroMassimo;
    layout.modo = diamMaggiori ? *diamMaggiori : kMaggioriEsterni;
    std::vector<double> diametri = sulLato.diametri;
    return calcPosFerLato(layout, contorno, posizioni, aree, sulLato.numeri, diametri);
}

void Ferri::inserisciLato() {
    if (!dialoghi || !forma || formaCircolare(forma) || forma->numLati < 1) return;
    forma->disegnaNumLati();
    ValoriLato& m = valoriInserisciLato;
    DialoghiFerri::InsFerLato v;
    v.numLati = forma->numLati;
    v.lato = m.lato > 0 ? m.lato : forma->numLati;
    v.copriferro = copriferro;
    v.diametro1 = m.diametro1;
    v.numero1 = m.numero1;
    v.diametro2 = m.diametro2;
    v.numero2 = m.numero2;
    v.distanzaMinima = m.distanzaMinima;
    v.fascia = m.fascia;
    v.esterni = diamMaggiori && *diamMaggiori == kMaggioriInterni ? 0 : 1;
    v.controllaCopriferro = [this](double c, double d) { return copriferroStrumentoAmmesso(c, d); };
    if (dialoghi->insFerLato(v) != 1 || v.lato < 1 || v.lato > forma->numLati) {
        ridisegna(proprietario);
        return;
    }
    m = {v.lato, v.diametro1, v.numero1, v.diametro2, v.numero2, v.distanzaMinima, v.fascia};
    const double diametroMaggiore =
        std::max(v.numero1 > 0 ? v.diametro1 : 0.0, v.numero2 > 0 ? v.diametro2 : 0.0);
    if (!copriferroStrumentoAmmesso(v.copriferro, diametroMaggiore)) {
        ridisegna(proprietario);
        return;
    }
    copriferro = v.copriferro;
    if (diamMaggiori) *diamMaggiori = v.esterni == 0 ? kMaggioriInterni : kMaggioriEsterni;
    if (v.diametro1 > v.diametro2) {
        std::swap(v.diametro1, v.diametro2);
        std::swap(v.numero1, v.numero2);
    }
    const int prima = numFerri;
    const auto ravvicinatePrima = ravvicinate(*this);
    const std::vector<PuntoSez> posizioniPrima(posizioni.begin(), posizioni.begin() + numFerri);
    const std::vector<double> areePrima(aree.begin(), aree.begin() + numFerri);
    const int nuovi = std::max(v.numero1, 0) + std::max(v.numero2, 0);
    if (nuovi > kMaxFerri - numFerri) {
        errore(kChiaveMassimoBarre);
        ridisegna(proprietario);
        return;
    }
    // Provisionally at the side's first vertex; the layout moves them.
    const PuntoSez vertice = forma->vertici[v.lato - 1];
    for (int i = 0; i < nuovi; ++i) aggiungi(vertice, i < std::max(v.numero1, 0) ? v.diametro1 : v.diametro2);
    const int esito = disponiLato(v.lato, v.fascia, v.distanzaMinima);
    // A layout that failed, or that left two bars closer than the least clear
    // distance, leaves the bars as they were: none piled on the vertex, none
    // moved.
    const std::vector<CoppiaRavvicinata> troppoVicine =
        esito != 0 ? ravvicinateNuove(*this, ravvicinatePrima) : std::vector<CoppiaRavvicinata>{};
    // Nor a layout that brings a bar closer to a face than the cover: the
    // line of the side's cover does not see the face behind a thin part.
    const std::optional<BarraOltreCopriferro> oltre =
        esito != 0 && troppoVicine.empty() ? spostataOltreCopriferro(*this, posizioniPrima, copriferro) : std::nullopt;
    if (esito == 0 || !troppoVicine.empty() || oltre) {
        std::copy(posizioniPrima.begin(), posizioniPrima.end(), posizioni.begin());
        std::copy(areePrima.begin(), areePrima.end(), aree.begin());
        std::fill(posizioni.begin() + prima, posizioni.begin() + numFerri, PuntoSez{});
        std::fill(aree.begin() + prima, aree.begin() + numFerri, 0.0);
        numFerri = prima;
    }
    if (!troppoVicine.empty()) errore(kChiaveLatoTroppoVicine, elencoBarreRavvicinate(troppoVicine).c_str());
    if (oltre) diciOltreCopriferro(kChiaveBarraOltreCopriferro, *oltre, copriferro);
    ridisegna(proprietario);
}

void Ferri::riordinaLato() {
    if (!dialoghi || !forma || formaCircolare(forma) || forma->numLati < 1) return;
    forma->disegnaNumLati();
    ValoriLato& m = valoriRiordinaLato;
    DialoghiFerri::OrdFerLato v;
    v.numLati = forma->numLati;
    v.lato = m.lato > 0 ? m.lato : forma->numLati;
    v.copriferro = copriferro;
    v.distanzaMinima = m.distanzaMinima;
    v.fascia = m.fascia;
    v.esterni = diamMaggiori && *diamMaggiori == kMaggioriInterni ? 0 : 1;
    v.controllaCopriferro = [this](double c, double d) { return copriferroStrumentoAmmesso(c, d); };
    if (dialoghi->ordFerLato(v) == 1 && v.lato >= 1 && v.lato <= forma->numLati) {
        m.lato = v.lato;
        m.distanzaMinima = v.distanzaMinima;
        m.fascia = v.fascia;
        const FerriLato sulLato = ferriSulLato(v.fascia, numFerri, posizioni, aree, forma->vertici, v.lato);
        const double diametroMaggiore = std::max(sulLato.diametroMassimo / kCmPerMm, 0.0);
        if (!copriferroStrumentoAmmesso(v.copriferro, diametroMaggiore)) {
            ridisegna(proprietario);
            return;
        }
        copriferro = v.copriferro;
        if (diamMaggiori) *diamMaggiori = v.esterni == 0 ? kMaggioriInterni : kMaggioriEsterni;
        const auto ravvicinatePrima = ravvicinate(*this);
        const std::vector<PuntoSez> posizioniPrima(posizioni.begin(), posizioni.begin() + numFerri);
        const std::vector<double> areePrima(aree.begin(), aree.begin() + numFerri);
        const int esito = disponiLato(v.lato, v.fascia, v.distanzaMinima);
        // A new order that leaves two bars closer than the least clear
        // distance is not kept.
        const std::vector<CoppiaRavvicinata> troppoVicine =
            esito != 0 ? ravvicinateNuove(*this, ravvicinatePrima) : std::vector<CoppiaRavvicinata>{};
        // Nor one that moves a bar closer to a face than the cover.
        const std::optional<BarraOltreCopriferro> oltre =
            esito != 0 && troppoVicine.empty() ? spostataOltreCopriferro(*this, posizioniPrima, copriferro)
                                               : std::nullopt;
        if (!troppoVicine.empty() || oltre) {
            std::copy(posizioniPrima.begin(), posizioniPrima.end(), posizioni.begin());
            std::copy(areePrima.begin(), areePrima.end(), aree.begin());
        }
        if (!troppoVicine.empty()) errore(kChiaveLatoTroppoVicine, elencoBarreRavvicinate(troppoVicine).c_str());
        if (oltre) diciOltreCopriferro(kChiaveLatoOltreCopriferro, *oltre, copriferro);
    }
    ridisegna(proprietario);
}
