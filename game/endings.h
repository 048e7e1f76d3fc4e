#ifndef WIBBLESNORT_GAME_ENDINGS_H_
#define WIBBLESNORT_GAME_ENDINGS_H_

#include <cstdint>
#include <ostream>

// Writes the closing paragraph that the final score earns.
void print_ending(std::ostream& out, std::int32_t score);

#endif  // WIBBLESNORT_GAME_ENDINGS_H_
