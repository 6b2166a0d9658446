#pragma once

// Every global of the main window and the layers below it back to its start
// value, the INI cache emptied, Qt's texts and the program's icon as before
// the start-up.
void resetMainWindowState();
