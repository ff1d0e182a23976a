#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;
class QWindow;

// Where a key typed goes, one rule for every window of the program: to the
// window that has the keyboard when the program takes the key in, in the
// order typed. The X server sends a key to the window that had the keyboard
// when it was pressed, and the program takes it in later: typed at once after
// the click or the key that closes a window, it is addressed to that window,
// already hidden, or to the main window behind the box that is coming up,
// where Qt drops it before any widget sees it. So the keys are taken from the
// X stream before Qt reads them. A key whose window has the keyboard goes on
// as usual. After a key that may close the window or open another (Return,
// Esc, Space, a function key, a key with Alt or Ctrl, any key in a message
// box, whose buttons take their letter alone) the next waits until Qt has
// delivered it, as after a click, or after a button pressed by its letter
// until it has clicked. Tab is one of them: the check of the field it
// leaves may say no in a box, and the keys typed after it then go to the
// box, as they would had the program been quick (Return closes it, the field
// refused takes the rest), never to the window behind it, where Qt drops
// them. The keys that only type or move inside a window (characters,
// Backspace, the arrows, Home, End, the pages: no field of the program
// checks itself on them) go straight on: waiting after each, a burst of
// arrows in the section editor's type box was re-sent key by key, each
// after the outline was drawn again. A key whose window is closed, is behind a box, or while a
// window just shown has not taken the keyboard yet, is held; once a window
// has the keyboard (shown, active, not behind a box, none other on its way)
// the keys held are sent back through the X server to it, one at a time, as
// if typed there. Keys held are dropped only when no window comes: typed
// into a window since confirmed and none but the main window took the
// keyboard, or none took it within 3 s. After a Cancel, Esc or No
// they go where the keyboard then is, the main window too. A click made
// while keys typed before it are held waits behind them, so that it never
// closes a window before the keys typed into it have reached it; a press
// that makes a double click with the press before it (same button and
// window, within Qt's interval and distance) brings its double click too,
// as Qt gives it, whether the first press was held or not.
//
// A key with Alt is never text: a letter that no button or label of the
// window takes goes on with no text (the section editor's dimension took
// "d" from Alt+D). AltGr is not Alt: the Italian @ # [ ] still type.
//
// Installed once on the application by the main window.
class ConsegnaTasti : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit ConsegnaTasti(QWidget* principale);
    ~ConsegnaTasti() override;

    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr* risultato) override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    static constexpr int kByteEvento = 32;  // an X key event
    // A mouse button pressed or released, read from the X input extension.
    struct Clic {
        QPointF punto;    // in the window
        QPointF schermo;  // on the screen
        Qt::MouseButton pulsante;
        bool premuto;
        Qt::KeyboardModifiers modificatori;
        std::uint32_t tempo;  // the X server's time, in ms
    };
    // A key held, or a click held behind the keys typed before it.
    struct Tasto {
        std::array<char, kByteEvento> evento;
        unsigned finestra;  // the X window the key (or the click) was made in
        std::optional<Clic> clic;
    };

    bool tastoNativo(const char* evento);
    bool clicNativo(const char* evento);
    static std::optional<Tasto> leggiClic(const char* evento);
    bool doppioClic(const Tasto& t, bool consegnato);
    bool secondoDiUnDoppio(const Tasto& t) const;
    bool cambiaFinestra(const Tasto& t, const QWindow& f) const;
    void consegnaClic(const Tasto& t);
    bool pronta(const QWindow* f) const;
    bool finestraInArrivo() const;
    QWindow* finestraColTastiera() const;
    void passaAQt();
    void attendiIlClic(QAbstractButton& pulsante);
    void dopoQt();
    void avanti();
    bool daScartare(const Tasto& t, const QWindow& destinazione);
    void invia(const Tasto& t, const QWindow& destinazione);
    void osservaFinestra(QWidget& w, const QEvent& e);
    bool altSenzaTesto(QObject* o, QEvent* e);

    QWidget* principale;
    std::deque<Tasto> trattenuti;
    // The window each key held down was last handed to (by its keycode).
    std::map<unsigned char, unsigned> premutoIn;
    int attesiDaQt = 0;  // events handed to Qt not delivered yet
    int inviati = 0;     // keys sent back through the X server, not back yet
    QElapsedTimer attesa;
    QElapsedTimer inviatoDa;
    QTimer controllo;
    // Windows shown that have not taken the keyboard yet.
    struct InArrivo {
        QPointer<QWidget> finestra;
        QElapsedTimer da;
    };
    std::vector<InArrivo> inArrivo;
    // The last press of a button, for the double click of the next.
    struct Pressione {
        unsigned finestra;
        Qt::MouseButton pulsante;
        QPointF schermo;
        std::uint32_t tempo;
        bool consegnata;  // held and handed to its window here, not by Qt
    };
    std::optional<Pressione> ultimaPressione;
    static bool formaDoppio(const Pressione& prima, const Tasto& t);
    QPointer<QWidget> finestraEsc;  // the window that took an Escape last
    bool ultimaConfermata = false;  // how the last window closed
};
