#include "frame/ControlliCalcolo.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "foundations/ClasseCls.h"
#include "foundations/Dialoghi.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/TipiAcciaio.h"
#include "engine/ContoLegature.h"
#include "engine/RisulSez2.h"
#include "frame/Calcoli.h"
#include "frame/FileLavoro.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/ControlloContorno.h"
#include "model/CopriferroMassimo.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/AzioniFuoriLimite.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"

namespace {

constexpr int kChiaveMaterialeMancante = 10386;
constexpr int kChiaveMaterialeFuoriLimite = 32267;
constexpr int kChiaveGammaC = 10423;
constexpr int kChiaveClasseCls = 10424;
constexpr int kChiaveAcciaio = 10425;
constexpr int kChiaveTensioniAmmissibili = 20162;
constexpr int kChiaveValoreNonFinitoCalcolo = 29504;
constexpr int kChiaveNomeCombinazioni = 29506;
constexpr int kChiaveNomeBarre = 29507;
constexpr int kChiaveNomeVertici = 29508;
constexpr int kChiaveNomeRegole = 29509;
constexpr int kChiaveNomeOpzioni = 29510;
constexpr int kChiaveNomeMateriale = 29512;
constexpr int kChiaveFuoriLimiti = 30540;
constexpr int kChiaveContornoNonChiuso = 30541;
constexpr int kChiaveNomeDimensioni = 30542;
constexpr int kChiaveLimiteLunghezze = 30543;
constexpr int kChiaveLimiteAree = 30545;
// A bar beyond the bounds, the first load beyond its bound, the set names.
constexpr int kChiaveBarraFuoriLimite = 32264;
constexpr int kChiaveNomeInsiemeTA = 20519;
constexpr int kChiaveNomeInsiemeSlu = 20520;  // then rare, frequent, quasi-permanent
// Transverse reinforcement the rules window would refuse, before a calculation.
constexpr int kChiaveTrasversaleCalcolo = 32265;
constexpr int kChiaveContornoDegenere = 30785;
constexpr int kChiaveBarreFuori = 30786;
// The same refusals before a drawing, which is not a calculation.
constexpr int kChiaveValoreNonFinitoDisegno = 30791;
constexpr int kChiaveFuoriLimitiDisegno = 30792;
constexpr int kChiaveContornoNonChiusoDisegno = 30793;
constexpr int kChiaveContornoDegenereDisegno = 30794;
constexpr int kChiaveBarreFuoriDisegno = 30795;
// The same refusals before stored results are shown (the report, the results
// window), which is not a calculation either.
constexpr int kChiaveValoreNonFinitoRisultati = 31853;
constexpr int kChiaveFuoriLimitiRisultati = 31854;
constexpr int kChiaveContornoNonChiusoRisultati = 31855;
constexpr int kChiaveContornoDegenereRisultati = 31856;
constexpr int kChiaveBarreFuoriRisultati = 31857;
// Bars that overlap, for a calculation, a drawing and stored results.
constexpr int kChiaveBarreSovrapposte = 31931;
constexpr int kChiaveBarreSovrapposteDisegno = 31932;
constexpr int kChiaveBarreSovrapposteRisultati = 31933;
constexpr int kChiaveBarreSovrapposteDistinta = 31997;
// The same refusals before the bar schedule, which is neither.
constexpr int kChiaveValoreNonFinitoDistinta = 31991;
constexpr int kChiaveFuoriLimitiDistinta = 31992;
constexpr int kChiaveContornoNonChiusoDistinta = 31993;
constexpr int kChiaveContornoDegenereDistinta = 31994;
constexpr int kChiaveBarreFuoriDistinta = 31995;
constexpr int kChiaveLegatureDistinta = 31996;
// Ties beyond what a dimension takes, for the three purposes, and the parts
// of the message.
constexpr int kChiaveLegatureCalcolo = 31971;
constexpr int kChiaveLegatureDisegno = 31972;
constexpr int kChiaveLegatureRisultati = 31973;
constexpr int kChiaveCampoLegature = 31974;
constexpr int kChiavePassoSismico = 31975;
constexpr int kChiaveDimensioneLegature = 31976;  // four keys, by rule
// The same ties refused where the rules are entered.
constexpr int kChiaveLegatureRegole = 31981;
// The rules' window labels of the tie counts and of the tie distances, by rule.
constexpr int kChiaveNumeroLegature = 20462;
constexpr int kChiaveDistanzaLegature = 20466;
// A tie without a pair of bars of its own, and why.
constexpr int kChiaveLegaturaSenzaCoppia = 32462;
constexpr int kChiaveLegaturaGiaLegate = 32463;
constexpr int kChiaveLegaturaSuUnaBarra = 32464;
constexpr int kChiaveLegaturaSenzaBarra = 32465;
constexpr int kChiaveAltreLegature = 30788;  // "e altre %d"
constexpr int kChiaveBarraLegata = 30787;  // "n. %d (x = %.1f, y = %.1f)"


// The key of a refusal for what the check was made for.
int chiavePer(ScopoControllo scopo, int calcolo, int disegno, int risultati, int distinta) {
    switch (scopo) {
        case ScopoControllo::Disegno: return disegno;
        case ScopoControllo::Distinta: return distinta;
        case ScopoControllo::Risultati: return risultati;
        case ScopoControllo::Calcolo: break;
    }
    return calcolo;
}
// A closing vertex within this distance of the first (cm), as for bridge sides.
constexpr double kTolleranzaChiusura = 0.1;
// Below this area (cm2) the outer contour holds no section.
constexpr double kAreaMinima = 1e-4;
constexpr double kGammaCNtc = 1.5;   // codes 2 and 3
constexpr double kGammaCDm = 1.6;    // codes 0 and 1
constexpr double kToleranzaGammaC = 1e-9;
constexpr int kClasseMinimaSismica = 2025;  // C20/25
constexpr int kAcciaioB450C = 5;

bool normaNtc(int norma) { return norma == 2 || norma == 3; }

bool uguale(double a, double b) { return std::fabs(a - b) < kToleranzaGammaC; }

bool finiti(std::initializer_list<double> valori) {
    for (double v : valori)
        if (!std::isfinite(v)) return false;
    return true;
}

// Every value of the combinations of a set, in the columns the set has.
template <typename F>
bool ogniAzione(const DatiSoll& s, F&& accettabile) {
    const auto n = static_cast<std::size_t>(std::clamp(s.numComb, 0, s.capacita));
    std::vector<const std::vector<double>*> colonne{&s.n, &s.mx, &s.my};
    if (s.conTaglio) {
        colonne.push_back(&s.tx);
        colonne.push_back(&s.ty);
    }
    if (s.conTorsione) colonne.push_back(&s.mt);
    for (const auto* c : colonne)
        for (std::size_t k = 0; k < n && k < c->size(); ++k)
            if (!accettabile((*c)[k])) return false;
    return true;
}

bool sollFiniti(DatiSoll& s) {
    return ogniAzione(s, [](double v) { return std::isfinite(v); });
}

bool ferriFiniti(const Ferri& f) {
    const auto n = static_cast<std::size_t>(std::clamp(f.numFerri, 0, kMaxFerri));
    for (std::size_t k = 0; k < n; ++k)
        if (!finiti({f.posizioni[k].x, f.posizioni[k].y, f.aree[k]})) return false;
    return true;
}

bool formaFinita(const FormaSez& s) {
    if (!finiti({s.base, s.altezza, s.baseSup, s.baseInf, s.spessore, s.spessore2, s.rotazione,
                 s.diamInscritto, s.inclinazione, s.spesMin}))
        return false;
    const int n = std::clamp(s.numVertici, 0, static_cast<int>(s.vertici.size()));
    for (int i = 0; i < n; ++i)
        if (!finiti({s.vertici[i].x, s.vertici[i].y})) return false;
    return true;
}

bool regoleFinite(const DatiArma& a) {
    for (int i = 0; i < std::clamp(a.numDiametri, 0, static_cast<int>(a.diametri.size())); ++i)
        if (!std::isfinite(a.diametri[i])) return false;
    return finiti({a.copriferro, a.distMinBarreLat, a.diamStaffe, a.diamReggiStaffe, a.spessMinStaffe,
                   a.spesMinBarre, a.distMinBarreStrati, a.passoStaffe, a.inclinStaffe, a.inclinPiegati,
                   a.passoPiegati, a.percStaffe, a.percPiegati, a.distMinRSpi});
}

bool entro(double v, double limite) { return std::fabs(v) <= limite; }

bool tuttiEntro(std::initializer_list<double> valori, double limite) {
    for (double v : valori)
        if (!entro(v, limite)) return false;
    return true;
}

double distanza(const PuntoSez& a, const PuntoSez& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Signed area of the polyline p[0..n] (n sides).
double areaContorno(const FormaSez& s, int n) {
    double doppia = 0.0;
    for (int i = 0; i < n; ++i)
        doppia += s.vertici[i].x * s.vertici[i + 1].y - s.vertici[i + 1].x * s.vertici[i].y;
    return doppia / 2.0;
}

bool contornoChiuso(const FormaSez& s) {
    const int nv = s.numVertici, nl = s.numLati;
    if (nv < 4 || nv > kMaxVerticiFormaSez || nl < 3 || nl > nv - 1) return false;
    const PuntoSez& primo = s.vertici[0];
    if (!(distanza(s.vertici[nl], primo) <= kTolleranzaChiusura)) return false;
    if (!(distanza(s.vertici[nv - 1], primo) <= kTolleranzaChiusura)) return false;
    return std::fabs(areaContorno(s, nl)) >= kAreaMinima;
}

// The name key of the outline's data beyond the bound of lengths: its
// dimensions or its vertices; 0 when both are within.
int formaFuoriLimiti(const FormaSez& s) {
    if (!tuttiEntro(
            {s.base, s.altezza, s.baseSup, s.baseInf, s.spessore, s.spessore2, s.diamInscritto, s.spesMin},
            kLimiteLunghezza))
        return kChiaveNomeDimensioni;
    for (int i = 0; i < std::clamp(s.numVertici, 0, kSlotVertici); ++i)
        if (!tuttiEntro({s.vertici[i].x, s.vertici[i].y}, kLimiteLunghezza)) return kChiaveNomeVertici;
    return 0;
}

// A datum beyond the bounds of a section: its name key and the bound, with
// what exceeds it where the message can name it.
struct FuoriLimite {
    int dato = 0;
    std::string limite;
};

// The first bar beyond the bounds of a section, as the messages name it
// ("barra n. 3 (x = 10000.1 cm, ...): coordinate ... al massimo 10000 cm");
// empty when none is.
std::string barraFuoriLimite(const Ferri& f) {
    const auto n = static_cast<std::size_t>(std::clamp(f.numFerri, 0, kMaxFerri));
    for (std::size_t k = 0; k < n && k < f.posizioni.size() && k < f.aree.size(); ++k) {
        const PuntoSez& p = f.posizioni[k];
        std::string limite;
        if (!tuttiEntro({p.x, p.y}, kLimiteLunghezza))
            limite = leggiMessaggio(kChiaveLimiteLunghezze, kLimiteLunghezza);
        else if (!(f.aree[k] >= 0.0 && f.aree[k] <= kLimiteAreaBarra))
            limite = leggiMessaggio(kChiaveLimiteAree, kLimiteAreaBarra);
        else
            continue;
        return leggiMessaggio(kChiaveBarraFuoriLimite, int(k + 1), p.x, p.y, f.aree[k], limite.c_str());
    }
    return {};
}

// The first load beyond the bound of the calculation, with its set, its
// combination and its column, and the bound; empty when none is.
std::string azioneOltreLimite(Quarvo2Base& w) {
    const auto insiemi = w.insiemiSoll();
    const int norma = w.datiOpzioni ? w.datiOpzioni->norma : 0;
    const int sollNote = w.datiOpzioni ? w.datiOpzioni->sollNote : 0;
    for (std::size_t k = 0; k < insiemi.size(); ++k) {
        if (!insiemi[k]) continue;
        const std::string d = descriviAzioneFuoriLimite(*insiemi[k], nomeInsiemeSoll(k), norma, sollNote);
        if (!d.empty()) return d + "; " + testoLimiteAzioni();
    }
    return {};
}

// The data beyond the bounds of a section (dato 0 when all are within).
FuoriLimite limiteSuperato(Quarvo2Base& w) {
    if (const FormaSez* s = w.formaSez.get())
        if (const int dato = formaFuoriLimiti(*s))
            return {dato, leggiMessaggio(kChiaveLimiteLunghezze, kLimiteLunghezza)};
    if (const Ferri* f = w.ferri.get())
        if (std::string b = barraFuoriLimite(*f); !b.empty()) return {kChiaveNomeBarre, std::move(b)};
    if (const DatiArma* a = w.datiArma.get())
        if (std::string r = regolaFuoriLimite(*a); !r.empty()) return {kChiaveNomeRegole, std::move(r)};
    if (std::string a = azioneOltreLimite(w); !a.empty()) return {kChiaveNomeCombinazioni, std::move(a)};
    return {};
}

}  // namespace

bool controllaContornoELimiti(Quarvo2Base& w, ScopoControllo scopo) {
    if (w.formaSez && !contornoChiuso(*w.formaSez)) {
        errore(chiavePer(scopo, kChiaveContornoNonChiuso, kChiaveContornoNonChiusoDisegno,
                         kChiaveContornoNonChiusoRisultati, kChiaveContornoNonChiusoDistinta),
               w.formaSez->numVertici,
               w.formaSez->numLati);
        return false;
    }
    const FuoriLimite fuori = limiteSuperato(w);
    if (fuori.dato == 0) {
        if (!w.formaSez) return true;
        std::string difetto = difettoConteggiForma(*w.formaSez);
        if (difetto.empty()) difetto = difettoContorno(*w.formaSez);
        if (difetto.empty()) return controllaLegature(w, scopo);
        errore(chiavePer(scopo, kChiaveContornoDegenere, kChiaveContornoDegenereDisegno,
                         kChiaveContornoDegenereRisultati, kChiaveContornoDegenereDistinta),
               difetto.c_str());
        return false;
    }
    errore(chiavePer(scopo, kChiaveFuoriLimiti, kChiaveFuoriLimitiDisegno, kChiaveFuoriLimitiRisultati,
                     kChiaveFuoriLimitiDistinta),
           caricaStringa(fuori.dato).c_str(), fuori.limite.c_str());
    return false;
}

std::string nomeInsiemeSoll(std::size_t k) {
    // Under allowable stresses the first set is the allowable-stress combinations.
    if (k == 0 && metodoCalcolo == 0) return caricaStringa(kChiaveNomeInsiemeTA);
    return caricaStringa(kChiaveNomeInsiemeSlu + static_cast<int>(k));
}

std::string datiOltreLimiti(Quarvo2Base& w) {
    std::string testo;
    for (std::string d : {w.ferri ? barraFuoriLimite(*w.ferri) : std::string(), azioneOltreLimite(w)}) {
        if (d.empty()) continue;
        if (!testo.empty()) testo += "; ";
        testo += d;
    }
    return testo;
}

bool controllaTrasversale(Quarvo2Base& w) {
    const int difetto = w.datiArma ? difettoTrasversale(*w.datiArma) : 0;
    if (difetto == 0) return true;
    errore(kChiaveTrasversaleCalcolo, caricaStringa(difetto).c_str());
    return false;
}

namespace {

// A rule asking more ties along a dimension than it takes: the rule (0 base,
// 1 height, 2 flange length, 3 flange thickness; -1 none), the count, and the
// cause as the messages name it.
struct EccessoLegature {
    int regola = -1;
    int n = 0;
    std::string causa;
};

// The ties that the given rules ask on the job's outline and options. With
// conSisma the seismic rule counts too, and is the cause when it asks more
// than the given rules alone would.
EccessoLegature eccessoLegature(Quarvo2Base& w, const ValoriArma& regole, bool conSisma) {
    RisulSez2 nessuno;
    LavoroCalcolo lavoro = lavoroDi(w, nessuno);
    lavoro.arma = &regole;
    const ParametriCalcComm p = parametriCalcComm(lavoro);
    ParametriCalcComm senzaSisma = p;
    senzaSisma.tipoAnalisi = 0;
    senzaSisma.normSism = 0;
    EccessoLegature e;
    const ContoLegature conto =
        conSisma ? contaLegature(p, travePerLegature(p)) : contaLegature(senzaSisma, 1);
    e.regola = legatureOltreLimite(conto, e.n);
    if (e.regola < 0) return e;
    int nUtente = 0;
    const bool dalSisma =
        conto.passoSismico > 0.0 && legatureOltreLimite(contaLegature(senzaSisma, 1), nUtente) != e.regola;
    if (dalSisma) {
        e.causa = leggiMessaggio(kChiavePassoSismico, conto.passoSismico);
    } else if (p.metSpi == 0) {
        const int* numeri[] = {&p.nSpillBase, &p.nSpillAlt, &p.nSpillLargAli, &p.nSpillSpesAli};
        e.causa = leggiMessaggio(kChiaveCampoLegature, nomeCampo(kChiaveNumeroLegature + e.regola).c_str(),
                                 std::to_string(*numeri[e.regola]).c_str());
    } else {
        const double* distanze[] = {&p.distSpillBase, &p.distSpillAlt, &p.distSpillLargAli, &p.distSpillSpesAli};
        e.causa = leggiMessaggio(kChiaveCampoLegature, nomeCampo(kChiaveDistanzaLegature + e.regola).c_str(),
                                 (formattaC("%g", *distanze[e.regola]) + " cm").c_str());
    }
    return e;
}

// An outline a run takes as far as its checks before the ties go: finite,
// within the bounds, closed, with its shape's counts and no degenerate side.
bool contornoPerLegature(const FormaSez& s) {
    return formaFinita(s) && formaFuoriLimiti(s) == 0 && contornoChiuso(s) &&
           difettoConteggiForma(s).empty() && difettoContorno(s).empty();
}

}  // namespace

bool controllaLegature(Quarvo2Base& w, ScopoControllo scopo) {
    if (!w.formaSez || !w.datiArma || !w.datiOpzioni || !w.ferri) return true;
    const EccessoLegature e = eccessoLegature(w, *w.datiArma, true);
    if (e.regola < 0) return true;
    errore(chiavePer(scopo, kChiaveLegatureCalcolo, kChiaveLegatureDisegno, kChiaveLegatureRisultati,
                     kChiaveLegatureDistinta),
           e.causa.c_str(), e.n, caricaStringa(kChiaveDimensioneLegature + e.regola).c_str(),
           kMaxLegatureLato);
    return false;
}

RifiutoLegature legatureNonPosabili(Quarvo2Base& w, const ValoriArma& regole) {
    RifiutoLegature rifiuto;
    if (!w.formaSez || !w.datiOpzioni || !w.ferri || !contornoPerLegature(*w.formaSez)) return rifiuto;
    const EccessoLegature e = eccessoLegature(w, regole, false);
    if (e.regola < 0) return rifiuto;
    rifiuto.messaggio =
        leggiMessaggio(kChiaveLegatureRegole, e.causa.c_str(), e.n,
                       caricaStringa(kChiaveDimensioneLegature + e.regola).c_str(), kMaxLegatureLato);
    rifiuto.campo = e.regola;
    return rifiuto;
}

std::string elencoLegatureSenzaCoppia(Quarvo2Base& w, const std::vector<DisSez::LegaturaPosata>& legature,
                                      std::size_t massimo) {
    if (!w.ferri || !w.datiArma) return {};
    const Ferri& f = *w.ferri;
    const auto barra = [&f](int i) {
        const PuntoSez& p = f.posizioni[std::size_t(i)];
        return leggiMessaggio(kChiaveBarraLegata, i + 1, p.x, p.y);
    };
    const int campo = w.datiArma->metSpi == 0 ? kChiaveNumeroLegature : kChiaveDistanzaLegature;
    std::string testo;
    for (std::size_t j = 0; j < legature.size() && j < massimo; ++j) {
        const DisSez::LegaturaPosata& l = legature[j];
        std::string perche;
        if (l.iA < 0 || l.iB < 0)
            perche = caricaStringa(kChiaveLegaturaSenzaBarra);
        else if (l.iA == l.iB)
            perche = leggiMessaggio(kChiaveLegaturaSuUnaBarra, barra(l.iA).c_str());
        else
            perche = leggiMessaggio(kChiaveLegaturaGiaLegate, barra(std::min(l.iA, l.iB)).c_str(),
                                    barra(std::max(l.iA, l.iB)).c_str());
        if (!testo.empty()) testo += "; ";
        testo += leggiMessaggio(kChiaveLegaturaSenzaCoppia, l.numero, nomeCampo(campo + l.regola).c_str(),
                                perche.c_str());
    }
    if (legature.size() > massimo) testo += " " + leggiMessaggio(kChiaveAltreLegature, int(legature.size() - massimo));
    return testo;
}

bool controllaBarreNelCalcestruzzo(Quarvo2Base& w, ScopoControllo scopo) {
    if (!w.formaSez || !w.ferri) return true;
    const std::vector<int> fuori = barreFuoriDalCalcestruzzo(*w.formaSez, *w.ferri);
    if (fuori.empty()) return true;
    errore(chiavePer(scopo, kChiaveBarreFuori, kChiaveBarreFuoriDisegno, kChiaveBarreFuoriRisultati, kChiaveBarreFuoriDistinta),
           elencoBarre(*w.ferri, fuori).c_str());
    return false;
}

bool controllaBarreSovrapposte(Quarvo2Base& w, ScopoControllo scopo) {
    if (!w.ferri) return true;
    const auto coppie = barreSovrapposte(*w.ferri);
    if (coppie.empty()) return true;
    errore(chiavePer(scopo, kChiaveBarreSovrapposte, kChiaveBarreSovrapposteDisegno,
                     kChiaveBarreSovrapposteRisultati, kChiaveBarreSovrapposteDistinta),
           elencoCoppieBarre(*w.ferri, coppie).c_str());
    return false;
}

bool controllaCopriferro(Quarvo2Base& w) {
    double massimo = 0.0;
    if (!w.datiArma || !w.formaSez || copriferroAmmesso(w.datiArma->copriferro, *w.formaSez, massimo)) return true;
    errore(kChiaveCopriferroTroppoGrandeCalcolo, w.datiArma->copriferro, massimo);
    return false;
}

namespace {

bool controllaDatiPer(Quarvo2Base& w, ScopoControllo scopo) {
    return controllaValoriFiniti(w, scopo) && controllaContornoELimiti(w, scopo) &&
           controllaBarreNelCalcestruzzo(w, scopo) && controllaBarreSovrapposte(w, scopo);
}

}  // namespace

bool controllaDatiDisegno(Quarvo2Base& w) {
    return cartellaLavoroAmmessa(w.cartellaLavoro, kChiaveCartellaLavoroNonUsata) &&
           controllaDatiPer(w, ScopoControllo::Disegno);
}

bool controllaDatiRisultati(Quarvo2Base& w) { return controllaDatiPer(w, ScopoControllo::Risultati); }

bool controllaDatiDistinta(Quarvo2Base& w) {
    return cartellaLavoroAmmessa(w.cartellaLavoro, kChiaveCartellaLavoroNonUsata) &&
           controllaDatiPer(w, ScopoControllo::Distinta);
}

bool controllaMateriale(Quarvo2Base& w) {
    const Materiale* m = w.materialeLavoro();
    if (!m) {
        errore(kChiaveMaterialeMancante, w.datiMate ? w.datiMate->nomeMateriale.c_str() : "");
        return false;
    }
    // A value the material window refuses (received in an archive, or from
    // an older program) never reaches a calculation.
    const Materiale delCodice(w.materiali.get());
    if (const std::string fuori = campoMaterialeFuoriLimite(*m, delCodice); !fuori.empty()) {
        errore(kChiaveMaterialeFuoriLimite, m->nome.c_str(), fuori.c_str());
        return false;
    }
    const int c = w.codiceNormativa();
    const bool altraFamiglia = (uguale(m->gammaC, kGammaCDm) && normaNtc(c)) ||
                               (uguale(m->gammaC, kGammaCNtc) && (c == 0 || c == 1));
    if (!altraFamiglia) return true;
    return domanda(kChiaveGammaC, m->gammaC, normaNtc(c) ? kGammaCNtc : kGammaCDm) == Id::Yes;
}

bool controllaMaterialeSostituito(Quarvo2Base& w) {
    if (!w.datiMate || w.datiMate->nomePrecedente.empty() || !w.materiali ||
        w.materiali->cercaMateriale(w.datiMate->nomePrecedente) != nullptr)
        return true;
    const Materiale* m = w.materialeLavoro();
    const Materiale delCodice(w.materiali.get());
    if (m != nullptr && campoMaterialeFuoriLimite(*m, delCodice).empty()) return true;
    if (!w.avvisoMaterialeDeiRisultati()) errore(kChiaveMaterialeMancante, w.datiMate->nomePrecedente.c_str());
    return false;
}

bool controllaValoriFiniti(Quarvo2Base& w, ScopoControllo scopo) {
    int dato = 0;
    for (DatiSoll* s : w.insiemiSoll())
        if (s && !sollFiniti(*s)) dato = kChiaveNomeCombinazioni;
    if (!dato && w.ferri && !ferriFiniti(*w.ferri)) dato = kChiaveNomeBarre;
    if (!dato && w.formaSez && !formaFinita(*w.formaSez)) dato = kChiaveNomeVertici;
    if (!dato && w.datiArma && !regoleFinite(*w.datiArma)) dato = kChiaveNomeRegole;
    if (!dato && w.datiOpzioni &&
        !finiti({w.datiOpzioni->rappMNLim, w.datiOpzioni->lungLiberaInflessX, w.datiOpzioni->lungLiberaInflessY}))
        dato = kChiaveNomeOpzioni;
    const Materiale* m = w.materialeLavoro();
    if (!dato && m && !m->valoriFiniti()) dato = kChiaveNomeMateriale;
    if (!dato) return true;
    errore(chiavePer(scopo, kChiaveValoreNonFinitoCalcolo, kChiaveValoreNonFinitoDisegno,
                     kChiaveValoreNonFinitoRisultati, kChiaveValoreNonFinitoDistinta),
           caricaStringa(dato).c_str());
    return false;
}

bool controlliMetodoENorma(Quarvo2Base& w, bool r) {
    const DatiOpzioni& o = *w.datiOpzioni;
    if (metodoCalcolo == 0 && o.tipoAnalisi == 1 && (o.normSism != 0 || o.norma != 0)) {
        errore(kChiaveTensioniAmmissibili);
        r = false;
    }
    const Materiale* m = w.materialeLavoro();
    if (!m || !normaNtc(o.norma) || o.tipoAnalisi != 1) return r;
    if (m->classeCls < kClasseMinimaSismica &&
        domanda(kChiaveClasseCls, testoClasseCls(m->classeCls).c_str(), "C20/25") != Id::Yes)
        r = false;
    if (m->tipoAcciaioBarr != kAcciaioB450C &&
        domanda(kChiaveAcciaio, nomeTipoAcciaio(m->tipoAcciaioBarr, m->nomeAcciaioBarre(), m->fyk).c_str(),
                "B450C") != Id::Yes)
        r = false;
    return r;
}
