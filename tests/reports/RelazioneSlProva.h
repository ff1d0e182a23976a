#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frame/Quarvo2Base.h"
#include "reports/DocumentoRtf.h"
#include "reports/FileRtf.h"
#include "reports/OutSezRtfS.h"
#include "foundations/Globali.h"
#include "foundations/Unita.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"

// The limit-state part of the report writer as the report tests drive it.

// The writer with the limit-state part reachable and the parts before it silent.
struct RelazioneSl : OutSezRtfS {
    explicit RelazioneSl(Quarvo2Base& q)
        : OutSezRtfS(q.lavoro, &q, &q, q.esecSez.get(), &q.modoVista, &q.tipoEditor) {}
    using OutSezRtfS::outRelSl;
    using OutSezRtfS::riepilogoSlu;
    using OutSezRtfS::vettoriLetti;
    void parteTitolo(FileRtf&) override {}
    void parteDati(FileRtf&) override {}
    void parteMasse(FileRtf&) override {}
    void parteCombinazioni(FileRtf&) override {}
    void parteVerifiche(FileRtf&) override {}
    void parteIntersezioni(FileRtf&) override {}
};

// One written line: its text (runs joined, leading blanks dropped) and the
// style of each run.
struct Riga {
    std::string testo;
    std::vector<int> stili;
};

inline std::vector<Riga> righe(const DocumentoRtf& doc) {
    std::vector<Riga> out;
    for (const auto& p : doc.elencoParagrafi()) {
        if (p.tipo != ParagrafoDoc::Tipo::Testo) continue;
        Riga r;
        for (const auto& t : p.testi) {
            r.testo += t.testo;
            r.stili.push_back(t.stile);
        }
        r.testo.erase(0, r.testo.find_first_not_of(' ') == std::string::npos
                             ? r.testo.size()
                             : r.testo.find_first_not_of(' '));
        out.push_back(r);
    }
    return out;
}

inline const Riga* cerca(const std::vector<Riga>& rr, const std::string& inizio) {
    for (const auto& r : rr)
        if (r.testo.rfind(inizio, 0) == 0) return &r;
    return nullptr;
}

// The tables of a written document, in order.
inline std::vector<const ParagrafoDoc*> tabelle(const DocumentoRtf& doc) {
    std::vector<const ParagrafoDoc*> t;
    for (const auto& p : doc.elencoParagrafi())
        if (p.tipo == ParagrafoDoc::Tipo::Tabella) t.push_back(&p);
    return t;
}

// The report file of a test: written into the document doc, its file in the
// test folder, without pages, 47 lines of 80 columns.
inline FileRtf fileProva(DocumentoRtf& doc, TestCartella& cartella) {
    return FileRtf(&doc, cartella.file("r.rtf"), 1, kRigheSenzaPagine, 1, 1, 0, 47, 80, 3);
}

// The report tests' technical units (kg, cm), the unit settings put back
// after the test; the labels and the edition as they were.
struct UnitaRelazione : ImpostaUnita {
    UnitaRelazione() : ImpostaUnita(kUnitaTecniche, etichettaMPa, edizione) {}
};

// A job of the report tests in a test folder (the units set by the test's
// UnitaRelazione).
inline void preparaLavoroRelazione(Quarvo2Base& q, TestCartella& cartella) {
    q.cartellaProgramma = cartella.percorso();
    q.creaOggettiLavoro();
    q.cartellaLavoro = cartella.file("lavoro.lav/");
    std::filesystem::create_directories(q.cartellaLavoro);
}
