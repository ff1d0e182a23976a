#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <memory>
#include <string>

#include "frame/Quarvo2Base.h"
#include "frame/TVistaEsec.h"
#include "frame/gui/ProgGen.h"
#include "model/ContestoEditore.h"

class BarraStato;
class GestoreBarre;
class InputInterattivoQt;
class PaintBox;
class QAction;
class QDockWidget;
class QMenu;
class QTimer;
class TDlgQuadro;

// The main window: the paint box with the drawing device, the menus and tool
// bars with their eight handlers, the status bar, the side panel and the
// timers, over the job objects of Quarvo2Base.
class TDlgEditorRtf;
class OutputBase;
class FinestraGuida;
class EsecBase;
class FinestraEsecutivo;
class StampantiQt;

class TQuarvo2 : public ProgGen, public Quarvo2Base {
  public:
    explicit TQuarvo2(QWidget* owner = nullptr);
    ~TQuarvo2() override;

    void centraScena() override {}
    void adattaScena() override {}

    void FormShow();
    // The first show of a run: maximised, unless the window state kept from
    // the last run says otherwise.
    void mostraAllAvvio();

    // --- commands ---
    // The item of that name (menu entry, tool button or menu), null when none.
    QAction* voce(const std::string& nome) const;
    void impostaComandi();
    void CmdFileMenu(const QAction* voce);
    void CmdDatiMenu(const QAction* voce);
    void CmdCalcMenu(const QAction* voce);
    void CmdRisultMenu(const QAction* voce);
    void CmdUtilMenu(const QAction* voce);
    void CmdOpziMenu(const QAction* voce);
    void CmdHelpMenu(const QAction* voce);
    void CmdEsecMenu(const QAction* voce);
    void MnInSuccDatCalcRisvClick();
    void MnTBTemiW(const QAction* voce);

    // Command groups.
    void abilitaMenu(bool on);
    void abilitaBarraStandard(bool on);
    void abilitaBarraDati(bool on);
    void abilitaBarraCalcoli(bool on);
    void abilitaBarraRisultati(bool on);
    void abilitaBarraVista(bool on);
    void disabilitaComandi();
    void abilitaComandi();
    void abilitaComandiFile();
    void abilitaComandiMetodo() override;

    // Graphic editing: the commands off and, with the bars, only the view bar shown.
    void iniziaModoGrafico(int conBarre);
    void terminaModoGrafico(int conBarre);
    void salvaLayoutBarre();
    // The view bar of the graphic editing shown or hidden.
    void mostraBarraVista(bool on);
    // What the graphic editors of the outline and of the bars take from this
    // window: its services and the job's records, its device and redraw mode,
    // and its steps around an editing.
    ContestoEditore contestoEditore();
    void ripristinaLayoutBarre();
    void aggiornaPannello() override;

    // The two viewers; the method set for them stays only when they run.
    void vediDominio();
    void vediMomentoCurvatura();

