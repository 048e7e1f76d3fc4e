/*
 * Deals both decks through a clock, seed and draw passed in, so a test can fix all three.
 */
#include "decks/dealing.h"

#include <cstdlib>

#include "decks/action_deck.h"
#include "decks/event_deck.h"

Decks deal_decks(const Clock& clock, const Seed& seed, const Draw& draw) {
  Decks decks;
  decks.events = build_event_deck();
  // The cast keeps the low 32 bits: 4294967346 seeds as 50.
  seed(static_cast<std::uint32_t>(clock()));
  shuffle_deck(decks.events, draw);
  decks.actions = build_action_deck();
  seed(static_cast<std::uint32_t>(clock()));
  shuffle_deck(decks.actions, draw);
  return decks;
}

Decks deal_decks_from_clock() {
  return deal_decks([] { return std::time(nullptr); },
                    [](std::uint32_t seed) { std::srand(seed); },
                    [] { return std::rand(); });
}
