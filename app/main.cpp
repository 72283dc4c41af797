// Hands the game window to the run time as the start-up form.
#include "game_window.h"
#include "run.h"

int main() { return platform::Run<frmMain>("quillmoor"); }
