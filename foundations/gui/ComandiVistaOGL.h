#pragma once

#include <QPoint>
#include <Qt>
#include <string>

class FDCOGL;
class TFormOGL;

// The view commands shared by every OpenGL window. They change the device's
// view state (core arithmetic in VistaOGL) and rebuild its projection; the
// window repaints and saves its viewpoint file afterwards.

// Dispatcher of tags 1770 ... 1795.
void comandoVista(FDCOGL& d, TFormOGL* finestra, int tag);
void aggiornaVista(FDCOGL& d, TFormOGL* finestra);
void rotazioneDefault(FDCOGL& d);
void vistaPrecedente(FDCOGL& d);
// The window's centraScena then adattaScena; in perspective once more.
void adattaVista(FDCOGL& d, TFormOGL* finestra);

// Wheel up zooms in, down zooms out, about the pointer (screen coordinates).
void zoomRotellaPiu(FDCOGL& d, Qt::KeyboardModifiers tasti, QPoint posizioneMouse);
void zoomRotellaMeno(FDCOGL& d, Qt::KeyboardModifiers tasti, QPoint posizioneMouse);

// The panel's mouse events; y from the top of the panel.
int pressioneMouseVista(FDCOGL& d, Qt::MouseButton pulsante, Qt::MouseButtons pulsanti,
                        Qt::KeyboardModifiers tasti, int x, int y);
int movimentoMouseVista(FDCOGL& d, Qt::MouseButtons pulsanti, Qt::KeyboardModifiers tasti, int x, int& y);
bool rilascioMouseVista(FDCOGL& d, Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y,
                        bool& clickDestro);

// Rectangle (mode 0) or displacement (mode 1) input on the window: 1 when two
// points were given, 2 when ended.
int inputFinestraGL(FDCOGL& d, int& x1, int& x2, int& y1, int& y2, int modo, const std::string& titolo,
                    const std::string& messaggio);
void zoomFinestra(FDCOGL& d);
void centraSuPunto(FDCOGL& d, int px, int py);
void adattaRettangolo(FDCOGL& d, int x1, int x2, int y1, int y2);
