#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "reports/ConfrontoStampato.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// The serviceability blocks (stresses and cracking) and the stirrup pitch
// blocks of the limit-state part, Italian codes.

namespace {

// Combination kinds of the crack checks.
constexpr int kFrequente = 0;
constexpr int kQuasiPermanente = 1;
constexpr int kRara = 2;
// What a crack check compares: the width against w1, w2, w3, the decompression, the tensile limit.
constexpr int kDecompressione = 0;
constexpr int kLimiteTrazione = -1;
constexpr double kTensioneNonCalcolata = 1e6;
constexpr double kArmaturaMinima = 0.0001;
constexpr double kProfonditaMinima = 1.0;  // cm: a smaller depth or width was not found
// Depths closer than this (cm) are the same.
constexpr double kAltezzaUguale = 0.005;
// "comb. n.ro %d: altezza utile minima delle verifiche a taglio"
constexpr int kMsgAltezzaPasso = 32140;
constexpr int kElementoTrave = 1;
constexpr int kChiaveFessurazione = 21157;  // "SLE Fessuraz. cls"

bool codiciVecchi(int norma) {
    return norma == kNormaDM96 || norma == kNormaNTC2005;
}

struct ControlloFess {
    int tipo;
    int controllo;
    const char* coda;  // trailing text of a negative width line
};

// The two crack checks by environment, sensitivity of the reinforcement and code.
bool controlliFessurazione(int ambiente, int sensibile, bool vecchi, ControlloFess& a, ControlloFess& b) {
    const bool s = sensibile != 0;
    switch (ambiente) {
        case 0:
            a = s ? ControlloFess{kFrequente, 2, "  "} : ControlloFess{kFrequente, 3, "\t"};
            b = s ? ControlloFess{kQuasiPermanente, 1, "  "} : ControlloFess{kQuasiPermanente, 2, " "};
            return true;
        case 1:
            a = s ? ControlloFess{kFrequente, 1, "  "} : ControlloFess{kFrequente, 2, "\t"};
            b = s ? ControlloFess{kQuasiPermanente, kDecompressione, ""} : ControlloFess{kQuasiPermanente, 1, "\t"};
            return true;
        case 2:
            if (vecchi) {
                a = s ? ControlloFess{kRara, 1, "\t"} : ControlloFess{kRara, 2, "\t"};
                b = s ? ControlloFess{kFrequente, kDecompressione, ""} : ControlloFess{kFrequente, 1, "\t"};
            } else {
                a = s ? ControlloFess{kFrequente, kLimiteTrazione, ""} : ControlloFess{kFrequente, 1, "\t"};
                b = s ? ControlloFess{kQuasiPermanente, kDecompressione, ""} : ControlloFess{kQuasiPermanente, 1, "\t"};
            }
            return true;
        default:
            return false;
    }
}

// The fields of one kind in the results record.
struct DatiFess {
    int comb;
    int esito;
    double wk;
    double tensMin;
    const std::array<double, 8>* param;
    const std::array<float, 4>* coeff;
    double zeta;
};

DatiFess datiFess(const RisulSez2& r, int tipo) {
    switch (tipo) {
        case kFrequente:
            return {r.combFessFreq, r.esitoFessFreq, r.wkFreq, r.tensMinFreq, &r.fessFreq, &r.coeffFessFreq, r.zetaFreq};
        case kQuasiPermanente:
            return {r.combFessQp, r.esitoFessQp, r.wkQp, r.tensMinQp, &r.fessQp, &r.coeffFessQp, r.zetaQp};
        default:
            return {r.combFessRara, r.esitoFessRara, r.wkRara, r.tensMinRara, &r.fessRara, &r.coeffFessRara, r.zetaRara};
    }
}

// The crack check of a kind was made: its combination is recorded, or it failed.
bool valutata(const RisulSez2& r, int tipo) {
    const DatiFess d = datiFess(r, tipo);
    return d.comb != 0 || d.esito == 0;
}

// Mx and My of a 1-based combination of a load set; false outside the set.
bool momentiComb(const DatiSoll* s, int comb, double& mx, double& my) {
    mx = my = 0;
    if (!s || comb < 1 || comb > s->numComb || comb > int(s->mx.size()) || comb > int(s->my.size())) return false;
    mx = s->mx[std::size_t(comb - 1)];
    my = s->my[std::size_t(comb - 1)];
    return true;
}

// The crack-formation stress the calculation held a combination to
// (CalcSl::fessurazioneInsieme): fctm / 1.2 under the new codes; 1.2 fctk
// (fcfk) in bending, else fctk, under the older ones. Its name and value.
struct LimiteFormazione {
    const char* nome;
    double valore;
};

LimiteFormazione limiteFormazione(const Materiale* m, int norma, const DatiSoll* s, int comb) {
    if (!m) return {"fctk", 0.0};
    if (norma == kNormaNTC2008 || norma == kNormaNTC2018) return {"fctm/1.2", m->fctm / 1.2};
    double mx = 0, my = 0;
    momentiComb(s, comb, mx, my);
    if (std::fabs(mx) >= 1 || std::fabs(my) >= 1) return {"fcfk", 1.2 * m->fctk};
    return {"fctk", m->fctk};
}

}  // namespace

using namespace RigheSl;

int OutSezRtfS::verificheSle(FileRtf& f) {
    tensioniSle(f);
    fessurazioneSle(f);
    return 1;
}

