#pragma once

class GestElemArcBaseNew;
class GestElemBase2;
class QComboBox;
class QWidget;

// Replaces the items of a combo box by the element names in list order; the
// combo's text is kept, and its current item is the element of that exact
// name (none when the archive has none).
void riempiCombo(const GestElemBase2& archivio, QComboBox* combo);

// Opens the window in which the user manages an archive; with
// nascondiPulsantiArchivio set, the buttons that open and save other archive
// files are not offered. Returns the window's modal result.
int gestisciArchivio(GestElemArcBaseNew& archivio, int nascondiPulsantiArchivio, QWidget* proprietario);
