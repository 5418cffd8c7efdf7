/*
 * FormatoImporto uses the default locale with grouping forced on; NumeroSemplice ignores the
 * locale and gives plain digits.
 */
#include "core/Formato.h"

#include <QLocale>

QString FormatoImporto(int64_t importo) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(importo));
}

QString NumeroSemplice(int64_t importo) {
    return QString::number(static_cast<qlonglong>(importo));
}