void OutSezRtfS::tensioniSle(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (r.combSleClsRara == 0 && r.combSleClsQp == 0 && r.combSleAccRara == 0) return;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const bool vecchi = codiciVecchi(norma);
    const bool moltoAggressivo = datiOpzioni && datiOpzioni->ambiente == 2;
    const double fck = mat ? mat->fck : 0, fyk = mat ? mat->fyk : 0;
    f.scrivi(2, "VERIFICHE S.L.E.: TENSIONI  (fck = %.2f %s)", tensioneUtente(fck), umTensione);
    // Each line compares its combination's value with the limit as the
    // numbers stand. A verdict that failed while the worst solved
    // combination holds failed on combinations whose elastic state has no
    // solution (the run said which): said on a line of its own.
    std::string nonRisolte;  // the checks failed on combinations without a solution
    const auto riga = [&](int comb, int esito, const char* nome, const char* grandezza, double valore,
                          double limite, const char* quota, double k, bool acciaio) {
        if (comb == 0) return;
        // Steel in tension (negative) holds at least its bound, concrete at most its own.
        const bool vale = acciaio ? !(valore < limite) : !(valore > limite);
        const ConfrontoStampato c = acciaio ? confrontoMinimo(valore, limite) : confrontoMassimo(valore, limite);
        // The quasi-permanent line has always been written "q. per" when it fails.
        const bool qp = std::strcmp(nome, "q. per.") == 0;
        f.scrivi(1, "Comb. %s n.ro %d: Tens. %s= %s %s %s%.2f\x95%s = %s %s", qp && !vale ? "q. per" : nome, comb,
                 grandezza, c.valore.c_str(), c.relazione.c_str(), acciaio ? "-" : "", k, quota, c.limite.c_str(),
                 umTensione);
        if (!esito && vale)
            nonRisolte += formattaC("%stens. %s %s", nonRisolte.empty() ? "" : ", ", grandezza, nome);
    };
    {
        const double k = vecchi && moltoAggressivo ? double(0.5f) : double(0.6f);
        riga(r.combSleClsRara, r.esitoSleClsRara, "rara", "cls", tensioneUtente(r.tensClsRara),
             tensioneUtente(k * fck), "fck", k, false);
    }
    {
        const double k = vecchi ? double(0.7f) : double(0.8f);
        riga(r.combSleAccRara, r.esitoSleAccRara, "rara", "acciaio", tensioneUtenteBase(r.tensAccRara),
             -tensioneUtenteBase(k * fyk), "fyk", k, true);
    }
    {
        const double k = vecchi && moltoAggressivo ? double(0.4f) : double(0.45f);
        riga(r.combSleClsQp, r.esitoSleClsQp, "q. per.", "cls", tensioneUtente(r.tensClsQp),
             tensioneUtente(k * fck), "fck", k, false);
    }
    // Named by the checks they leave undone: a quasi-permanent combination
    // leaves the concrete's stress, a rare one either.
    if (!nonRisolte.empty())
        rigaRossa(f, 1,
                  formattaC("Combinazioni il cui stato tensionale elastico non ha soluzione (%s): non verificate   "
                            "*** VERIFICA NEGATIVA ***",
                            nonRisolte.c_str()));
    if (r.esitoSleClsRara && r.esitoSleAccRara && r.esitoSleClsQp)
        f.scrivi(1, "VERIFICHE POSITIVE");
    else
        rigaRossa(f, 1, "*** VERIFICHE NEGATIVE *****");
}

void OutSezRtfS::fessurazioneSle(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (r.combFessRara == 0 && r.combFessQp == 0 && r.combFessFreq == 0) return;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    ControlloFess controlli[2];
    // Without a valid environment or sensitivity no crack check was made:
    // the block is left out and the check is listed as not performed.
    if (!datiOpzioni || datiOpzioni->sensibArma < 0 || datiOpzioni->sensibArma > 1 ||
        !controlliFessurazione(datiOpzioni->ambiente, datiOpzioni->sensibArma, codiciVecchi(norma), controlli[0],
                               controlli[1]))
        return;
    f.scrivi(2, "VERIFICHE S.L.E.: FESSURAZIONE");
    unsigned char legenda = 0;
    for (int i = 0; i < 2; ++i) {
        if (i == 1) f.scrivi(1, "%s", "");
        const ControlloFess& c = controlli[i];
        if (c.tipo == kFrequente)
            fessurazioneFreq(f, &legenda);
        else if (c.tipo == kQuasiPermanente)
            fessurazioneQp(f, &legenda);
        else
            fessurazioneRara(f, &legenda);
        const double w[2][4] = {{0, 0.1, 0.2, 0.4}, {0, 0.2, 0.3, 0.4}};
        const double limite = c.controllo > 0 ? w[codiciVecchi(norma) ? 0 : 1][c.controllo] : 0;
        // A kind whose set was not evaluated has no verdict: the line names
        // it, so that the other kind's verdict is read as that kind's only.
        if (valutata(r, c.tipo)) {
            esitoFessurazione(f, c.tipo, c.controllo, limite, c.coda);
        } else {
            const char* insieme = c.tipo == kFrequente         ? "comb. frequenti"
                                  : c.tipo == kQuasiPermanente ? "comb. quasi permanenti"
                                                               : "comb. rare";
            rigaNonEseguita(f, 1, kChiaveFessurazione, insieme);
            fessurazioneDettaNelBlocco = true;
        }
    }
    if (legenda) {
        f.scrivi(2, "posto (per gli altri simboli vedere la normativa):");
        f.scrivi(1, "\xA5z = 1-\xA5" "b1\x95\xA5" "b2\x95(fc/\xA5st)\xB2");
        f.scrivi(1, "\xA5st: tensione max di trazione nel conglomerato con sezione");
        f.scrivi(1, "        interamente reagente e resistente a trazione");
        f.scrivi(1, "c: copriferro netto della barra tesa di riferimento, come posta");
    }
}

bool OutSezRtfS::fessureValutate() const {
    const RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    ControlloFess a{}, b{};
    if (!datiOpzioni || !controlliFessurazione(datiOpzioni->ambiente, datiOpzioni->sensibArma, codiciVecchi(norma), a, b))
        return false;
    return valutata(r, a.tipo) && valutata(r, b.tipo);
}

