#ifndef WIBBLESNORT_CONSOLE_CONSOLE_WINDOW_H_
#define WIBBLESNORT_CONSOLE_CONSOLE_WINDOW_H_

#include <cstddef>
#include <ostream>
#include <string_view>

// Asked, after the final score, of a player whose console window closes as
// soon as the game exits.
inline constexpr std::string_view close_window_prompt =
    "Press Enter to close this window.";

// A console that only the game is attached to was made for it alone, as
// when the game is started from Explorer, and vanishes when it exits. A
// player who opened the console themselves keeps it, and a game whose input
// is not the console (a pipe, a file) is run by a script: neither waits.
bool should_keep_console_open(std::size_t console_processes,
                              bool input_is_console);

// Where the platform can close the console with the game, and
// should_keep_console_open says so, writes close_window_prompt to out and
// waits for Enter. Elsewhere it does nothing.
void keep_console_open_to_read(std::ostream& out);

#endif  // WIBBLESNORT_CONSOLE_CONSOLE_WINDOW_H_
