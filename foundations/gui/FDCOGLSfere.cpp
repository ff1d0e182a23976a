// The device's spheres drawn without facets.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <cmath>
#include <cstddef>

#include "foundations/MatriciGL.h"
#include "foundations/gui/ArraysDispositivo.h"
#include "foundations/gui/FDCOGL.h"

// The program that shades a sphere's square (OpenGL 2.1, GLSL 1.20). The
// square bounds the sphere's outline under a parallel projection, and the
// box round the sphere as it projects under a perspective. The lighting is the
// fixed pipeline's for one positional light, the colour tracking ambient and
// diffuse, an infinite viewer, as the facets of a lit sphere are lit, but at
// each pixel instead of at the facets' corners.
const char* const FDCOGL::kVerticiSfere = R"(#version 120
uniform mat4 inversa;   // of the model-view-projection matrix
uniform vec4 area;      // the viewport: x, y, width, height
varying vec3 punto;     // on the pixel's ray, at the depth of the centre
varying vec4 sfera;     // centre and radius
varying vec4 colore;
void main() {
    mat4 m = gl_ModelViewProjectionMatrix;
    float r = gl_MultiTexCoord0.x;
    vec4 c = m * vec4(gl_Vertex.xyz, 1.0);
    vec4 ex = m[0] * r;
    vec4 ey = m[1] * r;
    vec4 ez = m[2] * r;
    vec2 lo = vec2(1.0e30);
    vec2 hi = vec2(-1.0e30);
    bool dietro = false;
    if (ex.w == 0.0 && ey.w == 0.0 && ez.w == 0.0 && c.w > 0.0) {
        // A parallel projection: the sphere's outline is the ellipse whose
        // half-widths along x and y are the lengths of the rows of the
        // matrix times the radius.
        vec2 h = vec2(length(vec3(ex.x, ey.x, ez.x)), length(vec3(ex.y, ey.y, ez.y))) / c.w;
        lo = c.xy / c.w - h;
        hi = c.xy / c.w + h;
    } else {
        for (float i = -1.0; i < 2.0; i += 2.0)
            for (float j = -1.0; j < 2.0; j += 2.0)
                for (float k = -1.0; k < 2.0; k += 2.0) {
                    vec4 v = c + i * ex + j * ey + k * ez;
                    if (v.w <= 0.0) {
                        dietro = true;
                    } else {
                        lo = min(lo, v.xy / v.w);
                        hi = max(hi, v.xy / v.w);
                    }
                }
    }
    if (dietro) {
        lo = vec2(-1.0);
        hi = vec2(1.0);
    }
    // A pixel more on each side, against rounding.
    vec2 margine = 2.0 / area.zw;
    lo = clamp(lo - margine, -2.0, 2.0);
    hi = clamp(hi + margine, -2.0, 2.0);
    vec2 ndc = mix(lo, hi, gl_MultiTexCoord0.yz * 0.5 + 0.5);
    float zc = c.w > 0.0 ? clamp(c.z / c.w, -1.0, 1.0) : 0.0;
    vec4 q = inversa * vec4(ndc, zc, 1.0);
    punto = q.xyz / q.w;
    sfera = vec4(gl_Vertex.xyz, r);
    colore = gl_Color;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// For each pixel of a sphere's square, the fragment stage casts the ray from the viewer (or along
// the direction of view) through punto and solves the ray–sphere quadratic, with q the offset from
// the centre. The nearer root lies at q − (m + √delta)·d, and a negative delta means the pixel
// misses the sphere and is discarded. The depth written is that of the hit point, not of the flat
// square, so spheres cut into each other and into facets correctly. The specular half-vector uses
// (0, 0, 1), the infinite viewer.
const char* const FDCOGL::kFrammentiSfere = R"(#version 120
uniform vec4 occhio;    // the viewer (w = 1), or the direction of view (w = 0), in model space
varying vec3 punto;
varying vec4 sfera;
varying vec4 colore;
void main() {
    vec3 d = normalize(occhio.w == 0.0 ? occhio.xyz : punto - occhio.xyz);
    // Where the ray first meets the sphere.
    vec3 q = punto - sfera.xyz;
    float m = dot(q, d);
    float delta = m * m - (dot(q, q) - sfera.w * sfera.w);
    if (delta < 0.0) discard;
    vec3 p = q - (m + sqrt(delta)) * d;
    vec4 superficie = vec4(sfera.xyz + p, 1.0);
    vec4 clip = gl_ModelViewProjectionMatrix * superficie;
    float z = clip.z / clip.w;
    // Beyond the near or the far plane: clipped, as the facets are.
    if (clip.w <= 0.0 || z < -1.0 || z > 1.0) discard;
    vec4 occhioPunto = gl_ModelViewMatrix * superficie;
    vec3 n = normalize(gl_NormalMatrix * (p / sfera.w));
    vec4 luce = gl_LightSource[0].position;
    vec3 l = normalize(luce.w == 0.0 ? luce.xyz : luce.xyz / luce.w - occhioPunto.xyz / occhioPunto.w);
    float nl = max(dot(n, l), 0.0);
    vec4 c = gl_FrontMaterial.emission + colore * gl_LightModel.ambient +
             colore * gl_LightSource[0].ambient + nl * colore * gl_LightSource[0].diffuse;
    if (nl > 0.0) {
        float nh = max(dot(n, normalize(l + vec3(0.0, 0.0, 1.0))), 0.0);
        c += pow(nh, gl_FrontMaterial.shininess) * gl_FrontMaterial.specular * gl_LightSource[0].specular;
    }
    gl_FragColor = vec4(clamp(c.rgb, 0.0, 1.0), colore.a);
    gl_FragDepth = (gl_DepthRange.diff * z + gl_DepthRange.near + gl_DepthRange.far) * 0.5;
}
)";

