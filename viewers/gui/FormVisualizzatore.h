#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "foundations/gui/TFormOGL.h"
#include "viewers/ScenaDominio.h"
#include "viewers/VistaDominio.h"
#include "viewers/gui/ComandiVisualizzatori.h"

class FDCOGL;
class QAction;
class GestoreBarre;
class GruppoRadio;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QOpenGLFramebufferObject;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolButton;
class QWidget;
class TOpenGLLumoPanel;
class VistaBase;

// The window the domain and moment-curvature viewers share: the OpenGL view
// with its readout label, the panel (domain type, axis system, the
// per-combination group, the axial group), the status bar, the menus and
// tool bars with their commands by tag, the placement, the help and the
// once-only mouse hint. What each viewer computes and shows comes through
// the virtual operations.
class FormVisualizzatore : public TFormOGL {
  public:
    // `vista` is the viewer's data, constructed before the window.
    FormVisualizzatore(QWidget* owner, VistaBase* vista);
    ~FormVisualizzatore() override;

    // Shows the window modal and returns when it is closed.
    void mostraModale();

    // While the user moves the view (a view key held down and repeating,
    // the mouse dragging it, the wheel turning) a viewer that can draws
    // light frames (`fotogrammiLeggeri`), and the full frame once the
    // movement has stopped: the key or the button let go, or no movement
    // for kAttesaFineMovimentoMs.
    bool vistaInMovimento() const { return moto != Moto::Fermo; }
    static constexpr int kAttesaFineMovimentoMs = 150;

    void centraScena() override;
    void adattaScena() override;

    // A change of axis system (null sender: the first build at FormShow).
    virtual void RadioGroupSistemaClick(QObject* sender) = 0;
    void RadioGroupTipoDomClick();
    void abilitaComandi3D(bool abilitati);
    // The menu item and the tool button of a command enabled or disabled
    // (never enabled when the viewer disabled it for good).
    void abilitaComando(int tag, bool abilitato);
    // Tag 1502: the display options. True on OK.
    virtual bool opzioniVisualizzazione() = 0;
    // The scene drawn on the panel.
    virtual void disegnaDominio() = 0;

    // Commands by tag: file, image and option commands; view commands;
    // display toggles (the flag of the tag inverted, settings written).
    void CmdMenu(int tag);
    void CmdMenuPuntoVista(int tag);
    void ToolButtonVediOpzioniClick(int tag);
    // The pressed state of the toggle buttons := their flags.
    void aggiornaPulsanti();
    // The flag a toggle tag inverts; null for any other tag.
    std::uint8_t* flagVista(int tag);
    // The per-combination panel and its navigation.
    void ComboBoxCombiChange();
    void SpeedButtonCombiSinClick();
    void SpeedButtonCombiDesClick();
    // The summary labels and the Nrd field.
    void riempiRiepilogo();
    // The pointer at panel pixel (x, y from the top): status-bar coordinates
    // and the readout label.
    void letturaMouse(int x, int y);
    // The readout label, its mark in the view and the status-bar coordinates
    // taken away: the pointer left the view, or what they were read in (the
    // domain of an axis system, a domain type) is no longer shown.
    void nascondiLettura();
    // The view as a bitmap file, or on the clipboard; false when nothing was made.
    bool creaBitmap();
    QImage immagineVista();
    bool copiaAppunti();
    // The report written and opened; false when nothing was written.
    virtual bool stampaRelazione() = 0;
    // The once-per-installation mouse hint.
    void Timer1Timer();
    void MnCadHelpClick();
    bool FormHelp();

