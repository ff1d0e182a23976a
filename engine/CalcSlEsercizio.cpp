// Serviceability checks of the limit-state class (Italian codes): the elastic
// stresses of a combination in the cracked or uncracked section, the stress
// limits under the rare and quasi-permanent combinations, and the crack
// widths by the mean-spacing formula with the verdict by environment and
// sensitivity of the reinforcement.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "engine/CalcSl.h"
#include "engine/PianoTensioni.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "engine/VerdettoFessurazione.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Spazio3D.h"
#include "materials/Materiale.h"
#include "model/DatiSoll.h"
#include "model/GeometriaContorno.h"
#include "model/LarghezzaSezione.h"
#include "model/ParteReagente.h"
#include "model/RetteSezione.h"

namespace {

// Elastic solution: tolerance on the plane's coefficients and most solutions.
constexpr double kTolleranzaPiano = 1e-6;
constexpr int kMaxSoluzioniPiano = 1000;
constexpr int kModoIntero = 1;
constexpr int kModoParzializzato = 2;
// A combination with |N|, |Mx|, |My| below 1 (kg, kg*cm) is null: it is taken
// as a compression of 10 kg, so that its solution exists.
constexpr double kAzioneNulla = 1.0;
constexpr double kNNulla = -10.0;
// Start values of the governing stresses and widths.
constexpr double kInizioTensCls = -1e5;
constexpr double kInizioTensAcc = 1e5;
constexpr double kInizioTensMin = kTensMinFessNonCalcolata;
constexpr double kInizioWk = -1e6;
// Stress limits (shares of fck and fyk): D.M. 9/1/1996 and NTC 2005, NTC 2008 4.1.2.2.5.
constexpr double kClsRaraAggressivo = 0.5;
constexpr double kClsRara = 0.6;
constexpr double kAccRaraDM = 0.7;
constexpr double kAccRaraNTC = 0.8;
constexpr double kClsQpAggressivo = 0.4;
constexpr double kClsQp = 0.45;
// In a design the limits are taken a little lower.
constexpr double kRiduzioneProgetto = 0.996;
constexpr int kAmbienteMoltoAggressivo = 2;
// Crack width wk = 1.7 srm esm (EC2 1991 4.4.2.4), srm in cm and wk in mm.
constexpr double kBetaWk = 1.7;
constexpr double kCmInMm = 10.0;
// A crack forms beyond this share of fct in the uncracked section.
constexpr double kQuotaFctFessura = 0.7;
// esm: beta1 = 1 (ribbed bars), beta2 = 0.5 (long-term or repeated loads), zeta at least 0.4.
constexpr float kBeta1 = 1.0f;
constexpr float kBeta2 = 0.5f;
constexpr double kZetaMinimo = 0.4;
// srm = 2 (c + s / 10) + k2 k3 phi / rho_r (EC2 1991 4.4.2.4, (4.81)).
constexpr double kK2 = 0.4;
constexpr double kK3Flessione = 0.125;
constexpr double kK3Trazione = 0.25;
constexpr double kTolleranzaUniforme = 1e-5;
constexpr double kInterferroSuDiametro = 14.0;
constexpr double kRaggioEfficaceSuDiametro = 0.7;  // seven diameters: mm read as tenths of a cm
constexpr double kCmPerMm = 0.1;
constexpr int kMaxStrisceFess = 200;
constexpr double kStrisceAlCm = 2.0;
constexpr double kRhoSenzaArea = 1e8;
constexpr double kOrdinataInizio = 1e6;
// A plane whose variation across the section is below this share of its
// constant term has no slope: the section is uniformly stressed.
constexpr double kPendenzaTrascurabile = 1e-9;
// Crack-formation stress: fctm / 1.2 (NTC 2008 4.1.2.2.4); 1.2 fctk in bending for the older codes.
constexpr double kFattoreFr = 1.2;
// Messages.
constexpr int kMsgNonRisolte = 29560;
constexpr int kNomeRare = 29561;
constexpr int kNomeFrequenti = 29562;
constexpr int kNomeQuasiPermanenti = 29563;
constexpr int kMsgAmbienteNonValido = 29564;

bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

bool codiceDM(int norma) {
    return norma == kNormaDM96 || norma == kNormaNTC2005;
}

bool conMomento(double mx, double my) {
    return std::fabs(mx) >= kAzioneNulla || std::fabs(my) >= kAzioneNulla;
}

bool nulla(double n, double mx, double my) {
    return std::fabs(mx) < kAzioneNulla && std::fabs(my) < kAzioneNulla && std::fabs(n) < kAzioneNulla;
}

void minMaxVettore(const std::vector<double>& v, int n, double& minimo, double& massimoV) {
    minimo = massimoV = v[0];
    for (int i = 1; i < n; ++i) {
        minimo = std::min(minimo, v[static_cast<std::size_t>(i)]);
        massimoV = std::max(massimoV, v[static_cast<std::size_t>(i)]);
    }
}

// The combinations of a set that found no elastic state: their number and the first (1-based).
struct NonRisolte {
    int numero = 0;
    int prima = 0;
    void aggiungi(int i) {
        if (numero++ == 0) prima = i + 1;
    }
    void avvisa(int nome) const {
        if (numero > 0) avviso(kMsgNonRisolte, testoMessaggio(nome), numero, prima);
    }
};

}  // namespace