namespace {
// Below this ratio of w to the length of the point of clip space (0, 0, 1,
// 0) in the model, the projection is parallel.
constexpr double kParallela = 1e-9;
}  // namespace

// Returns the sphere program for the current context, compiling and linking it at most once per
// context. Returns nullptr when no context is current, when drawing spheres without facets is off,
// or when building failed in this context.
QOpenGLShaderProgram* FDCOGL::programmaSfere() {
    const void* contesto = QOpenGLContext::currentContext();
    if (contesto == nullptr || !sfereSenzaFacce) return nullptr;
    // A new context cannot use the old one's program, so it is dropped and the new context gets
    // its own single attempt.
    if (contesto != contestoProgramma) {
        programma.reset();
        programmaMancante = false;
        contestoProgramma = contesto;
    }
    if (programma) return programma.get();
    // The failure is remembered, so a context that cannot build the program is not recompiled at
    // every call.
    if (programmaMancante) return nullptr;
    auto p = std::make_unique<QOpenGLShaderProgram>();
    if (!QOpenGLShaderProgram::hasOpenGLShaderPrograms() ||
        !p->addShaderFromSourceCode(QOpenGLShader::Vertex, sorgentiSfere[0]) ||
        !p->addShaderFromSourceCode(QOpenGLShader::Fragment, sorgentiSfere[1]) || !p->link()) {
        // Drawn with facets from now on in this context.
        programmaMancante = true;
        return nullptr;
    }
    programma = std::move(p);
    return programma.get();
}

bool FDCOGL::sfereOmbreggiabili() {
    return programmaSfere() != nullptr;
}

