#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "foundations/Dialoghi.h"

// A fresh temporary folder for one test; QUARVO_HOME points at it and the C
// locale is pinned. The folder is removed afterwards; before that, the DXF
// drawings, spreadsheets and RTF documents written in it are kept in the
// build's collection folder (fileScrittiNeiTest), where the real clients read
// them back once every test has run.
class TestCartella {
public:
    TestCartella();
    ~TestCartella();
    TestCartella(const TestCartella&) = delete;
    TestCartella& operator=(const TestCartella&) = delete;

    // The folder, ending with '/'.
    const std::string& percorso() const { return cartella; }
    std::string file(const std::string& nome) const { return cartella + nome; }

private:
    std::string cartella;
    std::string homePrecedente;
    bool avevaHome = false;
};

// Records every box and internal error and answers questions from a queue
// (then with rispostaPredefinita). Installed for its lifetime.
class RisponditoreTest : public Dialoghi {
public:
    RisponditoreTest();
    ~RisponditoreTest() override;

    struct Box {
        int chiave;
        std::string titolo;
        std::string testo;
        unsigned flags;
    };
    struct ErroreInterno {
        int livello;
        std::string testo;
    };

    int box(const RichiestaBox& r) override;
    void erroreInterno(int livello, const std::string& testo) override;

    // True when a box with that key was shown.
    bool mostrata(int chiave) const;

    std::vector<Box> boxes;
    std::vector<ErroreInterno> erroriInterni;
    std::deque<int> risposte;
    int rispostaPredefinita = Id::Yes;

private:
    Dialoghi* precedente;
};

// The collection folder of the files the tests wrote, ending with '/': one
// folder per test and temporary folder, holding the files at their paths.
std::string fileScrittiNeiTest();

// Whole content of a file as bytes (empty when missing).
std::vector<unsigned char> leggiByteFile(const std::string& percorso);
void scriviByteFile(const std::string& percorso, const std::vector<unsigned char>& dati);

// What a save returned when run with files limited to 4 KiB, as on a full
// disk (the limit is put back after it; SIGXFSZ stays ignored).
bool conDiscoPieno(const std::function<bool()>& salva);
