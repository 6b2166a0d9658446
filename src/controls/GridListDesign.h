#pragma once

#include "controls/DesignFont.h"
#include "controls/PropertyBag.h"

#include <QFont>
#include <QString>

// The settings a dialog saves for its grid list, as it was designed: sorted
// rows in MS Sans Serif 9.75 pt under the caption, the header shown or not.
// The dialog loads them with GridListbox::ReadProperties; like any saved
// setting, one equal to its default is not written.
inline PropertyBag GridListDesign(const QFont& hostFont, const QString& caption, bool showHeader) {
    PropertyBag design;
    design.WriteProperty(QStringLiteral("Font"), DesignFont(9.75, false), hostFont);
    design.WriteProperty(QStringLiteral("Sorted"), true, false);
    design.WriteProperty(QStringLiteral("NoHeader"), !showHeader, true);
    design.WriteProperty(QStringLiteral("Caption"), caption, QStringLiteral("<caption>"));
    return design;
}
