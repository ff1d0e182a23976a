/*
 * Holds the options of the construction drawings and their DXF export. The constructor fills the
 * built-in values, `scrivi` and `leggi` move the fields through a binary file in one fixed order,
 * and `operator==` compares each field. `leggi` must list the fields exactly as `scrivi` writes
 * them.
 */
#include "model/DatiCad.h"

#include "foundations/PercorsiFissi.h"

DatiCad::DatiCad(ServiziProgramma* proprietario, int opzioneStaffe)
    : BaseFile(proprietario), opzioneStaffe(opzioneStaffe) {
    // `opzioneStaffe` comes only from the constructor; `valoriDefault` never resets it.
    valoriDefault();
}

void DatiCad::valoriDefault() {
    percorsoCad.clear();
    versioneDxf = 2000.0f;
    disegnaStaffe = 1;
    creaSempreDxf = 1;
    altezzaTestoQuote = 2.0f;
    riservaA = riservaB = 2.0f;
    scala = 20.0f;
    riservaC = riservaD = 50.0f;
    estremiQuote = 1;
    posizioneTestoQuote = 1;
    metodoQuotaturaBarre = 0;
    // The six colours are copied from the class constants, so a later default reset restores them
    // too.
    coloriDxf = kColoriDxfPredefiniti;
    coloriSchermo = kColoriSchermoPredefiniti;
    modoOrigine = 0;
    rotazione = 0;
    origineX = 0;
    origineY = 50;
    stampaColori = 1;
    riservaE = 1;
    tipoFont = 1;
    nomeFont = "Arial";
    riservaF = 10;
}

bool DatiCad::operator==(const DatiCad& a) const {
    // This also compares `opzioneStaffe`, which neither `scrivi` nor `leggi` touches, so two
    // objects read from the same bytes differ if they were built with different options. Floats
    // are compared exactly.
    return opzioneStaffe == a.opzioneStaffe && percorsoCad == a.percorsoCad && versioneDxf == a.versioneDxf &&
           disegnaStaffe == a.disegnaStaffe && creaSempreDxf == a.creaSempreDxf &&
           altezzaTestoQuote == a.altezzaTestoQuote && riservaA == a.riservaA && riservaB == a.riservaB &&
           scala == a.scala && riservaC == a.riservaC && riservaD == a.riservaD &&
           estremiQuote == a.estremiQuote && posizioneTestoQuote == a.posizioneTestoQuote &&
           metodoQuotaturaBarre == a.metodoQuotaturaBarre && coloriDxf == a.coloriDxf &&
           coloriSchermo == a.coloriSchermo && modoOrigine == a.modoOrigine && rotazione == a.rotazione &&
           origineX == a.origineX && origineY == a.origineY && stampaColori == a.stampaColori &&
           riservaE == a.riservaE && tipoFont == a.tipoFont && nomeFont == a.nomeFont && riservaF == a.riservaF;
}

// The program never stores this record on its own; the layout is the fields in order.
int DatiCad::scrivi(FileBinario& f) {
    scriviPercorsoProgramma(f, percorsoCad);
    f.scriviFloat32(versioneDxf);
    f.scriviInt32(disegnaStaffe);
    f.scriviByte(creaSempreDxf);
    // Each initializer list fixes the on-disk order. Floats go out as 32-bit values and ints as
    // 32-bit values.
    for (float v : {altezzaTestoQuote, riservaA, riservaB, scala, riservaC, riservaD}) f.scriviFloat32(v);
    for (int v : {estremiQuote, posizioneTestoQuote, metodoQuotaturaBarre}) f.scriviInt32(v);
    for (int v : coloriDxf) f.scriviInt32(v);
    for (int v : coloriSchermo) f.scriviInt32(v);
    for (int v : {modoOrigine, rotazione, origineX, origineY}) f.scriviInt32(v);
    f.scriviByte(stampaColori);
    f.scriviByte(tipoFont);
    f.scriviTesto(nomeFont, kLarghezzaTesto);
    f.scriviInt32(riservaF);
    return 1;
}

int DatiCad::leggi(FileBinario& f) {
    f.leggiTesto(percorsoCad, kLarghezzaTesto);
    f.leggiFloat32(versioneDxf);
    disegnaStaffe = f.int32();
    f.leggiByte(creaSempreDxf);
    // These pointer lists fill each member in place, in the same order that `scrivi` writes them.
    for (float* v : {&altezzaTestoQuote, &riservaA, &riservaB, &scala, &riservaC, &riservaD}) f.leggiFloat32(*v);
    for (int* v : {&estremiQuote, &posizioneTestoQuote, &metodoQuotaturaBarre}) *v = f.int32();
    for (int& v : coloriDxf) v = f.int32();
    for (int& v : coloriSchermo) v = f.int32();
    for (int* v : {&modoOrigine, &rotazione, &origineX, &origineY}) *v = f.int32();
    f.leggiByte(stampaColori);
    f.leggiByte(tipoFont);
    f.leggiTesto(nomeFont, kLarghezzaTesto);
    riservaF = f.int32();
    // The result is 0 when the file reports a failed read; `scrivi` always returns 1.
    return f.buono() ? 1 : 0;
}