void OutSezRtfS::esitoFessurazione(FileRtf& f, int tipo, int controllo, double limite, const char* coda) {
    const RisulSez2& r = *risultati;
    const DatiFess d = datiFess(r, tipo);
    const bool positivo = d.esito != 0;
    if (controllo > 0) {
        if (positivo) {
            f.scrivi(1, "wk=1.7\x95srm\x95\xA5" "esm=%.4f mm < w%d=%.1f mm\t\t  VERIFICA POSITIVA", d.wk, controllo, limite);
        } else if (d.wk <= limite) {
            // Within the width, the combination failed by the stress at which
            // the run holds cracks to form (the older codes' rare check in a
            // very aggressive environment with sensitive bars).
            const LimiteFormazione fr = limiteFormazione(materialeRisultati(), datiOpzioni ? datiOpzioni->norma : kNormaDM96, sollRare, d.comb);
            f.scrivi(1, "wk=1.7\x95srm\x95\xA5" "esm=%.4f mm < w%d=%.1f mm; Tens. min. cls= %.2f < -%s=-%.2f %s ", d.wk,
                     controllo, limite, tensioneUtente(d.tensMin), fr.nome, tensioneUtente(fr.valore), umTensione);
            marcaNegativa(f, 0);
        } else {
            f.scrivi(1, "wk=1.7\x95srm\x95\xA5" "esm=%.4f mm > w%d=%.1f mm%s", d.wk, controllo, limite, coda);
            marcaNegativa(f, 0);
        }
        return;
    }
    if (controllo == kDecompressione) {
        if (positivo) {
            f.scrivi(1, "Tens. min. cls > 0              VERIFICA POSITIVA");
        } else {
            const bool ambiente1 = datiOpzioni && datiOpzioni->ambiente == 1;
            f.scrivi(1, ambiente1 ? "Tens. min. cls < 0       " : "Tens. min. cls < 0        ");
            marcaNegativa(f, 0);
        }
        return;
    }
    if (r.tensMinFreq == kTensioneNonCalcolata) return;
    // The limit the calculation held the frequent combination to, by name and value.
    const LimiteFormazione fr = limiteFormazione(materialeRisultati(), datiOpzioni ? datiOpzioni->norma : kNormaDM96, sollFreq, r.combFessFreq);
    const std::string testo = formattaC("-%s=-%.2f %s", fr.nome, tensioneUtente(fr.valore), umTensione);
    if (positivo) {
        f.scrivi(1, "Tens. min. cls > %s             VERIFICA POSITIVA", testo.c_str());
    } else {
        f.scrivi(1, "Tens. min. cls < %s        ", testo.c_str());
        marcaNegativa(f, 0);
    }
}

void OutSezRtfS::fessurazioneFreq(FileRtf& f, unsigned char* legenda) {
    fessurazione(f, kFrequente, legenda);
}
void OutSezRtfS::fessurazioneQp(FileRtf& f, unsigned char* legenda) {
    fessurazione(f, kQuasiPermanente, legenda);
}
void OutSezRtfS::fessurazioneRara(FileRtf& f, unsigned char* legenda) {
    fessurazione(f, kRara, legenda);
}

void OutSezRtfS::fessurazione(FileRtf& f, int tipo, unsigned char* legenda) {
    const RisulSez2& r = *risultati;
    const DatiFess d = datiFess(r, tipo);
    const Materiale* mat = materialeRisultati();
    const double fctm = mat ? mat->fctm : 0, fcfm = mat ? mat->fcfm : 0;
    const DatiSoll* soll = tipo == kFrequente ? sollFreq : tipo == kQuasiPermanente ? sollQPerm : sollRare;
    double mx = 0, my = 0;
    const bool inSet = momentiComb(soll, d.comb, mx, my);
    bool momento;
    if (tipo == kFrequente)
        momento = d.comb < 1 || std::fabs(mx) >= 1 || std::fabs(my) >= 1;
    else
        momento = d.comb < 1 || mx != 0 || my != 0;
    (void)inSet;
    // The tensile strength the calculation took under every code (CalcSl::
    // resistenzaTrazione): fc of zeta and, at 0.7 fc, the stress beyond
    // which the section is cracked. sigma t is the stress of the uncracked
    // section below, never a limit.
    const std::string resistenza =
        momento ? formattaC("fc=fcfm=-%.2f %s, fcfk=-%.2f %s", tensioneUtente(fcfm), umTensione,
                            tensioneUtente(0.7 * fcfm), umTensione)
                : formattaC("fc=fctm=-%.2f %s, fctk=-%.2f %s", tensioneUtente(fctm), umTensione,
                            tensioneUtente(0.7 * fctm), umTensione);
    const char* formato = tipo == kFrequente         ? "Comb. freq. n.ro %d: Tens. min. cls= %.2f %s; %s"
                          : tipo == kQuasiPermanente ? "Comb. q. per. n.ro %d: Tens. min. cls= %.2f %s; %s"
                                                     : "Comb. Rare. n.ro %d: Tens. min. cls= %.2f %s; %s";
    // A set without combinations has no line: its check is said not performed.
    if (d.comb == 0) return;
    f.scrivi(1, formato, d.comb, tensioneUtente(d.tensMin), umTensione, resistenza.c_str());
    if (!(d.wk > 0)) return;
    *legenda = 1;
    const auto& p = *d.param;
    const auto& k = *d.coeff;
    // The cover the crack spacing took (the reference bar's, as placed), out
    // of the stored srm = 2 (c + s / 10) + k2 k3 phi / rho.
    const double rho = p[2] != 0 ? p[3] / p[2] : 0.0;
    const double copri = rho > 0 ? (p[0] - double(k[0]) * double(k[1]) * p[4] / rho) / 2 - 0.1 * p[5] : 0.0;
    f.scrivi(1, "c=%.2f cm; Aceff=%.2f cm\xB2; As=%.2f cm\xB2; \xA5r=As/Aceff=%.6f; s=%.2f cm", copri, p[2], p[3],
             p[2] != 0 ? p[3] / p[2] : 0.0, p[5]);
    f.scrivi(1, "\xA5" "f=%.2f cm; k2=%.4f; k3=%.4f;  srm=%.4f cm; \xA5z=%.5f", p[4], double(k[0]), double(k[1]), p[0],
             d.zeta);
    f.scrivi(1, "\xA5st=%.2f %s; \xA5ss=%.2f %s; \xA5" "b1=%.2f; \xA5" "b2=%.2f; \xA5" "esm=%.6f", tensioneUtente(p[6]),
             umTensione, tensioneUtenteBase(p[7]), umTensione, double(k[2]), double(k[3]), p[1]);
}