// The fields of the results record of one set of the crack check.
struct CalcSl::EsitoGruppo {
    std::int32_t& comb;
    double& wk;
    double& tensMin;
    std::array<double, 8>& fess;
    std::array<float, 4>& coeff;
    double& zeta;
    double& mx;
    double& my;
    double fr = 0.0;  // crack-formation stress of the set
};

int CalcSl::calcTensioni(int modo, double n, double mx, double my) {
    const int nv = std::max(numVertici, 0);
    const int nf = std::max(*numFerri, 0);
    if (nv < 1) return -1;
    const std::span<const PuntoSez> contorno(vertici, static_cast<std::size_t>(nv));
    const std::span<const PuntoSez> barre(posFerri, static_cast<std::size_t>(nf));
    const std::span<const double> aree(areeFerri, static_cast<std::size_t>(nf));
    PianoTensioni piano;
    piano.poligonoReagente = std::move(poligonoReagente);
    // N is negative in compression here; the plane takes compression positive.
    const bool risolto = risolviPianoTensioni(modo, -n, mx, my, contorno, barre, aree, kCoeffOmogeneizzazione,
                                              kMaxSoluzioniPiano, kTolleranzaPiano, piano);
    poligonoReagente = std::move(piano.poligonoReagente);
    coeffPiano = piano.coeff;
    nPuntiAsse = static_cast<int>(piano.incroci.size());
    xPuntiAsse.resize(piano.incroci.size());
    yPuntiAsse.resize(piano.incroci.size());
    for (std::size_t j = 0; j < piano.incroci.size(); ++j) {
        xPuntiAsse[j] = piano.incroci[j].x;
        yPuntiAsse[j] = piano.incroci[j].y;
    }
    if (!risolto) return -1;
    const auto [pa, pb, pc] = coeffPiano;
    tensVertici.resize(static_cast<std::size_t>(nv));
    for (int i = 0; i < nv; ++i)
        tensVertici[static_cast<std::size_t>(i)] = pa * vertici[i].x + pb * vertici[i].y + pc;
    tensFerri.resize(static_cast<std::size_t>(nf));
    for (int i = 0; i < nf; ++i)
        tensFerri[static_cast<std::size_t>(i)] =
            kCoeffOmogeneizzazione * (pa * posFerri[i].x + pb * posFerri[i].y + pc);
    return 1;
}

bool CalcSl::preparaInsiemiEsercizio() {
    if (sollRare == nullptr || sollFreq == nullptr || sollQPerm == nullptr) return false;
    if (sollRare->numComb < 1 || sollQPerm->numComb < 1) return false;
    if (insiemiEsercizioPronti) return true;
    const auto copia = [this](const DatiSoll& s, InsiemeEsercizio& c) {
        const int n = std::clamp(s.numComb, 0, s.capacita);
        c.soll = std::make_shared<DatiSoll>(s.proprietario, s.conTaglio, s.conTorsione, std::max(n, 1));
        c.soll->copia(s);
        c.nulla.assign(static_cast<std::size_t>(n), 0);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            if (!nulla(c.soll->n[i], c.soll->mx[i], c.soll->my[i])) continue;
            c.soll->n[i] = kNNulla;
            c.nulla[i] = 1;
        }
    };
    copia(*sollRare, rareCalc);
    copia(*sollFreq, freqCalc);
    copia(*sollQPerm, qPermCalc);
    insiemiEsercizioPronti = true;
    return true;
}

void CalcSl::azzeraValoriFessurazione() {
    aceff = asFess = diamMedioFess = interferroFess = tensAccFess = 0.0;
    beta1 = beta2 = k2Fess = k3Fess = zetaFess = 0.0f;
}

