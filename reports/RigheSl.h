#pragma once

#include <string>

#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "reports/FileRtf.h"

// Small helpers shared by the blocks of the limit-state report.
namespace RigheSl {

inline constexpr int kMsgNegativa = 20044;
inline constexpr int kMsgPositiva = 20045;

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

// A moment of the record (kg*cm) as the user reads it per metre.
inline double momentoUtente(double kgCm) {
    return forzaUtenteBase(kgCm * kMPerCm);
}

}  // namespace RigheSl