    std::unique_ptr<GestoreBarre> BarreStrumenti2;
    TOpenGLLumoPanel* OpenGLLumoPanel1 = nullptr;
    std::unique_ptr<FDCOGL> fdc;
    QLabel* StaticText1 = nullptr;
    QScrollArea* ScorrimentoPannello = nullptr;
    QWidget* PanelDominiio = nullptr;
    GruppoRadio* RadioGroupTipoDom = nullptr;
    GruppoRadio* RadioGroupSistema = nullptr;
    QGroupBox* GroupBoxSinComb = nullptr;
    QLabel* LabelCombN = nullptr;
    QComboBox* ComboBoxCombi = nullptr;
    QToolButton* SpeedButtonCombiSin = nullptr;
    QToolButton* SpeedButtonCombiDes = nullptr;
    QLabel* LabelNS = nullptr;
    QLabel* LabelMxS = nullptr;
    QLabel* LabelMyS = nullptr;
    QLabel* LabelNR = nullptr;
    QLabel* LabelMxR = nullptr;
    QLabel* LabelMyR = nullptr;
    QLabel* LabelSollS = nullptr;
    QLabel* LabelResR = nullptr;
    QLabel* LabelSic = nullptr;
    QLineEdit* EditNS = nullptr;
    QLineEdit* EditMxS = nullptr;
    QLineEdit* EditMyS = nullptr;
    QLineEdit* EditNR = nullptr;
    QLineEdit* EditMxR = nullptr;
    QLineEdit* EditMyR = nullptr;
    QLineEdit* EditS = nullptr;
    QLineEdit* EditR = nullptr;
    QLineEdit* EditRsuS = nullptr;
    QLabel* LabelTipoVer = nullptr;
    QLabel* LabelVerifComb = nullptr;
    QLabel* LabelVerifEcc = nullptr;
    QLabel* LabelVerifEcc2 = nullptr;
    QLabel* LabelVerCombTotali = nullptr;
    QGroupBox* GroupBoxVerNrd = nullptr;
    QLabel* LabelNrd = nullptr;
    QLineEdit* EditNrd = nullptr;
    QLabel* LabelVerifNrd = nullptr;
    QCheckBox* CheckBoxVerGraInRelaz = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* PannelloStato = nullptr;
    QTimer* Timer1 = nullptr;
    // Frames that drew the whole scene (none of it kept from an earlier frame).
    int disegniScenaIntera = 0;

