#pragma once

#include <string>
#include <vector>

#include "materials/Materiale.h"

// What the two material windows (the general codes and NTC 2008/2018) do
// apart from their controls: the numeric fields and their units, the steel
// and concrete-class lists, the steel-grade and class changes, the
// recomputation confirmation texts and the acceptance.

enum class TipoValore {
    Tensione,  // shown through tensioneUtente, read back through tensioneInterna
    Forza,     // shown through forzaUtenteBase, read back through forzaInterna
    Semplice,  // shown as stored
};

// Pages of the material window.
constexpr int kPaginaComune = 0;
constexpr int kPaginaStatiLimite = 1;
constexpr int kPaginaTensAmm = 2;

// One numeric edit of the material window: the field it shows, its caption,
// its kind and its range. A limit marked interno is a kg/cm2 value converted
// for display like the value; the others apply to the number as typed.
struct CampoMateriale {
    const char* nomeEdit;
    int chiave;  // caption; 0 when the caption is a Greek symbol only
    const char* simbolo;  // Greek symbol in front of the caption (UTF-8, for the window), empty for none
    double ValoriMateriale::* campo;
    TipoValore tipo;
    double minimo;
    double massimo;
    bool limitiInterni;
    int lunghezza;
    int decimali;
    int pagina;
    bool zeroEscluso = false;  // a strain of a law: the calculation divides by it
};

// The edits of the window in the order in which acceptance checks them.
const std::vector<CampoMateriale>& campiMateriale(bool ntc);
// The value shown for an internal value, and back.
double valoreMostrato(const CampoMateriale& c, double interno);
double valoreInterno(const CampoMateriale& c, double mostrato);
double minimoMostrato(const CampoMateriale& c);
double massimoMostrato(const CampoMateriale& c);
// Decimals shown (the torsion limit shows 4 in SI).
int decimaliCampo(const CampoMateriale& c);

// The fields of a material held to the range its window takes, as the
// windows show them (in the user's units): the fields of the NTC window,
// which are the general window's and fcm, to which the design code gives a
// value within that range (those of `delCodice`, a material with the code's
// defaults: the American codes leave some at 0, Eurocode 2 all). The archive
// reader, the import of a DOS project and the checks before a calculation
// hold a material to them.
// The first such field outside its range as the messages name it ("Fcd =
// -1.37; valori ammessi da 0.49 a 980.67 N/mm²"), empty when all are within.
std::string campoMaterialeFuoriLimite(const ValoriMateriale& m, const ValoriMateriale& delCodice);
// Gives every such field that lies outside its range the value of
// `delCodice`; the fields and their ranges, separated by commas ("Fcd (0.49 -
// 980.67 N/mm²)"), empty when none.
std::string correggiMaterialeFuoriLimite(ValoriMateriale& m, const ValoriMateriale& delCodice);

// The six entries of the steel lists.
constexpr int kVociAcciaio = 6;
const char* nomeVoceAcciaio(int posizione);
// List position of a grade: 0-5 for grades 0-5, 6 for the user's grade 100
// (which the lists do not hold), -1 for any other grade.
int posizioneAcciaio(int grado);
// Grade of a list position (-1 when the position selects nothing).
int gradoAcciaio(int posizione);

// The concrete classes listed under a design code (codes 2 and 3 only).
struct VoceClasse {
    const char* testo;
    int classe;  // fck * 100 + Rck in MPa
};
const std::vector<VoceClasse>& classiCls(int codice);
// Position of a class in the code's list, -1 when it is not there.
int posizioneClasse(int codice, int classe);

// What a window must show again after a change.
enum class Aggiorna {
    Niente,
    Campo,  // the yield strength of the changed list, or Rck and Rcm
    Tutto,
};

// Steel grade changed in a list (staffe: the stirrup list) to a position:
// questions 10426 and 10427, warning 10428 for the user's grade. routine
// names the window in the internal-error report of a position without grade.
Aggiorna cambioAcciaio(Materiale& copia, bool staffe, int posizione, int codice, const char* routine);
// Concrete class changed (NTC window): questions 10429 and 10427. A position
// of -1 (a typed text that is no entry) keeps the class.
Aggiorna cambioClasse(Materiale& copia, int codice, int posizione);

// The three lines of the recomputation confirmation.
struct TestiCalcDaNorm {
    std::string titolo;
    std::string riga1;
    std::string riga2;
    std::string riga3;
};
TestiCalcDaNorm testiCalcDaNorm(const Materiale& m, int codice);
// Name of a design code in the confirmation.
std::string nomeNormativaConferma(int codice);

// The NTC window asks 10423 before recomputing when gammaC is exactly 1.6;
// false when the user does not go on.
bool confermaGammaCRicalcolo(const Materiale& copia, int codice);

// Acceptance after the fields were checked and read into the working copy:
// the gammaC question, the NTC warning on K and epsSu, the comparison with
// the code's values; then the copy replaces the archive's material when it
// differs (the job is marked modified). False keeps the window open.
bool accettaMateriale(Materiale& copia, Materiale& originale, int codice, bool ntc);

// Every field equal (the custom names without regard to letter case), name,
// ID and links apart.
bool ugualeMateriale(const Materiale& a, const Materiale& b);
