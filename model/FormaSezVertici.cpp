// The vertex tools of the generic outline, the vertex import and the moves
// of the whole outline run from the processing window. Each tool runs to its
// end inside the click of its button, through the drawing device's
// interactive input and the dialogs of DialoghiForma.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "foundations/Dialoghi.h"
#include "foundations/FDC.h"
#include "foundations/InputInterattivo.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/UtilFile.h"
#include "model/CampiForma.h"
#include "model/ControlloContorno.h"
#include "model/DialoghiForma.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "model/ImportVert.h"

namespace {

// Texts of the position prompts.
constexpr int kChiaveNuovoVertice = 20941;
constexpr int kChiaveVerticeNumero = 20942;
constexpr int kChiaveInserirePosizione = 20943;
constexpr int kChiaveAncheMouse = 20944;
constexpr int kChiaveCoordinate = 20945;
constexpr int kChiaveX = 20946;
constexpr int kChiaveY = 20947;
constexpr int kChiaveNuovaPosizione = 20951;
constexpr int kChiaveTrasla = 20952;
constexpr int kChiaveInserireTraslazione = 20953;
constexpr int kChiaveDifferenza = 20954;
constexpr int kChiaveDx = 20955;
constexpr int kChiaveDy = 20956;
// Texts of the vertex picks.
constexpr int kChiaveEliminaVertice = 11237;
constexpr int kChiaveSelezionaVertice = 11238;
constexpr int kChiaveEtichettaVertice = 11240;
constexpr int kChiaveModificaVertice = 11241;
constexpr int kChiaveDaSpostare = 11242;
constexpr int kChiaveDaEliminare = 11249;
constexpr int kChiaveEliminaTutti = 10375;
constexpr int kChiaveTitoloImport = 11314;

// Help contexts.
constexpr int kAiutoAggiungi = 139;
constexpr int kAiutoElimina = 140;
constexpr int kAiutoSelezionaModifica = 141;
constexpr int kAiutoPosizioneModifica = 142;
constexpr int kAiutoTrasla = 144;

// A point closer than this to the last vertex adds nothing (cm).
constexpr double kDistanzaMinimaAggiunta = 0.001;
// An imported point closer than this to the one read before it is skipped (cm).
constexpr double kDistanzaMinimaImport = 0.01;

// The filter of the vertex files, as description and patterns.
const char* const kFiltroImport =
    "Tutti i file (*.*)|*.*|File di testo (*.txt)|*.TXT|File esportato da Excel (*.prn)|*.PRN";

// msg1 arrives as finished text, such as the vertex number or "" for trasla. The other texts are
// message keys, and msg3 is always the mouse hint.
TestiPosizione2D testiPosizione(int titolo, const std::string& msg1, int msg2, int gruppo, int x, int y) {
    TestiPosizione2D t;
    t.titolo = testoMessaggio(titolo);
    t.msg1 = msg1;
    t.msg2 = testoMessaggio(msg2);
    t.msg3 = testoMessaggio(kChiaveAncheMouse);
    t.gruppo = testoMessaggio(gruppo);
    t.etichettaX = testoMessaggio(x);
    t.etichettaY = testoMessaggio(y);
    return t;
}

TestiSelezionaPunto testiSeleziona(int titolo, int msg2) {
    TestiSelezionaPunto t;
    t.titolo = testoMessaggio(titolo);
    t.msg1 = testoMessaggio(kChiaveSelezionaVertice);
    t.msg2 = testoMessaggio(msg2);
    t.etichettaNodo = testoMessaggio(kChiaveEtichettaVertice);
    return t;
}

// A scratch outline has no owner, and then nothing is repainted.
void ridisegna(ServiziProgramma* p) {
    if (p) p->ridisegna();
}

}  // namespace