  protected:
    // The section of the help page this viewer opens at (empty: the page's top).
    std::string sezioneAiuto;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Sees the keys of this window before their shortcuts (whether a key
    // repeats) and their release.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // Whether the viewer draws light frames while the view moves.
    virtual bool fotogrammiLeggeri() const { return false; }

    // The viewer's data built again (another axis system, other counts):
    // the viewer's `ricostruisci`, during which the view's paints (the
    // build's notice lets the window paint) draw no scene of data half
    // built, and after which no scene or frame of the data before is kept.
    int ricostruisciDati();
    // What each viewer supplies.
    virtual int ricostruisci() = 0;
    virtual bool boxScena(Punto3D& minimo, Punto3D& massimo) const = 0;
    // Pixels the fitted view leaves around the scene's box for what stands
    // outside it (texts placed by pixels): left, right, bottom, top.
    virtual std::array<int, 4> marginiScena() const { return {0, 0, 0, 0}; }
    virtual PannelloCombinazione pannelloVista(int i) const = 0;
    virtual RiepilogoDominio riepilogoVista() const = 0;
    virtual std::string coordinateVista(double x, double y, double z) const = 0;
    virtual LetturaDominio letturaVista(double px, double py, VistaDominio::Proiezione proietta,
                                        void* contesto) const = 0;
    // Whether the panel has combinations to show and navigate.
    virtual bool combinazioniVisibili() const = 0;
    virtual void comandoEsportaDxf() = 0;
    virtual void comandoEsportaExcel() = 0;
    virtual void comandoEsportaTesto() = 0;
    // After the settings are read at the opening.
    virtual void dopoImpostazioni() {}
    // After the readout label shows a point.
    virtual void dopoLettura(const LetturaDominio&) {}
    // The readout is a point of the combination shown (it goes with it).
    virtual bool letturaDellaCombinazione() const { return false; }

    void FormShow();
    void FormDestroy();
    void impostaEtichetteSistema();
    // The panel's column as wide as its widest caption or readout.
    void adattaPannello();
    // At every opening the window is at least as tall as its panel needs;
    // `centrata`: the first opening, centred on the screen.
    void altezzaDelPannello(bool centrata);
    void ridisegna();
    std::string cartellaVista() const;

    // What a scene is built from besides the viewer's data: the settings,
    // the combination shown and what the viewer adds (the readout's point).
    struct StatoScena {
        ImpostazioniDominio impostazioni;
        int combinazione = -1;
        std::array<double, 4> altro{};
        bool operator==(const StatoScena&) const = default;
    };
    // The scene a paint draws. The window paints it again for every turn,
    // zoom or exposure, so it is kept: built with `costruisci` only when the
    // state differs from the kept scene's or the data changed since
    // (dimenticaScena).
    // `cambiaCombinazione`, when given, is tried first where only the
    // combination differs: true when it made the kept scene that
    // combination's.
    const ScenaDominio& scenaDaDisegnare(
        const StatoScena& stato, const std::function<void(ScenaDominio&)>& costruisci,
        const std::function<bool(ScenaDominio&, int)>& cambiaCombinazione = {});
    // The kept scene made ready for the device, once per scene.
    const ScenaPreparata& scenaPreparata();
    // The kept scene dropped with its storage: the data changed, or the
    // window closes.
    void dimenticaScena();
    // The picture of a scene kept for the view it was drawn in (the frame's
    // colours and depths, copied aside after the scene was drawn): a paint
    // of the same state and view starts from it and draws only what goes
    // over it (the domain viewer: the current combination's lines).
    // `ripristinaSfondo` copies it into the panel's frame, true when it was
    // the picture of this state and view; `conservaSfondo` copies the
    // frame's picture aside for `stato` (nothing kept where the device
    // cannot copy frames).
    bool ripristinaSfondo(const StatoScena& stato);
    void conservaSfondo(const StatoScena& stato);
    // The state of the scene the next paint would draw, the readout's point
    // included; false when the viewer cannot tell (every paint then draws).
    virtual bool statoDelDisegno(StatoScena&) const { return false; }

    VistaBase* vista;
    bool mostrata = false;
    bool inApertura = false;
    // Until FormShow has set the window's size (the view is painted as its
    // children are shown, before it) the view's paints draw no scene.
    bool inPreparazione = true;
    // While the viewer's data are built again, the same.
    bool inCostruzione = false;
    void disegnaSeAperta();
    bool posizioneSalvata = false;
    QEventLoop* cicloModale = nullptr;

  private:
    void creaComandi();

    // What moves the view now.
    enum class Moto { Fermo, Tasti, Mouse, Rotella };
    Moto moto = Moto::Fermo;
    // The view changed by a key's repeat, a drag or the wheel (`da`), or by
    // a view command while it moves: the movement goes on.
    void vistaMossa(Moto da);
    // The movement stopped: the full frame is drawn, and the viewpoint
    // file written if a view command left it to now.
    void fineMovimento();
    void motoMouse(MotoMouse m);
    QTimer* attesaMovimento = nullptr;
    // The key being handled repeats (its shortcut's command is part of a movement).
    bool tastoRipetuto = false;
    bool vistaDaScrivere = false;

    // True when the panel's frame holds the picture of the present view and
    // scene: the paint then keeps it (a window opening is painted for its
    // resizes, its exposure and the updates its build asked for, and each
    // frame of 5000 combinations is a second of software rendering).
    bool fotogrammaAttuale();

    std::set<const QAction*> sempreDisabilitate;
    ScenaDominio scena;
    std::optional<StatoScena> statoScena;
    std::optional<ScenaPreparata> preparata;
    // What the frame on the panel was drawn from.
    struct Fotogramma {
        StatoScena stato;
        bool leggero = false;
        std::uint64_t dati = 0;
        std::array<double, 16> modello{};
        std::array<double, 16> proiezione{};
        std::array<std::int32_t, 4> viewport{};
        float rotazione = 0;
        bool operator==(const Fotogramma&) const = default;
    };
    std::optional<Fotogramma> fotogramma;
    Fotogramma fotogrammaDi(const StatoScena& stato) const;
    // The kept picture (see ripristinaSfondo), its context and what it shows.
    std::unique_ptr<QOpenGLFramebufferObject> sfondo;
    const void* contestoSfondo = nullptr;
    std::optional<Fotogramma> fotogrammaSfondo;
    // Counts the changes of the viewer's data (dimenticaScena); the kept
    // scene is of the data of `generazioneScena`.
    std::uint64_t generazioneDati = 0;
    std::uint64_t generazioneScena = 0;
};
