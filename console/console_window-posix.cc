#include "console/console_window.h"

// A terminal outlives the programs run in it: the game never waits.
void keep_console_open_to_read(std::ostream& /*out*/) {}