// The steel per metre the shear, the torsion and both need, and the pitch it gives.
void OutSezRtfS::areaStaffeTaglio(FileRtf& f, bool ntc) {
    const RisulSez2& r = *risultati;
    if (r.combStaffe == 0 && r.combTorsione == 0) return;
    const Materiale* mat = materialeRisultati();
    const double fyds = mat ? mat->fyds : 0, fctd = mat ? mat->fctd : 0;
    const double a1 = areaDaDiametro(datiArma ? datiArma->diamStaffe : 0);
    double astTg = 0, astTor = 0, astTgTor = 0;
    const double d = r.dStaffe, bw = r.bwStaffe;
    if (r.combStaffe != 0 && !ntc) {
        f.scrivi(1, "Area staffe per il taglio (Comb. n.ro %d) (fctd=%.2f %s; fydSt=%.2f %s)", r.combStaffe,
                 tensioneUtente(fctd), umTensione, tensioneUtenteBase(fyds), umTensione);
        const double vSdu = r.vSdStaffe;
        f.scrivi(1, "VSdu=%.2f %s; d=%.2f cm; bw=%.2f cm, \xA5" "d=%.4f", forzaUtenteBase(vSdu), umForzaBase, d, bw,
                 r.deltaStaffe);
        const DatiOpzioni* o = datiOpzioni;
        const bool fatica = o && o->considFatica != 0;
        const bool duttilitaA = o && o->tipoAnalisi != 0 && o->classDutt == 0 && o->normSism == 1 &&
                                o->elemCostr == kElementoTrave && o->tipoTrave == 0;
        const double vcd = fatica || duttilitaA ? 0.0 : 0.6 * fctd * bw * d * r.deltaStaffe;
        double vwd = vSdu - vcd;
        if (fatica || duttilitaA) {
            if (fatica) f.scrivi(1, "Vcd=0 in quanto per la fatica si considerano solo le staffe");
            if (duttilitaA)
                f.scrivi(1,
                         "Vcd=0 in quanto classe di duttilit\xE0 \"A\", non si considera la resistenza a taglio del "
                         "calcestruzzo.");
            f.scrivi(1, "Vwd=VSdu-Vcd=%.2f %s", forzaUtenteBase(vwd), umForzaBase);
        } else {
            f.scrivi(1, "Vcd= 0.60\x95" "fctd\x95" "bw\x95" "d\x95\xA5" "d=%.2f %s;   Vwd=VSdu-Vcd=%.2f %s", forzaUtenteBase(vcd),
                     umForzaBase, forzaUtenteBase(vwd), umForzaBase);
        }
        if (0.5 * vSdu > vwd) {
            vwd = 0.5 * vSdu;
            f.scrivi(1, "Essendo Vwd<0.5\x95VSdu si assume: Vwd=0.5\x95VSdu=%.2f %s", forzaUtenteBase(vwd), umForzaBase);
        }
        const double den = fyds * 0.9 * d;
        astTg = den != 0 ? vwd * 100 / den : 0;
        f.scrivi(1, "da Vwd=Asw\x95" "fydSt\x95" "0.9\x95" "d/s si ottiene: Asw/s=%.2f cm\xB2/m", astTg);
        derivazioneAstTg(f, astTg);
    }
    if (r.combStaffe != 0 && ntc) {
        f.scrivi(1, "Area staffe necessari al taglio (Comb. n.ro %d) (fydSt=%.2f %s)", r.combStaffe,
                 tensioneUtenteBase(fyds), umTensione);
        // The cot theta of the check that asked the stirrups, not the strut's.
        f.scrivi(1, "VEd=%.2f %s;  d=%.2f cm; bw=%.2f cm, cot(\xA5q)=%.4f", forzaUtenteBase(r.vSdStaffe), umForzaBase, d,
                 bw, r.cotTetaStaffe);
        const double den = fyds * 0.9 * d * r.cotTetaStaffe;
        astTg = den != 0 ? r.vSdStaffe * 100 / den : 0;
        f.scrivi(1, "da VEd=0.9\x95" "d\x95(Asw/s)\x95" "fydSt\x95" "cot(\xA5q)  si ottiene: Asw/s=%.2f cm\xB2/m", astTg);
    }
    // The torsion steel is of one leg, each wall's; every leg of the closed
    // stirrup carries it, over the shear steel of all legs.
    const int bracciTors = std::max(r.nBracci, taglio::kBracciStaffaChiusa);
    if (r.combTorsione != 0) {
        f.scrivi(1,
                 ntc ? "Area staffe per torsione (un braccio): Ast/s= TEd/(2\x95" "A\x95" "fydSt\x95" "cot(\xA5q))=%.2f cm\xB2/m"
                     : "Area staffe per torsione (un braccio): Ast/s= 100\x95TSdu/(2\x95Omega\x95" "fydSt)=%.2f cm\xB2/m",
                 r.asTorsione);
        astTor = bracciTors * r.asTorsione;
        f.scrivi(1, "       per %d bracci: AstTor= %d\x95%.2f= %.2f cm\xB2/m", bracciTors, bracciTors, r.asTorsione,
                 astTor);
    }
    // The steel for shear and torsion together, where a torsion asked its
    // own (one neglected for the steel adds none: its interaction is the
    // struts' alone); results that did not name its check give it as stored.
    if (r.combTaglioTorsione != 0 &&
        (r.combStaffeTaglioTorsione != 0 || r.asTaglioTorsione > kArmaturaMinima)) {
        astTgTor = areaStaffeTaglioTorsione(f, ntc);
    }
    // The shear steel the stirrups were designed for, as the calculation took it.
    const double astTgCalcolo = r.combStaffe != 0 ? (ntc ? r.asStaffeTaglio : r.avS) : 0.0;
    const double asw = std::max({astTgCalcolo, astTor, astTgTor});
    if (asw > kArmaturaMinima) {
        if (r.combTorsione != 0 && (r.combStaffe != 0 || r.combTaglioTorsione != 0))
            f.scrivi(1, "       Asw= max(AstTg, AstTor, Asw Tg e Tor)= max(%.2f, %.2f, %.2f)= %.2f cm\xB2/m",
                     astTgCalcolo, astTor, astTgTor, asw);
        f.scrivi(1, "       s= 100\x95Nb\x95" "A1s/Asw= 100\x95%d\x95%.4f/%.2f= %.2f cm", r.nBracci, a1, asw,
                 r.nBracci * 100 * a1 / asw);
    }
}

