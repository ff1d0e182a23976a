#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/BarreBordi.h"
#include "engine/ImprontaRisultati.h"
#include "foundations/Matem.h"  // differenzaPercentuale
#include "foundations/OutputBase.h"

class DatiArma;
class DatiMate2;
class DatiOpzioni;
class DatiSoll;
class DocumentoRtf;
class EsecSez;
class Ferri;
class Materiale;
class FDC;
class FileRtf;
class FormaSez;
class LetturaRisultati;
class RisulSez2;
class ServiziProgramma;
struct DatiLavoro;

// The report-part switches of the job's settings.
// The per-combination results of a limit-state run, beside "risult.ris".
inline constexpr const char* kNomeVettori = "VettRisult.ris";

namespace ParteRelazione {
constexpr int Titolo = 0;
constexpr int Dati = 1;
constexpr int Combinazioni = 2;
constexpr int Verifiche = 3;
constexpr int TabellaVertici = 4;
constexpr int TabellaBarre = 5;
constexpr int Intersezioni = 6;
constexpr int RiepilogoSlu = 7;
constexpr int TabelleSle = 8;
}  // namespace ParteRelazione

// The stirrup pitch the job keeps and the drawing and the schedule show (cm)
// for results of a run that decided scelta: a designed pitch in tenths,
// rounded down; else the one given.
double passoStaffeAdottato(const RisulSez2& r, const SceltaCalcolo& scelta, const DatiArma* datiArma);

// The job's report writer: from the results file "risult.ris" of the work
// folder it writes the calculation report "Relaz.rtf" (or the results
// document "Ris.rtf") part by part, as the report-part switches of the job's
// settings say, and the bar schedule.
class OutSezRtfS : public OutputBase {
  public:
    // The job's records (every pointer set), the program's services, the
    // reader of the job's results, the construction drawing of the bar
    // schedule, the window's view mode (set while the results window is open)
    // and the chosen report editor.
    OutSezRtfS(DatiLavoro& lavoro, ServiziProgramma* servizi, LetturaRisultati* letturaRisultati, EsecSez* esecSez,
               int* modoVista, const int* tipoEditor);
    ~OutSezRtfS() override;

    // 1 "Ris.rtf", 0 "Relaz.rtf"; 1 when the file was written. Missing
    // results are reported by key 10343, an unwritable file by 10317.
    int outRelazione(int documento) override;
    // The bar schedule "Distinta.rtf" of one metre of member, from the
    // results, the bars, the last construction drawing and the prices; 1
    // when written. Missing results are reported by 10343, an unwritable
    // file by 10317.
    int outDistinta() override;
    // The same schedule from the construction drawing as it stands: the
    // caller has generated it and empties it.
    int outDistintaDalDisegno();
    // The menu commands: write the report (or the schedule) and open it.
    void vediRelazione();
    void vediDistinta();
    // The results over the section drawing while the results window is open
    // (view mode 3, then back to 1). Missing results are reported by 10343
    // and give 0.
    int vediRisultati();
    // Paints the results over the section on the window's drawing device.
    void disegnaRisultati(FDC* fdc);

    // Reads "risult.ris" of the work folder into a fresh record; 1 when read.
    // The job's results; with conVettori, limit-state results also take
    // their per-combination values (vettoriLetti).
    // When none is read because "risult.ris" was refused with its own
    // message (too large), risultatiRifiutatiDetti is set.
    int caricaRisultati(bool conVettori = false);
    bool risultatiRifiutatiDetti = false;
    // The job's material as the run of the loaded results calculated with
    // it (the values stored with them), whatever the shared archive holds
    // since; null when none. Parts written with no results loaded (never by
    // the program, whose commands load them first) take the archive's.
    const Materiale* materialeRisultati() const;
    // The two overall-outcome flags, then the extremes.
    void esitoVerifiche();
    void estremiTensioni();
    // The reduced allowable concrete stresses of the job's material.
    void tensioniAmmissibili();

    // Work folder + the file name of key 10101 (documento 1) or 10102.
    std::string percorsoRelazione(int documento) const;
    // The direction (degrees from the x axis, in [0, 360)) along which the
    // shear component checked across the stored angle `angolo` (x, y axes)
    // acts, with the sense of the shear combination's Tx, Ty.
    double direzioneComponente(double angolo) const;
    // The angle of a line, in degrees in [0, 180).
    static double angoloRetta(double radianti);
    // Work folder + the file name of key 10103.
    std::string percorsoDistinta() const;

