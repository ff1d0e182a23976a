#pragma once

// The real programs that read our files back in the tests (LibreOffice,
// ezdxf). On a developer's machine without one of them its tests are
// skipped; in continuous integration (CI=true) a missing client is a failure,
// since a skipped test proves nothing there.
bool inIntegrazioneContinua();

// Stops the test when the client is missing: a failure under CI=true, else a skip.
#define RICHIEDI_CLIENTE(presente, nome)                                            \
    do {                                                                            \
        if (!(presente)) {                                                          \
            if (inIntegrazioneContinua()) FAIL() << nome << " not installed (CI)";  \
            GTEST_SKIP() << nome << " not installed";                               \
        }                                                                           \
    } while (0)

// True when xdotool, which presses keys and clicks through the X server, is
// on the path.
bool xdotoolPresente();
// Stops a test that types through the X server when xdotool is missing.
#define RICHIEDI_XDOTOOL() RICHIEDI_CLIENTE(xdotoolPresente(), "xdotool")

// True when Debian's Python 3 (or the one on the path) imports ezdxf.
bool ezdxfPresente();
// The Python 3 that has ezdxf ("/usr/bin/python3" first); empty when none.
const char* pythonConEzdxf();
