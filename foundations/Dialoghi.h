#pragma once

#include <string>

// Every message box and modal question of the core goes through this
// interface. The GUI installs the real boxes at start-up; tests install a
// responder that records what was asked and answers.

// Windows message-box flags and results, kept because callers test them.
namespace Mb {
constexpr unsigned Ok = 0x0;
constexpr unsigned OkCancel = 0x1;
constexpr unsigned YesNoCancel = 0x3;
constexpr unsigned YesNo = 0x4;
constexpr unsigned IconHand = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconExclamation = 0x30;
constexpr unsigned IconAsterisk = 0x40;
constexpr unsigned ButtonsMask = 0xF;
constexpr unsigned IconMask = 0xF0;
// The default button (the one Enter presses), by its place: the first unless
// one of these is given.
constexpr unsigned DefButton2 = 0x100;
constexpr unsigned DefButton3 = 0x200;
constexpr unsigned DefButtonMask = 0xF00;
}  // namespace Mb

namespace Id {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace Id

struct RichiestaBox {
    int chiave = 0;        // string key of the text, 0 for a ready text
    std::string titolo;    // Windows-1252
    std::string testo;     // Windows-1252
    unsigned flags = 0;    // Mb:: flags
};

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // A modal message box; returns the Id:: of the button pressed.
    virtual int box(const RichiestaBox& richiesta) = 0;
    // The internal-error box at a level (0 and 1: program checks, 2: missing text).
    virtual void erroreInterno(int livello, const std::string& testo) = 0;
};

// The text a box shows: the ready text, or the key's text from the string
// table when the caller gave the key alone; "Not Assigned" when neither has one.
std::string testoBox(const RichiestaBox& richiesta);

// Installs the handler of the boxes and returns the previous one (never null).
// Passing null restores the console handler.
Dialoghi* installaDialoghi(Dialoghi* d);
Dialoghi& dialoghi();

// Handler used when none is installed: writes to standard error and answers
// OK, No or Cancel.
class DialoghiConsole : public Dialoghi {
public:
    int box(const RichiestaBox& richiesta) override;
    void erroreInterno(int livello, const std::string& testo) override;
};
