/*
 * Maps an edition index to its fixed extensions, ini file, program name and splash picture: 0 and
 * 1 pick two editions, any other value picks the third.
 */
#include "frame/Edizione.h"

const RigaEdizione& rigaEdizione(int edizione) {
    static const RigaEdizione italiana{".qvo", ".qv2", "quarvo.ini", "Quarvo", "SPLASH"};
    static const RigaEdizione spagnola{".tvq", ".tq2", "tolvena.ini", "Tolvena Drumo", "SPLASHE"};
    static const RigaEdizione inglese{".kzq", ".kq2", "kestrane.ini", "Kestrane", "SPLASHI"};
    if (edizione == 0) return italiana;
    if (edizione == 1) return spagnola;
    return inglese;
}
