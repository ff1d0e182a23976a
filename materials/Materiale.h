#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "materials/ElemArcBaseNew.h"

class DatiOpzioni;

// Version word of the material record written by this program.
constexpr std::int32_t kVersioneMateriale = 144;
// Size of the current record after the archive tag.
constexpr std::size_t kDimensioneRecordMateriale = 1272;
// Width of the custom steel and concrete names.
constexpr std::size_t kLarghezzaNomeAltro = 50;
constexpr std::size_t kLarghezzaLegnoClasse = 100;

// The values of a material, apart from the archive element's name, ID,
// description and colour. Stresses and moduli in kg/cm2, the specific weight
// as force per m3, strains as pure numbers, percTor in percent, dimTr in cm.
struct ValoriMateriale {
    std::int32_t tipo = 0;       // 0, 6, 7 reinforced concrete; 1 steel; 2 timber; 3-5 others
    std::int32_t classeCls = 0;  // fck * 100 + Rck in MPa
    double Rck = 0.0;
    double Rcm = 0.0;
    double fcm = 0.0;
    double gammaC = 0.0;
    std::int32_t tipoAcciaioBarr = 0;
    std::int32_t tipoAcciaioTg = 0;
    double gammaS = 0.0;
    // a, a/b, b, c, c/d, d, e
    std::array<double, 7> parametri139{};
    double E = 0.0;
    double poisson = 0.0;
    double pesoSpecifico = 0.0;
    double alfaTermico = 0.0;
    double G = 0.0;
    double E2 = 0.0;
    double poisson2 = 0.0;
    double alfaTermico2 = 0.0;
    double G2 = 0.0;
    double E3 = 0.0;
    double poisson3 = 0.0;
    double alfaTermico3 = 0.0;
    double G3 = 0.0;
    std::int32_t GDiverso = 0;  // 1: G as entered; 0: G = E / 2(1 + v)
    std::int32_t tipoOrtotropia = 0;
    double angoloMateriale = 0.0;
    std::uint8_t verTensSempreParz = 0;
    std::int32_t fctSpecificato = 0;
    double lambdaCls = 0.0;
    std::uint8_t limiteRadiceFc = 0;
    double fck = 0.0;
    double fcd = 0.0;
    double fctk = 0.0;
    double fctd = 0.0;
    double fctm = 0.0;
    double fcfm = 0.0;
    double f2 = 0.0;
    double epsCu = 0.0;
    double epsC0 = 0.0;
    double fyk = 0.0;
    double fyd = 0.0;
    double fbd = 0.0;
    double Es = 0.0;
    double epsSu = 0.0;
    double K = 0.0;
    double fyks = 0.0;
    double fyds = 0.0;
    double alfaRidFc = 0.0;
    double percTor = 0.0;
    double tensAmmCls = 0.0;
    double tensAmmAcc = 0.0;
    double coeN = 0.0;
    double tensAmmStaffe = 0.0;
    double tauC0 = 0.0;
    double tauC1 = 0.0;
    std::int32_t ridTens = 0;  // 0 none, 1 30 %, 2 10 %
    double dimTr = 0.0;
    double tauTorTA = 0.0;
    std::string nomeAltroCls;
    std::string nomeAltroAcciaioBarre;
    std::string nomeAltroAcciaioStaffe;
    std::int32_t leggeCls = 0;      // 1 parabola-rectangle, 0 rectangular block
    std::int32_t leggeAcciaio = 0;  // 1 bilinear, 0 standard
    std::uint8_t calcAutoCls = 0;
    std::uint8_t calcAutoAcciaio = 0;
    double beta1 = 0.0;
    double phiTrazione = 0.0;
    double phiStaffe = 0.0;
    double phiSpirale = 0.0;
    double phiTaglioTorsione = 0.0;
    double epsTy = 0.0;
    double epsTt = 0.0;
    std::uint8_t limiteDefCompressione = 0;
    double esponenteParabola = 0.0;
    std::array<std::array<double, 9>, 4> tabelle{};
    std::int32_t legnoParametro = 0;
    std::string legnoClasse;
    std::array<double, 6> legnoResistenze{};
    double legnoE90 = 0.0;
    double legnoDensita = 0.0;
    std::array<double, 5> legnoValori{};
    std::uint8_t legnoOpzione1 = 0;
    std::uint8_t legnoOpzione2 = 0;

    bool operator==(const ValoriMateriale&) const = default;
};

// One named material of the materials archive.
class Materiale : public ElemArcBaseNew, public ValoriMateriale {
  public:
    // The material gets its defaults for the design code of the archive's owner.
    explicit Materiale(GestElemBase2* gestore);

    int copiaDatiElemento(const ElemBase2& altro) override;
    int scriviDatiElementoVar(FileBinario& f) override;
    // Every stored number of the record is finite.
    bool valoriFiniti() const;
    int leggiDatiElementoVar(FileBinario& f) override;
    int leggiDatiElementoVar(FileBinario& f, CorpoPrecedente) override;
    int preEliminazione() override { return 1; }
    // Every field outside its window's range takes the default of the job's
    // code, in a material of the kinds the code windows edit (0, 6, 7).
    std::string correggiFuoriCampo() override;
    int impostaDatiDefault() override;
    int inputPropElemento(int esistente, std::string& nome, bool nomeModificabile) override;

    // Description, colour and every value equal (doubles exactly).
    bool stessiDati(const Materiale& altro) const;

    void valoriDaNormativa();
    void valoriClsDaNormativa();
    void valoriAcciaioDaNormativa();
    void ricalcolaDaNormativa();
    // The same under a given design code.
    void valoriClsDaNormativa(int codice);
    void valoriAcciaioDaNormativa(int codice);
    // True when every value the codes derive (concrete and steel) is what the
    // given code derives from this material's own class, strengths, partial
    // factors and steel grades.
    bool valoriDellaNorma(int codice) const;
    // The values a calculation under the given code uses. A material whose
    // derived values are those of a code of the same family (created or
    // recomputed from the code, never edited by hand) takes the values of the
    // given code; a material holding the user's own values keeps them, as
    // does a material of another kind, of a user-defined steel grade or of a
    // code without values of its own. True when the values were recomputed.
    bool valoriPerNormaLavoro(int codice);
    // Strength-reduction factor for a net tensile strain; tipoMembro 1 is spiral.
    double calcPhi(double epsT, int tipoMembro) const;
    std::string nomeAcciaioBarre() const;
    std::string nomeAcciaioStaffe() const;
    // Modal result of the material window for the job's code.
    int apriDialogoMateriale();
    // Stresses of records written before the exact MPa factor.
    void correggiUnitaPrec();
    void azzeraTabelle();

  private:
    int codice() const;
    DatiOpzioni* opzioniLavoro() const;
    void segnaModificato() const;
    void copiaPrimoInsieme();
    void correggiLeggePrec(int codice);
    void bloccoAmericano(int codice);
};

// The bar grade of the American family for a code above 70 (the grade given
// for the codes without one).
int tipoAcciaioNormaAmericana(int codice, int tipoAttuale);