// From the Asw/s of the older codes' shear to the steel the calculation
// took for the stirrups (AstTg, the stored one): the stirrups' share of Vwd
// over their inclination factor sin a + cos a, the bent bars' share (at 0.8
// fyd, over sin b + cos b: from Asw/s, times fydSt / (0.8 fyd (sin b +
// cos b))), the 0.01 cm2/m the calculation adds to each part as a rounding
// margin, their sum, and the beam minimum where it governs (beside the parts
// themselves, which it exceeds). Each step prints the stored value. Nothing
// where Asw/s already reads as AstTg.
void OutSezRtfS::derivazioneAstTg(FileRtf& f, double aswS) {
    const RisulSez2& r = *risultati;
    const DatiArma* a = datiArma;
    if (!a || formattaC("%.2f", aswS) == formattaC("%.2f", r.avS)) return;
    const bool staffe = a->insStaffe != 0, piegati = a->insPiegati != 0;
    if (!staffe && !piegati) return;
    const bool entrambi = staffe && piegati;
    const double somma = r.asStaffeTaglio + r.asPiegatiTaglio;
    const bool minimo = r.avS > somma + 0.005;
    const std::string ast = formattaC("%.2f", r.asStaffeTaglio), asb = formattaC("%.2f", r.asPiegatiTaglio);
    const auto fattore = [](double gradi) {
        const double g = gradi * std::numbers::pi / 180.0;
        return std::sin(g) + std::cos(g);
    };
    const char* margine = "0.01 cm\xB2/m: margine di arrotondamento del calcolo";
    const char* ultimo = !entrambi && !minimo ? "AstTg" : nullptr;
    if (staffe) {
        const double alfa = a->inclinStaffe;
        std::string simboli = "Asw/s", numeri = formattaC("%.2f", aswS), nota = margine;
        if (entrambi) {
            simboli = formattaC("%g%%\x95", a->percStaffe) + simboli;
            numeri = formattaC("%g\x95", a->percStaffe / 100) + numeri;
        }
        if (alfa != 90.0) {
            simboli += "/(sin\xA5" "a+cos\xA5" "a)";
            numeri += formattaC("/%.4f", fattore(alfa));
            nota = formattaC("\xA5" "a=%g\xB0; ", alfa) + nota;
        }
        f.scrivi(1, "       %s= %s + 0.01= %s + 0.01= %s cm\xB2/m (%s)", ultimo ? ultimo : "Ast/s", simboli.c_str(),
                 numeri.c_str(), ast.c_str(), nota.c_str());
    }
    if (piegati) {
        const Materiale* mat = materialeRisultati();
        const double fyds = mat ? mat->fyds : 0, fyd = mat ? mat->fyd : 0;
        const double beta = a->inclinPiegati, perc = entrambi ? a->percPiegati : 100.0;
        const std::string nota = formattaC("\xA5" "b=%g\xB0", beta) + (staffe ? "" : std::string("; ") + margine);
        f.scrivi(1,
                 "       %s= %g%%\x95" "Asw/s\x95" "fydSt/(0.8\x95" "fyd\x95(sin\xA5" "b+cos\xA5" "b)) + 0.01= "
                 "%g\x95%.2f\x95%.2f/(0.8\x95%.2f\x95%.4f) + 0.01= %s cm\xB2/m (%s)",
                 ultimo ? ultimo : "Asb/s", perc, perc / 100, aswS, tensioneUtenteBase(fyds), tensioneUtenteBase(fyd),
                 fattore(beta), asb.c_str(), nota.c_str());
    }
    if (entrambi && !minimo)
        f.scrivi(1, "       AstTg= Ast/s + Asb/s= %s + %s= %.2f cm\xB2/m", ast.c_str(), asb.c_str(), r.avS);
    if (minimo) {
        const std::string parte = entrambi ? ast + " + " + asb : staffe ? ast : asb;
        const double bw = r.bwMinimoStaffe(), d = r.dStaffe;
        f.scrivi(1,
                 "       AstTg= max(0.10\x95(1+0.15\x95" "d/bw)\x95" "bw, %s)= max(0.10\x95(1+0.15\x95%.2f/%.2f)\x95%.2f, "
                 "%s)= %.2f cm\xB2/m (minimo per le travi)",
                 entrambi ? "Ast/s + Asb/s" : staffe ? "Ast/s" : "Asb/s", d, bw, bw, parte.c_str(), r.avS);
    }
}

