#pragma once

// A window test that must hold at any screen size runs its flow on the
// display of the test command (1280x1024) and once more, in a child process
// of the same test program, on a display of its own whose screen has the
// other size (1600x1000: wider and shorter), under the same window manager
// (scripts/with-window-manager.sh on a new Xvfb). Called at the end of the
// test: the child runs this test alone and its failures are this test's,
// with the child's output. In the child itself it does nothing.
void ancheSullAltroSchermo();

// True in the child process that runs a test on the other screen.
bool sullAltroSchermo();
