#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/PreparaCarichi.h"
#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/FormuleCls.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "model/DatiLavoro.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/SezioneConAli.h"
#include "model/GeometriaContorno.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "reports/RigheSl.h"

// The shear, torsion, interaction and ductility blocks of the limit-state
// part (Italian codes): the values of the governing combination as the
// calculation stored them, with the formula of the code and the verdict.

namespace {

constexpr int kEsitoNonAdatta = -3;
constexpr int kEsitoNegativo = -1;  // outcomes below this stop the part
constexpr int kElementoTrave = 1;
constexpr double kResistenzaMinima = 1e-5;
constexpr double kFckDuttilita = 350;  // kg/cm2
constexpr double kTensioneDaVMin = 100;  // the stored vmin to its stress in kg/cm2
constexpr double kFckDuttilitaMPa = 50;
constexpr int kSismaOrd3274 = 1;
constexpr int kMsgSommaNonCalcolabile = 29700;
// "TEd < %.0f%%•TRcd: torsione trascurata per le armature, non per le bielle
// compresse", and the same with the older codes' names
constexpr int kMsgTorsioneTrascurataBielle = 32142;
constexpr int kMsgTorsioneTrascurataBielleVecchi = 32143;
// Two areas (cm2) within this are one.
constexpr double kAreaUguale = 1e-6;
// Depths closer than this (cm) are the same.
constexpr double kAltezzeUguali = 0.005;

bool codiciVecchi(int norma) {
    return norma == kNormaDM96 || norma == kNormaNTC2005;
}
bool codiciNtc(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}
double cotGradi(double gradi) {
    const double t = std::tan(gradi * std::numbers::pi / 180.0);
    return std::fabs(t) < 1e-12 ? 0.0 : 1.0 / t;
}

}  // namespace

using namespace RigheSl;

// Angle of the shear reinforcement: the stirrups, the bent bars, the larger
// of the two when both are given, 0 without either.
double OutSezRtfS::angoloArmTaglio() const {
    if (!datiArma) return 0;
    const bool staffe = datiArma->insStaffe != 0, piegati = datiArma->insPiegati != 0;
    if (staffe && piegati) return std::max(datiArma->inclinStaffe, datiArma->inclinPiegati);
    if (staffe) return datiArma->inclinStaffe;
    if (piegati) return datiArma->inclinPiegati;
    return 0;
}

OutSezRtfS::ArmaturaTaglio OutSezRtfS::armaturaTaglio() const {
    const RisulSez2& r = *risultati;
    ArmaturaTaglio a;
    if (!datiArma) return a;
    const DatiArma& d = *datiArma;
    const bool progetto = scelta.progettoStaffe == 1;
    a.alfa = d.inclinStaffe;
    a.beta = d.inclinPiegati;
    // Designed: the pitches the job keeps, which the calculation checked.
    a.passoStaffe = progetto ? r.passoStaffeProgettato() : d.passoStaffe;
    if (d.insStaffe != 0 && a.passoStaffe > 0)
        a.asw = r.nBracci * 100.0 * areaDaDiametro(d.diamStaffe) / a.passoStaffe;
    a.passoPiegati = progetto ? r.passoPiegatiProgettato() : d.passoPiegati;
    a.nPiegati = d.numBracciPiegati;
    double amin = 0;
    if (ferri && ferri->numFerri > 0)
        amin = *std::min_element(ferri->aree.begin(), ferri->aree.begin() + ferri->numFerri);
    if (d.insPiegati != 0 && a.passoPiegati > 0 && a.passoPiegati < taglio::kPassoPiegatiNessuno && amin > 0) {
        a.diamPiegati = diametroDaArea(amin);
        a.asb = a.nPiegati * 100.0 * amin / a.passoPiegati;
    }
    return a;
}

// The beam in the critical zone of a seismic frame above ground, high ductility.
bool OutSezRtfS::traveCriticaAltaDuttilita() const {
    const DatiOpzioni* o = datiOpzioni;
    return o && o->tipoAnalisi != 0 && o->classDutt == 0 && o->posSez == 1 && o->elemCostr == kElementoTrave &&
           o->tipoTrave == 0;
}

double OutSezRtfS::angoloRetta(double radianti) {
    double gradi = std::fmod(radianti * 180.0 / std::numbers::pi, 180.0);
    if (gradi < 0) gradi += 180.0;
    return gradi;
}

double OutSezRtfS::direzioneComponente(double angolo) const {
    const RisulSez2& r = *risultati;
    // The shear of the combination in the x, y axes, as the calculation
    // takes it (loads given in the principal axes are turned into them).
    double tx = 0, ty = 0;
    const int k = r.combTaglio - 1;
    if (sollSlu && k >= 0 && k < sollSlu->numComb && k < int(sollSlu->tx.size()) && k < int(sollSlu->ty.size())) {
        tx = sollSlu->tx[static_cast<std::size_t>(k)];
        ty = sollSlu->ty[static_cast<std::size_t>(k)];
        if (datiOpzioni && datiOpzioni->sollNote == 1 && formaSez) {
            const int n = std::min<int>(formaSez->numVertici, int(formaSez->vertici.size()));
            ruotaVettore(tx, ty, calcInerzie(formaSez->vertici.data(), n).alfa, tx, ty);
        }
    }
    // The component lies across the stored angle; its sense is the shear's.
    double t = angolo + std::numbers::pi / 2.0;
    if (tx * std::cos(t) + ty * std::sin(t) < 0) t += std::numbers::pi;
    double gradi = std::fmod(t * 180.0 / std::numbers::pi, 360.0);
    if (gradi < 0) gradi += 360.0;
    return gradi >= 360.0 - 5e-3 ? 0.0 : gradi;
}

// The depth d and the width bw of the shear block are taken along the shear
// component checked: when it is inclined they are not the section's, and the
// depth of the section in that direction is said, with the direction and,
// for the component across the neutral axis, the neutral axis's angle.
void OutSezRtfS::direzioneTaglio(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (!formaSez || formaSez->numVertici < 1) return;
    const auto primo = formaSez->vertici.begin();
    const auto ultimo = primo + std::min<int>(formaSez->numVertici, int(formaSez->vertici.size()));
    const auto [basso, alto] = std::minmax_element(primo, ultimo, [](PuntoSez a, PuntoSez b) { return a.y < b.y; });
    const double altezza = alto->y - basso->y;
    // A record without the depth of the shear direction says nothing of it.
    if (!(r.hTaglio > 0) || std::fabs(r.hTaglio - altezza) <= kAltezzeUguali) return;
    const double direzione = direzioneComponente(r.angoloTaglio);
    // The neutral axis of the shear combination, when the component checked
    // is the one across it (the calculation stores the axis's inclination
    // per combination in the same angle).
    const auto k = static_cast<std::size_t>(r.combTaglio - 1);
    const bool attraverso = vettoriLetti && r.combTaglio > 0 && k < r.inclinazioneComb.size() &&
                            std::fabs(std::sin(r.angoloTaglio - r.inclinazioneComb[k])) < 1e-9;
    if (attraverso) {
        f.scrivi(1,
                 "d e bw ortogonali all'asse neutro inclinato di %.2f\xB0 (taglio in direzione %.2f\xB0): altezza "
                 "della sezione in tale direzione h=%.2f cm (lungo y: %.2f cm)",
                 angoloRetta(r.angoloTaglio), direzione, r.hTaglio, altezza);
    } else {
        f.scrivi(1,
                 "d e bw lungo la direzione del taglio (%.2f\xB0): altezza della sezione in tale direzione "
                 "h=%.2f cm (lungo y: %.2f cm)",
                 direzione, r.hTaglio, altezza);
    }
}

