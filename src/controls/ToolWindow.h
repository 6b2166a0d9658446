#pragma once

class QWidget;

// The program's dialog windows are fixed-size tool windows (no minimise or
// maximise button, not in the task bar) that open centred on the main window.
namespace ToolWindow {

// Gives the window its fixed client size, in twips, and the tool window frame.
void setUp(QWidget* window, int clientWidthTwips, int clientHeightTwips);

// Places the window, frame included, centred on another as that one will
// stand (on the screen when over is null or hidden).
void centreOn(QWidget* window, const QWidget* over);

} // namespace ToolWindow
