/*
 * Writes the report of a section's check and opens written files. outRelazione first runs
 * preparaRisultati, which loads the results through LetturaRisultati with their material, runs the
 * optional data check, and works out the overall outcome flags and stress extremes. It then writes
 * the parts chosen in the job's settings into a FileRtf and saves it. caricaRisultati resets
 * `risultati`, `scelta`, the vector flags and the material before each load, so every later method
 * reads only this load. The outcome methods all dereference `risultati`, which the constructor and
 * each load set to a fresh object.
 */
#include "reports/OutSezRtfS.h"

#include <algorithm>

#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "engine/LetturaRisultati.h"
#include "foundations/ServiziProgramma.h"
#include "materials/Materiale.h"
#include "materials/MaterialeLavoro.h"
#include "model/DatiLavoro.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/DocumentoOspite.h"
#include "reports/FileRtf.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/RigheSl.h"

namespace {

// Message keys: missing results, and the two report names that are joined to the job folder.
constexpr int kChiaveRisultatiMancanti = 10343;
constexpr int kChiaveRis = 10101;
constexpr int kChiaveRelaz = 10102;
// Value of *tipoEditor that opens files in the internal editor.
constexpr int kTipoEditorInterno = 3;
// Value of `metodo` for limit-state results; any other value is read as allowable stresses.
constexpr int kMetodoStatiLimite = 1;
constexpr int kArmLongCondizioniBordi = -24;  // edge-bar or ductility condition not met
constexpr int kSogliaTaglioSl = -2;           // shear and torsion codes not below this are acceptable
constexpr int kSogliaTaglioTa = -1;
constexpr int kArmTorsioneInsufficiente = -4;  // allowable stresses: torsion bars short of area or of stress
constexpr int kValoreRiservatoEmettitore = 80;
// Starting value for the running maximum and minimum.
constexpr double kIniziale = 1e10;
// The summary of every ultimate combination not written: in the report, in
// the box after it.
constexpr int kChiaveRiepilogoMancante = 32458;
constexpr int kChiaveRiepilogoNonScritto = 32459;

}  // namespace

// Takes references to the job's parts and a fresh, empty results object; the pointer arguments may
// be null and are checked where they are used.
OutSezRtfS::OutSezRtfS(DatiLavoro& lavoro, ServiziProgramma* servizi, LetturaRisultati* letturaRisultati,
                       EsecSez* esecSez, int* modoVista, const int* tipoEditor)
    : lavoro(lavoro),
      servizi(servizi),
      letturaRisultati(letturaRisultati),
      esecSez(esecSez),
      modoVista(modoVista),
      tipoEditor(tipoEditor),
      formaSez(lavoro.formaSez),
      ferri(lavoro.ferri),
      datiMate(lavoro.datiMate),
      datiArma(lavoro.datiArma),
      datiOpzioni(lavoro.datiOpzioni),
      sollSlu(lavoro.sollSlu),
      sollRare(lavoro.sollRare),
      sollFreq(lavoro.sollFreq),
      sollQPerm(lavoro.sollQPerm),
      risultati(std::make_unique<RisulSez2>()),
      documento(&documentoOspite()) {}

OutSezRtfS::~OutSezRtfS() = default;

// The stirrup spacing computed by the design when progettoStaffe is 1; otherwise the job's own
// spacing, or 0 without datiArma.
double passoStaffeAdottato(const RisulSez2& r, const SceltaCalcolo& scelta, const DatiArma* datiArma) {
    if (scelta.progettoStaffe == 1) return r.passoStaffeProgettato();
    return datiArma ? datiArma->passoStaffe : 0.0;
}

double OutSezRtfS::passoStaffeAdottato() const {
    // 0 before any results exist.
    return risultati ? ::passoStaffeAdottato(*risultati, scelta, datiArma) : 0.0;
}

// Document 1 uses the kChiaveRis name, any other uses kChiaveRelaz, inside the job folder.
std::string OutSezRtfS::percorsoRelazione(int documento) const {
    return lavoro.cartella() + leggiMessaggio(documento == 1 ? kChiaveRis : kChiaveRelaz);
}

