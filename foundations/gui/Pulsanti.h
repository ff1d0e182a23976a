#pragma once

class QPushButton;

// Captions and hints of the OK, Cancel and Help buttons of every dialog; any
// of them may be null.
void impostaPulsanti(QPushButton* ok, QPushButton* annulla, QPushButton* aiuto);
