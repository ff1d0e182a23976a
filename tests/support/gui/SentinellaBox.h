#pragma once

// Watches the message boxes of a GUI test program (the program's boxes, Qt's
// own and the internal-error box). A modal box still open `attesaMs` after it
// came up was answered by no test: the running test fails with the box's
// title and text, and the box is closed with the answer that changes least
// (Cancel, else No, else OK), so that the run goes on instead of waiting for
// a click that never comes. Installed once by the GUI tests' main().
void installaSentinellaBox();

// The time a box may stay open before it counts as unanswered; returns the
// previous one. Tests answer their boxes from timers of a few milliseconds.
int impostaAttesaSentinellaBox(int attesaMs);

class QDialog;
// A test has taken this box and answers it once it has read it: the
// sentinel leaves it alone, however long the window manager takes to frame
// it on a loaded machine.
void boxPresoDaUnTest(QDialog& box);