double CalcSl::resistenzaTrazione(double mx, double my) const {
    return conMomento(mx, my) ? materiale->fcfm : materiale->fctm;
}

int CalcSl::verifCombSLETens(std::uint8_t inProgettoRichiesto) {
    RisulSez2& r = *risultati;
    azzeraValoriFessurazione();
    r.esitoSleClsRara = r.esitoSleClsQp = r.esitoSleAccRara = 1;
    r.combSleClsRara = r.combSleClsQp = r.combSleAccRara = 0;
    if (!preparaInsiemiEsercizio()) return 1;
    const DatiSoll& rare = *rareCalc.soll;
    const int nv = std::max(numVertici, 0);
    const int nf = std::max(*numFerri, 0);

    // The cracked section unless no rare combination exceeds the tensile
    // strength of the uncracked one.
    int modo = kModoParzializzato;
    if (materiale->verTensSempreParz == 0) {
        bool deciso = false;
        for (int i = 0; i < rare.numComb; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (calcTensioni(kModoIntero, rare.n[k], rare.mx[k], rare.my[k]) < 0) continue;
            deciso = true;
            if (minimoVettore(tensVertici.data(), nv) < -resistenzaTrazione(rare.mx[k], rare.my[k])) {
                modo = kModoParzializzato;
                break;
            }
            modo = kModoIntero;
        }
        if (!deciso) modo = kModoParzializzato;
    }

    r.tensClsRara = kInizioTensCls;
    r.tensAccRara = kInizioTensAcc;
    r.tensClsQp = kInizioTensCls;
    // A null combination is taken only when it is the last and none came before.
    const auto valuta = [&](const InsiemeEsercizio& ins, NonRisolte& nr, auto&& registra) {
        const DatiSoll& s = *ins.soll;
        bool valutata = false;
        for (int i = 0; i < s.numComb; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (ins.nulla[k] != 0 && (i != s.numComb - 1 || valutata)) continue;
            valutata = true;
            if (calcTensioni(modo, s.n[k], s.mx[k], s.my[k]) < 0) {
                nr.aggiungi(i);
                continue;
            }
            registra(i);
        }
    };
    NonRisolte nrRare, nrQp;
    valuta(rareCalc, nrRare, [&](int i) {
        const double cls = massimoVettore(tensVertici.data(), nv);
        if (cls > r.tensClsRara) {
            r.tensClsRara = cls;
            r.combSleClsRara = i + 1;
        }
        if (nf < 1) return;
        const double acc = minimoVettore(tensFerri.data(), nf);
        if (acc < r.tensAccRara) {
            r.tensAccRara = acc;
            r.combSleAccRara = i + 1;
        }
    });
    valuta(qPermCalc, nrQp, [&](int i) {
        const double cls = massimoVettore(tensVertici.data(), nv);
        if (cls > r.tensClsQp) {
            r.tensClsQp = cls;
            r.combSleClsQp = i + 1;
        }
    });

    const double c = inProgettoRichiesto != 0 ? kRiduzioneProgetto : 1.0;
    const double fck = materiale->fck, fyk = materiale->fyk;
    const bool aggressivo = ambiente == kAmbienteMoltoAggressivo;
    if (codiceDM(norma)) {
        if (r.tensClsRara > (aggressivo ? kClsRaraAggressivo : kClsRara) * fck * c) r.esitoSleClsRara = 0;
        if (r.tensAccRara < -kAccRaraDM * fyk * c) r.esitoSleAccRara = 0;
        if (r.tensClsQp > (aggressivo ? kClsQpAggressivo : kClsQp) * fck * c) r.esitoSleClsQp = 0;
    } else if (codiceNTC(norma)) {
        if (r.tensClsRara > kClsRara * fck * c) r.esitoSleClsRara = 0;
        if (r.tensAccRara < -kAccRaraNTC * fyk * c) r.esitoSleAccRara = 0;
        if (r.tensClsQp > kClsQp * fck * c) r.esitoSleClsQp = 0;
    } else {
        segnalaErrore(0, "CalcSl::verifCombSLETens()");
    }
    // A combination without a solution is not verified.
    if (nrRare.numero > 0) r.esitoSleClsRara = r.esitoSleAccRara = 0;
    if (nrQp.numero > 0) r.esitoSleClsQp = 0;
    nrRare.avvisa(kNomeRare);
    nrQp.avvisa(kNomeQuasiPermanenti);

    if (r.tensClsRara == kInizioTensCls) r.tensClsRara = 0.0;
    if (r.tensAccRara == kInizioTensAcc) r.tensAccRara = 0.0;
    if (r.tensClsQp == kInizioTensCls) r.tensClsQp = 0.0;
    return 1;
}

