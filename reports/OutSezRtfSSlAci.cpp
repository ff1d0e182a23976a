#include <cmath>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// Axial force and bending of the governing combination, American form.

namespace {

constexpr int kMsgEpsCls = 20033;
constexpr int kMsgEpsAccMax = 20034;
constexpr int kMsgEpsAccMin = 20035;
constexpr int kMsgRiduzione = 20036;
constexpr int kMsgSollecitanti = 20037;
constexpr int kMsgResistenti = 20038;
constexpr int kMsgNCostante = 21392;
constexpr int kMsgEccCostante = 21393;
constexpr int kMsgPuntoBase = 21394;
constexpr double kValoreSignificativo = 0.01;  // smaller actions count as absent
constexpr double kPuNullo = 0.1;               // below this Pn is printed as Pu

}  // namespace

using namespace RigheSl;

int OutSezRtfS::verificaFlessioneAci(FileRtf& f) {
    RisulSez2& r = *risultati;
    const char* mmmm = "mm/mm";
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgEpsCls), -tensCMin, mmmm).c_str());
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgEpsAccMax), -tensFMax, mmmm).c_str());
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgEpsAccMin), -tensFMin, mmmm).c_str());
    const Materiale* mat = proprietario->materialeLavoro();
    const int spirale = datiOpzioni ? datiOpzioni->opzioneCalcolo : 0;
    const double phi = mat ? mat->calcPhi(tensFMax, spirale) : 0.0;
    f.scrivi(1, "%s", formattaC(testoMessaggio(kMsgRiduzione), -tensFMax, phi).c_str());

    f.scrivi(2, "%s", formattaC(testoMessaggio(kMsgSollecitanti), umForzaBase, umForzaBase).c_str());
    f.scrivi(1, "Pu=%.2f; Mxiu=%.2f; Myiu=%.2f; Vxiu=%.2f; Vyiu=%.2f", forzaUtenteBase(-r.nS),
             momentoUtente(-r.mxiS), momentoUtente(r.myiS), forzaUtenteBase(r.txiS), forzaUtenteBase(r.tyiS));
    f.scrivi(2, "%s", formattaC(testoMessaggio(kMsgResistenti), umForzaBase, umForzaBase).c_str());
    if (!r.mnCostante && std::fabs(r.nS) < kPuNullo) r.nR = r.nS;
    f.scrivi(1, "Pn=%.2f; Mxin=%.2f; Myin=%.2f", forzaUtenteBase(-r.nR), momentoUtente(-r.mxiR),
             momentoUtente(r.myiR));

    const bool momenti = moduloVettore2D(r.mxiS, r.myiS) >= kValoreSignificativo ||
                         moduloVettore2D(r.mxiR, r.myiR) >= kValoreSignificativo;
    const bool conN = std::fabs(r.nS) >= kValoreSignificativo || std::fabs(r.nR) >= kValoreSignificativo;
    const bool conMx = std::fabs(r.mxiS) >= kValoreSignificativo || std::fabs(r.mxiR) >= kValoreSignificativo;
    const bool conMy = std::fabs(r.myiS) >= kValoreSignificativo || std::fabs(r.myiR) >= kValoreSignificativo;
    const double fs = r.fattSicurezza;
    if (r.mnCostante) {
        const std::string t = msg(kMsgEccCostante);
        if (momenti && conN) {
            f.scrivi(2, "Rn=(Pn\xB2+Mxin\xB2+Myin\xB2)\xBD=%.2f; Su=(Pu\xB2+Mxiu\xB2+Myiu\xB2)\xBD=%.2f",
                     forzaUtenteBase(moduloVettore3D(r.mxiR * kMPerCm, r.myiR * kMPerCm, r.nR)),
                     forzaUtenteBase(moduloVettore3D(r.mxiS * kMPerCm, r.myiS * kMPerCm, r.nS)));
            f.scrivi(1, "%s: (\xD8\x95Rn)/Su = %.4f", t.c_str(), fs);
        } else if (momenti && conMx && conMy) {
            f.scrivi(2, "Mn=((Mxin\xB2+Myin\xB2)\xBD=%.2f %sm; Mu=(Mxiu\xB2+Myiu\xB2)\xBD=%.2f %sm",
                     momentoUtente(moduloVettore2D(r.mxiR, r.myiR)), umForzaBase,
                     momentoUtente(moduloVettore2D(r.mxiS, r.myiS)), umForzaBase);
            f.scrivi(1, "%s: (\xD8\x95Mn)/Mu = %.4f", t.c_str(), fs);
        } else if (momenti && conMx) {
            f.scrivi(2, "%s: (\xD8\x95Mxin)/Mxiu = %.4f", t.c_str(), fs);
        } else if (momenti) {
            f.scrivi(2, "%s: (\xD8\x95Myin)/Myiu = %.4f", t.c_str(), fs);
        } else {
            f.scrivi(2, "%s: (\xD8\x95Pn)/Pu = %.4f", t.c_str(), fs);
        }
    } else {
        const std::string t = msg(kMsgNCostante);
        if (momenti) {
            f.scrivi(2, "Mxi0=%.2f, Myi0=%.2f - %s Pn=cost.", momentoUtente(-r.mxi0), momentoUtente(r.myi0),
                     msg(kMsgPuntoBase).c_str());
            f.scrivi(1,
                     "Mn=((Mxin-Mxi0)\xB2+(Myin-Myi0)\xB2)\xBD=%.2f %sm;  "
                     "Mu=((Mxiu-Mxi0)\xB2+(Myiu-Myi0)\xB2)\xBD=%.2f "
                     "%sm",
                     momentoUtente(moduloVettore2D(r.mxiR - r.mxi0, r.myiR - r.myi0)), umForzaBase,
                     momentoUtente(moduloVettore2D(r.mxiS - r.mxi0, r.myiS - r.myi0)), umForzaBase);
            f.scrivi(1, "%s: (\xD8\x95Mn)/Mu = %.4f", t.c_str(), fs);
        } else {
            f.scrivi(2, "%s: (\xD8\x95Pn)/Pu = %.4f", t.c_str(), fs);
        }
    }
    if (fs >= 1) {
        f.scrivi(0, "   > 1");
        f.scrivi(1, "%s", msg(kMsgPositiva).c_str());
    } else {
        f.scrivi(0, "   < 1");
        marcaNegativa(f, 1);
    }
    return 1;
}
