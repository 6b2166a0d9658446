#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are stored as Windows colour values, &H00BBGGRR.
namespace OleColor {

inline constexpr quint32 kGold = 0x0000D7FF;        // 255, 215, 0
inline constexpr quint32 kDarkRed = 0x000000C0;     // 192, 0, 0
inline constexpr quint32 kForestGreen = 0x00228B22; // 34, 139, 34
inline constexpr quint32 kBlue = 0x00FF0000;
inline constexpr quint32 kRed = 0x000000FF;

inline QColor toQColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 fromQColor(const QColor& color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace OleColor
