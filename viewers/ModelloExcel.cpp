#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundations/FileBinario.h"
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
    // A template already there is the user's; anything else under the name
    // (a pipe, a link) is neither opened nor written through.
    bool nonRegolare = false;
    const int fd = apriFileRegolare(percorso, nonRegolare);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return !nonRegolare && scriviFileDiretto(percorso, kModello);
}

bool VistaDominio::installaModelloExcel() const {
    return installaModelloExcelIn(percorsoModelloExcel());
}
