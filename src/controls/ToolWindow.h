#pragma once

class QDialog;
class QWidget;

// The program's dialog windows are fixed-size tool windows (no minimise or
// maximise button, not in the task bar) that open centred on the main window.
// Each is the main window's own: the window manager keeps it above the main
// window and minimises the two together.
namespace ToolWindow {

// Gives the window its fixed client size, in twips, and the tool window frame.
void setUp(QWidget* window, int clientWidthTwips, int clientHeightTwips);

// Places the window, frame included, centred on another as that one will
// stand (on the screen when over is null or hidden).
void centreOn(QWidget* window, const QWidget* over);

enum class Placement { OnOwner, OnScreen };

// Shows the window modally as the owner's window, its labels grown to their
// fonts (FontFit), centred on the owner or on the screen; returns the
// dialog's result when it has closed. A null owner leaves the window on its
// own.
int showModal(QDialog* window, QWidget* owner, Placement placement = Placement::OnOwner);

// A new window of that type made for main (what it is given of the main
// window), loaded (Form_Load) and shown over owner as showModal shows it;
// the window is gone when this returns its result.
template <class Window, class Main>
int showNew(Main* main, QWidget* owner, Placement placement = Placement::OnOwner) {
    Window window(main);
    window.Form_Load();
    return showModal(&window, owner, placement);
}

} // namespace ToolWindow
