/*
 * Wraps the core's Windows-1252 text for Qt, converting QString through UTF-8 in both directions.
 * Typed numbers pass through segniNumeri, and a refused character keeps the text as typed.
 */
#include "foundations/gui/Testo.h"

#include "foundations/Cp1252.h"
#include "foundations/SegniNumero.h"

QString qs(const std::string& cp1252) { return QString::fromStdString(utf8DaCp1252(cp1252)); }

QString qs(const char* cp1252) { return qs(std::string(cp1252 ? cp1252 : "")); }

std::string cp(const QString& testo) { return cp1252DaUtf8(testo.toStdString()); }

NumeroDigitato numeroDigitato(const QString& testo) {
    const TestoNumeri t = segniNumeri(testo.toStdString());
    if (t.rifiutato != 0) return {cp(testo), t.rifiutato};
    return {cp1252DaUtf8(t.testo), 0};
}

std::string testoDigitato(const QString& testo) { return testoCitato(testo.toStdString()); }