    // Opens a report in the program's own editor (installed by the window;
    // modale false for the bar schedule). Without it the file goes to the
    // configured editor.
    std::function<void(const std::string& percorso, bool modale)> apriEditorRelazione;
    // Writes the picture of the section for the report and returns its file
    // (installed by the window, which owns the drawing). Without it the
    // report has no picture.
    std::function<std::string()> preparaImmagineSez;
    // Shows the results window modal (installed by the window).
    std::function<void()> mostraFinestraRisultati;
    // The checks of the job's data a calculation makes, run before stored
    // results are shown or written (installed by the frame): a refusal names
    // what is wrong, and nothing is shown.
    std::function<bool()> controllaDati;
    // The same checks before the bar schedule is generated, said as the
    // schedule not made (installed by the frame).
    std::function<bool()> controllaDatiDistinta;

    DatiLavoro& lavoro;
    ServiziProgramma* servizi;
    LetturaRisultati* letturaRisultati;
    EsecSez* esecSez;  // the construction drawing the schedule generates
    int* modoVista;
    const int* tipoEditor;
    FormaSez* formaSez;
    Ferri* ferri;
    DatiMate2* datiMate;
    DatiArma* datiArma;
    DatiOpzioni* datiOpzioni;
    DatiSoll* sollSlu;
    DatiSoll* sollRare;
    DatiSoll* sollFreq;
    DatiSoll* sollQPerm;
    std::unique_ptr<RisulSez2> risultati;
    // What the run of the loaded results decided (stored beside them).
    SceltaCalcolo scelta;
    // The stirrup pitch the job keeps and the drawing and the schedule show
    // (cm): a designed pitch in tenths, rounded down; else the one given.
    double passoStaffeAdottato() const;
    DocumentoRtf* documento;  // the host document of the reports
    double tensAmmClsRid = 0;
    double tensAmmCompr = 0;
    double percRiduz = 0;
    double tensCMax = 0;
    double tensCMin = 0;
    double tensFMax = 0;
    double tensFMin = 0;
    int tutteVerificate = 0;  // every check carried out is satisfied
    int nessunaVerificata = 0;
    // The checks that apply to the job but this version does not carry out
    // (the results window's label keys, in the order shown), filled by
    // esitoVerifiche. None of them counts as satisfied: with any of them the
    // verdict is never "all satisfied".
    std::vector<int> nonEseguite;
    bool nonEseguita(int chiave) const;
    void aggiungiNonEseguita(int chiave);
    // The last combination the verification loop reached when a failed
    // shear stopped it before the others (the results record's mark, 0 when
    // every combination was verified, or when none was left after it).
    int combInterruzione() const;
    // The ultimate combinations the stop left unverified (0 none).
    int ultimaCombinazione() const;
    // When the loop stopped: where and why, and which combinations were not
    // verified (two lines; none without a stop), as the report and the
    // results window say them.
    std::vector<std::string> testiInterruzione() const;
    // The checks of single combinations that the run did not carry out: a
    // combination beyond the axial limits gets no factor, nor a shear or
    // torsion check ({label key, combination}, filled with nonEseguite; a
    // check said not performed as a whole is not repeated here). None of them
    // is satisfied. nonEseguitaInComb: the check has one.
    std::vector<std::pair<int, int>> nonEseguiteComb;
    bool nonEseguitaInComb(int chiave) const;
    // Their lines, as the report and the results window say them.
    std::vector<std::string> testiNonEseguiteComb() const;
    // The crack block of the report named the kind of combinations it could
    // not evaluate: the list of checks not performed does not say it again.
    bool fessurazioneDettaNelBlocco = false;
    // The rule of the bars along the edges of a seismic beam applies to the
    // job (the calculation performs it there); the label of that check, by
    // code; the bars found along each edge.
    bool barreBordiApplicabili() const;
    int chiaveBarreBordi() const;
    BarreBordi barreBordi() const;
    // Allowable stresses: the torsion bars failed by their stress (bending
    // and torsion together beyond the allowable one) while their perimeter
    // area is the one the torsion needs, not by a want of area.
    bool barreTorsioneOltreAmmissibile() const;
    // How the longitudinal torsion bars stand along the perimeter, in words,
    // as the run stored it: the two bars farther apart than the code allows,
    // with their distance and the limit; the corners without a bar. Empty
    // when the check holds or was not made (results that did not keep it).
    std::string testoDistanzaBarreTorsione() const;
    std::string testoVerticiSenzaBarra() const;
    // The same failures in short, "; barre longitudinali: ...", for the
    // verdict of the torsion block (the stored outcome alone for results
    // that did not keep the details); empty when none. With `conArea` their
    // area short of the least one too, for the blocks that print no TRld.
    std::string difettiBarreTorsione(bool conArea = false) const;
    // The closed stirrups the torsion check takes, their As/s of one leg
    // and their TRsd at the stored check.
    bool staffeTorsionePresenti() const;
    double staffeTorsioneUnBraccio() const;
    double resistenzaStaffeTorsione() const;
    // The torsion bars fall short of the area the torsion asks.
    bool areaBarreTorsioneScarsa() const;
    // Bars closer than the least clear distance, as the run recorded them:
    // a failed detailing check.
    bool interferroInsufficiente() const;
    // Its block in the report, written only when it failed.
    void interferroBarre(FileRtf& f);
    // The ductility check of codes 0 and 1 was made: the section of the
    // governing combination partialised, its x/d computed and the section
    // mainly bent (M/N beyond the options' limit). Otherwise the report says
    // it was not needed, or nothing, and the results window does not list it.
    bool duttilitaVerificata() const;
    // The minimum eccentricity was checked on some combination: the check
    // applies to the member (a column, or every member as the options say)
    // and a combination in compression was verified.
    bool eccentricitaVerificata() const;

