/*
 * Shuffles a deck in place by swapping each entry from the second on with one drawn from the
 * positions up to and including its own.
 */
#include "decks/shuffle.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::uint32_t draw_bits = 15;
constexpr std::uint32_t draw_mask = 0x7FFF;
// span grows from 0x7FFF to 0x3FFFFFFF to this value and can grow no further, so widening must
// stop here.
constexpr std::uint32_t widest_span = 0xFFFFFFFF;

std::uint32_t low_bits_of(const Draw& draw) {
  return static_cast<std::uint32_t>(draw()) & draw_mask;
}

}  // namespace

void shuffle_deck(Deck& deck, const Draw& draw) {
  std::vector<std::string>& entries = deck.entries;
  for (std::size_t k = 1; k < entries.size(); ++k) {
    std::uint32_t r = low_bits_of(draw);
    std::uint32_t span = draw_mask;
    // One draw covers positions up to 0x7FFF; a larger deck needs more bits.
    while (span < k + 1 && span != widest_span) {
      r = (r << draw_bits) | low_bits_of(draw);
      span = (span << draw_bits) | draw_mask;
    }
    std::swap(entries[k], entries[r % (k + 1)]);
  }
}
