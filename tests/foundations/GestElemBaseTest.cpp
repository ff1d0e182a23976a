/*
 * Exercises GestElemBase, a singly linked list that deletes the ElemBase elements it holds.
 * Elements are appended with aggiungi, chained from primo through successivo, and deleted by
 * eliminaPrimo, eliminaUltimo, svuota or the list's destructor. The Elemento subclass pushes its
 * id into a shared vector when destroyed, so each test can see which elements were deleted and in
 * what order. The file also covers the two extra constructors, errVirtual's report and the
 * OutputBase interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/ErrVirtual.h"
#include "foundations/GestElemBase.h"
#include "foundations/OutputBase.h"
#include "tests/support/TestEnv.h"

namespace {

// Records its destruction, so the list's deletions can be observed.
class Elemento : public ElemBase {
  public:
    // The vector is held by reference and must outlive every Elemento that writes to it.
    Elemento(GestElemBase* g, int id, std::vector<int>& distrutti)
        : ElemBase(g), id(id), distrutti(distrutti) {}
    ~Elemento() override { distrutti.push_back(id); }
    int id;

  private:
    std::vector<int>& distrutti;
};

// Every element in these tests is an Elemento, and the static_cast relies on that.
int idDi(ElemBase* e) {
    return static_cast<Elemento*>(e)->id;
}

class GestElemBaseTest : public ::testing::Test {
  protected:
    Elemento* nuovo(int id) { return new Elemento(&lista, id, distrutti); }
    // Declared before lista, so it is destroyed after lista. The list's destructor deletes the
    // remaining elements, and they still push into this vector.
    std::vector<int> distrutti;
    GestElemBase lista{nullptr};
};

TEST_F(GestElemBaseTest, ListaVuota) {
    EXPECT_TRUE(lista.vuota());
    EXPECT_EQ(lista.numeroElementi(), 0);
    EXPECT_EQ(lista.ultimo(), nullptr);
    // On an empty list eliminaPrimo deletes nothing and returns 0. In the test with three elements
    // it returns 1.
    EXPECT_EQ(lista.eliminaPrimo(), 0);
    lista.eliminaUltimo();  // nothing to do
    lista.svuota();
    EXPECT_TRUE(lista.vuota());
    EXPECT_TRUE(distrutti.empty());
}

// Constructing an element only records its manager: nodo and successivo stay null and the list
// stays empty. The test must therefore delete it itself.
TEST_F(GestElemBaseTest, CreareNonAggiunge) {
    Elemento* e = nuovo(1);
    EXPECT_EQ(e->gestore, &lista);
    EXPECT_EQ(e->nodo, nullptr);
    EXPECT_EQ(e->successivo, nullptr);
    EXPECT_TRUE(lista.vuota());
    delete e;
}

TEST_F(GestElemBaseTest, AggiungiInCodaImpostaILegami) {
    GestElemBase altra(nullptr);
    // An element built for another list shows that aggiungi rebinds gestore to this list, sets
    // nodo to the element itself and clears a stale successivo.
    Elemento* a = new Elemento(&altra, 1, distrutti);  // created for another list
    a->successivo = a;                                 // stale link, cleared on append
    lista.aggiungi(a);
    lista.aggiungi(nuovo(2));
    lista.aggiungi(nuovo(3));
    // A null pointer is ignored, so the count stays at 3.
    lista.aggiungi(nullptr);
    EXPECT_EQ(lista.numeroElementi(), 3);
    EXPECT_EQ(a->gestore, &lista);
    EXPECT_EQ(a->nodo, a);
    EXPECT_EQ(idDi(lista.primo), 1);
    EXPECT_EQ(idDi(lista.primo->successivo), 2);
    EXPECT_EQ(idDi(lista.ultimo()), 3);
    EXPECT_EQ(lista.ultimo()->successivo, nullptr);
}

TEST_F(GestElemBaseTest, EliminaPrimoDiTre) {
    for (int i = 1; i <= 3; ++i) lista.aggiungi(nuovo(i));
    EXPECT_EQ(lista.eliminaPrimo(), 1);
    EXPECT_EQ(lista.numeroElementi(), 2);
    EXPECT_EQ(idDi(lista.primo), 2);
    EXPECT_EQ(distrutti, std::vector<int>{1});
}

// First the single-element case, where removing the last element empties the list. Then, with
// three elements, the new last element (id 3) must end with a null successivo.
TEST_F(GestElemBaseTest, EliminaUltimo) {
    Elemento* solo = nuovo(1);
    lista.aggiungi(solo);
    EXPECT_EQ(lista.ultimo(), solo);
    lista.eliminaUltimo();
    EXPECT_TRUE(lista.vuota());
    EXPECT_EQ(distrutti, std::vector<int>{1});

    for (int i = 2; i <= 4; ++i) lista.aggiungi(nuovo(i));
    lista.eliminaUltimo();
    EXPECT_EQ(lista.numeroElementi(), 2);
    EXPECT_EQ(idDi(lista.ultimo()), 3);
    EXPECT_EQ(lista.ultimo()->successivo, nullptr);
    EXPECT_EQ(distrutti, (std::vector<int>{1, 4}));
}

// svuota deletes the elements from primo onward, in insertion order, and leaves the list ready to
// be filled again.
TEST_F(GestElemBaseTest, SvuotaCancellaInOrdineEPermetteDiRiempire) {
    for (int i = 1; i <= 3; ++i) lista.aggiungi(nuovo(i));
    lista.svuota();
    EXPECT_TRUE(lista.vuota());
    EXPECT_EQ(distrutti, (std::vector<int>{1, 2, 3}));
    lista.aggiungi(nuovo(5));
    EXPECT_EQ(lista.numeroElementi(), 1);
}

// Without svuota, leaving the scope still deletes the remaining elements in insertion order.
TEST(GestElemBaseDistruttore, CancellaGliElementiRimasti) {
    std::vector<int> distrutti;
    {
        GestElemBase lista(nullptr);
        for (int i = 1; i <= 3; ++i) lista.aggiungi(new Elemento(&lista, i, distrutti));
    }
    EXPECT_EQ(distrutti, (std::vector<int>{1, 2, 3}));
}

// The casts pick the constructor. The void* form stores its argument in contesto and leaves
// dispositivo null; the FDC* form leaves contesto null.
TEST(GestElemBaseCostruttori, OgniCostruttoreImpostaIlSuoMembro) {
    int impostazioni = 0;
    GestElemBase conContesto(nullptr, static_cast<void*>(&impostazioni));
    EXPECT_EQ(conContesto.contesto, &impostazioni);
    EXPECT_EQ(conContesto.dispositivo, nullptr);
    GestElemBase conDispositivo(nullptr, static_cast<FDC*>(nullptr));
    EXPECT_EQ(conDispositivo.contesto, nullptr);
    EXPECT_TRUE(conDispositivo.vuota());
}

// errVirtual reports at level 0, prefixing "Virtual function called: " to the name it is given,
// and returns -1.
TEST(ErrVirtualTest, SegnalaERestituisceMenoUno) {
    RisponditoreTest r;
    EXPECT_EQ(errVirtual("ElemBase2::scrivi"), -1);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].livello, 0);
    EXPECT_EQ(r.erroriInterni[0].testo, "Virtual function called: ElemBase2::scrivi");
}

// Deleting through an OutputBase pointer runs the derived destructor, which requires the base
// destructor to be virtual.
TEST(OutputBaseTest, UnaImplementazioneSiUsaESiCancellaDallaBase) {
    struct Scrittore : OutputBase {
        explicit Scrittore(bool& distrutto) : distrutto(distrutto) {}
        ~Scrittore() override { distrutto = true; }
        int outRelazione(int risultati) override { return risultati == 1 ? 1 : 0; }
        int outDistinta() override { return 2; }
        bool& distrutto;
    };
    bool distrutto = false;
    OutputBase* o = new Scrittore(distrutto);
    EXPECT_EQ(o->outRelazione(1), 1);
    EXPECT_EQ(o->outRelazione(0), 0);
    EXPECT_EQ(o->outDistinta(), 2);
    delete o;
    EXPECT_TRUE(distrutto);
}

}  // namespace
