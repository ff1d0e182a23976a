#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The desktop's default applications, found as the freedesktop.org rules
// say: the "Default Applications" of the mimeapps.list files (user's first),
// then the applications that declare the type (mimeinfo.cache, then the
// MimeType of every .desktop file), in the order of the data folders.
struct ComandoDesktop {
    QString programma;
    QStringList argomenti;
};

// The command that starts the default application of the MIME type with no
// file (the file arguments of its Exec line dropped); none when no
// application is set up for it.
std::optional<ComandoDesktop> applicazionePredefinita(const QString& tipoMime);