int OutSezRtfS::caricaRisultati(bool conVettori) {
    // Everything a load sets is reset first, so a failed load leaves nothing from an earlier one.
    risultati = std::make_unique<RisulSez2>();
    scelta = SceltaCalcolo{};
    vettoriLetti = false;
    motivoVettori.clear();
    // Only the results of the job data as they are now.
    risultatiRifiutatiDetti = false;
    materialeCalcolo.reset();
    risultatiCaricati = false;
    // The vector outputs are asked for only when conVettori is true; with no reader, or when its
    // load fails, the result is 0.
    if (!letturaRisultati ||
        !letturaRisultati->caricaRisultatiDelLavoro(*risultati, &scelta, conVettori ? &vettoriLetti : nullptr,
                                                    &risultatiRifiutatiDetti, conVettori ? &motivoVettori : nullptr))
        return 0;
    // The material follows the choices stored with the results.
    materialeCalcolo = materialeDeiRisultati(lavoro, scelta);
    risultatiCaricati = true;
    return 1;
}

const Materiale* OutSezRtfS::materialeRisultati() const {
    // Until a load succeeds, the job's current material is used.
    return risultatiCaricati ? materialeCalcolo.get() : materialeLavoro(lavoro);
}

bool OutSezRtfS::preparaRisultati(bool conVettori) {
    if (!caricaRisultati(conVettori)) {
        // The error is shown only when the reader has not already said why the results were
        // refused.
        if (!risultatiRifiutatiDetti) errore(kChiaveRisultatiMancanti);
        return false;
    }
    // An optional check of the data; false stops the report.
    if (controllaDati && !controllaDati()) return false;
    esitoVerifiche();
    tensioniAmmissibili();
    return true;
}

void OutSezRtfS::applicaCondizioniBordi() {
    RisulSez2& r = *risultati;
    if (r.metodo != kMetodoStatiLimite) return;
    // A ductility condition of 0, or dueBarreBordi of 0, turns a passing longitudinal result into
    // kArmLongCondizioniBordi; for example, 1 becomes -24, while a failure code such as -3 stays.
    const bool manca =
        std::any_of(r.condDuttilita.begin(), r.condDuttilita.end(), [](auto b) { return b == 0; });
    // A failure of the amounts recorded before (the minimum, the maximum) keeps its own code.
    if ((manca || r.dueBarreBordi == 0) && r.esitoArmLong > 0) r.esitoArmLong = kArmLongCondizioniBordi;
}

bool OutSezRtfS::tutteSl() const {
    const RisulSez2& r = *risultati;
    // Every limit-state check must pass: outcome codes above 0, shear and torsion codes at least
    // -2, interasse exactly 1, the boolean checks true, and enough bar spacing.
    return r.esitoTensioni > 0 && r.esitoArmLong > 0 && r.esitoTaglio >= kSogliaTaglioSl &&
           !r.taglioArmaturaInsufficiente() && !taglio::armaturaTaglioNonVerificata(r) && r.esitoTorsione >= kSogliaTaglioSl && r.esitoArmTorsione >= kSogliaTaglioSl &&
           r.esitoTaglioTorsione >= kSogliaTaglioSl && r.esitoTranciamento > 0 &&
           (!r.conArmInfTaglio || r.esitoArmInfTaglio > 0) && r.esitoInterasse == 1 &&
           r.esitoDiamStaffe > 0 && r.esitoNMax > 0 && r.esitoNTrazione > 0 && r.esitoSforzoSismico > 0 &&
           r.esitoSleClsRara > 0 && r.esitoSleClsQp > 0 && r.esitoSleAccRara > 0 && r.esitoFessRara > 0 &&
           r.esitoFessQp > 0 && r.esitoFessFreq > 0 && r.esitoTaglioCiclico > 0 && r.esitoDuttilita > 0 &&
           r.esitoDimPilastro && r.esitoRappLatiPilastro && r.eccentricitaOk && r.esitoBaseTrave &&
           r.esitoRappTrave && r.esitoTaglioSenzaArm != 0 && r.esitoEpsT && r.esitoPassoStaffe != 0 &&
           !interferroInsufficiente();
}

bool OutSezRtfS::tutteTa() const {
    const RisulSez2& r = *risultati;
    // As for limit states, but with -1 as the shear and torsion threshold and the
    // centred-compression check in place of the serviceability, cracking, seismic and ductility
    // ones.
    return r.esitoTensioni > 0 && r.esitoArmLong > 0 && r.esitoTaglio >= kSogliaTaglioTa &&
           r.esitoTorsione >= kSogliaTaglioTa && r.esitoArmTorsione >= kSogliaTaglioTa &&
           r.esitoTaglioTorsione >= kSogliaTaglioTa && r.esitoCompCentrata > 0 && r.esitoDiamStaffe > 0 &&
           r.esitoInterasse == 1 && r.esitoTranciamento > 0 &&
           (!r.conArmInfTaglio || r.esitoArmInfTaglio > 0) && r.esitoDimPilastro && r.esitoRappLatiPilastro &&
           r.esitoBaseTrave && r.esitoRappTrave && r.esitoTaglioSenzaArm != 0 && r.esitoPassoStaffe != 0 &&
           !interferroInsufficiente();
}

