/*
 * Gives the shared host document, with its style sheet set once on first use.
 */
#include "reports/DocumentoOspite.h"

namespace {

constexpr int kTabulazioniSinistra[] = {40, 80, 120, 160, 200, 240, 260};  // pixels

}  // namespace

void impostaStiliOspite(DocumentoRtf& documento) {
    StileParagrafo sinistra{"Left", Allineamento::Sinistra, {}};
    // Every left tab stop gets a dot leader.
    for (int pos : kTabulazioniSinistra) sinistra.tabulazioni.push_back({pos, '.'});
    documento.stiliParagrafo = {
        sinistra, {"Centered", Allineamento::Centro, {}}, {"Right", Allineamento::Destra, {}}};
    documento.stiliTesto = {{"Times New Roman", 0, 0, 10},
                            {"Times New Roman", 0, 0, 12},
                            {"Arial", 0, 0, 10},
                            {"Arial", 0, 0, 12},
                            {"Symbol", 0, 0, 12}};
}

DocumentoRtf& documentoOspite() {
    static DocumentoRtf documento;
    // Static initialisation runs impostaStiliOspite once, on the first call only; later calls just
    // return the same document.
    static const bool pronto = (impostaStiliOspite(documento), true);
    (void)pronto;
    return documento;
}