double CalcSl::calcWk(const DatiSoll& soll, int i, double& tensMinCls, double& srm, double& epsSm) {
    const auto k = static_cast<std::size_t>(i);
    const double n = soll.n[k], mx = soll.mx[k], my = soll.my[k];
    const int nv = std::max(numVertici, 0);
    // Every value below belongs to this combination alone.
    azzeraValoriFessurazione();
    srm = epsSm = 0.0;
    tensMinCls = 0.0;
    if (calcTensioni(kModoIntero, n, mx, my) < 0) return kNonRisolta;
    double min1 = 0.0, max1 = 0.0;
    minMaxVettore(tensVertici, nv, min1, max1);
    tensMinCls = min1;
    if (min1 >= 0.0 && max1 >= 0.0) return 0.0;
    const double fct = resistenzaTrazione(mx, my);
    if (min1 >= -kQuotaFctFessura * fct && max1 >= -kQuotaFctFessura * fct) return 0.0;
    if (calcTensioni(kModoParzializzato, n, mx, my) < 0) return kNonRisolta;
    double min2 = 0.0, max2 = 0.0;
    minMaxVettore(tensVertici, nv, min2, max2);
    srm = calcSrm(min2, max2);
    if (srm == kNonRisolta) return kNonRisolta;
    if (srm == kSrmSenzaBarre) return kWkSenzaBarre;
    epsSm = calcEpsSm(min1, fct);
    return kBetaWk * srm * epsSm * kCmInMm;
}

double CalcSl::calcEpsSm(double tensMinCls, double fct) {
    const int nf = std::max(*numFerri, 0);
    tensAccFess = nf > 0 ? minimoVettore(tensFerri.data(), nf) : 0.0;
    beta1 = kBeta1;
    beta2 = kBeta2;
    double zeta = 1.0 - double(beta1) * double(beta2) * quadrato(fct / tensMinCls);
    if (zeta < kZetaMinimo) zeta = kZetaMinimo;
    zetaFess = static_cast<float>(zeta);
    return std::fabs(tensAccFess * zeta / materiale->Es);
}