bool OutSezRtfS::barreTorsioneOltreAmmissibile() const {
    const RisulSez2& r = *risultati;
    const Materiale* m = materialeRisultati();
    // True only for allowable-stress results with torsion code -4, a material, a recorded
    // combination, total steel stress above the allowable one, and perimeter area at least the
    // minimum.
    return r.metodo != kMetodoStatiLimite && r.esitoArmTorsione == kArmTorsioneInsufficiente && m &&
           r.combTensAcc != 0 && r.tensAccTot > m->tensAmmAcc && r.alPerimetrale >= r.alMin;
}

bool OutSezRtfS::nessunaSl() const {
    const RisulSez2& r = *risultati;
    // Every check failed; it also needs conArmInfTaglio to be true.
    return r.esitoTensioni < 1 && r.esitoArmLong < 1 &&
           (r.esitoTaglio < kSogliaTaglioSl || r.taglioArmaturaInsufficiente()) && r.esitoTorsione < kSogliaTaglioSl && r.esitoArmTorsione < kSogliaTaglioSl &&
           r.esitoTaglioTorsione < kSogliaTaglioSl && r.esitoDiamStaffe < 1 && r.esitoNMax < 1 &&
           r.esitoNTrazione < 1 && r.esitoSforzoSismico < 1 && r.esitoSleClsRara < 1 && r.esitoSleClsQp < 1 &&
           r.esitoSleAccRara < 1 && r.esitoFessRara < 1 && r.esitoFessQp < 1 && r.esitoFessFreq < 1 &&
           r.esitoTaglioCiclico < 1 && r.esitoDuttilita < 1 && r.esitoInterasse != 1 &&
           r.esitoTranciamento < 1 && r.esitoArmInfTaglio < 1 && r.conArmInfTaglio && !r.esitoDimPilastro &&
           !r.esitoRappLatiPilastro && !r.eccentricitaOk && !r.esitoBaseTrave && !r.esitoRappTrave &&
           r.esitoPassoStaffe == 0 && r.esitoTaglioSenzaArm == 0 && r.esitoEpsT == 0;
}

bool OutSezRtfS::nessunaTa() const {
    const RisulSez2& r = *risultati;
    return r.esitoTensioni < 1 && r.esitoArmLong < 1 && r.esitoTaglio < kSogliaTaglioTa &&
           r.esitoTorsione < kSogliaTaglioTa && r.esitoArmTorsione < kSogliaTaglioTa &&
           r.esitoTaglioTorsione < kSogliaTaglioTa && r.esitoCompCentrata < 1 && r.esitoDiamStaffe < 1 &&
           r.esitoTranciamento < 1 && r.esitoArmInfTaglio < 1 && r.conArmInfTaglio && r.esitoInterasse != 1 &&
           !r.esitoDimPilastro && !r.esitoRappLatiPilastro && !r.eccentricitaOk && !r.esitoBaseTrave &&
           !r.esitoRappTrave && r.esitoPassoStaffe == 0 && r.esitoTaglioSenzaArm == 0;
}

void OutSezRtfS::esitoVerifiche() {
    applicaCondizioniBordi();
    const bool sl = risultati->metodo == kMetodoStatiLimite;
    tutteVerificate = (sl ? tutteSl() : tutteTa()) ? 1 : 0;
    // Without options, DM96 is assumed.
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool senzaArmTaglio = datiArma && datiArma->nonArmaTg;
    const bool codiceRecente = norma == kNormaNTC2008 || norma == kNormaNTC2018;
    // Set only under NTC2008 or NTC2018 when the section has no shear reinforcement.
    nessunaVerificata = (codiceRecente && senzaArmTaglio && (sl ? nessunaSl() : nessunaTa())) ? 1 : 0;
    elencaNonEseguite();
    estremiTensioni();
}

