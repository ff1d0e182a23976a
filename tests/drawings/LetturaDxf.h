#pragma once

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <map>
#include <string>
#include <vector>

// Reads a DXF file back through dxflib's own reader: every group as it
// comes, the records it makes of them (code 0 opens a record), and what the
// reader reports of layers, blocks and entities.
class LetturaDxf : public DL_CreationAdapter {
  public:
    struct Gruppo {
        int codice;
        std::string valore;
    };
    // One record: its type (the value of code 0) and the groups after it.
    struct Record {
        std::string tipo;
        std::vector<Gruppo> gruppi;
        // The first value of a code, or "" when absent.
        std::string valore(int codice) const;
        // Every value of a code, in order.
        std::vector<std::string> valori(int codice) const;
        bool ha(int codice) const;
    };

    // Reads the file; false when the reader fails.
    bool leggi(const std::string& percorso);

    // Records of a type in file order; with a name, only those whose group 2 is it.
    std::vector<Record> record(const std::string& tipo, const std::string& nome = "") const;
    // Names (group 2) of the tables in file order.
    std::vector<std::string> tabelle() const;
    // The values of a header variable ("$EXTMIN": its x, y and z), empty when absent.
    std::vector<std::string> variabile(const std::string& nome) const;
    // Every handle of a record written with group 5 or 105 (the header's
    // handle seed aside).
    std::vector<std::string> maniglie() const;

    void processCodeValuePair(unsigned int codice, const std::string& valore) override;
    void addLayer(const DL_LayerData& d) override { layers.push_back(d.name); }
    void addBlock(const DL_BlockData& d) override {
        blocchi.push_back(d.name);
        inBlocco = true;
    }
    void endBlock() override { inBlocco = false; }
    void addTextStyle(const DL_StyleData& d) override { stili.push_back(d.name); }
    void addLine(const DL_LineData& d) override;
    void addPoint(const DL_PointData&) override { conta("POINT"); }
    void addCircle(const DL_CircleData& d) override {
        if (!conta("CIRCLE")) return;
        cerchi.push_back(d);
        layerCerchi.push_back(getAttributes().getLayer());
    }
    void addArc(const DL_ArcData& d) override {
        if (!conta("ARC")) return;
        archi.push_back(d);
        layerArchi.push_back(getAttributes().getLayer());
    }
    void addText(const DL_TextData& d) override;
    void addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData& a) override;
    void setVariableString(const std::string& k, const std::string& v, int) override { variabili[k] = v; }
    void setVariableDouble(const std::string& k, double v, int) override { reali[k] = v; }

    std::vector<Gruppo> gruppi;
    std::vector<Record> tutti;
    std::vector<std::string> layers;
    std::vector<std::string> blocchi;
    std::vector<std::string> stili;
    // Entities of the ENTITIES section (those of blocks aside).
    std::map<std::string, int> entitaPerLayer;  // "LINE@CLS" -> count
    std::vector<DL_LineData> linee;
    std::vector<DL_TextData> testi;
    std::vector<DL_CircleData> cerchi;
    std::vector<DL_ArcData> archi;
    // The layer of each line, circle and arc, in the same order.
    std::vector<std::string> layerLinee, layerCerchi, layerArchi;
    std::vector<DL_DimensionData> quote;
    std::vector<DL_DimAlignedData> quoteAllineate;
    std::map<std::string, std::string> variabili;
    std::map<std::string, double> reali;

  private:
    // False for an entity of a block.
    bool conta(const char* tipo);
    bool inBlocco = false;
};