// The steel for shear and torsion together: the check that asks the most on
// each leg, with its own shear, depth, inclination and legs, the sum of its
// terms on its legs, and the same steel on each of the stirrups' legs where
// they are others (the check of a shear across the plane of bending crosses
// other legs). Where bent bars take a share of the shear (codes 2 and 3),
// the stirrups take the rest of it and the whole torsion. Results that did
// not keep its terms give the steel alone, on the stirrups' legs. Returns
// the steel written, on the stirrups' legs.
double OutSezRtfS::areaStaffeTaglioTorsione(FileRtf& f, bool ntc) {
    const RisulSez2& r = *risultati;
    const RisulSez2::TaglioETorsione& t = scelta.taglioETorsione;
    const int comb = r.combStaffeTaglioTorsione != 0 ? r.combStaffeTaglioTorsione : r.combTaglioTorsione;
    const int nb = taglio::legheStaffe(r.nBracci);
    if (t.comb == 0 || t.comb != comb) {
        f.scrivi(1, "Area staffe per Tg e Tor (Comb. n.ro %d): Asw=%.2f cm\xB2/m su %d bracci", comb,
                 r.asTaglioTorsione, nb);
        return r.asTaglioTorsione;
    }
    const DatiArma* a = datiArma;
    const bool conPiegati = ntc && a && a->insStaffe != 0 && a->insPiegati != 0 && a->percStaffe < 100.0;
    const double quota = conPiegati ? std::max(a->percStaffe, 0.0) / 100.0 : 1.0;
    const int bracci = taglio::legheStaffe(t.bracci);
    const int bracciTors = std::max(t.bracci, taglio::kBracciStaffaChiusa);
    const double propria = quota * t.taglio + bracciTors * t.atS;
    const double suNb = r.staffeTaglioTorsione(t, quota);
    if (ntc)
        f.scrivi(1, "Area staffe per Tg e Tor (Comb. n.ro %d): VEd=%.2f %s; d=%.2f cm; cot(\xA5q)=%.4f", comb,
                 forzaUtenteBase(t.vEd), umForzaBase, t.d, t.cot);
    else
        f.scrivi(1, "Area staffe per Tg e Tor (Comb. n.ro %d): VSdu=%.2f %s; d=%.2f cm", comb, forzaUtenteBase(t.vEd),
                 umForzaBase, t.d);
    const char* taglio = ntc ? "VEd/(fydSt\x95" "0.9\x95" "d\x95" "cot(\xA5q))" : "VSdu/(fydSt\x95" "0.9\x95" "d)";
    if (conPiegati)
        f.scrivi(1,
                 "       Asw= %g%%\x95%s + %d\x95" "Ast/s= %g\x95%.2f + %d\x95%.2f= %.2f cm\xB2/m su %d bracci "
                 "(il resto del taglio ai piegati)",
                 a->percStaffe, taglio, bracciTors, quota, t.taglio, bracciTors, t.atS, propria, bracci);
    else
        f.scrivi(1, "       Asw= %s + %d\x95" "Ast/s= %.2f + %d\x95%.2f= %.2f cm\xB2/m su %d bracci", taglio,
                 bracciTors, t.taglio, bracciTors, t.atS, propria, bracci);
    if (bracci != nb)
        f.scrivi(1, "       su Nb=%d bracci: Asw Tg e Tor= %d/%d\x95%.2f= %.2f cm\xB2/m", nb, nb, bracci, propria,
                 suNb);
    return suNb;
}

int OutSezRtfS::passoStaffe(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const DatiOpzioni* o = datiOpzioni;
    const double a1 = areaDaDiametro(datiArma ? datiArma->diamStaffe : 0);
    f.scrivi(2, scelta.progettoStaffe == 1 ? "PROGETTO PASSO STAFFE." : "VERIFICA PASSO STAFFE.");
    f.scrivi(0, " (N.ro bracci: NL=%d, Area singola staffa: A1s=%.4f cm\xB2)", r.nBracci, a1);
    f.scrivi(1, "N.B. I bracci considerati sono quelli delle staffe e le legature dell'anima aventi l'angolo,");
    f.scrivi(1, "con l'asse ort. all'asse neutro, inferiore a 45 gradi");
    areaStaffeTaglio(f, false);
    // The limits the calculation took (CalcSl::calcStaffe_), each under the
    // condition it applied it with, so that the smallest listed is the
    // largest pitch: the end zone (posSez 1), the concentrated loads, the
    // seismic detailing of the codes (normSism 1, 2, 7, or the decree's with
    // the seismic analysis and cir65) and, within it, the high ductility.
    const int ns = o ? o->normSism : 0;
    const bool regoleNuove = ns == 1 || ns == 2 || ns == 7;
    const bool critica = o && o->posSez == 1;
    const bool concentrato = o && o->carConc != 0;
    const bool sismico = o && (regoleNuove || (o->tipoAnalisi != 0 && ns == 0 && o->cir65 != 0));
    const bool altaDuttilita = o && ((regoleNuove && o->classDutt == 0) || (ns == 0 && o->cir65 != 0));
    const double phi = r.diamMinLong;
    const int tipo = formaSez ? formaSez->tipoForma : 0;
    const bool tondo = tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
    const double diametro = formaSez ? 2 * formaSez->base : 0;
    if (r.trave == 1) {
        passoTravi(f, a1);
        if (critica || concentrato) f.scrivi(1, "       s<= 12\x95\xD8min= 12\x95%.2f= %.2f cm", phi, 12 * phi);
        if (critica && sismico) {
            f.scrivi(1, "       s<= 15 cm");
            f.scrivi(1, "       s<= Hutile/4=%.2f/4=%.2f cm", dPassoTravi(), dPassoTravi() / 4);
            if (altaDuttilita) f.scrivi(1, "       s<= 6\x95\xD8min= 6\x95%.2f=%.2f cm", phi, 6 * phi);
        }
    } else if (r.trave == 0) {
        f.scrivi(1, "       s<= 25 cm");
        f.scrivi(1, "       s<= 15\x95\xD8min= 15\x95%.2f= %.2f cm", phi, 15 * phi);
        if (critica || concentrato) f.scrivi(1, "       s<= 12\x95\xD8min= 12\x95%.2f= %.2f cm", phi, 12 * phi);
        if (critica && sismico) {
            f.scrivi(1, "       s<= 15 cm");
            limiteLatoPilastro(f, "s<= ", tondo, diametro, r.lMin, 4);
            if (altaDuttilita) f.scrivi(1, "       s<= 6\x95\xD8min= 6\x95%.2f=%.2f cm", phi, 6 * phi);
        } else if (sismico) {
            limiteLatoPilastro(f, "s<= ", tondo, diametro, r.lMin, 2);
            if (ns == 0) f.scrivi(1, "       s<= 10\x95\xD8min= 10\x95%.2f=%.2f cm", phi, 10 * phi);
        }
    }
    if (r.combTorsione != 0) {
        const double ast3 = 0.15 * r.bTors;
        f.scrivi(1, "Area minima torsione   Ast3=0.15\x95" "b =%.2f cm\xB2/m", ast3);
        f.scrivi(1, "      s= 2\x95" "100\x95" "A1s/Ast3= %.2f cm", ast3 != 0 ? a1 * 200 / ast3 : 0.0);
        f.scrivi(1, "      s<= 20 cm");
        f.scrivi(1, "      s<= %.2f/8= %.2f cm", r.perimTors, r.perimTors / 8);
    }
    return 1;
}

