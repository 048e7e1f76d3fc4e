#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

#include "console/console_window.h"
#include "decks/dealing.h"
#include "game/game_flow.h"

// A 32-bit clock runs out at 2038-01-19 03:14:07 UTC, and every game after
// that would be the same deal: 32-bit Linux builds with _TIME_BITS=64.
static_assert(sizeof(std::time_t) >= 8, "the clock must count past 2038");

// The command line is ignored: the game takes no options.
int main() {
  Decks decks = deal_decks_from_clock();
  // Output that cannot be written (a full disk, a closed descriptor, a reader
  // that has gone) stops the game at once, rather than asking questions of
  // nobody and claiming success.
  std::cout.exceptions(std::ios_base::badbit);
  try {
    play_game(std::cin, std::cout, decks.events, decks.actions);
    std::cout.flush();
    keep_console_open_to_read(std::cout);
  } catch (const std::ios_base::failure&) {
    const int cause = errno;
    // Standard error is tied to standard output: the next flush must fail
    // quietly, not throw again.
    std::cout.exceptions(std::ios_base::goodbit);
    std::cerr << "wibblesnort: cannot write to standard output: "
              << std::strerror(cause) << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