std::string OutSezRtfS::nomeLarghezzaTaglio(double angolo, double bw) const {
    const auto uguale = [bw](double b) { return std::fabs(bw - b) < kAltezzeUguali; };
    double asse = 0;
    if (formaSez &&
        taglio::assiDeiLati(formaSez->vertici.data(),
                            std::min<int>(formaSez->numVertici, int(formaSez->vertici.size())),
                            formaSez->numLati, asse) &&
        std::fabs(std::sin(2.0 * (angolo - asse))) < 1e-6) {
        if (formaSez->tipoForma == TipoForma::SezL && (uguale(formaSez->base) || uguale(formaSez->spessore2)))
            return "spessore dell'ala lungo la direzione del taglio";
        if (formaSez->tipoForma == TipoForma::Rettangolare &&
            (uguale(formaSez->base) || uguale(formaSez->altezza)))
            return "lato della sezione ortogonale al taglio";
        return "larghezza minima dell'anima o dell'ala lungo la direzione del taglio";
    }
    return "larghezza minima ortogonale al taglio tra le barre estreme: la sezione non ha lati in questa "
           "direzione";
}

// The width of a single shear check across the section's y axis (an
// inclined shear, or one along x): what it is. Two components are named with
// their own lines.
void OutSezRtfS::larghezzaTaglio(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (r.vTaglioAltra > 0 || !(r.bw > 0) || std::fabs(std::sin(r.angoloTaglio)) < 1e-9) return;
    f.scrivi(1, "bw=%.2f cm (%s)", r.bw, nomeLarghezzaTaglio(r.angoloTaglio, r.bw).c_str());
}

// A shear split in two components at right angles (along the section's
// sides, or along the normal of the neutral axis and across it), each checked
// in its own direction with its own depth and width, the width named; the
// lines below are those of the worse check.
void OutSezRtfS::componentiTaglio(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (!(r.vTaglioAltra > 0)) return;
    f.scrivi(1, "Taglio obliquo: due componenti, ciascuna verificata nella sua direzione con la sua altezza utile e "
                "la sua larghezza d'anima");
    // The direction the component acts along, with the sense of the shear.
    f.scrivi(1,
             "   V=%.2f %s (direzione a %.2f\xB0): d=%.2f cm; bw=%.2f cm (%s)   (verifica pi\xF9 "
             "sfavorevole, sotto)",
             forzaUtenteBase(r.vEd), umForzaBase, direzioneComponente(r.angoloTaglio), r.dTaglio, r.bw,
             nomeLarghezzaTaglio(r.angoloTaglio, r.bw).c_str());
    f.scrivi(1, "   V=%.2f %s (direzione ortogonale): d=%.2f cm; bw=%.2f cm (%s)",
             forzaUtenteBase(r.vTaglioAltra), umForzaBase, r.dTaglioAltra, r.bwTaglioAltra,
             nomeLarghezzaTaglio(r.angoloTaglio + std::numbers::pi / 2.0, r.bwTaglioAltra).c_str());
}

void OutSezRtfS::rigaTaglioSulleBielle(FileRtf& f, const char* v, double scala) {
    const RisulSez2& r = *risultati;
    f.scrivi(1,
             "%s: V*=%s+V2\x95(bw\x95" "d)/(bw2\x95" "d2)= %.2f+%.2f\x95(%.2f\x95%.2f)/(%.2f\x95%.2f)= %.2f %s",
             msg(kMsgBielleComuni).c_str(), v, forzaUtenteBase(r.vEd), forzaUtenteBase(r.vTaglioAltra),
             r.bw * scala, r.dTaglio * scala, r.bwTaglioAltra * scala, r.dTaglioAltra * scala,
             forzaUtenteBase(r.taglioSulleBielle()), umForzaBase);
}

// The joint check of the struts both components of a split shear load:
// V* = VEd + V2 (bw d) / (bw2 d2) against this face's strut resistance vRcd
// (kg), i.e. VEd / VRcd + V2 / VRcd,2 <= 1, with the names of the code
// (VSdu, VRdu for the older ones); true when it holds or when the shear has
// one component.
bool OutSezRtfS::bielleComuni(FileRtf& f, double vRcd) {
    const RisulSez2& r = *risultati;
    if (!(r.vTaglioAltra > 0) || !(vRcd > 0)) return r.vEd <= vRcd * (1.0 + 1e-9);
    const bool vecchi = codiciVecchi(datiOpzioni ? datiOpzioni->norma : kNormaDM96);
    const char* v = vecchi ? "VSdu" : "VEd";
    const char* res = vecchi ? "VRdu" : "VRcd";
    const double vStella = r.taglioSulleBielle();
    rigaTaglioSulleBielle(f, v, 1.0);
    const double u = vStella / vRcd;
    const bool regge = u <= 1.0 + 1e-9;
    const std::string riga = formattaC("%s/%s + V2/%s,2 = V*/%s= %.2f/%.2f= %.3f %s 1", v, res, res, res,
                                       forzaUtenteBase(vStella), forzaUtenteBase(vRcd), u, regge ? "<=" : ">");
    if (regge) {
        f.scrivi(1, "%s    =>  VERIFICA POSITIVA", riga.c_str());
    } else {
        tutteVerificate = 0;
        f.testoRosso();
        f.scrivi(1, "%s    =>  ", riga.c_str());
        f.scrivi(0, "%s", msg(kMsgNegativa).c_str());
        f.testoNormale();
    }
    return regge;
}

// The mean compression of the web, NEd / Ac, and the alpha c it gives the
// struts (NTC 2018 [4.1.22]); a compression that reaches fcd leaves them
// nothing, and the line says so.
void OutSezRtfS::compressioneAnima(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const double fcd = mat ? mat->fcd : 0;
    if (!(r.tensMediaCp > 0) || !(fcd > 0)) return;
    f.scrivi(1, "\xA5scp=NEd/Ac=%.2f %s = %.4f\x95" "fcd  =>  \xA5" "ac=%.4f", tensioneUtente(r.tensMediaCp), umTensione,
             r.tensMediaCp / fcd, r.alfaC);
    if (r.tensMediaCp >= fcd)
        rigaRossa(f, 1,
                  "\xA5scp >= fcd: la compressione media impegna tutta la resistenza del calcestruzzo, "
                  "le bielle d'anima non portano taglio (\xA5" "ac=0)");
}

