#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QtGlobal>

#include <iterator>
#include <optional>

// Colours are stored as Windows colour values, &H00BBGGRR, or &H800000nn for
// system colour nn.
namespace OleColor {

inline constexpr quint32 kGold = 0x0000D7FF;        // 255, 215, 0
inline constexpr quint32 kDarkRed = 0x000000C0;     // 192, 0, 0
inline constexpr quint32 kForestGreen = 0x00228B22; // 34, 139, 34
inline constexpr quint32 kBlue = 0x00FF0000;
inline constexpr quint32 kRed = 0x000000FF;

inline QColor toQColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline constexpr quint32 kSystemColour = 0x80000000;
inline constexpr quint32 kAppWorkspace = 0x8000000C;

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system colours 0 to 24 in the palette's terms.
inline constexpr SystemColour kSystemColours[] = {
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Dark},            // desktop
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Active, QPalette::Mid},             // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Button},          // active border
    {QPalette::Active, QPalette::Button},          // inactive border
    // The workspace behind document windows, a grey between the window
    // colour and the shadows: Mid, not the darker Dark.
    {QPalette::Active, QPalette::Mid},             // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Disabled, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // info text
    {QPalette::Active, QPalette::ToolTipBase},     // info background
};

// The colour a value stands for now, system colours from the application's
// palette; nullopt for a value that is neither.
inline std::optional<QColor> resolve(quint32 colour) {
    if (colour & kSystemColour) {
        const quint32 index = colour & ~kSystemColour;
        if (index >= std::size(kSystemColours))
            return std::nullopt;
        const SystemColour& system = kSystemColours[index];
        return QApplication::palette().color(system.group, system.role);
    }
    if (colour > 0x00FFFFFF)
        return std::nullopt;
    return toQColor(colour);
}

inline quint32 fromQColor(const QColor& color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace OleColor