double CalcSl::calcSrm(double tensMinCls, double tensMaxCls) {
    const int nv = std::max(numVertici, 0);
    const int nf = std::max(*numFerri, 0);
    const auto [a, b, c] = coeffPiano;
    const double E = materiale->E;
    const double eps0 = tensMinCls / E;

    // The frame of the neutral axis: the turned ordinate v grows with the
    // compression, s = |grad s| v + c, so the zero line is v = yn and the most
    // tensioned fibre lies at the smallest v. A plane without slope stresses
    // the section uniformly: any frame will do, the whole section is in the
    // zone.
    const EstremiY estremi =
        calcEstremiY(nv, std::span<const PuntoSez>(vertici, static_cast<std::size_t>(nv)));
    double xMinC = 0.0, xMaxC = 0.0;
    for (int i = 0; i < nv; ++i) {
        xMinC = i == 0 ? vertici[i].x : std::min(xMinC, vertici[i].x);
        xMaxC = i == 0 ? vertici[i].x : std::max(xMaxC, vertici[i].x);
    }
    const double variazione = std::fabs(a) * (xMaxC - xMinC) + std::fabs(b) * (estremi.yMax - estremi.yMin);
    const bool uniforme = variazione <= kPendenzaTrascurabile * std::fabs(c);
    if (uniforme && c >= 0.0) return kNonRisolta;
    const double gradiente = moduloVettore2D(a, b);
    const double theta = uniforme ? 0.0 : std::atan2(b, a) - std::numbers::pi / 2.0;

    verticiRuotati.resize(static_cast<std::size_t>(nv));
    coordinateRuotateVettore(nv, vertici, 0.0, 0.0, theta, verticiRuotati.data());
    if (ferriRuotati.size() < static_cast<std::size_t>(nf)) ferriRuotati.resize(static_cast<std::size_t>(nf));
    coordinateRuotateVettore(nf, posFerri, 0.0, 0.0, theta, ferriRuotati.data());
    const EstremiY turned = calcEstremiY(nv, verticiRuotati);
    const double yMin = turned.yMin, yMax = turned.yMax;

    // Strain of the concrete at the turned ordinate y.
    const auto deformazione = [&, c = c](double y) { return uniforme ? eps0 : (gradiente * y + c) / E; };
    double yTop = yMax;
    if (!uniforme) {
        const double yn = -c / gradiente;
        const double yh = (tensMinCls / 2.0 - c) / gradiente;  // half the extreme tension
        yTop = std::min({yMax, yn, yh});
    }
    const double h = yTop - yMin;

    // Effective tension area: the cells of the zone within seven bar
    // diameters of some bar centre.
    aceff = 0.0;
    if (h > 0.0) {
        const int strisce = std::clamp(static_cast<int>(kStrisceAlCm * h), 1, kMaxStrisceFess);
        const double dh = h / strisce;
        std::vector<int> vicine;
        vicine.reserve(static_cast<std::size_t>(nf));
        const std::span<const PuntoSez> ruotato(verticiRuotati);
        for (int j = 0; j < strisce; ++j) {
            const double y = yMin + dh / 2.0 + j * dh;
            if (!(deformazione(y) < 0.5 * eps0)) continue;
            vicine.clear();
            for (int f = 0; f < nf; ++f) {
                const double raggio = kRaggioEfficaceSuDiametro * diametroDaArea(areeFerri[f]);
                if (std::fabs(ferriRuotati[static_cast<std::size_t>(f)].y - y) < raggio) vicine.push_back(f);
            }
            if (vicine.empty()) continue;
            const EstremiX e = calcBxMinMax(nv, ruotato, y);
            const double larghezza = e.xMax - e.xMin;
            const int celle = std::max(1, static_cast<int>(larghezza / dh));
            const double dx = larghezza / celle;
            for (int m = 0; m < celle; ++m) {
                const double x = e.xMin + dx / 2.0 + m * dx;
                for (int f : vicine) {
                    const PuntoSez p = ferriRuotati[static_cast<std::size_t>(f)];
                    if (moduloVettore2D(x - p.x, y - p.y) <
                        kRaggioEfficaceSuDiametro * diametroDaArea(areeFerri[f])) {
                        aceff += dx * dh;
                        break;
                    }
                }
            }
        }
    }

    // Bars of the zone and the reference bar, the lowest of them.
    asFess = 0.0;
    double sommaDiam = 0.0;
    int numZona = 0;
    int riferimento = -1;
    double yRif = kOrdinataInizio;
    for (int f = 0; f < nf; ++f) {
        const auto k = static_cast<std::size_t>(f);
        if (!(tensFerri[k] / (kCoeffOmogeneizzazione * E) < 0.5 * eps0)) continue;
        asFess += areeFerri[f];
        sommaDiam += kCmPerMm * diametroDaArea(areeFerri[f]);
        ++numZona;
        if (ferriRuotati[k].y < yRif) {
            yRif = ferriRuotati[k].y;
            riferimento = f;
        }
    }
    if (asFess <= 0.0 || riferimento < 0) return kSrmSenzaBarre;

    diamMedioFess = sommaDiam / numZona;
    interferroFess = kInterferroSuDiametro * diamMedioFess;
    for (int f = 0; f < nf; ++f) {
        if (f == riferimento) continue;
        const double d =
            moduloVettore2D(posFerri[f].x - posFerri[riferimento].x, posFerri[f].y - posFerri[riferimento].y);
        if (d < interferroFess) interferroFess = d;
    }
    const double rho = aceff > 0.0 ? asFess / aceff : kRhoSenzaArea;
    k2Fess = static_cast<float>(kK2);
    double k3 = 0.0;
    if (tensMinCls <= 0.0 && tensMaxCls >= 0.0)
        k3 = kK3Flessione;
    else if (std::fabs(tensMinCls - tensMaxCls) < kTolleranzaUniforme && tensMinCls < 0.0)
        k3 = kK3Trazione;
    else
        k3 = (tensMinCls + tensMaxCls) * kK3Trazione / (2.0 * tensMinCls);
    k3Fess = static_cast<float>(k3);
    // The cover of the reference bar as it is placed, not the rules' one.
    copriFess = copriferroBarra(riferimento);
    return 2.0 * (copriFess + kCmPerMm * interferroFess) + kK2 * k3 * diamMedioFess / rho;
}