// Which width the least stirrup steel of beams took: the web thickness of
// the section, whatever the shear's direction, or (results written before it
// was kept) the width of the stirrup design's combination.
void OutSezRtfS::notaLarghezzaMinimo(FileRtf& f, double bw) {
    const RisulSez2& r = *risultati;
    if (r.bwAnima > 0)
        f.scrivi(1, "       (bw=%.2f cm: spessore dell'anima della sezione, qualunque sia la direzione del taglio)", bw);
    else
        f.scrivi(1, "       (bw: larghezza d'anima della comb. n.ro %d, di progetto delle staffe)", r.combStaffe);
}

double OutSezRtfS::dPassoTravi() const {
    return risultati->dPassoTravi(scelta.altezzaPasso);
}

// s <= 0.8 d with the depth the calculation took; where that is the depth of
// another check than the governing shear's (another combination, or the
// other face of a split shear), the line says which.
void OutSezRtfS::limiteOttoDecimi(FileRtf& f, const char* simbolo, double d) {
    const RisulSez2& r = *risultati;
    std::string riga = formattaC("       %s 0.8\x95h utile= 0.8\x95 %.2f = %.2f cm", simbolo, d, 0.8 * d);
    const RisulSez2::AltezzaPasso& a = scelta.altezzaPasso;
    if (a.comb != 0 && std::fabs(d - a.d) < kAltezzaUguale && std::fabs(d - r.dTaglio) >= kAltezzaUguale)
        riga += formattaC(" (%s)", leggiMessaggio(kMsgAltezzaPasso, a.comb).c_str());
    f.scrivi(1, "%s", riga.c_str());
}

// Beam limits of the older codes. The depth limit is the one the
// calculation applied: 0.8 d of its shallowest shear check, none when d was
// not found.
void OutSezRtfS::passoTravi(FileRtf& f, double a1) {
    const RisulSez2& r = *risultati;
    if (r.combStaffe != 0) {
        const double bw = r.bwMinimoStaffe(), d = r.dStaffe;
        const double ast = bw != 0 ? 0.10 * (1 + 0.15 * d / bw) * bw : 0.0;
        f.scrivi(1, "Per le travi: Ast=0.10\x95(1+0.15\x95" "d/bw)\x95" "bw = %.2f cm\xB2/m", ast);
        if (r.bwAnima > 0) notaLarghezzaMinimo(f, bw);
        f.scrivi(1, "       s<= Nb\x95" "A1s/Ast= %.2f cm", ast != 0 ? a1 * r.nBracci * 100 / ast : 0.0);
    }
    if (dPassoTravi() > kProfonditaMinima) limiteOttoDecimi(f, "s<=", dPassoTravi());
    f.scrivi(1, "       s<= 33.3 cm");
}

int OutSezRtfS::passoStaffeNtc(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const double a1 = areaDaDiametro(datiArma ? datiArma->diamStaffe : 0);
    const bool staffe = datiArma && datiArma->insStaffe != 0, piegati = datiArma && datiArma->insPiegati != 0;
    const char* tipo = staffe && piegati ? "STAFFE E PIEGATI" : staffe ? "STAFFE" : piegati ? "PIEGATI" : "";
    const double angolo = piegati ? datiArma->inclinPiegati : staffe ? datiArma->inclinStaffe : 0.0;
    f.scrivi(2, scelta.progettoStaffe == 1 ? "PROGETTO " : "VERIFICHE ");
    f.scrivi(0, "PASSO %s. a %.0f\xB0 (N.ro bracci: Nb=%d, Area sing.: A1s=%.4f cm\xB2)", tipo, angolo, r.nBracci, a1);
    if (staffe || piegati) {
        f.scrivi(1, staffe && piegati
                        ? "N.B. I bracci considerati sono quelli di staffe, piegati e le legature dell'anima aventi "
                          "l'angolo,"
                    : staffe ? "N.B. I bracci considerati sono quelli delle staffe e le legature dell'anima aventi "
                               "l'angolo,"
                             : "N.B. I bracci considerati sono quelli dei piegati aventi l'angolo,");
        f.scrivi(1, "con l'asse ort. all'asse neutro, inferiore a 45 gradi");
    }
    areaStaffeTaglio(f, true);
    if (r.trave == 1)
        passoTraviNtc(f, a1);
    else if (r.trave == 0)
        passoPilastriNtc(f, a1);
    return 1;
}