int OutSezRtfS::verificaTaglio(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const double fcd = mat ? mat->fcd : 0, fctd = mat ? mat->fctd : 0, fck = mat ? mat->fck : 0;
    f.scrivi(2, "VERIFICHE TAGLIO comb. n.ro: %d; (fcd=%.4f, fctd=%.2f, fck=%.2f in %s)", r.combTaglio,
             tensioneUtente(fcd), tensioneUtente(fctd), tensioneUtente(fck), umTensione);
    direzioneTaglio(f);
    larghezzaTaglio(f);
    componentiTaglio(f);
    const double vEd = forzaUtenteBase(r.vEd);
    // The calculation checks the member without shear reinforcement when the
    // user says so or when the section has no stirrup legs in the shear direction.
    const bool senzaArmatura = (datiArma && datiArma->nonArmaTg != 0) || r.nBracci == 0;
    if (senzaArmatura) {
        f.scrivi(1, "Verifica dell'armatura longitudinale per elementi senza armatura trasversale a taglio.");
        if (codiciVecchi(norma)) {
            f.scrivi(1, "VSdu=%.2f %s; d=%.2f cm; bw=%.2f cm; \xA5rL=%.4g; \xA5" "d=%.4f, r=%.4f", vEd, umForzaBase,
                     r.dTaglio, r.bw, r.rhoL, r.deltaTaglio, r.rTaglio);
            if (r.esitoTaglioSenzaArm) {
                f.scrivi(1, "VSdu < 0.25\x95" "fctd\x95r\x95(1+50\x95\xA5rL)\x95" "bw\x95" "d\x95\xA5" "d = %.2f %s   =>  VERIFICA POSITIVA",
                         forzaUtenteBase(r.vRd0), umForzaBase);
            } else {
                f.scrivi(1, "VSdu > 0.25\x95" "fctd\x95r\x95(1+50\x95\xA5rL)\x95" "bw\x95" "d\x95\xA5" "d = %.2f %s",
                         forzaUtenteBase(r.vRd0), umForzaBase);
                if (r.deltaTaglio == 0)
                    f.scrivi(1, "La sezione senza armature trasversali non \xE8 adatta a resistere a sforzi di trazione");
                marcaNegativa(f, 1);
            }
        } else {
            // vmin is a stress, stored as the force of its MPa on 1 mm2 (daKN):
            // a hundredth of its kg/cm2 in either unit system. It is written
            // as the stress it is, beside sigma cp, so that (vmin + 0.15
            // sigma cp) bw d gives the VRd2 below.
            f.scrivi(1, "VEd=%.2f %s; d=%.2f cm; bw=%.2f cm; \xA5rL=%.4g; k=%.4f, \xA5sCP=%.4f, Vmin=%.4f %s", vEd,
                     umForzaBase, r.dTaglio, r.bw, r.rhoL, r.kTaglio, tensioneUtente(r.tensMediaCp),
                     tensioneUtente(kTensioneDaVMin * r.vMinTaglio), umTensione);
            f.scrivi(1, "VRd1=(0.18\x95k\x95(100\x95\xA5rL\x95" "fck)^(1/3)/\xA5gC  +  0.15\x95\xA5sCP)\x95" "bw\x95" "d = %.2f %s",
                     forzaUtenteBase(r.vRd1), umForzaBase);
            f.scrivi(1, "VRd2=( Vmin  +  0.15\x95\xA5sCP)\x95" "bw\x95" "d = %.2f %s", forzaUtenteBase(r.vRd2), umForzaBase);
            if (r.esitoTaglioSenzaArm) {
                f.scrivi(1, "VEd < max(VRd1, VRd2)      => VERIFICA POSITIVA");
            } else {
                f.scrivi(1, "VEd > max(VRd1, VRd2)  => ");
                marcaNegativa(f, 0);
            }
        }
    } else if (codiciVecchi(norma)) {
        f.scrivi(1, "VSdu=%.2f %s; d=%.2f cm; bw=%.2f cm", vEd, umForzaBase, r.dTaglio, r.bw);
        if (r.vTaglioAltra > 0) {
            f.scrivi(1, "VRdu,max= 0.30\x95" "fcd\x95" "bw\x95" "d = %.2f %s", forzaUtenteBase(r.vResCls),
                     umForzaBase);
            if (!bielleComuni(f, r.vResCls)) return 0;
        } else if (r.esitoTaglio == kEsitoNonAdatta)
            f.scrivi(1, "VSdu  >  0.30\x95" "fcd\x95" "bw\x95" "d = %.2f %s. *** SEZIONE NON ADATTA ***",
                     forzaUtenteBase(r.vResCls), umForzaBase);
        if (r.esitoTaglio < kEsitoNegativo) {
            rigaRossa(f, 1, "*** VERIFICHE NEGATIVE *****");
            return 0;
        }
        if (!(r.vTaglioAltra > 0))
            f.scrivi(1, "VSdu  <  0.30\x95" "fcd\x95" "bw\x95" "d = %.2f %s  =>  VERIFICA POSITIVA",
                     forzaUtenteBase(r.vResCls), umForzaBase);
        // The struts hold; the stirrups, which the pitch block checks, were
        // never designed nor checked.
        if (taglio::armaturaTaglioNonVerificata(r))
            rigaArmaturaTaglioNonVerificata(f, r, scelta.progettoStaffe == 1,
                                            formattaC("Asw/s=%.2f cm\xB2/m (comb. n.ro %d)", r.avS, r.combStaffe));
    } else if (!taglioArmatoNtc(f)) {
        return 0;
    }
    taglioSismico(f);
    return 1;
}

