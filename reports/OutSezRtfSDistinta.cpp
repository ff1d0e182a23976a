#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/EsecSez.h"
#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "engine/LetturaRisultati.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/DatiPrez.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/OutSezRtfS.h"
#include "reports/TabellaRtf.h"

// The bar schedule of one metre of member: longitudinal bars by diameter,
// stirrups and ties of the construction drawing, concrete, formwork and costs.

namespace {

constexpr int kChiaveRisultatiMancanti = 10343;
constexpr int kChiaveDistinta = 10103;
constexpr int kChiaveSezione = 21274;
constexpr int kChiaveArmature = 20001;
constexpr int kChiaveQuantita = 20002;
constexpr int kChiaveDiametro = 20003;
constexpr int kChiaveLunghezza = 20004;
constexpr int kChiavePeso = 20005;
constexpr int kChiaveCosto = 20006;
constexpr int kChiaveAlMetro = 20007;
constexpr int kChiaveSingola = 20008;
constexpr int kChiaveTotale = 20009;
constexpr int kChiaveBarreLong = 20010;
constexpr int kChiaveStaffe = 20012;
constexpr int kChiaveLegature = 20013;
constexpr int kChiaveTotaleAcciaio = 20014;
constexpr int kChiaveTipoCls = 20015;
constexpr int kChiaveTipoClsRck = 29925;
constexpr int kChiaveVolumeCls = 20016;
constexpr int kChiaveCasseri = 20017;
constexpr int kChiaveCostoTotale = 20018;
constexpr int kChiaveMaterialeMancante = 29841;
constexpr int kChiaveBarreEscluse = 29860;

constexpr int kMetodoStatiLimite = 1;
constexpr int kValoreRiservatoEmettitore = 80;
constexpr int kLarghezzaPiena = 100;
constexpr int kColonne = 8;
constexpr int kRigheIntestazione = 3;
constexpr int kNessunaIntest = -1;  // first and last header row of a table without them
constexpr double kCmPerMetro = 100.0;
constexpr double kM3PerCm2Metro = 1e-4;  // cm2 of section -> m3 per metre
constexpr double kM2PerCmMetro = 0.01;   // cm of perimeter -> m2 per metre

std::string testo(int chiave) {
    return testoMessaggio(chiave);
}

template <typename... A>
std::string testoFormato(int chiave, A... valori) {
    return formattaC(testo(chiave).c_str(), valori...);
}

// The steel of the bars as the schedule names it.
std::string testoAcciaio(const Materiale& m, bool statiLimite) {
    const std::string nome = m.nomeAcciaioBarre();
    if (!statiLimite)
        return formattaC("%css = %.0f %s  (%s) ", kMarcaGreca, tensioneUtenteBase(m.tensAmmAcc), umTensione,
                         nome.c_str());
    if (m.tipoAcciaioBarr != kAcciaioUtente || !m.nomeAltroAcciaioBarre.empty())
        return formattaC("fyk = %.0f %s  (%s) ", tensioneUtenteBase(m.fyk), umTensione, nome.c_str());
    return formattaC("%s ", nome.c_str());
}

// Writes the schedule through one emitter and keeps the running totals.
struct ScrittoreDistinta {
    OutSezRtfS& o;
    FileRtf& f;
    const RisulSez2& r;
    const SceltaCalcolo& scelta;  // what the run of those results decided
    const Materiale* materiale;
    const ValoriPrez& prezzi;
    double pesoAcciaio = 0;
    double costoAcciaio = 0;
    double costoTotale = 0;
    int barreEscluse = 0;

    // A table of one row whose cells hold the texts, first column larghezzaPrima percent.
    void tabellaRiga(const std::vector<std::string>& celle, int larghezzaPrima, int larghezzaAltre,
                     const char* nome) {
        const int colonne = int(celle.size());
        MatriceTesti testi = FileRtf::creaMatrice(1, colonne);
        testi[0] = celle;
        auto t = std::make_unique<TabellaRtf>(1, colonne);
        f.riempiTabellaUniforme(*t, 1, colonne, kLarghezzaPiena, larghezzaPrima, larghezzaAltre, testi,
                                kNessunaIntest, kNessunaIntest);
        f.documento->aggiungiTabella(nome, std::move(t));
    }
    void tabellaUnaCella(const std::string& testoCella, const char* nome) {
        tabellaRiga({testoCella}, kLarghezzaPiena, kLarghezzaPiena, nome);
    }
    void rigaVuota() { f.scrivi(1, "%s", ""); }

    void titolo() {
        f.titolo(formattaC("%s: %s", testo(kChiaveSezione).c_str(), o.lavoro.nomeTesto().c_str()),
                 kLarghezzaPiena, 1);
    }

    void acciaio() {
        f.scrivi(3, "%s", "");
        // Without the job's material the steel is not named: the drawing's
        // legend line says why.
        tabellaUnaCella(materiale ? testo(kChiaveArmature) + testoAcciaio(*materiale, r.metodo == kMetodoStatiLimite)
                                  : testo(kChiaveMaterialeMancante),
                        "acciaio");
    }

