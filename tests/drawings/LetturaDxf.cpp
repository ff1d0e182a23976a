/*
 * Collects a DXF file as dxflib reads it. processCodeValuePair keeps every group in the flat list
 * gruppi and also splits the groups into records in tutti, where each code 0 opens a new record.
 * The entity callbacks count entities by "type@layer" and store their data, but only outside
 * blocks. The query methods run linear scans over these two lists.
 */
#include "tests/drawings/LetturaDxf.h"

// Returns the first match; "" stands both for an absent code and an empty value, and ha tells them
// apart.
std::string LetturaDxf::Record::valore(int codice) const {
    for (const Gruppo& g : gruppi)
        if (g.codice == codice) return g.valore;
    return {};
}

std::vector<std::string> LetturaDxf::Record::valori(int codice) const {
    std::vector<std::string> v;
    for (const Gruppo& g : gruppi)
        if (g.codice == codice) v.push_back(g.valore);
    return v;
}

bool LetturaDxf::Record::ha(int codice) const {
    for (const Gruppo& g : gruppi)
        if (g.codice == codice) return true;
    return false;
}

// Nothing is cleared beforehand, so reading a second file appends to the lists of the first.
bool LetturaDxf::leggi(const std::string& percorso) {
    DL_Dxf dxf;
    return dxf.in(percorso, this);
}

// Groups that come before the first code 0 go only to gruppi, since no record exists yet.
void LetturaDxf::processCodeValuePair(unsigned int codice, const std::string& valore) {
    gruppi.push_back({static_cast<int>(codice), valore});
    if (codice == 0)
        tutti.push_back({valore, {}});
    else if (!tutti.empty())
        tutti.back().gruppi.push_back({static_cast<int>(codice), valore});
}

std::vector<LetturaDxf::Record> LetturaDxf::record(const std::string& tipo, const std::string& nome) const {
    std::vector<Record> r;
    for (const Record& x : tutti)
        if (x.tipo == tipo && (nome.empty() || x.valore(2) == nome)) r.push_back(x);
    return r;
}

// Only the first group 9 that carries the name counts; its values run until the next code 9 or 0,
// e.g. $EXTMIN then 10, 20, 30 gives three strings.
std::vector<std::string> LetturaDxf::variabile(const std::string& nome) const {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        if (gruppi[i].codice != 9 || gruppi[i].valore != nome) continue;
        for (std::size_t k = i + 1; k < gruppi.size() && gruppi[k].codice != 9 && gruppi[k].codice != 0; ++k)
            v.push_back(gruppi[k].valore);
        break;
    }
    return v;
}

std::vector<std::string> LetturaDxf::tabelle() const {
    std::vector<std::string> t;
    for (const Record& x : record("TABLE")) t.push_back(x.valore(2));
    return t;
}

std::vector<std::string> LetturaDxf::maniglie() const {
    std::vector<std::string> m;
    for (const Record& x : tutti) {
        // Header variables lie inside the SECTION record that opens the header, so skipping
        // SECTION records leaves out the handle seed.
        if (x.tipo == "SECTION") continue;
        for (const Gruppo& g : x.gruppi)
            if (g.codice == 5 || g.codice == 105) m.push_back(g.valore);
    }
    return m;
}

bool LetturaDxf::conta(const char* tipo) {
    // inBlocco is set by addBlock and cleared by endBlock.
    if (inBlocco) return false;
    ++entitaPerLayer[std::string(tipo) + "@" + getAttributes().getLayer()];
    return true;
}

void LetturaDxf::addLine(const DL_LineData& d) {
    if (!conta("LINE")) return;
    linee.push_back(d);
    // Pushed right after the line, so layerLinee[i] is the layer of linee[i].
    layerLinee.push_back(getAttributes().getLayer());
}

void LetturaDxf::addText(const DL_TextData& d) {
    if (conta("TEXT")) testi.push_back(d);
}

void LetturaDxf::addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData& a) {
    if (!conta("DIMENSION")) return;
    quote.push_back(d);
    // Both lists grow together, so quote[i] and quoteAllineate[i] describe the same dimension.
    quoteAllineate.push_back(a);
}
