#pragma once
#include <QString>

class KestM;
class ModKestM;
class WindowSet;

// The program's entry: hands over to a running instance, or shows the title window and runs.
int Main(int argc, char **argv);

// The title window's start: loads and shows the main window on the given data folder. When the data or
// the work file cannot be opened, shows the engine's error number and description and gives nothing.
KestM *OpenMainWindow(ModKestM &state, WindowSet &windows, const QString &dataFolder);
