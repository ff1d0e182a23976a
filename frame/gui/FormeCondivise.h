#pragma once

class QWidget;
class TQuarvo2;
class TDlgSelectPos2DNew;
class TDlgSelectPunto;
class TDlgZoomW_Pan;
class TDlgQuadro;
class TDlgEditorRtf;
class TFormRichView;
class TDlgZoomW_OGL;

// The main window and the shared forms created by the entry point (the
// editors of the outline and of the bars and the processing window are
// declared with their classes).
extern TQuarvo2* Quarvo2;
extern TDlgSelectPos2DNew* DlgSelectPos2DNew;
extern TDlgSelectPunto* DlgSelectPunto;
extern TDlgZoomW_Pan* DlgZoomW_Pan;
extern TDlgQuadro* DlgQuadro;
extern TDlgEditorRtf* DlgEditorRtf;
extern TFormRichView* FormRichView;
extern TDlgZoomW_OGL* DlgZoomW_OGL;

// Creates the main window and the ten shared forms, in order; they are owned
// by the main window.
void creaFormeCondivise();
// Deletes the main window and with it the shared forms.
void distruggiFormeCondivise();