// Codes 2 and 3 with shear reinforcement; 0 when the section is unsuitable.
int OutSezRtfS::taglioArmatoNtc(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const double alfa = angoloArmTaglio();
    const double vEd = forzaUtenteBase(r.vEd);
    if (r.esitoTaglio == kEsitoNonAdatta) {
        f.scrivi(1, "VEd=%.2f %s; d=%.2f cm; bw=%.2f cm, \xA5" "ac=%.4f,  \xA5q=45\xB0, cot(45\xB0)=1", vEd, umForzaBase,
                 r.dTaglio, r.bw, r.alfaC);
        compressioneAnima(f);
        f.scrivi(1,
                 "VRcd(\xA5q=45\xB0)= 0.90\x95" "d\x95" "bw\x95\xA5" "ac\x95" "fcd\x95" "0.5\x95(cot(%.2f\xB0)+cot(45\xB0))/(1+ cot(45\xB0)\xB2) = %.2f %s.",
                 alfa, forzaUtenteBase(r.vResCls), umForzaBase);
        if (r.vTaglioAltra > 0) {
            bielleComuni(f, r.vResCls);
            f.testoRosso();
            f.scrivi(1, "Verifica cls d'anima per \xA5q=45\xB0 : V* > VRcd  *** SEZIONE NON ADATTA ***");
        } else {
            f.testoRosso();
            f.scrivi(1, "Verifica cls d'anima per \xA5q=45\xB0 : VEd > VRcd  *** SEZIONE NON ADATTA ***");
        }
        f.scrivi(1, "Per nessun valore di \xA5q ammesso la sezione potr\xE0 verificare    ");
        f.scrivi(0, "%s", msg(kMsgNegativa).c_str());
        f.testoNormale();
        return 0;
    }
    // A design given up laid no reinforcement to check.
    if (taglio::armaturaTaglioNonVerificata(r)) {
        taglioNonVerificatoNtc(f);
        return 1;
    }
    const bool staffe = datiArma && datiArma->insStaffe != 0, piegati = datiArma && datiArma->insPiegati != 0;
    const double diam = datiArma ? datiArma->diamStaffe : 0;
    // Designed stirrups are checked at the pitch the job keeps; the line
    // gives it, and the pitch computed beside it when they read apart.
    const auto rigaStaffe = [&](double angolo, double passo, double asw) {
        if (scelta.progettoStaffe == 1 && std::fabs(r.passoStaffe - passo) >= 0.005)
            f.scrivi(0,
                     "Staffe a %.0f\xB0   1\xA5"
                     "f%.0f a %d br. ogni %.2f cm (calcolato %.2f cm)  => Asw/s=%.2f cm\xB2/m",
                     angolo, diam, r.nBracci, passo, r.passoStaffe, asw);
        else
            f.scrivi(0, "Staffe a %.0f\xB0   1\xA5" "f%.0f a %d br. ogni %.2f cm  => Asw/s=%.2f cm\xB2/m", angolo, diam,
                     r.nBracci, passo, asw);
    };
    // The check that governs the shear reinforcement (the combination, and
    // the component of its shear, that ask the most of it) may be another
    // than the strut's: its resistance is the one stored with it, at its own
    // depth and cot theta, and the closing line compares its own shear.
    const bool conStaffe = r.taglioArmaturaConfrontata();
    const double dStaffe = conStaffe ? r.dStaffe : r.dTaglio;
    const double cotStaffe = conStaffe ? r.cotTetaStaffe : r.cotTeta;
    const bool stessaVerifica = !conStaffe || (r.combStaffe == r.combTaglio && r.vSdStaffe == r.vEd &&
                                               r.dStaffe == r.dTaglio && r.cotTetaStaffe == r.cotTeta);
    // The shear resisted by steel per metre at an angle (kg).
    const auto resistenza = [&](double fy, double angolo, double as) {
        return taglio::resistenzaArmaturaTaglio(fy, dStaffe, std::sin(angolo * std::numbers::pi / 180.0),
                                                cotGradi(angolo), cotStaffe, as);
    };
    const char* rigaVEd = "VEd=%.2f %s; d=%.2f cm; bw=%.2f cm, \xA5" "ac=%.4f, cot(\xA5q)=%.4f";
    ArmaturaTaglio a;
    a.alfa = alfa;
    if (piegati) {
        // Stirrups and bent bars, each by its own angle and steel, as the
        // calculation checks them: adopted by the design, or as given.
        a = armaturaTaglio();
        f.scrivi(1, scelta.progettoStaffe == 1 ? "Armatura adottata: " : "Armatura da verificare: ");
        if (staffe) rigaStaffe(a.alfa, a.passoStaffe, a.asw);
        if (a.asb > 0)
            f.scrivi(1, "Piegati a %.0f\xB0   %d\xA5" "f%.0f ogni %.2f cm  => Asb/s=%.2f cm\xB2/m", a.beta, a.nPiegati,
                     a.diamPiegati, a.passoPiegati, a.asb);
        else
            f.scrivi(1, "Piegati a %.0f\xB0: nessuno  => Asb/s=0.00 cm\xB2/m", a.beta);
        f.scrivi(1, rigaVEd, vEd, umForzaBase, r.dTaglio, r.bw, r.alfaC, r.cotTeta);
    } else if (scelta.progettoStaffe == 1 && staffe && passoStaffeAdottato() > 0) {
        // The stirrups the design adopted, as the calculation checked them.
        const double passo = passoStaffeAdottato();
        a.asw = r.nBracci * 100.0 * areaDaDiametro(diam) / passo;
        f.scrivi(1, "Staffe adottate: ");
        rigaStaffe(alfa, passo, a.asw);
        f.scrivi(1, rigaVEd, vEd, umForzaBase, r.dTaglio, r.bw, r.alfaC, r.cotTeta);
    } else if (scelta.progettoStaffe == 1) {
        a.asw = r.aswProg;
        if (datiOpzioni && datiOpzioni->elemCostr == kElementoTrave) a.asw = std::max(a.asw, 0.15 * r.bwMinimoStaffe());
        f.scrivi(1, "VEd=%.2f %s; d=%.2f cm; bw=%.2f cm, \xA5" "ac=%.4f, cot(\xA5q)=%.4f, Asw/s progettata=%.2f cm\xB2/m",
                 vEd, umForzaBase, r.dTaglio, r.bw, r.alfaC, r.cotTeta, a.asw);
    } else {
        const double passo = datiArma ? datiArma->passoStaffe : 0;
        a.asw = passo > 0 ? r.nBracci * 100.0 * areaDaDiametro(diam) / passo : 0;
        f.scrivi(1, "Armatura da verificare: ");
        if (staffe) rigaStaffe(alfa, passo, a.asw);
        f.scrivi(1, rigaVEd, vEd, umForzaBase, r.dTaglio, r.bw, r.alfaC, r.cotTeta);
    }
    compressioneAnima(f);
    if (traveCriticaAltaDuttilita())
        f.scrivi(1, "posto cot(\xA5q)=1 in quanto in zona critica di trave in elevazione e classe di duttilit\xE0 \"A\"");
    const double vRcd = forzaUtenteBase(r.vRcd);
    f.scrivi(1, "VRcd= 0.9\x95" "bw\x95" "d\x95\xA5" "ac\x95" "fcd\x95" "0.5\x95(cot(%.0f\xB0)+cot(\xA5q))/(1+ cot(\xA5q)\xB2) = %.2f %s", alfa,
             vRcd, umForzaBase);
    const double vSt = forzaUtenteBase(conStaffe ? r.vRsdStaffe : resistenza(mat ? mat->fyds : 0, a.alfa, a.asw));
    double vRsd = vSt;
    if (!stessaVerifica)
        f.scrivi(1, "Armatura a taglio, comb. n.ro %d: VEd=%.2f %s; d=%.2f cm; bw=%.2f cm, cot(\xA5q)=%.4f",
                 r.combStaffe, forzaUtenteBase(r.vSdStaffe), umForzaBase, r.dStaffe, r.bwStaffe, r.cotTetaStaffe);
    if (piegati) {
        const double vB = forzaUtenteBase(conStaffe ? r.vRsdPiegati : resistenza(mat ? mat->fyd : 0, a.beta, a.asb));
        vRsd = vSt + vB;
        f.scrivi(1,
                 "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(%.0f\xB0) + cot(\xA5q))\x95sin(%.0f\xB0) + 0.9\x95" "d\x95(Asb/s)\x95"
                 "fyd\x95( cot(%.0f\xB0) + cot(\xA5q))\x95sin(%.0f\xB0) = %.2f + %.2f = %.2f %s",
                 a.alfa, a.alfa, a.beta, a.beta, vSt, vB, vRsd, umForzaBase);
    } else {
        f.scrivi(1, "VRsd= 0.9\x95" "d\x95(Asw/s)\x95" "fyd_st\x95( cot(%.0f\xB0) + cot(\xA5q))\x95sin(%.0f\xB0) = %.2f %s", alfa,
                 alfa, vRsd, umForzaBase);
    }
    // Each check with the combination that governs it and its utilisation:
    // the strut (the combination above), the shear reinforcement (the least
    // ratio of its resistance to the shear, which may be another).
    const bool congiunta = r.vTaglioAltra > 0 && r.vRcd > 0;
    if (congiunta) {
        f.scrivi(1, "Puntone compresso: governa la comb. n.ro %d", r.combTaglio);
        bielleComuni(f, r.vRcd);
    } else if (r.vRcd > 0) {
        f.scrivi(1, "Puntone compresso: governa la comb. n.ro %d;  VEd/VRcd= %.2f/%.2f= %.3f", r.combTaglio, vEd, vRcd,
                 r.vEd / r.vRcd);
    }
    const double vRsdGov = r.vRsdStaffe + r.vRsdPiegati;
    if (r.combStaffe != 0 && vRsdGov > 0)
        f.scrivi(1, "Armatura a taglio: governa la comb. n.ro %d;  VEd/VRsd= %.2f/%.2f= %.3f", r.combStaffe,
                 forzaUtenteBase(r.vSdStaffe), forzaUtenteBase(vRsdGov), r.vSdStaffe / vRsdGov);
    // The verdict is the calculation's: the least ratio of the reinforcement's
    // resistance to the shear over the combinations (the strut failed above);
    // the line compares the shear and the resistance of that same check.
    const double vEdStaffe = conStaffe ? forzaUtenteBase(r.vSdStaffe) : vEd;
    const bool insufficiente = r.taglioArmaturaInsufficiente();
    const char* rel = insufficiente ? ">" : "<=";
    // The struts of a split shear were checked with both components above:
    // the closing line compares this component with its stirrups.
    std::string riga = stessaVerifica && !congiunta
                           ? formattaC("VEd %s min(VRsd, VRcd);   %.2f %s min(%.2f, %.2f)    =>  ", rel, vEdStaffe, rel,
                                       vRsd, vRcd)
                           : formattaC("VEd %s VRsd (comb. n.ro %d);   %.2f %s %.2f    =>  ", rel, r.combStaffe,
                                       vEdStaffe, rel, vRsd);
    if (insufficiente) {
        tutteVerificate = 0;
        f.testoRosso();
        f.scrivi(1, "%s", riga.c_str());
        f.scrivi(0, "%s", msg(kMsgNegativa).c_str());
        f.testoNormale();
    } else {
        f.scrivi(1, "%sVERIFICA POSITIVA", riga.c_str());
    }
    return 1;
}

