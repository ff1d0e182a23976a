/*
 * Holds the global pointers to the main window and its shared forms, and sets them up and clears
 * them together. creaFormeCondivise must run before any of them is used: the editors are parented
 * to the main window, and the prompts, the news box and the RTF editor are taken from objects the
 * main window already holds.
 */
#include "frame/gui/FormeCondivise.h"

#include "foundations/gui/InputInterattivoQt.h"
#include "foundations/gui/TDlgQuadro.h"
#include "foundations/gui/TDlgZoomW_OGL.h"
#include "frame/gui/TQuarvo2.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "reports/gui/TDlgEditorRtf.h"
#include "reports/gui/TFormRichView.h"

TQuarvo2* Quarvo2 = nullptr;
TDlgSelectPos2DNew* DlgSelectPos2DNew = nullptr;
TDlgSelectPunto* DlgSelectPunto = nullptr;
TDlgZoomW_Pan* DlgZoomW_Pan = nullptr;
TDlgQuadro* DlgQuadro = nullptr;
TDlgEditorRtf* DlgEditorRtf = nullptr;
TFormRichView* FormRichView = nullptr;
TDlgZoomW_OGL* DlgZoomW_OGL = nullptr;

void creaFormeCondivise() {
    Quarvo2 = new TQuarvo2();
    DlgInputDatiSez = new TDlgInputDatiSez(Quarvo2);
    DlgElabSez = new TDlgElabSez(Quarvo2);
    DlgInputFerri = new TDlgInputFerri(Quarvo2);
    // The three prompts of the interactive input come with the main window's drawing.
    DlgSelectPos2DNew = Quarvo2->inputInterattivo->DlgSelectPos2DNew;
    DlgSelectPunto = Quarvo2->inputInterattivo->DlgSelectPunto;
    DlgZoomW_Pan = Quarvo2->inputInterattivo->DlgZoomW_Pan;
    DlgQuadro = Quarvo2->quadroNotizie();
    DlgEditorRtf = Quarvo2->editorRtf();
    FormRichView = new TFormRichView(Quarvo2);
    // Made a top-level window of its own while still owned by the main window.
    FormRichView->setWindowFlag(Qt::Window);
    DlgZoomW_OGL = new TDlgZoomW_OGL(Quarvo2);
}

void distruggiFormeCondivise() {
    // Deleting the main window deletes the forms parented to it, so the other pointers are only
    // set to null, never deleted, to keep them from dangling.
    delete Quarvo2;
    Quarvo2 = nullptr;
    DlgInputDatiSez = nullptr;
    DlgElabSez = nullptr;
    DlgInputFerri = nullptr;
    DlgSelectPos2DNew = nullptr;
    DlgSelectPunto = nullptr;
    DlgZoomW_Pan = nullptr;
    DlgQuadro = nullptr;
    DlgEditorRtf = nullptr;
    FormRichView = nullptr;
    DlgZoomW_OGL = nullptr;
}