void OutSezRtfS::estremiTensioni() {
    const RisulSez2& r = *risultati;
    // The extremes start from ±1e10, so the first value replaces them; with no vertex counted, the
    // concrete extremes stay at ±1e10.
    tensCMax = -kIniziale;
    tensCMin = kIniziale;
    // Bounded by both the section's vertex count and the values in the results.
    const int nVertici = std::min<int>(formaSez ? formaSez->numVertici : 0, int(r.epsVertici.size()));
    for (int i = 0; i < nVertici; ++i) {
        tensCMax = std::max(tensCMax, r.epsVertici[i]);
        tensCMin = std::min(tensCMin, r.epsVertici[i]);
    }
    const int nBarre = std::min<int>(ferri ? ferri->numFerri : 0, int(r.epsBarre.size()));
    // With no bars, both bar extremes are 0.
    tensFMax = tensFMin = 0;
    if (nBarre < 1) return;
    tensFMax = -kIniziale;
    tensFMin = kIniziale;
    for (int i = 0; i < nBarre; ++i) {
        tensFMax = std::max(tensFMax, r.epsBarre[i]);
        tensFMin = std::min(tensFMin, r.epsBarre[i]);
    }
}

int OutSezRtfS::outRelazione(int documento) {
    // The per-combination values of limit-state results come with them: the
    // eccentricity block and the summary read them.
    if (!preparaRisultati(true)) return 0;
    FileRtf f(this->documento, percorsoRelazione(documento), primaPagina, righePerPagina, 1, 1,
              inserisciNumPagina, margineNumPagina, kValoreRiservatoEmettitore, margineSinistro);
    // One flag per report part, from the job's settings.
    const auto& parti = lavoro.impostazioni->partiRelazione;
    const bool sl = risultati->metodo == kMetodoStatiLimite;
    if (parti[ParteRelazione::Titolo]) parteTitolo(f);
    if (parti[ParteRelazione::Dati]) parteDati(f);
    // This part is always written.
    parteMasse(f);
    if (parti[ParteRelazione::Combinazioni]) parteCombinazioni(f);
    if (parti[ParteRelazione::Verifiche]) {
        parteVerifiche(f);
        // The detailed checks follow the method of the results.
        if (sl)
            outRelSl(f);
        else
            outRelTa(f);
    }
    if (parti[ParteRelazione::Intersezioni]) parteIntersezioni(f);
    // False only when the summary was asked for (limit states and the part on) and parteRiepilogo
    // could not write it.
    const bool riepilogo = !(sl && parti[ParteRelazione::RiepilogoSlu]) || parteRiepilogo(f);
    // A file that cannot be saved returns 0, without the warning.
    if (!f.salva()) return 0;
    // The report is written without a part it was asked for: said with the
    // file and why, whatever kept it from being read.
    if (!riepilogo)
        avviso(kChiaveRiepilogoNonScritto, testoDaPercorso(percorsoRelazione(documento)).c_str(),
               testoDaPercorso(lavoro.cartella() + kNomeVettori).c_str(), motivoVettori.c_str());
    return 1;
}

bool OutSezRtfS::parteRiepilogo(FileRtf& f) {
    if (!vettoriLetti) {
        // A blank line, then a red line naming the vectors file and the reason.
        f.scrivi(2, "%s", "");
        RigheSl::rigaRossa(f, 1, leggiMessaggio(kChiaveRiepilogoMancante, kNomeVettori, motivoVettori.c_str()));
        return false;
    }
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    // Norms up to kSogliaNormeAmericane use riepilogoSlu; the others use riepilogoSluAci.
    if (norma <= kSogliaNormeAmericane)
        riepilogoSlu(f);
    else
        riepilogoSluAci(f);
    return true;
}

void OutSezRtfS::vediRelazione() {
    // Document 0 is written, then opened modally.
    if (!outRelazione(0)) return;
    const std::string percorso = percorsoRelazione(0);
    apriScritto(percorso, true);
}

void OutSezRtfS::vediDistinta() {
    // Missing results (10343) and an unwritable file (10317) are said by the writer.
    if (!outDistinta()) return;
    // The list is opened without a modal editor.
    const std::string percorso = percorsoDistinta();
    apriScritto(percorso, false);
}

void OutSezRtfS::apriScritto(const std::string& percorso, bool modale) {
    // The internal editor is used only when it is chosen and its callback is set; otherwise the
    // program's services open the file, and with neither, nothing opens.
    if (tipoEditor && *tipoEditor == kTipoEditorInterno && apriEditorRelazione)
        apriEditorRelazione(percorso, modale);
    else if (servizi)
        servizi->apriInEditor(percorso);
}