  protected:
    // The per-combination vectors of "VettRisult.ris" were read for this report;
    // when not, why (caricaRisultatiLavoro).
    bool vettoriLetti = false;
    std::unique_ptr<Materiale> materialeCalcolo;
    bool risultatiCaricati = false;
    std::string motivoVettori;
    // The summary of every ultimate combination, or, without its vectors, a
    // red line saying it is not written and why (true when written).
    bool parteRiepilogo(FileRtf& f);
    // The parts of the report, in the order written.
    virtual void parteTitolo(FileRtf& f);
    virtual void parteDati(FileRtf& f);
    virtual void immagineSez(FileRtf& f);
    virtual void parteMasse(FileRtf& f);
    virtual void parteCombinazioni(FileRtf& f);
    virtual void parteVerifiche(FileRtf& f);
    virtual void outRelSl(FileRtf& f);
    virtual void outRelTa(FileRtf& f);
    virtual void parteIntersezioni(FileRtf& f);
    virtual void riepilogoSlu(FileRtf& f);
    virtual void riepilogoSluAci(FileRtf& f);
    // Axial force and bending of the governing combination (Italian codes);
    // 1 goes on with the limit-state part, 0 ends it.
    virtual int verificaFlessione(FileRtf& f);
    // The other blocks of the limit-state part (1 goes on, 0 stops as the
    // part says); the ones not written yet add nothing and return 1.
    virtual int verificaFlessioneAci(FileRtf& f);
    virtual int verificaDuttilita(FileRtf& f);
    virtual int verificaNMax(FileRtf& f);
    virtual int verificaNMaxAci(FileRtf& f);
    virtual int verificaNTrazione(FileRtf& f);
    // The American codes: the largest tension against the strength the run held it to.
    void verificaNTrazioneAci(FileRtf& f);
    // N of a 1-based ultimate combination, compression positive, in user units.
    double nCombUtente(int comb) const;
    // One line per check not carried out (soloSlu: the ultimate ones only).
    void righeNonEseguite(FileRtf& f, bool soloSlu);
    // Those lines in the report, the first aCapo line feeds down.
    void righeInterruzione(FileRtf& f, int aCapo);
    // The line of one check not carried out (its label key): "<check>:
    // verifica non eseguita", or "<check> (<part>): ..." for a part of it.
    void rigaNonEseguita(FileRtf& f, int aCapo, int chiave, const char* parte = nullptr);
    // The factor line of an axial check when it is below the bending factor.
    void fattoreAssiale(FileRtf& f, const char* azioni, double fattore);
    virtual int verificaEpsTAci(FileRtf& f);
    virtual int verificaArmaturaLong(FileRtf& f, double afTot);
    // Parts of the reinforcement-amount block: the beam minimum and maximum,
    // the edge bars of the seismic codes (which may set the outcome to -24), the column limits.
    void armaturaTrave(FileRtf& f, double afTot);
    // The least tensile steel of the combination that governs it, and the
    // largest steel of codes 2 and 3.
    void minimoTrave(FileRtf& f, bool ntc);
    void massimoTrave(FileRtf& f);
    void bordiTrave(FileRtf& f);
    void rapportiDeiBordi(FileRtf& f);
    void armaturaPilastro(FileRtf& f, double afTot);
    bool regoleSismicheBordi() const;
    void senzaStatoResistente(FileRtf& f);
    // The seismic detailing of beams: seismic analysis of the job.
    bool regoleSismicheTravi() const;
    virtual int verificaArmaturaAci(FileRtf& f, double afTot);
    virtual int verificaTaglio(FileRtf& f);
    virtual int verificaTaglioAci(FileRtf& f);
    virtual int verificaTorsione(FileRtf& f);
    virtual int verificaTorsioneAci(FileRtf& f);
    virtual int verificaTaglioTorsione(FileRtf& f);
    virtual int verificheSle(FileRtf& f);
    virtual int passoStaffe(FileRtf& f);
    virtual int passoStaffeNtc(FileRtf& f);
    virtual int passoStaffeAci(FileRtf& f);
    // Pieces of the shear block and of the serviceability and stirrup blocks.
    void taglioNonVerificatoNtc(FileRtf& f);
    int taglioArmatoNtc(FileRtf& f);
    void taglioSismico(FileRtf& f);
    double angoloArmTaglio() const;
    // The shear reinforcement of codes 2 and 3 as the calculation checks it:
    // the stirrups and the bent bars (the smallest longitudinal bar) at their
    // angles (degrees), pitches (cm) and steel per metre (cm2/m), adopted by
    // the design or as given; none at zero steel.
    struct ArmaturaTaglio {
        double alfa = 0, passoStaffe = 0, asw = 0;
        double beta = 0, passoPiegati = 0, asb = 0, diamPiegati = 0;  // diameter in mm
        int nPiegati = 0;
    };
    ArmaturaTaglio armaturaTaglio() const;
    bool traveCriticaAltaDuttilita() const;
    void sommaNonCalcolabile(FileRtf& f, const char* somma, bool negativa);
    // x/d of the governing combination was computed by the calculation.
    bool duttilitaCalcolata() const;
    // The governing combination is mainly bent: M/N beyond the options' limit.
    bool prevalentementeInflessa() const;
    void tensioniSle(FileRtf& f);
    void fessurazioneSle(FileRtf& f);
    // The crack details of one combination kind; legenda set when written.
    void fessurazioneFreq(FileRtf& f, unsigned char* legenda);
    void fessurazioneQp(FileRtf& f, unsigned char* legenda);
    void fessurazioneRara(FileRtf& f, unsigned char* legenda);
    void fessurazione(FileRtf& f, int tipo, unsigned char* legenda);
    // One crack verdict line of a kind against a limit (or a decompression or tensile-limit check).
    void esitoFessurazione(FileRtf& f, int tipo, int controllo, double limite, const char* coda);
    void areaStaffeTaglio(FileRtf& f, bool ntc);
    void derivazioneAstTg(FileRtf& f, double aswS);
    double areaStaffeTaglioTorsione(FileRtf& f, bool ntc);
    void passoTravi(FileRtf& f, double a1);
    void componentiTaglio(FileRtf& f);
    bool bielleComuni(FileRtf& f, double vRcd);
    // The shear the struts of both components of a split shear carry, V*,
    // written with the code's name of the shear and the lengths in cm times
    // `scala` (10: mm).
    void rigaTaglioSulleBielle(FileRtf& f, const char* v, double scala);
    bool bielleComuniAci(FileRtf& f, bool sud);
    void larghezzaTaglio(FileRtf& f);
    // What the width bw of a shear check along the direction `angolo` (as
    // stored, x, y axes) is: the web, leg or side it runs along, or the least
    // width across it between the extreme bars where the outline has no
    // sides along it.
    std::string nomeLarghezzaTaglio(double angolo, double bw) const;
    void compressioneAnima(FileRtf& f);
    void notaLarghezzaMinimo(FileRtf& f, double bw);
    void passoTraviNtc(FileRtf& f, double a1);
    void passoPilastriNtc(FileRtf& f, double a1);
    // The depth of the beam pitch limits the calculation took: the
    // shallowest shear check the stirrups serve (cm).
    double dPassoTravi() const;
    // The line of the limit s <= 0.8 d with that depth, naming the check it
    // comes from when it is not the governing shear's.
    void limiteOttoDecimi(FileRtf& f, const char* simbolo, double d);

