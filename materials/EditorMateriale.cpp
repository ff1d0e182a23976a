/*
 * Keeps the one installed material editor; installing replaces it and returns the previous one.
 */
#include "materials/EditorMateriale.h"

namespace {
EditorMateriale* installato = nullptr;
}

EditorMateriale* installaEditorMateriale(EditorMateriale* editor) {
    EditorMateriale* precedente = installato;
    installato = editor;
    return precedente;
}

EditorMateriale* editorMateriale() {
    return installato;
}
