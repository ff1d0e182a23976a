// First sides to reinforce, and the operations of the automatic bar design
// that its own work builds (here they leave every table as it is).
#include "engine/CalcComm.h"
#include "engine/RisulSez2.h"
#include "foundations/BracciStaffe.h"
#include "model/FormaSez.h"

namespace {

// Fixed sides of the extreme vertices of the V outline (vertex -> side).
int latoSezV(int vertice) {
    switch (vertice) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 4:
            return 4;
        case 5:
            return 6;
        default:
            return 0;
    }
}

}  // namespace

// The side next to the lowest vertex (the first of equal ones), towards its
// lower neighbour.
int CalcComm::latoInferiore() const {
    const int n = numLati;
    if (n < 2) return 1;
    int m = 0;
    double yMin = 1e6;
    for (int i = 0; i <= n; ++i)
        if (vertici[i].y < yMin) {
            yMin = vertici[i].y;
            m = i;
        }
    const auto y = [this](int i) { return vertici[i].y; };
    if (m == 0 || m == n) {
        if (tipoForma == TipoForma::SezV) return y(1) > y(n - 1) ? 1 : n;
        return y(1) >= y(n - 1) ? n : 1;
    }
    if (tipoForma == TipoForma::SezV && latoSezV(m) != 0) return latoSezV(m);
    return y(m - 1) >= y(m + 1) ? m + 1 : m;
}

// The side next to the highest vertex, towards its higher neighbour.
int CalcComm::latoSuperiore() const {
    const int n = numLati;
    if (n < 2) return 1;
    int m = 0;
    double yMax = -1e6;
    for (int i = 0; i <= n; ++i)
        if (vertici[i].y > yMax) {
            yMax = vertici[i].y;
            m = i;
        }
    const auto y = [this](int i) { return vertici[i].y; };
    if (m == 0 || m == n) return y(1) > y(n - 1) ? 1 : n;
    if (tipoForma == TipoForma::SezV && latoSezV(m) != 0) return latoSezV(m);
    return y(m - 1) <= y(m + 1) ? m + 1 : m;
}

void CalcComm::numeroLegature() {}
void CalcComm::armaturaMinima() {}
int CalcComm::primoSchema() {
    return 1;
}
int CalcComm::disposizioneIniziale() {
    return 1;
}
int CalcComm::aggiungiFerriLato(int, bool, bool, float) {
    return 1;
}
int CalcComm::aggiungiFerriTuttiLati() {
    return 1;
}
int CalcComm::applicaSimmetria(bool, bool, bool, bool) {
    return 1;
}
int CalcComm::uguagliaLati(int, int, bool) {
    return 1;
}
int CalcComm::progArmLongTor(bool, double, int& motivo, int& lato, double& area) {
    motivo = lato = 0;
    area = 0.0;
    return 0;
}
int CalcComm::verifInterasseBarre(int& motivo) {
    motivo = 0;
    return 0;
}
int CalcComm::verifArmLongTorsione(double, int& motivo) {
    motivo = 0;
    return 0;
}
// Stirrup and pin legs that the direction angolo (radians) crosses, by the
// reinforcement rules and the seismic tie spacing of the run.
int CalcComm::calcNumBracci(double angolo, FormaSez* forma) {
    if (forma == nullptr) return 0;
    return numeroBracciStaffe(angolo, *forma, spessMinStaffe, nStaffeBase, nStaffeAlt, nStaffeSpesAli,
                              nStaffeLargAli, metodoLegature, copriferro, risultati->legatureSismiche,
                              risultati->passoLegatureSismico, nLegatureBase, distMaxLegBase, nLegatureAlt,
                              distMaxLegAlt, nLegatureSpesAli, distMaxLegSpesAli);
}
void CalcComm::disegnaFerri(int) {}

int posizionaReggiSpilloni(CalcComm&) {
    return 0;
}
