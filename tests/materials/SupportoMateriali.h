#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundations/Unita.h"
#include "frame/ProgGenBase.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "tests/support/TestEnv.h"

// A frame whose job's options have a design code of choice.
class FrameMateriali : public ProgGenBase {
  public:
    explicit FrameMateriali(int codice = 2) { opzioni.norma = codice; }
    DatiOpzioni opzioni{nullptr};
    int& codice = opzioni.norma;
};

// A materials archive of the test frame's job: its materials follow the
// job's design code.
class ArchivioMateriali : public GestMateriali {
  public:
    explicit ArchivioMateriali(FrameMateriali* frame) : GestMateriali(frame) { opzioni = &frame->opzioni; }
};

// Sets the unit system for one test and restores it.
class UnitaProva {
  public:
    explicit UnitaProva(int tecniche) : prima(unitaTecniche) {
        unitaTecniche = tecniche;
        impostaEtichetteUnita();
    }
    ~UnitaProva() {
        unitaTecniche = prima;
        impostaEtichetteUnita();
    }

  private:
    int prima;
};

// Little-endian byte builder for fixtures.
class Byte {
  public:
    std::vector<unsigned char> b;
    Byte& i32(std::int32_t v) { return grezzo(&v, 4); }
    Byte& i16(std::int16_t v) { return grezzo(&v, 2); }
    Byte& f32(float v) { return grezzo(&v, 4); }
    Byte& f64(double v) { return grezzo(&v, 8); }
    Byte& u8(std::uint8_t v) { return grezzo(&v, 1); }
    Byte& zeri(std::size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    Byte& testo(const std::string& s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) b.push_back(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
        return *this;
    }

  private:
    Byte& grezzo(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        b.insert(b.end(), c, c + n);  // the test machines are little-endian
        return *this;
    }
};

// A fresh folder as program, work and Library folder, technical units, code 2
// and an empty materials archive.
class ProvaMateriali : public ::testing::Test {
  protected:
    ProvaMateriali() {
        frame.cartellaProgramma = cartella.percorso();
        frame.cartellaLavoro = cartella.percorso();
        frame.cartellaLibreria = cartella.file("Library/");
    }
    Materiale* aggiungi(const std::string& nome) {
        auto* m = static_cast<Materiale*>(materiali.getNewPoint());
        m->nome = nome;
        materiali.inserisci(m);
        return m;
    }

    TestCartella cartella;
    RisponditoreTest risponditore;
    UnitaProva unita{1};
    FrameMateriali frame{2};
    ArchivioMateriali materiali{&frame};
};
