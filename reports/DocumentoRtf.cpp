/*
 * Adds text, picture and table paragraphs to the document's list and flattens its text for checks.
 */
#include "reports/DocumentoRtf.h"

void DocumentoRtf::aggiungiNL(const std::string& testo, int stile, int paragrafo) {
    ParagrafoDoc p;
    p.paragrafo = paragrafo;
    p.testi.push_back({stile, testo});
    paragrafi.push_back(std::move(p));
}

void DocumentoRtf::aggiungi(const std::string& testo, int stile) {
    // With no paragraph yet, or after a picture or table, the text opens a new paragraph of style
    // 0; otherwise it becomes one more run of the last paragraph.
    if (paragrafi.empty() || paragrafi.back().tipo != ParagrafoDoc::Tipo::Testo) {
        aggiungiNL(testo, stile, 0);
        return;
    }
    paragrafi.back().testi.push_back({stile, testo});
}

void DocumentoRtf::aggiungiParagrafo(int paragrafo, std::vector<RunTesto> testi) {
    ParagrafoDoc p;
    p.paragrafo = paragrafo;
    p.testi = std::move(testi);
    paragrafi.push_back(std::move(p));
}

void DocumentoRtf::aggiungiImmagine(const std::string& nome, ImmagineRtf immagine, int paragrafo) {
    ParagrafoDoc p;
    p.tipo = ParagrafoDoc::Tipo::Immagine;
    p.paragrafo = paragrafo;
    p.immagine = std::make_unique<ImmagineRtf>(std::move(immagine));
    p.nome = nome;
    paragrafi.push_back(std::move(p));
}

void DocumentoRtf::aggiungiTabella(const std::string& nome, std::unique_ptr<TabellaRtf> tabella) {
    // A null table adds nothing.
    if (!tabella) return;
    ParagrafoDoc p;
    p.tipo = ParagrafoDoc::Tipo::Tabella;
    // The paragraph style comes from the table itself, not from a parameter.
    p.paragrafo = tabella->paragrafo;
    p.tabella = std::move(tabella);
    p.nome = nome;
    paragrafi.push_back(std::move(p));
}

std::string DocumentoRtf::testoSemplice() const {
    std::string t;
    for (const auto& p : paragrafi) {
        for (const auto& r : p.testi) t += r.testo;
        // Paragraphs without runs, such as the pictures and tables added here, still give an empty
        // line.
        t += '\n';
    }
    return t;
}
