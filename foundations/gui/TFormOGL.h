#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

class FDCOGL;
class TOpenGLLumoPanel;

// Form of every OpenGL window and base of the application frame. Each OpenGL
// window supplies the two scene operations; the frame leaves them to the main
// window, which draws on its GDI paint box and never calls them.
class TFormOGL : public QMainWindow {
  public:
    explicit TFormOGL(QWidget* owner = nullptr);

    // Pans the view until the projected bounding box of the scene is centred on the panel.
    virtual void centraScena() = 0;
    // Zooms the view until the projected bounding box of the scene fills the panel.
    virtual void adattaScena() = 0;

    // How the user moves the view with the mouse: a drag that moved it, a
    // turn of the wheel, the button let go.
    enum class MotoMouse { Trascinamento, Rotella, Rilascio };

  protected:
    // The OpenGL panel of the window, or null, after telling the user, when
    // this display offers no OpenGL: the window then goes on without its view.
    TOpenGLLumoPanel* creaPannelloOGL(QWidget* genitore = nullptr);
    // Binds a window's panel and device as every OpenGL window does: the
    // context's set-up, resize, show, paint (clear, projection, the scene,
    // the band), wheel and mouse. `cartellaVista` gives the folder of the
    // viewpoint file written after a mouse release that may have moved the
    // view. A null panel binds nothing. `fotogrammaAttuale`, when given, is
    // asked at each paint once the projection is set: true when the panel's
    // frame already holds the picture this paint would draw, which is then
    // kept as it is (the panel must keep its frame between paints).
    // `moto`, when given, is told of each change of the view the mouse made
    // and of the button let go, after the view changed.
    void collegaPannello(TOpenGLLumoPanel* pannello, FDCOGL& dispositivo, std::function<void()> disegnaScena,
                         std::function<std::string()> cartellaVista,
                         std::function<bool()> fotogrammaAttuale = {},
                         std::function<void(MotoMouse)> moto = {});
    // A shared view command (tags 1770 ... 1795), the repaint and the viewpoint file.
    void comandoVistaOGL(FDCOGL& dispositivo, int tag, const std::string& cartellaVista);
    // The previous view, the projection and the viewpoint file.
    void vistaPrecedenteOGL(FDCOGL& dispositivo, const std::string& cartellaVista);
};

// Tells the user that no OpenGL context could be created; the window stays
// open without its 3-D view and the program goes on.
void segnalaContestoOpenGLMancante();