  private:
    // A written report or schedule in the program's own editor when it is
    // the chosen one, else in the configured editor.
    void apriScritto(const std::string& percorso, bool modale);
    // The schedule, the construction drawing generated for it and emptied
    // after it when genera is set.
    int distinta(bool genera);
    // Loads and classifies the results; reports 10343 when they are missing.
    bool preparaRisultati(bool conVettori = false);
    void applicaCondizioniBordi();
    bool tutteSl() const;
    void elencaNonEseguite();
    void elencaNonEseguiteComb(bool controllati, bool italiana);
    // Which serviceability checks were carried out by the run of the results.
    void sleEseguite(bool& tensioniCls, bool& tensioniAcciaio, bool& fessurazione) const;
    // The two crack checks the environment and the code ask for were both evaluated.
    bool fessureValutate() const;
    bool tutteTa() const;
    bool nessunaSl() const;
    bool nessunaTa() const;
    // Pieces of the verification heading.
    void sezioneReagente(FileRtf& f);
    void limitiSismici(FileRtf& f);
    // Limit-state part: eccentricities, verdict and the two strain tables.
    void verificaEccentricita(FileRtf& f);
    // The minimum eccentricities the moments took: asked by the options, or
    // taken by a design of the bars because they are checked.
    bool eccentricitaMinimaApplicata() const;
    bool eccentricitaMinimaDelProgetto() const;
    bool blocchiSl(FileRtf& f);
    bool blocchiSlu(FileRtf& f);
    void verdettoFinale(FileRtf& f);
    void diametroStaffe(FileRtf& f);
    void armaturaInferioreTranciamento(FileRtf& f);
    void torsioneSenzaFerri(FileRtf& f);
    // The direction of the depth and width of the shear block, when it is not the section's.
    void direzioneTaglio(FileRtf& f);
    // A torsion the calculation neglected below the code's threshold: the value and the threshold.
    void torsioneTrascurata(FileRtf& f);
    void torsioneInterazioneTrascurata(FileRtf& f, int chiave);
    void armaturaTorsione(FileRtf& f);
    void staffeAdottate(FileRtf& f);
    void diametroTorsioneAci(FileRtf& f, bool standard);
    // The American blocks: the web width and depth of the stirrup design
    // completed in memory as the calculation completed them (a line for each
    // fixed fallback), and pieces of the shear, torsion and stirrup blocks.
    void completaBwD(FileRtf& f);
    void calcestruzzoTaglioAci(FileRtf& f, bool sud);
    void acciaioTaglioAci(FileRtf& f, bool sud);
    void armaturaTorsioneAci(FileRtf& f, bool sud);
    // One row of the American summary of the ultimate combinations; true
    // when the combination is not satisfied.
    bool rigaRiepilogoAci(std::vector<std::vector<std::string>>& testi, int& riga, RisulSez2& r, int i,
                          int decimali, double scala);
    void tabellaVertici(FileRtf& f);
    void tabellaBarre(FileRtf& f);
    // One row of the summary of the ultimate combinations; true when the
    // combination is not verified.
    bool rigaRiepilogo(std::vector<std::vector<std::string>>& testi, int& riga, RisulSez2& r, int i,
                       int decimali, double scala);
    // True when a moment of some ultimate combination needs the large units.
    bool sollecitazioniGrandi() const;
    // Pieces of the data of the job.
    void datiOpzioniRel(FileRtf& f);
    void datiMateriali(FileRtf& f);
    void materialeSl(FileRtf& f, const Materiale& m);
    void materialeSlAci(FileRtf& f, const Materiale& m);
    void materialeTa(FileRtf& f, const Materiale& m);
    void datiForma(FileRtf& f);
    // The window's view mode set and the window drawn again.
    void vista(int modo);
    // Pieces of the results overlay.
    void disegnaAsseNeutro(FDC& fdc);
    void tratteggiaCompresso(FDC& fdc);
    void disegnaBarreEstreme(FDC& fdc);
    void cerchiaVerticiEstremi(FDC& fdc);
    bool compresso(double valore) const;
};

// The longitudinal bars of the bar schedule by diameter (mm): a bar joins
// the first group whose diameter differs from its own by less than 1 mm (the
// group keeps the diameter of its first bar); at most 20 groups, a bar that
// finds none is counted in `escluse`. Groups in ascending diameter.
struct GruppoDiametro {
    double diametro = 0;
    int barre = 0;
    bool operator==(const GruppoDiametro&) const = default;
};
struct GruppiDiametri {
    std::vector<GruppoDiametro> gruppi;
    int escluse = 0;
};
GruppiDiametri raggruppaDiametri(const std::vector<double>& diametri);