// Draws spheres primo to primo + n − 1 of s as screen squares shaded by the program. It returns
// false and draws nothing when the program, the arrays, the range or the viewport cannot be used,
// so the caller can draw facets instead. It returns true when drawn, for n = 0, and when the
// matrices are singular.
bool FDCOGL::sfere(SfereDispositivo& s, std::size_t primo, std::size_t n) {
    if (n == 0) return true;
    QOpenGLShaderProgram* p = programmaSfere();
    // The range test is written as n > count − primo so that primo + n cannot overflow: with 10
    // spheres, primo 8 and n 3, it fails as 3 > 2.
    if (p == nullptr || !s.utilizzabile() || primo > s.sfere() || n > s.sfere() - primo) return false;
    MatriceGL modello{}, proiezione{}, inversa{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modello.data());
    glGetDoublev(GL_PROJECTION_MATRIX, proiezione.data());
    // The inverse takes a pixel's normalised device coordinates back to model space for the vertex
    // stage. A singular product flattens the scene, so there is nothing to draw.
    if (!inverti(moltiplica(proiezione, modello), inversa)) return true;  // nothing projects
    GLfloat inv[4][4];
    // Copied element by element in OpenGL's column-major order, so the shader sees the same
    // matrix.
    for (int k = 0; k < 16; ++k) inv[k / 4][k % 4] = static_cast<GLfloat>(inversa[k]);
    // The point of clip space (0, 0, 1, 0) in the model: the viewer, or
    // under a parallel projection the direction of view.
    double e[4];
    for (int i = 0; i < 4; ++i) e[i] = inversa[8 + i];
    const double lunghezza = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    // Written with a negation so that a NaN w also counts as parallel. Example: e = (0, 0, 5, 0.5)
    // gives length 5 and |w| = 0.5 > 5e-9, so the viewer is the point (0, 0, 10).
    const bool parallela = !(std::fabs(e[3]) > kParallela * lunghezza);
    GLfloat occhio[4] = {0, 0, 0, parallela ? 0.0f : 1.0f};
    for (int i = 0; i < 3; ++i)
        occhio[i] = static_cast<GLfloat>(parallela ? e[i] / lunghezza : e[i] / e[3]);
    GLint area[4];
    glGetIntegerv(GL_VIEWPORT, area);
    // A zero length leaves no direction of view, and the vertex stage divides by the viewport's
    // width and height.
    if (lunghezza == 0.0 || area[2] <= 0 || area[3] <= 0 || !p->bind()) return false;
    // On failure the program is unbound again, so the caller's state is as before.
    if (!s.lega()) {
        p->release();
        return false;
    }
    // Saves the enables, the current colour (left undefined by drawing with a colour array) and
    // the client arrays, all restored below.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    p->setUniformValue("inversa", inv);
    p->setUniformValue("area", static_cast<GLfloat>(area[0]), static_cast<GLfloat>(area[1]),
                       static_cast<GLfloat>(area[2]), static_cast<GLfloat>(area[3]));
    p->setUniformValue("occhio", occhio[0], occhio[1], occhio[2], occhio[3]);
    // The squares are built in screen space, so their winding does not follow the sphere and
    // culling could drop them.
    glDisable(GL_CULL_FACE);
    using V = SfereDispositivo::Vertice;
    glEnableClientState(GL_VERTEX_ARRAY);
    // The pointers are byte offsets into the bound buffer, with one interleaved Vertice per
    // vertex.
    glVertexPointer(3, GL_FLOAT, sizeof(V), reinterpret_cast<const void*>(offsetof(V, x)));
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Three coordinates from r on: the radius, then the corner's place in [−1, 1] along x and y,
    // which the vertex stage maps onto the square's bounds.
    glTexCoordPointer(3, GL_FLOAT, sizeof(V), reinterpret_cast<const void*>(offsetof(V, r)));
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(V), reinterpret_cast<const void*>(offsetof(V, rgba)));
    // Each sphere owns kVerticiPerSfera consecutive vertices, so sphere primo starts at vertex
    // primo · kVerticiPerSfera.
    glDrawArrays(GL_QUADS, static_cast<GLint>(primo * SfereDispositivo::kVerticiPerSfera),
                 static_cast<GLsizei>(n * SfereDispositivo::kVerticiPerSfera));
    glPopClientAttrib();
    glPopAttrib();
    s.slega();
    p->release();
    return true;
}

