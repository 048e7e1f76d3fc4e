#ifndef WIBBLESNORT_DECKS_DEALING_H_
#define WIBBLESNORT_DECKS_DEALING_H_

#include <cstdint>
#include <ctime>
#include <functional>

#include "decks/deck.h"
#include "decks/shuffle.h"

// Both decks of one game, shuffled and ready to deal from.
struct Decks {
  Deck events;
  Deck actions;
};

// Reads the calendar time in whole seconds.
using Clock = std::function<std::time_t()>;

// Seeds the generator that a Draw draws from.
using Seed = std::function<void(std::uint32_t)>;

// Builds the event deck, seeds from the clock and shuffles it; then builds
// the action deck, reads the clock afresh, seeds again and shuffles that.
Decks deal_decks(const Clock& clock, const Seed& seed, const Draw& draw);

// The same, on the calendar clock and the standard library's generator.
Decks deal_decks_from_clock();

#endif  // WIBBLESNORT_DECKS_DEALING_H_
