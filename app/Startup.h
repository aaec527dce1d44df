#pragma once

// The program: single instance, data module, main window, message loop.
int runClient(int argc, char **argv);
