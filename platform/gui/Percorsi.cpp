/*
 * Converts paths both ways between QString and std::string through Qt's file-name encoding.
 */
#include "platform/gui/Percorsi.h"

#include <QFile>

QString qsPercorso(const std::string& percorso) { return QFile::decodeName(QByteArray::fromStdString(percorso)); }

std::string cpPercorso(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }
