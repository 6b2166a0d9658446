#pragma once

// Every global of the program back to its start value, and the INI cache
// emptied.
void resetProgramState();