void FormaSez::aggiungiVertici() {
    if (!fdc) return;
    const int n0 = std::clamp(numVertici, 0, kSlotVertici);
    // The prompt starts at the last vertex, or at the origin for an empty list. After each point,
    // x and y keep the point just entered, so the next prompt starts there.
    double x = n0 > 0 ? vertici[n0 - 1].x : 0.0;
    double y = n0 > 0 ? vertici[n0 - 1].y : 0.0;
    for (;;) {
        const std::string numero = leggiMessaggio(kChiaveVerticeNumero, numVertici + 1);
        const TestiPosizione2D testi = testiPosizione(kChiaveNuovoVertice, numero, kChiaveInserirePosizione,
                                                      kChiaveCoordinate, kChiaveX, kChiaveY);
        const int ancora = numVertici > 0 ? 1 : 0;
        if (fdc->inputPosizione2D(proprietario, testi, kAiutoAggiungi, x, y, ancora, 1) != EsitoInput::Dato)
            break;
        // A point closer than 0.001 cm to the last vertex, such as a second click on the same
        // spot, is dropped and the prompt repeats.
        const bool lontano =
            numVertici == 0 ||
            distanza2D(x, y, vertici[numVertici - 1].x, vertici[numVertici - 1].y) >= kDistanzaMinimaAggiunta;
        if (!lontano) continue;
        // The limit is 200 and not 201, so slot 200 stays free for the closing repeat that chiudi
        // appends.
        if (numVertici >= kMaxPuntiFormaSez) {
            // The list is full: the point is refused and the input ends.
            errore(kChiaveVerticiEsauriti, kMaxPuntiFormaSez);
            break;
        }
        vertici[numVertici] = {x, y};
        ++numVertici;
        // Until a point equals vertex 0, contaLati returns numVertici. For A B C D A it finds the
        // repeat at index 4, so there are 4 sides.
        numLati = contaLati();
        ridisegna(proprietario);
    }
    // The final repaint also runs when the input is cancelled.
    ridisegna(proprietario);
}

void FormaSez::modificaVertice() {
    if (!fdc || numVertici <= 0) return;
    const TestiSelezionaPunto scelta = testiSeleziona(kChiaveModificaVertice, kChiaveDaSpostare);
    for (;;) {
        int nodo = 0;
        const int n = std::min(numVertici, kSlotVertici);
        const int esito = fdc->selezionaPunto(proprietario, scelta, kAiutoSelezionaModifica, 0, 0, n, nodo, 0, 0,
                                              std::span<const Punto2D>(vertici.data(), n));
        if (esito != EsitoInput::Dato) break;
        // The pick is 1-based. A pick outside 1..n asks again.
        if (nodo < 1 || nodo > n) continue;
        PuntoSez& v = vertici[nodo - 1];
        double x = v.x, y = v.y;
        const TestiPosizione2D testi =
            testiPosizione(kChiaveModificaVertice, leggiMessaggio(kChiaveVerticeNumero, nodo),
                           kChiaveNuovaPosizione, kChiaveCoordinate, kChiaveX, kChiaveY);
        // A cancelled position leaves the vertex as it was and goes back to the pick.
        if (fdc->inputPosizione2D(proprietario, testi, kAiutoPosizioneModifica, x, y, 1, 0) == EsitoInput::Dato) {
            v = {x, y};
            ridisegna(proprietario);
        }
    }
    ridisegna(proprietario);
}

void FormaSez::eliminaVertice() {
    if (!fdc || numVertici <= 0) return;
    const TestiSelezionaPunto testi = testiSeleziona(kChiaveEliminaVertice, kChiaveDaEliminare);
    while (numVertici > 0) {
        int nodo = 0;
        const int n = std::min(numVertici, kSlotVertici);
        const int esito = fdc->selezionaPunto(proprietario, testi, kAiutoElimina, 0, 0, n, nodo, 0, 0,
                                              std::span<const Punto2D>(vertici.data(), n));
        if (esito != EsitoInput::Dato) break;
        if (nodo < 1 || nodo > n) continue;
        // Shifts the later vertices down one slot. With n = 5 and nodo = 2, vertices 3..5 move to
        // slots 1..3, numVertici becomes 4 and slot 4 is cleared.
        std::move(vertici.begin() + nodo, vertici.begin() + n, vertici.begin() + nodo - 1);
        numVertici = n - 1;
        vertici[numVertici] = {};
        // contaLati is recomputed only while vertices remain.
        if (numVertici > 0) numLati = contaLati();
        ridisegna(proprietario);
    }
    ridisegna(proprietario);
}

void FormaSez::eliminaTuttiVertici() {
    if (numVertici <= 0) return;
    if (domandaNo(kChiaveEliminaTutti) == Id::Yes) {
        vertici.fill({});
        numVertici = 0;
        numLati = 0;
    }
    // The owner is repainted even when the deletion is declined.
    ridisegna(proprietario);
}