void CalcSl::fessurazioneInsieme(const InsiemeEsercizio& insieme, EsitoGruppo& g, bool minimoSuTutte,
                                 bool conFr, int& nonRisolte, int& primaNonRisolta) {
    const DatiSoll& s = *insieme.soll;
    const auto fr = [&](double mx, double my) {
        if (codiceNTC(norma)) return materiale->fctm / kFattoreFr;
        return conMomento(mx, my) ? kFattoreFr * materiale->fctk : materiale->fctk;
    };
    for (int i = 0; i < s.numComb; ++i) {
        const auto k = static_cast<std::size_t>(i);
        double tensMin = 0.0, srm = 0.0, epsSm = 0.0;
        const double wk = calcWk(s, i, tensMin, srm, epsSm);
        if (wk == kNonRisolta) {
            if (nonRisolte++ == 0) primaNonRisolta = i + 1;
            continue;
        }
        const double pari = minimoSuTutte ? g.fess[6] : g.tensMin;
        if (wk > g.wk || (wk == g.wk && tensMin < pari)) {
            g.comb = i + 1;
            g.mx = s.mx[k];
            g.my = s.my[k];
            g.wk = wk;
            g.fess = {srm, epsSm, aceff, asFess, diamMedioFess, interferroFess, tensMin, tensAccFess};
            g.coeff = {k2Fess, k3Fess, beta1, beta2};
            g.zeta = zetaFess;
            if (!minimoSuTutte && tensMin < g.tensMin) {
                g.tensMin = tensMin;
                g.fr = fr(s.mx[k], s.my[k]);
            }
        }
        if (minimoSuTutte && tensMin < g.tensMin) {
            g.tensMin = tensMin;
            if (conFr) g.fr = fr(s.mx[k], s.my[k]);
        }
    }
}

int CalcSl::verifCombSLEFess(std::uint8_t) {
    RisulSez2& r = *risultati;
    r.esitoFessRara = r.esitoFessQp = r.esitoFessFreq = 1;
    r.combFessRara = r.combFessQp = r.combFessFreq = 0;
    if (!preparaInsiemiEsercizio()) return 1;
    LimitiFessurazione w;
    if (!limitiFessurazione(norma, w)) {
        segnalaErrore(0, "CalcSl::verifCombSLEFess()");
        return 1;
    }
    r.tensMinFreq = r.tensMinRara = r.tensMinQp = kInizioTensMin;
    r.wkFreq = r.wkRara = r.wkQp = kInizioWk;
    EsitoGruppo freq{r.combFessFreq,  r.wkFreq,   r.tensMinFreq, r.fessFreq,
                     r.coeffFessFreq, r.zetaFreq, r.mxFessFreq,  r.myFessFreq};
    EsitoGruppo rara{r.combFessRara,  r.wkRara,   r.tensMinRara, r.fessRara,
                     r.coeffFessRara, r.zetaRara, r.mxFessRara,  r.myFessRara};
    EsitoGruppo qp{r.combFessQp,  r.wkQp,   r.tensMinQp, r.fessQp,
                   r.coeffFessQp, r.zetaQp, r.mxFessQp,  r.myFessQp};
    NonRisolte nrFreq, nrAltro;
    fessurazioneInsieme(freqCalc, freq, false, true, nrFreq.numero, nrFreq.prima);
    const bool conRare = ambiente == kAmbienteMoltoAggressivo && !codiceNTC(norma);
    if (conRare)
        fessurazioneInsieme(rareCalc, rara, true, true, nrAltro.numero, nrAltro.prima);
    else
        fessurazioneInsieme(qPermCalc, qp, true, false, nrAltro.numero, nrAltro.prima);

    if (!verdettoFessurazione(norma, ambiente, sensibArma, w, rara.fr, freq.fr, r)) {
        // No limit applies, so no crack check is satisfied: the verdict never passes.
        avviso(kMsgAmbienteNonValido, static_cast<int>(ambiente), static_cast<int>(sensibArma));
        r.esitoFessFreq = r.esitoFessRara = r.esitoFessQp = 0;
    }
    // A combination without a solution is not verified.
    if (nrFreq.numero > 0) r.esitoFessFreq = 0;
    if (nrAltro.numero > 0) (conRare ? r.esitoFessRara : r.esitoFessQp) = 0;
    nrFreq.avvisa(kNomeFrequenti);
    nrAltro.avvisa(conRare ? kNomeRare : kNomeQuasiPermanenti);

    for (double* v : {&r.tensMinFreq, &r.tensMinRara, &r.tensMinQp})
        if (*v == kInizioTensMin) *v = 0.0;
    for (double* v : {&r.wkFreq, &r.wkRara, &r.wkQp})
        if (*v == kInizioWk) *v = 0.0;
    return 1;
}
