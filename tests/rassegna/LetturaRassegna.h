#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/rassegna/Rassegna.h"

// Reading what the user reads: the numbers and comparisons of a report line,
// the verdict a line gives, the checks of the report and of the results
// window, by the texts the program prints (its string table and the formats
// of the report writer).

// A number as printed, with its decimals (the half of its last digit is
// what rounding may have moved it by; none for a number without decimals).
struct NumeroStampato {
    double valore = 0;
    int decimali = 0;
    double mezzoUltimo() const;
};
// The number at the start of s (after spaces), when there is one.
std::optional<NumeroStampato> numeroIniziale(const std::string& s, std::size_t& dopo);

// The first number after a text in the report (from line `da`), and the
// line it stands on.
std::optional<double> valoreDopo(const EsitoCalcolo& e, const std::string& t, std::size_t da = 0,
                                 std::size_t* riga = nullptr);

// A comparison "a OP b" printed with numbers on both sides: a number, its
// unit, the operator, then a number, the least or largest of numbers
// (min(x, y)), or a named value (name=number). `nome` is the name of the
// left-hand value in the line (the text before its '=', or the left side of
// a comparison of symbols on the same line).
struct Confronto {
    NumeroStampato a, b;
    std::string op;  // "<", "<=", ">", ">="
    std::string nome;
    // The printed numbers contradict the operator beyond what rounding may
    // have moved them.
    bool falsoSuiNumeri() const;
    // The operator says a is below b.
    bool minore() const { return op[0] == '<'; }
};
std::vector<Confronto> confrontiRiga(const std::string& riga);

enum class Esito { Nessuno, Positivo, Negativo };
// The verdict a line gives of itself: positive ("VERIFICA POSITIVA",
// "VERIFICHE POSITIVE"), negative (red, or "NEGATIV", "NON ADATTA"), or none.
Esito esitoRiga(const RigaLetta& r);
// A line that is nothing but a verdict (the one closing a block).
bool soloEsito(const RigaLetta& r);

// The closing banner of a report.
enum class Bandiera { Assente, TuttePositive, NonTutteEseguite, Negative };
Bandiera bandieraRelazione(const std::vector<RigaLetta>& righe, std::size_t* riga = nullptr);

// The checks the results window, the report and the results record name,
// with each one's outcome there.
enum class Verifica {
    Pressoflessione,
    Duttilita,
    AzioneMassima,
    AzioneTrazione,
    Eccentricita,
    ArmaturaLongitudinale,
    BarreBordi,
    Interferro,  // the least clear distance between bars
    Interasse,
    DiametroStaffe,
    ArmaturaInferioreTaglio,
    Tranciamento,
    Taglio,
    Torsione,
    BarreTorsione,  // the lines of the longitudinal torsion steel after the torsion blocks
    TaglioTorsione,
    SleCls,
    SleAcciaio,
    SleFessure,
    PassoStaffe,
    TensioniNormali,  // allowable stresses
    TensioneMedia,
    DimensioniSezione,  // the seismic rules on the section's sizes
    Numero
};
const char* nomeVerifica(Verifica v);

// The report's lines by the check they belong to (a heading starts the
// lines of its check; some lines belong to a check wherever they stand), and
// the verdict of each check: negative when a line of it is, positive when a
// line of it says so and none is negative.
struct RelazioneLetta {
    std::vector<std::vector<std::size_t>> righe;  // by Verifica
    std::vector<Esito> esiti;                     // by Verifica; Nessuno when absent
    bool ambedue(Verifica v) const;               // both a positive and a negative line
    std::vector<bool> positiveAnche;              // by Verifica
};
RelazioneLetta leggiVerificheRelazione(const std::vector<RigaLetta>& righe, bool statiLimite);

// The results window: its failed and satisfied labels (Windows-1252), and
// the lines under "not performed".
struct FinestraLetta {
    std::vector<std::string> rosse, verdi, nonEseguite;
    bool intestazioneNegative = false, intestazionePositive = false;
};
FinestraLetta leggiFinestra(const std::vector<RigaLetta>& righe);

// Text of a string-table key, "%s" and what follows cut off.
std::string testoChiave(int chiave);