// Codes 2 and 3, shear reinforcement asked and never checked (a stirrup
// design given up): the struts as checked, then the check of the
// reinforcement said not performed, why, and the steel the shear asks of
// stirrups and bent bars, named as not laid. No resistance is printed: one
// computed from the steel asked equals the shear and checks nothing.
void OutSezRtfS::taglioNonVerificatoNtc(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const double vEd = forzaUtenteBase(r.vEd), vRcd = forzaUtenteBase(r.vRcd);
    f.scrivi(1, "VEd=%.2f %s; d=%.2f cm; bw=%.2f cm, \xA5" "ac=%.4f, cot(\xA5q)=%.4f", vEd, umForzaBase, r.dTaglio,
             r.bw, r.alfaC, r.cotTeta);
    compressioneAnima(f);
    if (traveCriticaAltaDuttilita())
        f.scrivi(1, "posto cot(\xA5q)=1 in quanto in zona critica di trave in elevazione e classe di duttilit\xE0 \"A\"");
    f.scrivi(1, "VRcd= 0.9\x95" "bw\x95" "d\x95\xA5" "ac\x95" "fcd\x95" "0.5\x95(cot(%.0f\xB0)+cot(\xA5q))/(1+ cot(\xA5q)\xB2) = %.2f %s",
             angoloArmTaglio(), vRcd, umForzaBase);
    if (r.vTaglioAltra > 0 && r.vRcd > 0) {
        f.scrivi(1, "Puntone compresso: governa la comb. n.ro %d", r.combTaglio);
        bielleComuni(f, r.vRcd);
    } else if (r.vRcd > 0) {
        f.scrivi(1, "Puntone compresso: governa la comb. n.ro %d;  VEd/VRcd= %.2f/%.2f= %.3f", r.combTaglio, vEd, vRcd,
                 r.vEd / r.vRcd);
    }
    const bool staffe = datiArma && datiArma->insStaffe != 0, piegati = datiArma && datiArma->insPiegati != 0;
    std::string richiesta;
    if (piegati) {
        if (staffe)
            richiesta = formattaC("staffe a %.0f\xB0 Asw/s=%.2f cm\xB2/m, ", datiArma->inclinStaffe, r.asStaffeTaglio);
        richiesta += formattaC("piegati a %.0f\xB0 Asb/s=%.2f cm\xB2/m (comb. n.ro %d)", datiArma->inclinPiegati,
                               r.asPiegatiTaglio, r.combStaffe);
    } else {
        // A beam asks at least its least stirrup steel, 0.15 bw cm2/m.
        const bool trave = datiOpzioni && datiOpzioni->elemCostr == kElementoTrave;
        const double asw = trave ? std::max(r.aswProg, 0.15 * r.bwMinimoStaffe()) : r.aswProg;
        richiesta = formattaC("Asw/s=%.2f cm\xB2/m (comb. n.ro %d)", asw, r.combStaffe);
    }
    rigaArmaturaTaglioNonVerificata(f, r, scelta.progettoStaffe == 1, richiesta);
}