// Beam limits of codes 2 and 3 with the web width and depth the calculation
// used: those of its shear check, or, when it found no width, the ones it
// takes from the shape.
void OutSezRtfS::passoTraviNtc(FileRtf& f, double a1) {
    const RisulSez2& r = *risultati;
    const DatiOpzioni* o = datiOpzioni;
    const int nl = r.nBracci;
    const auto limiti = [&](const char* titolo, double bw, double h) {
        const double ast = 0.15 * bw;
        f.scrivi(1, titolo, bw, ast);
        f.scrivi(1, "       s= Nb\x95" "A1s/Ast= %.2f cm", ast != 0 ? a1 * nl * 100 / ast : 0.0);
        if (h > kProfonditaMinima) limiteOttoDecimi(f, "s=", h);
    };
    const FormaSez* s = formaSez;
    const int forma = s ? s->tipoForma : 0;
    const double bwMinimo = r.bwMinimoStaffe();
    if (bwMinimo > kProfonditaMinima) {
        limiti("Area minima per le travi: Ast=0.15\x95" "bw = 0.15\x95%.2f = %.2f cm\xB2/m", bwMinimo, dPassoTravi());
        notaLarghezzaMinimo(f, bwMinimo);
    } else if (s && (forma == TipoForma::Circolare || forma == TipoForma::CircolareCava)) {
        limiti("Area minina per le travi: Ast=0.15\x95" "bw = 0.15\x95%.2f = %.2f cm\xB2/m", 2 * s->base,
               2 * s->base - 4);
    } else if (s && (forma == TipoForma::Rettangolare || forma == TipoForma::RettangolareCava ||
                     forma == TipoForma::SezT || forma == TipoForma::SezI || forma == TipoForma::SezC ||
                     forma == TipoForma::SezL || forma == TipoForma::TRovescia)) {
        limiti("Area minima per le travi: Ast=0.15\x95" "bw = 0.15\x95%.2f = %.2f cm\xB2/m", std::min(s->base, s->altezza),
               r.hUtile != 0 ? r.hUtile : s->altezza - 3);
        f.scrivi(1, "       (bw: lato minore della sezione)");
    } else if (r.hUtile != 0) {
        f.scrivi(1, "Per le travi deve aversi : Ast>0.15\x95" "bw cm\xB2/m");
        f.scrivi(1, "Non \xE8 stato possibile calcolare bw. Aggiungere un piccolo momento in direzione del taglio");
        f.scrivi(1, "       s= 0.8\x95h utile= 0.8\x95 %.2f = %.2f cm", r.hUtile, 0.8 * r.hUtile);
    } else {
        f.scrivi(1, "Per le travi deve aversi : Ast>0.15\x95" "bw cm\xB2/m  e  s<= 0.8\x95h utile");
        f.scrivi(1,
                 "Non \xE8 stato possibile calcolare bw e h utile. Aggiungere un piccolo momento in direzione del "
                 "taglio");
    }
    f.scrivi(1, "       s= 33.3 cm");
    if (o && o->posSez == 1 && o->tipoAnalisi != 0) {
        const bool bassa = o->classDutt != 0;
        const double phi = r.diamMinLong;
        // The calculation takes a quarter of the depth of its shallowest shear check.
        f.scrivi(1, "       s= Hutile/4=%.2f/4=%.2f cm", dPassoTravi(), dPassoTravi() / 4);
        if (bassa)
            f.scrivi(1, "       s= 8\x95\xD8min= 8\x95%.2f=%.2f cm (sez. in zona critica, CD \"B\")", phi, 8 * phi);
        else
            f.scrivi(1, "       s= 6\x95\xD8min= 6\x95%.2f=%.2f cm (sez. in zona critica, CD \"A\")", phi, 6 * phi);
        f.scrivi(1, bassa ? "       s= 22.5 cm" : "       s= 17.5 cm");
        f.scrivi(1, "       s= 24\x95\xD8 staffe=%.2f cm", 24 * (datiArma ? datiArma->diamStaffe : 0) * 0.1);
    }
}

void OutSezRtfS::passoPilastriNtc(FileRtf& f, double a1) {
    const RisulSez2& r = *risultati;
    const DatiOpzioni* o = datiOpzioni;
    const Materiale* mat = materialeRisultati();
    const double phi = r.diamMinLong;
    f.scrivi(1, "       s= 25 cm");
    f.scrivi(1, "       s= 12\x95\xD8min= 12\x95%.2f= %.2f cm", phi, 12 * phi);
    if (!o || o->tipoAnalisi == 0) return;
    const bool bassa = o->classDutt != 0;
    const double fcd = mat ? mat->fcd : 0, fyds = mat ? mat->fyds : 0;
    const auto confinamento = [&](double c, const char* formula, const char* passo) {
        const double astS = fyds != 0 ? r.bst * (fcd * c) / fyds : 0.0;
        f.scrivi(1, formula, r.bst, astS);
        f.scrivi(1, passo, astS != 0 ? r.nBracci * a1 / astS : 0.0);
    };
    if (o->posSez != 1) {
        if (!bassa)
            confinamento(0.08, "Staffe formula (7.4.28) con bst=%.2f:   Ast/s=0.08\x95" "fcd\x95" "bst/fydSt = %.4f cm\xB2/cm",
                         "       s<= Nb\x95" "A1s/Ast= %.2f cm");
        return;
    }
    const bool circolare =
        formaSez && (formaSez->tipoForma == TipoForma::Circolare || formaSez->tipoForma == TipoForma::CircolareCava);
    const double diam = formaSez ? 2 * formaSez->base : 0;
    // Critical zone: low ductility (CD "B") or high (CD "A").
    const double parte = bassa ? 2 : 3, volte = bassa ? 8 : 6;
    if (circolare)
        f.scrivi(1,
                 bassa ? "       s= Lmin/2=Diam/2=%.2f/2=%.2f cm (sez. in zona critica, CD \"B\")"
                       : "       s= Lmin/3=Diam/3=%.2f/3=%.2f cm (sez. in zona critica, CD \"A\")",
                 diam, diam / parte);
    else
        f.scrivi(1,
                 bassa ? "       s= Lmin/2=%.2f/2=%.2f cm  (sez. in zona critica, CD \"B\")"
                       : "       s= Lmin/3=%.2f/3=%.2f cm  (sez. in zona critica, CD \"A\")",
                 r.lMin, r.lMin / parte);
    f.scrivi(1, bassa ? "       s= 8\x95\xD8min= 8\x95%.2f=%.2f cm" : "       s= 6\x95\xD8min= 6\x95%.2f=%.2f cm", phi,
             volte * phi);
    f.scrivi(1, bassa ? "       s= 17.5 cm" : "       s= 12.5 cm");
    confinamento(bassa ? 0.08 : 0.12,
                 bassa ? "Staffe formula (7.4.28) con bst=%.2f:   Ast/s=0.08\x95" "fcd\x95" "bst/fydSt = %.2f cm\xB2/cm"
                       : "Staffe formula (7.4.28) con bst=%.2f:   Ast/s=0.12\x95" "fcd\x95" "bst/fydSt = %.2f cm\xB2/cm",
                 "       s= Nb\x95" "A1s/Ast= %.2f cm");
}
