#pragma once

#include "foundations/BaseFile.h"

// A data object with a defaults file (name + ".def") in the program folder.
class BaseFileDef : public BaseFile {
  public:
    BaseFileDef(ServiziProgramma* proprietario, const char* nomeDefault)
        : BaseFile(proprietario), nomeDefault(nomeDefault) {}

    // Loads the defaults file; when it is missing or truncated, sets the
    // built-in defaults and writes them as the new file. Result of the load
    // or of the save (1 done, 0 failed).
    int inizializza();
    // Writes this object as the defaults file.
    bool salvaDefault();

  protected:
    virtual void valoriDefault() = 0;

  private:
    const char* nomeDefault;
};

constexpr const char* kEstDef = ".def";
