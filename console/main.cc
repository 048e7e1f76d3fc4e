#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <ostream>

#include "console/console_window.h"
#include "console/written_output.h"
#include "decks/dealing.h"
#include "game/game_flow.h"

// A 32-bit clock runs out at 2038-01-19 03:14:07 UTC, and every game after
// that would be the same deal: 32-bit Linux builds with _TIME_BITS=64.
static_assert(sizeof(std::time_t) >= 8, "the clock must count past 2038");

// The command line is ignored: the game takes no options.
int main() {
  Decks decks = deal_decks_from_clock();
  WrittenOutput written(*std::cout.rdbuf());
  std::ostream out(&written);
  // Each question is on screen before the game waits for its answer.
  std::cin.tie(&out);
  // Output that cannot be written (a full disk, a closed descriptor, a reader
  // that has gone) stops the game at once, rather than asking questions of
  // nobody and claiming success.
  out.exceptions(std::ios_base::badbit);
  try {
    play_game(std::cin, out, decks.events, decks.actions);
    // What follows the last question (its echo, the ending, the final
    // score) is written here or lost: the normal end would flush it and
    // never say.
    out.flush();
    keep_console_open_to_read(out);
  } catch (const std::ios_base::failure&) {
    std::cin.tie(nullptr);
    std::cerr << "wibblesnort: cannot write to standard output: "
              << std::strerror(written.failure_cause()) << '\n';
    return EXIT_FAILURE;
  }
  std::cin.tie(&std::cout);
  return EXIT_SUCCESS;
}