    void intestazione(MatriceTesti& t) const {
        const bool millimetri = sistemaDiametri == SistemaDiametri::Millimetri;
        const std::string lungh = testo(kChiaveLunghezza), alMl = testo(kChiaveAlMetro);
        t[0] = {"",   testo(kChiaveQuantita), millimetri ? testo(kChiaveDiametro) : std::string("Dim."),
                lungh, lungh, lungh, testo(kChiavePeso), testo(kChiaveCosto)};
        t[1] = {"", alMl, "", testo(kChiaveSingola), testo(kChiaveTotale), alMl, alMl, alMl};
        t[2] = {"", "", millimetri ? "(mm)" : "(#)", "(cm)", "(cm)", "(cm)", "(Kg)",
                formattaC("(%s)", valuta.c_str())};
    }

    void aggiungiAcciaio(double peso, double costo) {
        pesoAcciaio += peso;
        costoAcciaio += costo;
    }

    void barreLongitudinali(MatriceTesti& t) {
        std::vector<double> diametri;
        const Ferri& fe = *o.ferri;
        const int n = std::min<int>(fe.numFerri, int(fe.aree.size()));
        for (int i = 0; i < n; ++i)
            if (fe.aree[std::size_t(i)] > 0) diametri.push_back(diametroDaArea(fe.aree[std::size_t(i)]));
        const GruppiDiametri g = raggruppaDiametri(diametri);
        barreEscluse = g.escluse;
        bool prima = true;
        for (const GruppoDiametro& gr : g.gruppi) {
            const double peso = pesoBarre(gr.barre, gr.diametro, kCmPerMetro);
            const double costo = peso * prezzi.prezzoBarre;
            t.push_back({prima ? testo(kChiaveBarreLong) : std::string(), formattaC("%d", gr.barre),
                         testoDiametro(gr.diametro), "100", "", "", formattaC("%.1f", peso),
                         formattaC("%.2f", costo)});
            prima = false;
            aggiungiAcciaio(peso, costo);
        }
    }

    // One row per stirrup mark, then per tie mark, of the last construction drawing.
    void staffeLegature(MatriceTesti& t) {
        const ImpostazioniLavoro::DistintaBarre& d = o.lavoro.impostazioni->distintaBarre;
        // A designed pitch as the drawing labels it and the job keeps it: in
        // tenths, rounded down, never past the limit it came from. Given
        // stirrups are scheduled as the drawing draws them, at their pitch,
        // whatever their checks found; a design that laid none schedules none.
        const bool progetto = scelta.progettoStaffe == 1;
        if (progetto && r.passoStaffe == 0) return;
        if (!progetto && o.datiArma->nonArmaTg != 0) return;
        const double s = passoStaffeAdottato(r, scelta, o.datiArma);
        // A pitch that gives no positions per metre lays no stirrup.
        if (!(s > 0) || !std::isfinite(s)) return;
        const double posizioni = kCmPerMetro / s;
        const double ds = o.datiArma->diamStaffe;
        const auto marche = [&](const std::array<int, 4>& pezzi, const std::array<double, 4>& lunghezze, int chiave) {
            for (std::size_t k = 0; k < pezzi.size(); ++k) {
                const int n = pezzi[k];
                if (n <= 0) continue;
                const double L = lunghezze[k];
                const double P = n * posizioni;
                const double peso = pesoBarre(1, ds, L) * P;
                const double costo = peso * prezzi.prezzoStaffe;
                t.push_back({testoFormato(chiave, n, s), formattaC("%.2f", P), testoDiametro(ds),
                             formattaC("%.0f", L), formattaC("%.0f", n * L), formattaC("%.0f", P * L),
                             formattaC("%.1f", peso), formattaC("%.2f", costo)});
                aggiungiAcciaio(peso, costo);
            }
        };
        marche(d.pezzi1, d.lunghezza1, kChiaveStaffe);
        marche(d.pezzi2, d.lunghezza2, kChiaveLegature);
    }

    void tabellaDistinta() {
        MatriceTesti t = FileRtf::creaMatrice(kRigheIntestazione, kColonne);
        intestazione(t);
        barreLongitudinali(t);
        staffeLegature(t);
        const int righe = int(t.size());
        std::vector<int> larghezze(kColonne, 10);
        larghezze[0] = 30;
        auto tabella = std::make_unique<TabellaRtf>(righe, kColonne);
        f.riempiTabella(*tabella, righe, kColonne, kLarghezzaPiena, larghezze, 0, nullptr, t, 0,
                        kRigheIntestazione - 1);
        f.documento->aggiungiTabella("distinta", std::move(tabella));
        FileRtf::liberaMatrice(righe, t, nullptr, nullptr);
    }

    // Bars the schedule does not count are said under its table, in red.
    void omissioni() {
        if (barreEscluse == 0) return;
        f.testoRosso();
        f.scrivi(1, "%s", testoFormato(kChiaveBarreEscluse, barreEscluse).c_str());
        f.testoNormale();
    }

    void totaleAcciaio() {
        tabellaRiga({testo(kChiaveTotaleAcciaio), formattaC("%.1f", pesoAcciaio), formattaC("%.2f", costoAcciaio)},
                    80, 10, "totacciaio");
        costoTotale += costoAcciaio;
    }

