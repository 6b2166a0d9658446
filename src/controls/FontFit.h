#pragma once

class QWidget;

// The window designs give their texts boxes made for the design font; the
// fonts that stand in for it here are taller. A text control lower than one
// line of its font grows downwards to it, as far as the controls below it
// and its parent's edge leave room; everything else keeps its designed place.
namespace FontFit {

// Pixels one line of the control's text takes: its font's ascent and descent
// (a single line needs no leading), with a label's frame and margins.
int lineHeight(const QWidget* control);

// Grows the text controls (labels without a picture, buttons, frames) among
// the window's descendants; run after the window has laid out its design.
// The new height is kept in twips, as the design's were.
void growToFonts(QWidget* window);

} // namespace FontFit
