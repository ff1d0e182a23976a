// The report of the moment-curvature viewer: the picture of the diagram, the
// marked points of every combination's curve (first yield, ultimate point,
// ductility) and what became of every curve that is not complete.
#include <memory>
#include <string>
#include <vector>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "reports/DocumentoRtf.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/TabellaUnaCella.h"
#include "viewers/VistaMomCurv.h"

namespace {

constexpr int kColonne = 8;
constexpr int kLarghezzaPiena = 100;

// Any outcome other than complete or interrupted reads "non calcolata".
const char* esitoBreve(EsitoCurva e) {
    switch (e) {
        case EsitoCurva::Completa: return "completa";
        case EsitoCurva::Interrotta: return "interrotta";
        default: return "non calcolata";
    }
}

}  // namespace

// Without an owning domain viewer there is no path. Otherwise it is the same path the domain
// report uses.
std::string VistaMomCurv::percorsoRelazione() const {
    return proprietario != nullptr ? VistaDominio::percorsoRelazioneIn(cartellaLavoro()) : std::string();
}

// Returns 0 after a warning when the results are not valid or there is no owner. A missing image
// gives a red note in its place.
int VistaMomCurv::scriviRelazione(const ImmagineRtf* immagine) {
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return 0;
    }
    // The axis labels are set before the force and moment unit labels are read below.
    impostaEtichetteAssi();
    DocumentoRtf documento;
    const std::unique_ptr<FileRtf> file = iniziaRelazioneVisualizzatore(
        documento, percorsoRelazione(), nomeLavoro(), "Diagramma momento-curvatura SLU a N costante");
    FileRtf& f = *file;
    if (immagine != nullptr)
        documento.aggiungiImmagine("", *immagine, ParRel::Centro);
    else
        documento.aggiungiNL("Immagine del diagramma non disponibile.", StileRel::Rosso, ParRel::Sinistra);

    auto legenda = tabellaUnaCella(f);
    CellaRtf& c = legenda->cella(0, 0);
    const auto nl = [&](const std::string& s) { c.aggiungiNL(s, StileRel::Tabelle, ParRel::Sinistra); };
    nl("Curve momento-curvatura di ogni combinazione SLU allo sforzo normale N della combinazione, nel piano "
       "del momento sollecitante; leggi di calcolo dei materiali della verifica SLU, calcestruzzo non reagente "
       "a trazione");
    nl("chi y, My - primo snervamento: armatura tesa a eps yd o calcestruzzo compresso a eps c0");
    nl("chi u, Mu - rottura: deformazioni limite della normativa (il punto resistente della verifica a N costante)");
    nl("M - momento resistente nel piano di flessione, rispetto al punto a cui il lavoro riferisce le azioni "
       "(quello dei momenti delle combinazioni); mu = chi u / chi y");
    documento.aggiungiTabella("1", std::move(legenda));

    const int n = static_cast<int>(curve.size());
    const int righe = n + 3;
    MatriceTesti testi = FileRtf::creaMatrice(righe, kColonne);
    testi[0] = {"cb", "N", "chi y", "My", "chi u", "Mu", "mu", "curva"};
    const std::string uf = formattaC("(%s)", etichettaForza), um = "(" + unitaMomento() + ")";
    testi[1] = {"n.ro", uf, "(1/m)", um, "(1/m)", um, "", ""};
    int nonComplete = 0;
    for (int i = 0; i < n; ++i) {
        const CurvaMomCurv& k = curve[static_cast<std::size_t>(i)];
        std::vector<std::string>& t = testi[static_cast<std::size_t>(i) + 2];
        t[0] = formattaC("%d", i + 1);
        t[1] = formattaC("%.2f", nDaInterno(k.n));
        // Columns 2-6 default to dashes. A negative point index below means that point was not
        // found, so its columns keep the dashes.
        for (int j = 2; j <= 6; ++j) t[static_cast<std::size_t>(j)] = "--";
        if (k.snervamento >= 0) {
            const PuntoMomCurv& y = k.punti[static_cast<std::size_t>(k.snervamento)];
            t[2] = formattaC("%.6f", chiVista(y.chi));
            t[3] = formattaC("%.2f", mVista(y.m));
        }
        if (k.ultimo >= 0) {
            const PuntoMomCurv& u = k.punti[static_cast<std::size_t>(k.ultimo)];
            t[4] = formattaC("%.6f", chiVista(u.chi));
            t[5] = formattaC("%.2f", mVista(u.m));
            // The ductility is printed only when it is positive.
            if (k.duttilita() > 0.0) t[6] = formattaC("%.2f", k.duttilita());
        }
        // A combination without actions is labelled as such instead of by its curve outcome, and
        // is not counted as incomplete.
        t[7] = senzaAzioni(i) ? "azioni nulle" : esitoBreve(k.esito);
        if (!k.completa() && !senzaAzioni(i)) ++nonComplete;
    }
    auto tabella = std::make_unique<TabellaRtf>(righe, kColonne);
    const std::vector<int> larghezze{5, 12, 13, 12, 13, 12, 8, 14};
    std::vector<int> allineamenti = FileRtf::creaAllineamenti(kColonne);
    f.riempiTabella(*tabella, righe, kColonne, kLarghezzaPiena, larghezze, 1, &allineamenti, testi, 0, 1);
    CellaRtf& esito = tabella->cella(righe - 1, 0);
    esito.cancella();
    // The verdict of each combination by its R/S, as the viewer's panel says
    // it (the summary names the one with the least R/S first); never
    // "complete" while a curve stops before its ultimate point. A
    // combination without actions has no curve and is not counted.
    // A combination the calculation did not reach has no verdict, as in the
    // panel, and nothing green is said of all of them.
    std::vector<std::string> negative, nonVerificate;
    // conAzioni counts the combinations with actions, the total used in both "x of y" lines below.
    int conAzioni = 0;
    for (int i = 0; i < n; ++i) {
        if (!senzaAzioni(i)) ++conAzioni;
        // An unreached combination has no ratio. It gives the panel's red text and is kept out of
        // the negative list.
        if (!raggiunta(i)) {
            nonVerificate.push_back(pannelloCombinazione(i).verifica.testo);
            continue;
        }
        // A negative ratio means there is none. Only a ratio at or above zero that fails the
        // shared threshold is listed as negative.
        const double rs = rapportoRS(i);  // none without actions
        if (rs >= 0.0 && !VistaDominio::verificaPositiva(rs))
            negative.push_back(formattaC("Comb. %d: Verifica Negativa: R/S=%.4f < 1", i + 1, rs));
    }
    // The red heading reuses the viewer's totals text, and each failing combination follows on its
    // own line.
    if (!negative.empty()) esito.aggiungiNL("*** " + testoTotali().testo, StileRel::Rosso, ParRel::Centro);
    for (const std::string& riga : negative) esito.aggiungiNL(riga, StileRel::Rosso, ParRel::Sinistra);
    if (!nonVerificate.empty())
        esito.aggiungiNL("*** " + VistaDominio::testoNonTutteVerificate().testo, StileRel::Rosso, ParRel::Centro);
    for (const std::string& riga : nonVerificate) esito.aggiungiNL(riga, StileRel::Rosso, ParRel::Sinistra);
    // The count message takes the number of incomplete curves and the number with actions, then
    // lists each incomplete curve's outcome text.
    if (nonComplete > 0) {
        esito.aggiungiNL("*** " + leggiMessaggio(kChiaveNonComplete, nonComplete, conAzioni), StileRel::Rosso,
                         ParRel::Centro);
        for (int i = 0; i < n; ++i)
            if (!curve[static_cast<std::size_t>(i)].completa() && !senzaAzioni(i))
                esito.aggiungiNL(testoEsito(i).testo, StileRel::Rosso, ParRel::Sinistra);
    } else {
        // With every curve complete the line is green only when every combination was also
        // reached; otherwise it uses the plain table style.
        esito.aggiungiNL(formattaC("Curve complete fino alla rottura: %d su %d", conAzioni, conAzioni),
                         nonVerificate.empty() ? StileRel::Verde : StileRel::Tabelle, ParRel::Centro);
    }
    tabella->unisciCelle(righe - 1, 0, kColonne, 1);
    documento.aggiungiTabella("2", std::move(tabella));
    FileRtf::liberaMatrice(righe, testi, &allineamenti, nullptr);
    return f.salva();
}