bool FormaSez::chiudi() {
    if (numVertici <= 0) return true;
    const int n = std::min(numVertici, kSlotVertici);
    // An outline that is already closed is left as it is, with no repaint.
    if (vertici[n - 1] == vertici[0]) return true;
    // 200 open points still fit: the repeat goes to slot 200 and makes 201, the largest count a
    // record holds. A 201st entry that is not a repeat is refused.
    if (n > kMaxPuntiFormaSez) {
        errore(kChiaveVerticiEsauriti, kMaxPuntiFormaSez);
        return false;
    }
    vertici[n] = vertici[0];
    numVertici = n + 1;
    numLati = contaLati();
    ridisegna(proprietario);
    return true;
}

void FormaSez::importaVertici(std::string& cartellaImport) {
    const std::string cartella = cartellaDefault();
    // The import unit is kept in the program folder. A unit accepted in the dialog (result 1) is
    // written back there for the next import.
    int unita = leggiUnitaImportVert(cartella);
    int scelta = unita;
    if (dialoghi && dialoghi->unitaImport(scelta) == 1) {
        unita = scelta;
        scriviUnitaImportVert(cartella, unita);
    }
    std::string file;
    bool scelto = false;
    if (proprietario) {
        const RichiestaFile r{testoMessaggio(kChiaveTitoloImport), kFiltroImport, "", cartellaImport, ""};
        scelto = proprietario->dialogoApri(r, file);
    }
    if (scelto) {
        std::vector<PuntoSez> punti;
        // The list is replaced only when the reader returns 1; otherwise the old outline stays.
        if (leggiFileVertici(file, unita, punti) == 1) {
            vertici.fill({});
            numVertici = 0;
            for (std::size_t i = 0; i < punti.size(); ++i) {
                const PuntoSez& p = punti[i];
                // Each point is compared with the point read before it, not with the last point
                // kept. For points at x 0, 0.006 and 0.012, both later points are skipped,
                // although 0.012 is 0.012 from the kept 0.
                if (i > 0 && distanza2D(p.x, p.y, punti[i - 1].x, punti[i - 1].y) < kDistanzaMinimaImport)
                    continue;
                vertici[numVertici++] = p;
            }
            numLati = contaLati();
            // Loops given in any order: the outer contour first.
            ordinaAnelli(*this);
            ridisegna(proprietario);
        }
    }
    // The folder of the chosen file is remembered for the next dialog, and Cancel clears it. The
    // configuration is written in both cases.
    cartellaImport = scelto ? cartellaFile(file) : std::string();
    if (proprietario) proprietario->scriviConfig();
}

void FormaSez::centraSuBaricentroRidisegna(Ferri* ferri) {
    const int n = std::clamp(numVertici, 0, kSlotVertici);
    if (n == 0) return;
    double a = 0.0, x = 0.0, y = 0.0;
    // The centroid is taken before centraSuBaricentro moves the vertices, so the bars can shift by
    // the same vector. areaSalvata and the saved centroid are left unchanged here.
    calcAreaBaricentro(vertici.data(), n, a, x, y);
    centraSuBaricentro();
    if (ferri) ferri->trasla(-x, -y);
    ridisegna(proprietario);
}

void FormaSez::trasla(Ferri* ferri) {
    const int n = std::clamp(numVertici, 0, kSlotVertici);
    if (!fdc || n == 0) return;
    const TestiPosizione2D testi =
        testiPosizione(kChiaveTrasla, "", kChiaveInserireTraslazione, kChiaveDifferenza, kChiaveDx, kChiaveDy);
    double dx = 0.0, dy = 0.0;
    // The shift starts at 0, 0 and is added to every vertex only when it is given.
    if (fdc->inputPosizione2D(proprietario, testi, kAiutoTrasla, dx, dy, 1, 1) == EsitoInput::Dato) {
        for (int i = 0; i < n; ++i) {
            vertici[i].x += dx;
            vertici[i].y += dy;
        }
        if (ferri) ferri->trasla(dx, dy);
        // Records the area and centroid after the move into the saved fields, which scrivi writes
        // to the record.
        calcAreaBaricentro(vertici.data(), n, areaSalvata, xGSalvato, yGSalvato);
        ridisegna(proprietario);
    }
}

void FormaSez::ruotaInput(Ferri* ferri) {
    if (numVertici <= 0 || !dialoghi) return;
    double gradi = 0.0;
    if (dialoghi->rotazione(gradi) != 1) return;
    // The outline and the bars turn by the same angle, and only then is the angle added to the
    // stored rotation.
    ruota(gradi);
    if (ferri) ferri->ruota(gradi);
    rotazione = rotazioneSommata(rotazione, gradi);
    ridisegna(proprietario);
}
