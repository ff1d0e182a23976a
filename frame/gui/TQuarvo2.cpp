#include "frame/gui/TQuarvo2.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "foundations/Globali.h"
#include "frame/Edizione.h"
#include "frame/gui/TDlgDatiCad.h"
#include "platform/FileIni.h"
#include "platform/gui/Testo.h"

TQuarvo2::TQuarvo2(QWidget* owner) : ProgGen(owner) {
    const RigaEdizione& riga = rigaEdizione(edizione);
    estLavoro = riga.estLavoro;
    estDati = riga.estDati;
    fileIni = riga.fileIni;
    nomeProgramma = riga.nomeProgramma;
    // The command-line argument handed over by the entry point.
    const std::string parametro =
        FileIni(kFileIniParametri).leggiStringa(kSezioneParametri, kChiaveParametro).substr(0, 259);
    FileIni(fileIni).scriviStringa(kSezioneParametri, kChiaveParametro, parametro);
    setStyleSheet("QMainWindow { background: black; }");
    resize(1024, 700);
    impostaAmbiente();
    modoRidisegno = 2;
    calcoloInSuccessione = 0;
    inSuccessione = 0;
    creaOggettiLavoro();
}

TQuarvo2::~TQuarvo2() {
    distruggiOggettiLavoro();
    chiusura();
}

void TQuarvo2::showEvent(QShowEvent* e) {
    ProgGen::showEvent(e);
    if (!mostrato) FormShow();
}

void TQuarvo2::FormShow() {
    mostrato = 1;
    avvio();
    promemoriaPendente = 1;
}

void TQuarvo2::closeEvent(QCloseEvent* e) {
    if (!salvaSeModificato()) {
        e->ignore();
        return;
    }
    if (eSenzanome()) eliminaLavoro(fileLavoro);
    e->accept();
}

bool TQuarvo2::dialogoApri(const RichiestaFile& richiesta, std::string& scelto) {
    return finestraApri(richiesta, scelto);
}

bool TQuarvo2::dialogoSalva(const RichiestaFile& richiesta, std::string& scelto) {
    return finestraSalva(richiesta, scelto);
}

void TQuarvo2::impostaTitolo(const std::string& titolo) { setWindowTitle(qs(titolo)); }

void TQuarvo2::ridisegna() { update(); }

ProgGenBase::StatoFinestra TQuarvo2::statoFinestra() const { return leggiStatoFinestra(); }

void TQuarvo2::applicaStatoFinestra(const StatoFinestra& s) { scriviStatoFinestra(s); }

bool TQuarvo2::avviaProgramma(const std::string& programma, const std::vector<std::string>& argomenti) {
    return lanciaProgramma(programma, argomenti);
}

bool TQuarvo2::apriConDesktop(const std::string& percorso) { return apriNelDesktop(percorso); }

void TQuarvo2::chiudiProgramma() { close(); }

int TQuarvo2::apriEditore(EditoreDati quale) {
    if (quale == EditoreDati::OpzioniDisegno) return inputDatiCad(*datiCad, this);
    return Quarvo2Base::apriEditore(quale);
}