// Largest and smallest shear of a seismic beam in its critical zone.
void OutSezRtfS::taglioSismico(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    if (!traveCriticaAltaDuttilita() || !(codiciNtc(norma) || datiOpzioni->normSism == kSismaOrd3274)) return;
    const Materiale* mat = materialeRisultati();
    if (codiciNtc(norma)) {
        f.scrivi(2, norma == kNormaNTC2008 ? "Verifica taglio massimo e minimo (p. 7.4.4.1.2.2 NTC 2008)"
                                           : "Verifica taglio massimo e minimo");
        f.scrivi(1, "Vmax= %.2f; Vmin= %.2f  %s", forzaUtenteBase(r.vMax), forzaUtenteBase(r.vMin), umForzaBase);
        f.scrivi(1, "Vmin/Vmax= %.2f;  Vr1=(2-|Vmin/Vmax|)\x95" "fctd\x95" "bw\x95" "d= %.2f %s", r.rappVminVmax,
                 forzaUtenteBase(r.vR1), umForzaBase);
    } else {
        f.scrivi(1, "Verifica taglio massimo e minimo (p. 5.4.1.2 ORD. 3274)");
        f.scrivi(1, "Vmax= %.2f; Vmin= %.2f; Vr1=10\x95\xA5tRd\x95" "bw\x95" "d= %.2f; \xA5tRd= %.2f %s", forzaUtenteBase(r.vMax),
                 forzaUtenteBase(r.vMin), forzaUtenteBase(r.vR1), tensioneUtenteBase(calcTauRd(mat ? mat->Rck : 0)),
                 umForzaBase);
    }
    if (r.armDiagonale) {
        f.scrivi(1, "E' necessario disporre due ordini di armature diagonali a 45 gradi.");
        f.scrivi(1, "L'armatura per ciascuno dei due ordini deve essere maggiore di As= %.2f cm\xB2.", r.asDiagonale);
    } else {
        f.scrivi(1, "Non \xE8 necessario disporre due ordini di armature diagonali a 45 gradi.");
    }
    if (!codiciNtc(norma)) {
        if (r.esitoTaglioCiclico) {
            f.scrivi(1, "max(|Vmax|, |Vmin|) < 15\x95\xA5tRd\x95" "bw\x95" "d   =>   VERIFICA POSITIVA.");
        } else {
            f.scrivi(1, "max(|Vmax|, |Vmin|) > 15\x95\xA5tRd\x95" "bw\x95" "d   =>  ");
            marcaNegativa(f, 0);
        }
    }
}

// The closed stirrups the torsion check takes: those given, or those the
// design adopted at the pitch the job keeps; none in a member without shear
// reinforcement.
bool OutSezRtfS::staffeTorsionePresenti() const {
    return datiArma && datiArma->insStaffe != 0 && datiArma->nonArmaTg == 0 && passoStaffeAdottato() > 0;
}

// Their As/s of one leg (cm2/m).
double OutSezRtfS::staffeTorsioneUnBraccio() const {
    return staffeTorsionePresenti() ? 100.0 * areaDaDiametro(datiArma->diamStaffe) / passoStaffeAdottato() : 0.0;
}

// Their TRsd at the stored torsion check (kg cm), as the run compared it.
double OutSezRtfS::resistenzaStaffeTorsione() const {
    const Materiale* mat = materialeRisultati();
    return risultati->resistenzaStaffeTorsione(staffeTorsioneUnBraccio(), mat ? mat->fyds : 0.0);
}

