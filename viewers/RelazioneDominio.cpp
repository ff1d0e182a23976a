// The domain report "Dominio.rtf": every ultimate combination checked
// against the domain, with the legend and the closing verdict.
#include <algorithm>
#include <cmath>
#include <memory>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "reports/DocumentoRtf.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/TabellaUnaCella.h"
#include "viewers/VistaDominio.h"

namespace {

// These keys look up the section title in the message table and the report file name in the string
// table.
constexpr int kChiaveSezione = 21274;
constexpr int kChiaveNomeRelazione = 21538;
constexpr const char* kNomeRelazione = "Dominio.rtf";
constexpr int kColonne = 14;
constexpr int kLarghezzaPiena = 100;
constexpr unsigned kColoreTitolo = 0xC0C0C0;
constexpr int kValoreRiservato = 80;
// This is the same R/S threshold as the viewer's panel, so the report and the panel agree on every
// verdict.
constexpr double kSoglia = 0.99999;

}  // namespace

// Both viewers' reports start here. The returned file keeps the document's address, so the
// document must outlive it. The file is made with the page settings, then the title "section -
// job", a blank line and a grey one-cell title table added as table "3".
std::unique_ptr<FileRtf> iniziaRelazioneVisualizzatore(DocumentoRtf& documento, const std::string& percorso,
                                                       const std::string& nomeLavoro, const char* titolo) {
    auto f = std::make_unique<FileRtf>(&documento, percorso, primaPagina, righePerPagina, 1, 1, inserisciNumPagina,
                                       margineNumPagina, kValoreRiservato, margineSinistro);
    f->titolo(formattaC("%s - %s", testoMessaggio(kChiaveSezione), nomeLavoro.c_str()), kLarghezzaPiena, 1);
    f->scrivi(2, " ");
    auto tabella = tabellaUnaCella(*f);
    tabella->cella(0, 0).sfondo = kColoreTitolo;
    tabella->cella(0, 0).aggiungiNL(titolo, StileRel::IntestTabelle, ParRel::Centro);
    documento.aggiungiTabella("3", std::move(tabella));
    return f;
}

// The name comes from the string table, with "Dominio.rtf" used when that entry is empty. It is
// appended to the folder with no separator added.
std::string VistaDominio::percorsoRelazioneIn(const std::string& cartellaLavoro) {
    const std::string& nome = caricaStringa(kChiaveNomeRelazione);
    return cartellaLavoro + (nome.empty() ? std::string(kNomeRelazione) : nome);
}

std::string VistaDominio::percorsoRelazione() const {
    return percorsoRelazioneIn(cartellaLavoro());
}

