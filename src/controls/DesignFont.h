#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// MS Sans Serif is a Windows font; the nearest sans serif stands in for it.
inline QFont DesignFont(double pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
