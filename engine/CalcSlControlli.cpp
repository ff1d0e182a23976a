// Checks of the limit-state class that their own work builds: shear,
// torsion, stirrups, member steel and serviceability. The verification loop
// calls them; here they leave the results record as it is.
#include "engine/CalcSl.h"

void CalcSl::verificaTaglioComb(int) {}
void CalcSl::verificaTorsioneComb(int) {}
void CalcSl::progettaTaglioPiuTors(int) {}
double CalcSl::altezzaUtile() {
    return 0.0;
}
void CalcSl::verifTranciamento() {}
void CalcSl::verifArmInfTaglio() {}
void CalcSl::calcStaffe_DM96() {}
void CalcSl::calcStaffe_NTC() {}
void CalcSl::calcStaffe_ACI() {}
void CalcSl::verifInversioneTaglio() {}
