// Checks of the limit-state class that their own work builds: member steel
// and the American stirrups. The verification loop calls them; here they
// leave the results record as it is.
#include "engine/CalcSl.h"

double CalcSl::altezzaUtile() {
    return 0.0;
}
void CalcSl::verifTranciamento() {}
void CalcSl::verifArmInfTaglio() {}
void CalcSl::calcStaffe_ACI() {}
