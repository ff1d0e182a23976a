#include <cstdio>
#include <string>

#include "viewers/VistaDominio.h"

namespace {

// The workbook the spreadsheet export starts from: the worksheets take the
// place of the line holding the marker word.
constexpr const char* kModello = R"(<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:o="urn:schemas-microsoft-com:office:office"
 xmlns:x="urn:schemas-microsoft-com:office:excel"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:html="http://www.w3.org/TR/REC-html40">
<Styles>
<Style ss:ID="Default" ss:Name="Normal">
<Alignment ss:Vertical="Bottom"/>
<Font ss:FontName="Arial"/>
</Style>
</Styles>
<!-- inputdati -->
</Workbook>
)";

}  // namespace

const char* VistaDominio::modelloExcelPredefinito() {
    return kModello;
}

bool installaModelloExcelIn(const std::string& percorso) {
    if (std::FILE* f = std::fopen(percorso.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (f == nullptr) return false;
    const std::string testo = kModello;
    const bool scritto = std::fwrite(testo.data(), 1, testo.size(), f) == testo.size();
    return std::fclose(f) == 0 && scritto;
}

bool VistaDominio::installaModelloExcel() const {
    return installaModelloExcelIn(percorsoModelloExcel());
}