// Fills row riga and advances it, returning whether the combination counts as verified. Column 0
// holds the number and 1-3 the acting forces. Columns 4-6 hold the resisting forces, 7-8 the
// centre, and 9-10 R and S. Column 11 is the safety factor, 12 the type letter and 13 the failure
// mark.
bool VistaDominio::rigaVerifica(MatriceTesti& testi, int& riga, int i, int dec) const {
    const VerificaCombinazione& c = combinazioni[static_cast<std::size_t>(i)];
    std::vector<std::string>& t = testi[static_cast<std::size_t>(riga++)];
    // A type not listed keeps "-" as its letter.
    std::string lettera = "-";
    switch (c.tipoVerifica) {
        case kVerificaRaggio: lettera = "N"; break;
        case kVerificaTrazione: lettera = "T"; break;
        case kVerificaCompressione: lettera = "C"; break;
        case kVerificaNulla: lettera = "0"; break;
        case kVerificaAsse: lettera = "C"; break;
        default: break;
    }
    const auto num = [dec](double v) { return formattaC("%.*f", dec, v); };
    t[0] = formattaC("%d", i + 1);
    t[1] = num(nDaInterno(c.nS));
    t[2] = num(mxDaInterno(c.mxS));
    t[3] = num(myDaInterno(c.myS));
    bool verificata = false;
    // It returns false, so the closing verdict cannot say all combinations passed.
    if (c.tipoVerifica == kVerificaNonRaggiunta) {
        // Never verified: what acts on it, nothing found.
        for (int k = 4; k <= 11; ++k) t[static_cast<std::size_t>(k)] = "--";
        t[12] = "-";
        t[13] = "I";
        return false;
    }
    // A zero action has no ratio and goes to the "?" branch below.
    if (c.sollecitazione != 0.0) {
        t[4] = num(nDaInterno(c.nR));
        t[5] = num(mxDaInterno(c.mxR));
        t[6] = num(myDaInterno(c.myR));
        // Only the checks that work around a centre at constant N have an origin to print; the
        // others show "0.0".
        const bool conCentro = c.tipoVerifica == kVerificaRaggio || c.tipoVerifica == kVerificaAsse;
        t[7] = conCentro ? num(mxDaInterno(c.centroMx)) : "0.0";
        t[8] = conCentro ? num(myDaInterno(c.centroMy)) : "0.0";
        if (c.tipoVerifica == kVerificaRaggio) {
            t[9] = num(std::fabs(myDaInterno(c.resistenza)));
            t[10] = num(std::fabs(myDaInterno(c.sollecitazione)));
        } else if (c.tipoVerifica == kVerificaNulla) {
            // Null actions return true, so they never make the closing verdict negative.
            t[9] = t[10] = num(0.0);
            // Nothing acts: no ratio of resistance to action, and no failure.
            t[11] = "--";
            t[12] = lettera;
            t[13] = "";
            return true;
        } else {
            t[9] = num(std::fabs(nDaInterno(c.resistenza)));
            t[10] = num(std::fabs(nDaInterno(c.sollecitazione)));
        }
        // The factor starts as |R/S| and is lowered by an axial limit when that limit is tighter,
        // and the letter then changes. For example, R/S 1.8 with nS -1000 and nrd -1500 gives 1.5,
        // letter "C". Tension uses puntoTrazione.z instead.
        double f = std::fabs(c.resistenza / c.sollecitazione);
        if (c.nS < 0.0) {
            const double r = std::fabs(nrd / c.nS);
            if (r < f) {
                f = r;
                lettera = "C";
            }
        } else if (c.nS > 0.0) {
            const double r = std::fabs(puntoTrazione.z / c.nS);
            if (r < f) {
                f = r;
                lettera = "T";
            }
        }
        // Factors above 99 get two decimals and the rest four, to keep the narrow column readable.
        t[11] = formattaC(f > 99.0 ? "%6.2f" : "%6.4f", f);
        verificata = f >= kSoglia;
        // Only a compressed combination that passed can be turned into a failure by eccentricity.
        // It then gets letter "E" and the asterisk.
        if (verificata && verificaEccAttiva && c.nS < 0.0 && c.eccOk == 0) {
            lettera = "E";
            verificata = false;
        }
    } else {
        // A zero action fills columns 4-10 with dashes and gets "?" and the asterisk.
        for (int k = 4; k <= 10; ++k) t[static_cast<std::size_t>(k)] = "--";
        t[11] = "0.0";
        lettera = "?";
    }
    t[12] = lettera;
    t[13] = verificata ? "" : "*";
    return verificata;
}

