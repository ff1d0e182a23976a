#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "reports/FileRtf.h"
#include "reports/TabellaRtf.h"

// Small helpers shared by the blocks of the limit-state report.
namespace RigheSl {

inline constexpr int kMsgNegativa = 20044;
inline constexpr int kMsgPositiva = 20045;
// The heading of the joint check of the struts of a split shear.
inline constexpr int kMsgBielleComuni = 32021;
// The note that the shear of a check with the torsion is the one on the
// struts (its code's name before it, V* after it).
inline constexpr int kMsgTaglioSulleBielle = 32022;

// "<name>: taglio sulle bielle; per un taglio in due componenti V*=V+V2 (bw d)/(bw2 d2)".
inline std::string notaTaglioSulleBielle(const char* nome) {
    return std::string(nome) + ": " + testoMessaggio(kMsgTaglioSulleBielle) +
           " V*=V+V2\x95(bw\x95" "d)/(bw2\x95" "d2)";
}

// Why no stirrups were checked against the shear (taglio::
// armaturaTaglioNonVerificata): the struts that made the stirrup design
// give up, or the stirrups short of the torsion.
inline int motivoArmaturaTaglioNonVerificata(const RisulSez2& r) {
    constexpr int kMotivoTorsione = 32682, kMotivoTaglioTorsione = 32683, kMotivoStaffeScarse = 32684,
                  kMotivoPassoNonCalcolato = 32685;
    if (r.esitoTorsione < -1 && r.esitoTorsione != RisulSez2::kTorsioneStaffeScarse) return kMotivoTorsione;
    if (r.esitoTaglioTorsione < -1) return kMotivoTaglioTorsione;
    if (r.esitoTorsione == RisulSez2::kTorsioneStaffeScarse) return kMotivoStaffeScarse;
    return kMotivoPassoNonCalcolato;
}

// The shear block's line for it: the check not performed, why (a design
// given up, or a verification whose pitch limits were not computed), and the
// steel the shear asks, named as not laid.
inline void rigaArmaturaTaglioNonVerificata(FileRtf& f, const RisulSez2& r, bool progetto,
                                            const std::string& richiesta) {
    constexpr int kMsgArmaturaTaglioNonVerificata = 32681;
    constexpr int kMsgProgettoAbbandonato = 32687, kMsgPassoNonCalcolato = 32688;
    const std::string cosa = testoMessaggio(progetto ? kMsgProgettoAbbandonato : kMsgPassoNonCalcolato);
    const std::string motivo = testoMessaggio(motivoArmaturaTaglioNonVerificata(r));
    f.scrivi(1, "%s",
             leggiMessaggio(kMsgArmaturaTaglioNonVerificata, cosa.c_str(), motivo.c_str(), richiesta.c_str()).c_str());
}

// The text of a message key that holds no format.
inline std::string msg(int chiave) {
    return testoMessaggio(chiave);
}

// A line written in red, then back to the normal style.
inline void rigaRossa(FileRtf& f, int aCapo, const std::string& testo) {
    f.testoRosso();
    f.scrivi(aCapo, "%s", testo.c_str());
    f.testoNormale();
}

// The "*** VERIFICA NEGATIVA ***" mark.
inline void marcaNegativa(FileRtf& f, int aCapo) {
    rigaRossa(f, aCapo, msg(kMsgNegativa));
}

// The close of a safety-factor line: "> 1" and the positive mark, or "< 1"
// and the negative mark on the next line.
inline void chiusuraFattore(FileRtf& f, double fattore) {
    if (fattore >= 1) {
        f.scrivi(0, "   > 1");
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(0, "   < 1");
        marcaNegativa(f, 1);
    }
}

// The axial factor of the American family: phi Pn,max over Pu, both with
// compression positive; a combination without compression gets 10000, above
// any bending factor.
inline double fattoreAssialeAci(double phiPn, double pu) {
    constexpr double kFattoreNullo = 10000;
    return pu > 0 ? phiPn / pu : kFattoreNullo;
}

// A moment of the record (kg*cm) as the user reads it per metre.
inline double momentoUtente(double kgCm) {
    return forzaUtenteBase(kgCm * kMPerCm);
}

// A closing table of the verification part: every column centred, the
// widths on the heading row (row 1), rows 0 and 1 as header rows and row 0
// merged across as the title; added to the document under its item name.
inline void tabellaCentrata(FileRtf& f, MatriceTesti& testi, int righe, int colonne, int larghezza,
                            const std::vector<int>& larghezze, const char* nome) {
    constexpr int kRigaLarghezze = 1;
    std::vector<int> allineamenti(colonne, ParRel::Centro);
    auto tabella = std::make_unique<TabellaRtf>(righe, colonne);
    f.riempiTabella(*tabella, righe, colonne, larghezza, larghezze, kRigaLarghezze, &allineamenti, testi, 0, 1);
    tabella->unisciCelle(0, 0, colonne, 1);
    f.documento->aggiungiTabella(nome, std::move(tabella));
    FileRtf::liberaMatrice(righe, testi, &allineamenti, nullptr);
}

// A column's pitch limit by its smaller side under the seismic detailing (a
// quarter of it in the end zone, half elsewhere; of a circle, its
// diameter's), on a line opened by `apertura` ("s<= " or "p= ").
inline void limiteLatoPilastro(FileRtf& f, const char* apertura, bool tondo, double diametro, double lMin, int parti) {
    const std::string inizio = std::string("       ") + apertura;
    if (tondo)
        f.scrivi(1, (inizio + "Lmin/%d=Diam/%d=%.2f/%d=%.2f cm").c_str(), parti, parti, diametro, parti,
                 diametro / parti);
    else
        f.scrivi(1, (inizio + "Lmin/%d=%.2f/%d=%.2f cm").c_str(), parti, lMin, parti, lMin / parti);
}

}  // namespace RigheSl
