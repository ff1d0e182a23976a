/*
 * Builds a limit-state calculation from the job and hands uso a callable giving the meridian point
 * for an angle and axial force in system `sistema`. The calculation lives only during the call to
 * uso.
 */
#include "frame/MeridianiDominio.h"

#include "engine/CalcSl.h"
#include "engine/ParametriCalcolo.h"
#include "engine/RisulSez2.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"

int meridianiDominio(Quarvo2Base& w, int sistema, const std::function<void(const PuntoSuMeridiano&)>& uso) {
    if (w.materialeLavoro() == nullptr) return 0;
    RisulSez2 risultati;
    const LavoroCalcolo lavoro = lavoroDi(w, risultati);
    CalcSl calcolo(parametriCalcComm(lavoro), parametriCalcSl(lavoro));
    uso([&calcolo, sistema](double omega, double n, PuntoDominio& p) {
        return calcolo.puntoMeridianoN(sistema, omega, n, p);
    });
    return 1;
}
