/*
 * Decides from two plain facts, without asking the platform itself.
 */
#include "console/console_window.h"

bool should_keep_console_open(std::size_t console_processes,
                              bool input_is_console) {
  return input_is_console && console_processes == 1;
}