// Returns 0 without writing when there are no combinations or no actions, or when fewer results
// exist than combinations. Otherwise it returns what saving the file returns.
int VistaDominio::scriviRelazione() {
    const int n = numeroCombinazioni();
    if (n <= 0 || !azioniPresenti || static_cast<int>(combinazioni.size()) < n) return 0;
    DocumentoRtf documento;
    const std::unique_ptr<FileRtf> file =
        iniziaRelazioneVisualizzatore(documento, percorsoRelazione(), nomeLavoro(),
                                      "Fattore di sicurezza SLU a pressoflessione calcolato dal grafico del dominio");
    FileRtf& f = *file;

    auto legenda = tabellaUnaCella(f);
    CellaRtf& c = legenda->cella(0, 0);
    const int st = StileRel::Tabelle;
    const auto nl = [&](const std::string& s) { c.aggiungiNL(s, st, ParRel::Sinistra); };
    // The legend's symbols follow the axis system: 0 for centroidal axes, anything else for
    // principal axes of inertia.
    if (sistemaRiferimento == 0) {
        nl("NSg, MSxg, MSyg - azioni sollecitanti rispetto agli assi baricentrici");
        nl("NRg, MRxg, MRyg - azioni resistenti      ''     ''           ''    ");
        nl("MxgOrig, MygOrig - origine, ad N costante, per il calcolo dei vettori R ed S");
    } else {
        nl("NSi, MSxi, MSyi - azioni sollecitanti rispetto agli assi principali di inerzia");
        nl("NRi, MRxi, MRyi - azioni resistenti      ''     ''           ''           ''");
        nl("MxiOrig, MyiOrig - origine, ad N costante, per il calcolo dei vettori R ed S");
    }
    nl("R, S - vettori di resistenza e sollecitazione");
    nl("sic. - fattore Resistenza/Sollecitazione a presso-tensoflessione (o per la compressione assiale) SLU");
    nl("TV - tipo verifica: N = pressofles. ad N costante;");
    // The legend prints the Nrd and NT limits to two decimals with the force unit.
    const std::string valoreNrd = formattaC("%.*f %3s)", 2, nDaInterno(nrd), etichettaForza);
    const std::string valoreNt = formattaC("%.*f %3s)", 2, nDaInterno(puntoTrazione.z), etichettaForza);
    c.aggiungi(formattaC(" C = NS>Nrd o il fattore NRd/NS piu' sfavorevole che a pressoflessione (NRd= %-12s",
                         valoreNrd.c_str()),
               st);
    c.aggiungi(formattaC("; T = NS<NT o il fattore NT/NS pi\xF9 sfavorevole che a tensoflessione (NT= %-12s",
                         valoreNt.c_str()),
               st);
    c.aggiungi("; E = l'eccentricit\xE0 della sollecitazione \xE8 inferiore al minimo imposto dalla normativa", st);
    c.aggiungi("; ? = Sezione non verificabile", st);
    c.aggiungi("; 0 = Azioni nulle", st);
    nl("V - verifica, con un asterisco viene indicata la sezione non verificata.");
    const auto nonRaggiunta = [](const VerificaCombinazione& v) {
        return v.tipoVerifica == kVerificaNonRaggiunta;
    };
    // The "I" note is added only when some combination was not reached.
    if (std::any_of(combinazioni.begin(), combinazioni.end(), nonRaggiunta))
        c.aggiungi(" Con una I la combinazione non verificata perch\xE9 il calcolo si \xE8 interrotto prima.",
                   st);
    documento.aggiungiTabella("1", std::move(legenda));

    // The table has two header rows, one row per combination and a last row for the verdict.
    const int righe = n + 3;
    MatriceTesti testi = FileRtf::creaMatrice(righe, kColonne);
    if (sistemaRiferimento == 0)
        testi[0] = {"cb", "NSg", "MxgS", "MygS", "NRg", "MxgR", "MygR", "MxgOrig", "MygOrig", "R", "S", "sic.", "TV", "V"};
    else
        testi[0] = {"cb", "NSi", "MxiS", "MyiS", "NRi", "MxiR", "MyiR", "MxiOrig", "MyiOrig", "R", "S", "sic.", "TV", "V"};
    const std::string uf = formattaC("(%s)", etichettaForza), um = formattaC("(%sm)", etichettaForza);
    testi[1] = {"n.ro", uf, um, um, uf, um, um, um, um, "", "", "", "", ""};
    int riga = 2;
    bool tutte = true;
    // Every row is written even after a failure; the flag only records whether any combination
    // failed.
    for (int i = 0; i < n; ++i)
        if (!rigaVerifica(testi, riga, i, 2)) tutte = false;
    auto tabella = std::make_unique<TabellaRtf>(righe, kColonne);
    const std::vector<int> larghezze{3, 9, 9, 9, 9, 9, 9, 9, 9, 8, 8, 5, 2, 2};
    std::vector<int> allineamenti = FileRtf::creaAllineamenti(kColonne);
    f.riempiTabella(*tabella, righe, kColonne, kLarghezzaPiena, larghezze, 1, &allineamenti, testi, 0, 1);
    // The last row is cleared and merged across all columns to hold the single verdict line.
    CellaRtf& esito = tabella->cella(righe - 1, 0);
    esito.cancella();
    if (tutte)
        esito.aggiungiNL("Tutte le combinazioni sono verificate a sforzo normale e flessione SLU", StileRel::Verde,
                         ParRel::Centro);
    else
        esito.aggiungiNL("*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU",
                         StileRel::Rosso, ParRel::Centro);
    tabella->unisciCelle(righe - 1, 0, kColonne, 1);
    documento.aggiungiTabella("2", std::move(tabella));
    // The text matrix and alignments are released only after the table has been filled from them.
    FileRtf::liberaMatrice(righe, testi, &allineamenti, nullptr);
    return f.salva();
}
