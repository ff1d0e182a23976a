#pragma once

#include <QColor>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The lines of the results window as the user reads them (Windows-1252
// text and colour; the combination's line first), read as soon as the
// command `apri` shows it modal, then the window closed. Empty when no
// results window came up within 20 s (a busy machine may take a few).
std::vector<std::pair<std::string, QColor>> righeFinestraRisultati(const std::function<void()>& apri);
