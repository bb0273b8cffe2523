#include "app/program_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace pl {

void LoadProgramFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name :
         fonts.entryList({QStringLiteral("*.ttc"), QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

} // namespace pl
