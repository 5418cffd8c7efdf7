/*
 * Each read or write opens the file anew through QSettings with the key "section/key", so no
 * handle lives between calls. A path set by ImpostaFileImpostazioni replaces the configuration
 * folder's file for every later call.
 */
#include "core/Impostazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {
QString& FileForzato() {
    static QString f;
    return f;
}

QString Chiave(const QString& sezione, const QString& chiave) {
    return sezione + QLatin1Char('/') + chiave;
}
} // namespace

// A non-empty forced path wins; otherwise the file lies in the application's configuration folder,
// which depends on the organisation and application names the program sets.
QString FileImpostazioni() {
    if (!FileForzato().isEmpty())
        return FileForzato();
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return cartella + QStringLiteral("/QUADRIVO.INI");
}

void ImpostaFileImpostazioni(const QString& percorso) {
    FileForzato() = percorso;
}

QString LeggiImpostazione(const QString& sezione, const QString& chiave,
                          const QString& predefinito) {
    const QSettings file(FileImpostazioni(), QSettings::IniFormat);
    const QVariant valore = file.value(Chiave(sezione, chiave));
    if (!valore.isValid())
        return predefinito;
    // An INI value with unquoted commas reads back as a list: the file holds one text.
    QString testo = valore.typeId() == QMetaType::QStringList
                        ? valore.toStringList().join(QLatin1Char(','))
                        : valore.toString();
    testo.truncate(LunghezzaMassimaImpostazione);
    return testo;
}

bool ScriviImpostazione(const QString& sezione, const QString& chiave, const QString& valore) {
    const QString percorso = FileImpostazioni();
    // The folder is made first, so the file can be written into it on a first run.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QSettings file(percorso, QSettings::IniFormat);
    file.setValue(Chiave(sezione, chiave), valore);
    // sync writes now, so status reports the outcome of this write and not a later deferred one.
    file.sync();
    return file.status() == QSettings::NoError;
}