    void calcestruzzo() {
        const double V = r.areaCls * kM3PerCm2Metro;
        const double costo = V * prezzi.prezzoCls;
        costoTotale += costo;
        if (materiale) {
            // The American codes name the concrete by its cylinder strength
            // f'c (held as fck), the others by its cube strength Rck.
            const int norma = o.datiOpzioni ? o.datiOpzioni->norma : kNormaDM96;
            const std::string tipo =
                norma > kSogliaNormeAmericane
                    ? testoFormato(kChiaveTipoCls, tensioneUtente(materiale->fck), umTensione)
                    : testoFormato(kChiaveTipoClsRck, tensioneUtente(materiale->Rck), umTensione);
            rigaVuota();
            tabellaUnaCella(tipo, "tipocls");
        }
        tabellaRiga({testoFormato(kChiaveVolumeCls, V), formattaC("%.2f", costo)}, 90, 10, "volumecls");
    }

    // The formed faces of the section (cm): its perimeter, the sides of the
    // holes included; a ring's perimeter is its outer circumference alone,
    // so its hole's is added, as the hollow rectangles and polygons count theirs.
    static double perimetroCasserato(const FormaSez& f) {
        double p = f.calcPerimetro();
        const double raggioForo = f.base - f.spessore;
        if (f.tipoForma == TipoForma::CircolareCava && f.spessore > 0.0 && raggioForo > 0.0)
            p += 2.0 * std::numbers::pi * raggioForo;
        return p;
    }

    void casseri() {
        const double S = perimetroCasserato(*o.formaSez) * kM2PerCmMetro;
        const double costo = S * prezzi.prezzoCasseri;
        costoTotale += costo;
        rigaVuota();
        tabellaRiga({testoFormato(kChiaveCasseri, S), formattaC("%.2f", costo)}, 90, 10, "casseri");
    }

    void totale() {
        rigaVuota();
        tabellaRiga({testoFormato(kChiaveCostoTotale, valuta.c_str()), formattaC("%.2f", costoTotale)}, 90, 10,
                    "totale");
    }
};

}  // namespace

GruppiDiametri raggruppaDiametri(const std::vector<double>& diametri) {
    constexpr std::size_t kMaxGruppi = 20;
    constexpr double kScartoGruppo = 1.0;  // mm
    GruppiDiametri g;
    for (double d : diametri) {
        auto gruppo = std::find_if(g.gruppi.begin(), g.gruppi.end(),
                                   [d](const GruppoDiametro& x) { return std::fabs(x.diametro - d) < kScartoGruppo; });
        if (gruppo != g.gruppi.end()) {
            ++gruppo->barre;
        } else if (g.gruppi.size() < kMaxGruppi) {
            g.gruppi.push_back({d, 1});
        } else {
            ++g.escluse;
        }
    }
    std::stable_sort(g.gruppi.begin(), g.gruppi.end(),
                     [](const GruppoDiametro& a, const GruppoDiametro& b) { return a.diametro < b.diametro; });
    return g;
}

std::string OutSezRtfS::percorsoDistinta() const {
    return lavoro.cartella() + testoMessaggio(kChiaveDistinta);
}

int OutSezRtfS::outDistinta() {
    return distinta(true);
}

int OutSezRtfS::outDistintaDalDisegno() {
    return distinta(false);
}

int OutSezRtfS::distinta(bool genera) {
    // A record of its own: the report's classified record stays as it is.
    RisulSez2 letti;
    SceltaCalcolo sceltaLetta;
    bool detto = false;
    if (!letturaRisultati || !letturaRisultati->caricaRisultatiDelLavoro(letti, &sceltaLetta, nullptr, &detto)) {
        if (!detto) errore(kChiaveRisultatiMancanti);
        return 0;
    }
    // The stirrups and ties are those of the construction drawing: without
    // it there is no schedule to write. Data it would refuse are said as the
    // schedule's refusal, which is what the user asked for.
    if (genera && controllaDatiDistinta && !controllaDatiDistinta()) return 0;
    if (genera && esecSez && !esecSez->esegui()) return 0;
    FileRtf f(documento, percorsoDistinta(), primaPagina, righePerPagina, 1, 1, inserisciNumPagina,
              margineNumPagina, kValoreRiservatoEmettitore, margineSinistro);
    const ValoriPrez nessunPrezzo;
    const ValoriPrez& prezzi = lavoro.datiPrez ? static_cast<const ValoriPrez&>(*lavoro.datiPrez) : nessunPrezzo;
    const std::unique_ptr<Materiale> materiale = materialeDeiRisultati(lavoro, sceltaLetta);
    ScrittoreDistinta s{*this, f, letti, sceltaLetta, materiale.get(), prezzi};
    s.titolo();
    s.acciaio();
    s.tabellaDistinta();
    s.omissioni();
    s.totaleAcciaio();
    s.calcestruzzo();
    s.casseri();
    s.totale();
    const int scritto = f.salva();
    if (genera && esecSez) esecSez->cancellaDisegno();
    return scritto;
}