int OutSezRtfS::verificaTorsione(FileRtf& f) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    if (!codiciVecchi(norma) && !codiciNtc(norma)) return 1;
    f.scrivi(2, "VERIFICA TORSIONE  (fcd=%.2f %s)", tensioneUtente(mat ? mat->fcd : 0), umTensione);
    const double tEd = forzaUtenteBase(r.tSd);
    if (codiciVecchi(norma)) {
        f.scrivi(1, "comb.: %d; TSdu=%.2f %scm; TRc=.5\x95" "fcd\x95" "Be\x95hs=%.2f %scm", r.combTorsione, tEd, umForzaBase,
                 forzaUtenteBase(r.tRcd), umForzaBase);
        f.scrivi(1, "Be=%.2f cm\xB2; ue=%.2f cm; de=%.2f cm; hs=%.2f cm; b=%.2f cm", r.areaTors, r.perimTors, r.deTors,
                 r.hsTors, r.bTors);
        f.scrivi(1, "Area ferri longitudinali perimetrali minima=%.2f cm\xB2", r.alMin);
        if (r.esitoTorsione == kEsitoNonAdatta) {
            rigaRossa(f, 1,
                      "Verifica bielle cls: TSdu > TRc   ****** VERIFICA NEGATIVA, SEZIONE DA RIDIMENSIONARE ******");
            return 0;
        }
        // The struts hold; the longitudinal bars (their area, spacing and
        // corners, checked below) belong to the same verdict.
        // So do the stirrups there are, against TSdu.
        const std::string staffe =
            r.torsioneStaffeScarse()
                ? formattaC("; staffe: TRsd=2\x95" "Be\x95(As/s)\x95" "fyd_st=%.2f %scm < TSdu",
                            forzaUtenteBase(resistenzaStaffeTorsione()), umForzaBase)
                : std::string();
        const std::string difetti = staffe + difettiBarreTorsione(true);
        if (difetti.empty()) {
            f.scrivi(1, "Verifica bielle cls: TSdu < TRc     VERIFICA POSITIVA");
            return 1;
        }
        tutteVerificate = 0;
        rigaRossa(f, 1, "Verifica bielle cls: TSdu < TRc" + difetti + "    =>  " + msg(kMsgNegativa));
        return 1;
    }
    f.scrivi(1, "comb.: %d; TEd=%.2f %scm;", r.combTorsione, tEd, umForzaBase);
    // The combination that governs the torsion and its utilisation, TEd / TRcd.
    if (r.tRcd > 0)
        f.scrivi(0, "  governa la torsione con TEd/TRcd= %.3f", r.tSd / r.tRcd);
    // A tee or an I whose flange holds no wall: the check took the web alone,
    // and its bars.
    if (const std::optional<SezioneConAli> anima = formaSez ? sezioneConAli(*formaSez) : std::nullopt;
        anima && std::fabs(r.areaSezTors - anima->anima * anima->altezza) < kAreaUguale &&
        r.areaCls > r.areaSezTors + kAreaUguale)
        f.scrivi(1, "Sezione divisa in rettangoli: le ali, pi\xF9 sottili di 1.5\x95t, non sono pareti; la torsione "
                    "\xE8 affidata all'anima %.2f x %.2f cm e alle barre lungo il suo contorno",
                 anima->anima, anima->altezza);
    if (r.esitoTorsione == kEsitoNonAdatta && r.tSd > r.tRcd45) {
        f.scrivi(1, "TRcd=2\x95" "A\x95t\x95" "0.5\x95" "fcd\x95" "cot(45)/(1+ cot(45)\xB2)=%.2f %scm", forzaUtenteBase(r.tRcd45), umForzaBase);
        f.scrivi(1, "con: A=%.2f cm\xB2; t=%.4f cm; cot(45)=1.", r.areaTors, r.tTors);
        rigaRossa(f, 1, "Verifica bielle cls per \xA5=45\xB0 : TEd > TRcd   *** SEZIONE NON ADATTA ***");
        rigaRossa(f, 1,
                  "Per nessun valore di \xA5q ammesso la sezione potr\xE0 verificare    ***** VERIFICHE NEGATIVE - "
                  "SEZIONE DA RIDIMENSIONARE*****");
        return 0;
    }
    f.scrivi(1, "TRcd=2\x95" "A\x95t\x95" "0.5\x95" "fcd\x95" "cot(\xA5q)/(1+ cot(\xA5q)\xB2)=%.2f %scm", forzaUtenteBase(r.tRcd),
             umForzaBase);
    if (r.esitoTorsione == kEsitoNonAdatta) {
        f.scrivi(1, "con: A=%.2f cm\xB2; t=%.4f cm; cot(\xA5q)=%.6f.", r.areaTors, r.tTors, r.cotTetaTors);
        rigaRossa(f, 1,
                  "Verifica bielle cls compresse: TEd > TRcd  ****** VERIFICA NEGATIVA - SEZIONE DA RIDIMENSIONARE "
                  "******");
        return 0;
    }
    const double cot = r.cotTetaTors;
    f.scrivi(1, "con: A=%.2f cm\xB2; t=%.4f cm; cot(\xA5q)=%.6f, um=%.4f cm", r.areaTors, r.tTors, cot, r.perimTors);
    f.scrivi(1, "Area ferri longitudinali perimetrali minima AL=%.2f cm\xB2", r.alMin);
    // TRld of the bars there are along the perimeter (the area the check of
    // the longitudinal torsion steel compares with AL minimum): with AL
    // minimum it would give TEd, whatever the bars.
    f.scrivi(1, "Area ferri longitudinali perimetrali adottata AL=%.2f cm\xB2", r.alPerimetrale);
    f.scrivi(1, "Staffe di progetto  (As/s)=%.2f cm\xB2/m", r.asTorsione);
    // TRsd of the stirrups there are, one leg of the closed stirrup: those
    // given, or those the design adopted; the required As/s would give TEd.
    const bool progetto = scelta.progettoStaffe == 1;
    const double diam = datiArma ? datiArma->diamStaffe : 0;
    const double passo = passoStaffeAdottato();
    const bool staffe = staffeTorsionePresenti();
    const double asPresente = staffeTorsioneUnBraccio();
    if (staffe)
        f.scrivi(1, "%s 1\xA5" "f%.0f ogni %.2f cm, un braccio: (As/s)=%.2f cm\xB2/m",
                 progetto ? "Staffe adottate" : "Staffe inserite", diam, passo, asPresente);
    else
        f.scrivi(1, "Staffe: nessuna  (As/s)=0.00 cm\xB2/m");
    const double fyd = mat ? mat->fyd : 0;
    const double tRsd = resistenzaStaffeTorsione();
    f.scrivi(1, "TRsd=2\x95" "A\x95(As/s)\x95" "fyd_st\x95" "cot(\xA5q)=%.2f %scm", forzaUtenteBase(tRsd), umForzaBase);
    const double den = r.perimTors * cot;
    const double tRld = den != 0 ? r.areaTors * 2 * fyd * r.alPerimetrale / den : 0;
    f.scrivi(1, "TRld=2\x95" "A\x95" "AL\x95" "fyd/(um\x95" "cot(\xA5q))=%.2f %scm", forzaUtenteBase(tRld), umForzaBase);
    // The stirrups fall short of the torsion alone: the pitch check, which
    // adds the shear, fails too. The bars fall short exactly when their area
    // is below AL minimum, the comparison of the calculation's check
    // (esitoArmTorsione), so the line and the stored verdict agree.
    // The bars' arrangement along the perimeter (their distance, a bar at each
    // corner) belongs to the same verdict, as it does to the stored outcome.
    const bool staffeScarse = r.torsioneStaffeScarse();
    const bool barreScarse = r.alPerimetrale < r.alMin;
    const std::string disposizione = difettiBarreTorsione();
    if (!staffeScarse && !barreScarse && disposizione.empty()) {
        f.scrivi(1, "Verifica: TEd < min(TRcd, TRsd, TRld)     VERIFICA POSITIVA");
        return 1;
    }
    tutteVerificate = 0;
    f.testoRosso();
    if (staffeScarse && barreScarse)
        f.scrivi(1, "Verifica: TEd > min(TRsd, TRld);   %.2f > min(%.2f, %.2f) %scm%s    =>  ", tEd,
                 forzaUtenteBase(tRsd), forzaUtenteBase(tRld), umForzaBase, disposizione.c_str());
    else if (staffeScarse || barreScarse)
        f.scrivi(1, "Verifica: TEd > %s;   %.2f > %.2f %scm%s    =>  ", staffeScarse ? "TRsd" : "TRld", tEd,
                 forzaUtenteBase(staffeScarse ? tRsd : tRld), umForzaBase, disposizione.c_str());
    else
        f.scrivi(1, "Verifica: TEd < min(TRcd, TRsd, TRld)%s    =>  ", disposizione.c_str());
    f.scrivi(0, "%s", msg(kMsgNegativa).c_str());
    f.testoNormale();
    return 1;
}