    // --- painting, mouse, timers, looks ---
    void PaintBox1Paint();
    // What the job shows at the moment, by modoVista.
    void disegnaVista();
    void disegnaSezione();
    void PaintBox1MouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void PaintBox1MouseMove(Qt::KeyboardModifiers tasti, int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void CancCursor();
    // The pointer's coordinates leave the status bar when the request that
    // showed them ends.
    void pulisciCoordinate();
    void ShowHint(const QString& suggerimento);
    // The autosave tick; while an editor or a dialog is open it waits and
    // tries again every kMsRinvioAutosave.
    void TimerBackupTimer();
    bool modificaInCorso() const;
    // The section editor, its processing window or the bar editor while one
    // is open (shown, or out of sight while one of its tools runs).
    QWidget* editoreAperto() const;
    void TimerBannerTimer();
    void applicaStileBarre(int stile);
    // Restarts the autosave timer; 0 stops it.
    void impostaTimerBackup(int intervalloMs) override;
    void BarreStrumentiHelpButtonClick();

    // --- frame operations ---
    void impostaVistaSezione() override;
    void aggiornaComandi() override;
    void aggiornaMenuRecenti() override;
    void FormResize() override;
    int apriEditore(EditoreDati quale) override;
    bool editoreModeless(EditoreDati quale) const override {
        return quale == EditoreDati::Forma || quale == EditoreDati::Ferri;
    }
    void comandoVista(int tag) override;

    // Window hooks of the frame.
    bool dialogoApri(const RichiestaFile& richiesta, std::string& scelto) override;
    bool dialogoSalva(const RichiestaFile& richiesta, std::string& scelto) override;
    void impostaTitolo(const std::string& titolo) override;
    void mostraModificato() override;
    std::string cartellaDocumenti() const override;
    void ridisegna() override;
    StatoFinestra statoFinestra() const override;
    void applicaStatoFinestra(const StatoFinestra& s) override;
    bool avviaProgramma(const std::string& programma, const std::vector<std::string>& argomenti) override;
    bool apriConDesktop(const std::string& percorso) override;
    bool avviaApplicazionePredefinita(const std::vector<std::string>& tipiMime) override;
    bool applicazionePerTipo(const std::string& tipoMime) const override;
    void mostraNotizia(int chiave, int millisecondi) override;
    void nascondiNotizia() override;
    void chiudiProgramma() override;
    bool dialogoInfoLavoro(std::string& autore, std::string& note) override;
    bool dialogoCartella(int chiaveTitolo, const std::string& inizio, std::string& scelta) override;
    bool dialogoNome(std::string& nome) override;
    void puntatoreAttesa(bool attesa) override;
    bool apriIndirizzo(const std::string& indirizzo) override;
    bool mostraGuida(const std::string& pagina) override;
    // The form's help event (F1): the help contents; false.
    bool FormHelp();
    // The help window (created at the first page).
    FinestraGuida* finestraGuida = nullptr;
    // The About box, modal.
    virtual void mostraInformazioni();
    // The window of the construction drawing (null: none is shown).
    virtual std::unique_ptr<FinestraEsecutivo> creaFinestraEsecutivo(EsecBase& produttore);
    // The notice box (created at the first notice).
    TDlgQuadro* quadroNotizie();
    // The report editor (created at its first use).
    TDlgEditorRtf* editorRtf();
    // Opens a report file in the report editor, with the report writer for
    // the document switch; modal or not.
    virtual void apriEditorRtf(const std::string& percorso, bool modale, OutputBase* scrittore);
    bool apriEditorInterno(const std::string& file = "") override;

    // View commands of the graphic editing; the editors bind them when it starts.
    std::unique_ptr<TVistaEsec> vistaEsec;
    // The printers of the construction drawing.
    std::unique_ptr<StampantiQt> stampanti;
    // Prompts and event loops of the drawing's interactive input.
    InputInterattivoQt* inputInterattivo = nullptr;

    // Form components.
    PaintBox* PaintBox1 = nullptr;
    BarraStato* StatusBar = nullptr;
    QDockWidget* PanelLato = nullptr;
    std::unique_ptr<GestoreBarre> BarreStrumenti;
    QTimer* TimerBackup = nullptr;
    QTimer* TimerBanner = nullptr;
    // The autosave put off until the open editor or dialog closes.
    QTimer* TimerRinvioAutosave = nullptr;
    QMenu* dxBarPopupMenu1 = nullptr;

    // Tool-bar layout kept while graphic editing hides the bars (empty: none).
    QByteArray layoutBarre;
    // Pause of the autosave notice before the save.
    int msPausaAutosave = kMsPausaAutosave;

    static constexpr int kMsPausaAutosave = 2000;
    static constexpr int kMsTimerBanner = 50000;
    static constexpr int kMsRinvioAutosave = 1000;
    // Ini file of the bar arrangement, in the ini folder.
    static constexpr const char* kFileIniBarre = "quarvobarre.ini";

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The drawing device that fdc points at.
    std::unique_ptr<FDC> dispositivo;
    TDlgQuadro* quadro = nullptr;  // child of the window
    TDlgEditorRtf* editorRelazioni = nullptr;  // child of the window
    // The title without the mark of unsaved changes.
    QString titoloLavoro;
    // Shown by mostraAllAvvio: the window starts maximised.
    bool avvioMassimizzato = false;
    // Shown by mostraAllAvvio, not yet painted: the start waits.
    bool attesaPrimaPittura = false;
    // The longest wait for the first paint before the start goes on.
    static constexpr int kAttesaPrimaPitturaMs = 2000;

    void creaComponenti();
    void creaBarre();
    void collegaGestori();
    void registraCursori();
    void abilitaVoci(std::initializer_list<const char*> nomi, bool on);
    void vediVisualizzatore(int tag);
    bool apriVisualizzatore(int tag);
    bool confermaSostituzioneBarre();
    void eseguiMenuAiuto(int tag);
};
