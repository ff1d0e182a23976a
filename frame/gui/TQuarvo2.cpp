#include "frame/gui/TQuarvo2.h"

#include "foundations/Globali.h"
#include "frame/Edizione.h"
#include "platform/FileIni.h"
#include "platform/gui/Testo.h"

TQuarvo2::TQuarvo2(QWidget* owner) : ProgGen(owner) {
    const RigaEdizione& riga = rigaEdizione(edizione);
    estLavoro = riga.estLavoro;
    estDati = riga.estDati;
    nomeProgramma = riga.nomeProgramma;
    parametro = FileIni(kFileIniParametri).leggiStringa(kSezioneParametri, kChiaveParametro);
    setWindowTitle(qs(nomeProgramma));
    resize(1024, 700);
}