int OutSezRtfS::verificaTaglioTorsione(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (r.combTaglioTorsione == 0) return 1;
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    f.scrivi(2, "VERIFICA TAGLIO + TORSIONE  (%s e %scm)", umForzaBase, umForzaBase);
    const double v = r.vSdTT, vr = r.vRdTT, t = r.tSdTT, tr = r.tRdTT;
    const bool resistenze = std::fabs(tr) > kResistenzaMinima && std::fabs(vr) > kResistenzaMinima;
    // A null resistance leaves the sum undefined: it is shown as not computed.
    const double somma = resistenze ? std::fabs(t / tr) + std::fabs(v / vr) : 0;
    const bool negativa = r.esitoTaglioTorsione == kEsitoNonAdatta;
    // The torsion meets the shear of both faces of a split shear: the struts
    // carry V*, which the sum takes and the line gives as its shear.
    if (resistenze && (codiciVecchi(norma) || codiciNtc(norma)))
        f.scrivi(1, "%s", notaTaglioSulleBielle(codiciVecchi(norma) ? "VSdu" : "VEd").c_str());
    // A sum of exactly 1 holds (the struts may be inclined so that both reach
    // their resistance together): it is said "<= 1".
    if (codiciVecchi(norma)) {
        f.scrivi(1, "comb.: %d; VSdu=%.2f; VRdu=%.2f; TSdu=%.2f; TRdu=%.2f", r.combTaglioTorsione, forzaUtenteBase(v),
                 forzaUtenteBase(vr), forzaUtenteBase(t), forzaUtenteBase(tr));
        torsioneInterazioneTrascurata(f, kMsgTorsioneTrascurataBielleVecchi);
        if (!resistenze) {
            sommaNonCalcolabile(f, "VSdu/VRdu + TSdu/TRdu", negativa);
        } else if (negativa) {
            f.scrivi(1, "VSdu/VRdu + TSdu/TRdu = %.4f  > 1   ", somma);
            marcaNegativa(f, 0);
        } else {
            f.scrivi(1, "VSdu/VRdu + TSdu/TRdu = %.4f  <= 1       VERIFICA POSITIVA", somma);
        }
        return 1;
    }
    if (!codiciNtc(norma)) return 1;
    f.scrivi(1, "comb.: %d; VEd=%.2f; VRcd=%.2f; TEd=%.2f; TRcd=%.2f", r.combTaglioTorsione, forzaUtenteBase(v),
             forzaUtenteBase(vr), forzaUtenteBase(t), forzaUtenteBase(tr));
    // The inclination of both resistances, that of the torsion block when
    // the combination is the same (results that did not keep it leave it out).
    const double cot = scelta.taglioETorsione.cotInterazione;
    if (cot > 0) f.scrivi(0, "; cot(\xA5q)=%.4f", cot);
    torsioneInterazioneTrascurata(f, kMsgTorsioneTrascurataBielle);
    if (negativa && !resistenze) {
        sommaNonCalcolabile(f, "TEd/TRcd + VEd/VRcd", true);
    } else if (negativa) {
        f.scrivi(1, "TEd/TRcd + VEd/VRcd  = %.4f  > 1  ", somma);
        marcaNegativa(f, 0);
    } else if (resistenze) {
        f.scrivi(1, "TEd/TRcd + VEd/VRcd = %.4f  <= 1       VERIFICA POSITIVA", somma);
    }
    return 1;
}

// The torsion of the interaction below the material's share of TRcd: the
// calculation spared its steel, not its struts, and the line says so (the
// test is the calculation's, TEd < share x TRcd, on the values stored).
void OutSezRtfS::torsioneInterazioneTrascurata(FileRtf& f, int chiave) {
    const RisulSez2& r = *risultati;
    const Materiale* mat = materialeRisultati();
    const double perc = mat ? mat->percTor : 0;
    if (!(std::fabs(r.tSdTT) < perc * 0.01 * std::fabs(r.tRdTT))) return;
    f.scrivi(1, "%s", leggiMessaggio(chiave, perc).c_str());
}

// The interaction sum with a null stored resistance: said not computable
// (never a number), with the negative mark when the check failed.
void OutSezRtfS::sommaNonCalcolabile(FileRtf& f, const char* somma, bool negativa) {
    f.scrivi(1, "%s", leggiMessaggio(kMsgSommaNonCalcolabile, somma).c_str());
    if (negativa) marcaNegativa(f, 0);
}

int OutSezRtfS::verificaDuttilita(FileRtf& f) {
    const RisulSez2& r = *risultati;
    if (!(tensCMax > 0 && tensCMin < 0)) return 1;
    // x/d is not known: the check is listed as not performed.
    if (!duttilitaCalcolata()) return 1;
    const Materiale* mat = materialeRisultati();
    const int norma = datiOpzioni ? datiOpzioni->norma : kNormaDM96;
    const double fck = mat ? mat->fck : 0;
    const double xd = r.xSuD;
    if (codiciVecchi(norma)) {
        const bool alto = fck > kFckDuttilita;
        const double delta = std::clamp(1.25 * xd + (alto ? 0.56 : 0.44), 0.75, 1.0);
        const double limite = alto ? double(0.35f) : double(0.45f);
        const double rapp = datiOpzioni ? datiOpzioni->rappMNLim : 0;
        if (prevalentementeInflessa()) {
            f.scrivi(2, "VERIFICA DUTTILITA' PER SEZIONE PREVALENTEMENTE INFLESSA (fck= %.2f %s)", tensioneUtente(fck),
                     umTensione);
            if (r.esitoDuttilita > 0) {
                f.scrivi(1, "x/d = %.4f < %.4f  (\xA5" "d = %.4f)        VERIFICA POSITIVA", xd, limite, delta);
            } else {
                f.scrivi(1, "x/d = %.4f > %.4f  (\xA5" "d = %.4f)  ", xd, limite, delta);
                marcaNegativa(f, 0);
            }
        } else {
            f.scrivi(2, "Duttilita': x/d = %.4f (\xA5" "d = %.4f). Verifica non necessaria", xd, delta);
            f.scrivi(1, "(Sez. non prevalentemente inflessa: M/N < %.2f cm)", rapp);
        }
        return 1;
    }
    if (codiciNtc(norma) && r.trave == 1) {
        f.scrivi(2, "VALORI DI \xA5" "d (x/d= %.4f)", xd);
        const double epsCu = mat ? mat->epsCu : 0;
        const double base = inMPa(fck) > kFckDuttilitaMPa ? 0.54 : 0.44;
        const double delta = epsCu != 0 ? (0.0014 / epsCu + 0.6) * 1.25 * xd + base : 0;
        f.scrivi(1,
                 inMPa(fck) > kFckDuttilitaMPa ? "\xA5" "d = 0.54 + 1.25\x95(0.6 + 0.0014/\xA5" "ecu)\x95x/d  = %.4f"
                                               : "\xA5" "d = 0.44 + 1.25\x95(0.6 + 0.0014/\xA5" "ecu)\x95x/d  = %.4f",
                 delta);
    }
    return 1;
}

// The calculation stores x/d of the governing combination when it finds the
// effective depth; a partialised section then has x/d above 0.
bool OutSezRtfS::duttilitaCalcolata() const {
    return risultati->xSuD > 0;
}

bool OutSezRtfS::prevalentementeInflessa() const {
    const RisulSez2& r = *risultati;
    double m = 0, n = 0;
    const int c = r.combFless;
    if (sollSlu && c >= 1 && c <= int(sollSlu->mx.size())) {
        const auto k = static_cast<std::size_t>(c - 1);
        m = 100.0 * moduloVettore2D(sollSlu->mx[k], sollSlu->my[k]);
        n = sollSlu->n[k];
    }
    const double rapp = datiOpzioni ? datiOpzioni->rappMNLim : 0;
    return m != 0 && rapp != 0 && 1.0 / rapp > std::fabs(n) / m;
}

bool OutSezRtfS::duttilitaVerificata() const {
    return tensCMax > 0 && tensCMin < 0 && duttilitaCalcolata() && prevalentementeInflessa();
}
