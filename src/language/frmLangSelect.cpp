// Applying the language chosen in the language chooser.

#include "language/frmLang.h"

#include "controls/GridListbox.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MapWindowGlobals.h"
#include "platform/MessageBoxes.h"
#include "support/FileSystem.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

void frmLang::btnSelect_Click() {
    const int index = glbLang->ListIndex();
    if (index == 0)
        return;
    const QString tag = glbLang->Rows().value(index - 1).Tag();

    if (tag == QLatin1String("*")) {
        gLanguage = kGermanLanguage;
        gLangName = kGermanLanguage;
        gLangFile = QStringLiteral("*");
    } else {
        gLanguage = StringOps::Trim(IniOps::ReadIniValue(tag, QStringLiteral("general"),
                                                         QStringLiteral("Language"), QString()));
        gLangName = StringOps::Trim(FileSystem::GetFileBaseName(tag));
        gLangFile = tag;
    }
    const bool saved = IniOps::WriteIniValue(gIniFile, QStringLiteral("general"),
                                             QStringLiteral("language"), gLangName);

    if (MapOperations* const main = main_) {
        main->switchLanguage();
        main->resetToStartPicture();
    }
    FollowLanguageInQtTexts();
    // Told once the language is switched, so in the language now in effect.
    if (!saved)
        reportUnsavedChoice();
    accept();
}

void frmLang::reportUnsavedChoice() {
    QString text = QStringLiteral("Die Sprachwahl konnte nicht gespeichert werden:\r\n%s");
    QString title = germanCaption();
    if (!GermanInEffect()) {
        // As with the missing-file message, what a pack lacks is said in
        // German. The line break is made before the path goes in, so a path
        // cannot break the message.
        const QString packText =
            LanguageText(QStringLiteral("frmLang"), QStringLiteral("savefailed"), QString());
        if (!packText.isEmpty()) {
            text = packText;
            text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
        }
        const QString packTitle =
            LanguageText(QStringLiteral("frmLang"), QStringLiteral("caption"), QString());
        if (!packTitle.isEmpty())
            title = packTitle;
    }
    text.replace(QLatin1String("%s"), gIniFile);
    platform::MessageBoxes::instance().show(this, platform::MessageBoxes::Icon::Critical, title,
                                            text);
}
