#include "platform/gui/UiFont.h"

#include "platform/Language.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace vrn {

QString JapaneseUiFamily()
{
    // Both come from Debian (fonts-noto-cjk, fonts-ipafont-gothic); the proportional IPA face
    // reads better in labels than the fixed-width one.
    static const char* const kFamilies[] = {"Noto Sans CJK JP", "IPAPGothic", "IPAGothic"};
    const QStringList installed = QFontDatabase::families();
    for (const char* family : kFamilies) {
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QLatin1String(family);
    }
    return QString();
}

void UseLanguageFont(QApplication& application)
{
    if (!IsJapaneseUi())
        return;
    const QString family = JapaneseUiFamily();
    if (family.isEmpty())
        return;
    QFont font = application.font();
    font.setFamilies({family});
    application.setFont(font);
}

}  // namespace vrn
