/*
 * Shuffles an event deck and an action deck, then plays one game with them on the console.
 */
#include <cstdlib>
#include <iostream>

#include "decks/action_deck.h"
#include "decks/event_deck.h"
#include "decks/shuffle.h"
#include "game/game_flow.h"

// The command line is ignored: the game takes no options.
int main() {
  // Each draw advances std::rand's global state, so reordering the steps below can change the
  // deal.
  const Draw standard_draw = [] { return std::rand(); };
  Deck event_deck = build_event_deck();
  seed_from_clock();
  shuffle_deck(event_deck, standard_draw);
  Deck action_deck = build_action_deck();
  seed_from_clock();
  shuffle_deck(action_deck, standard_draw);
  play_game(std::cin, std::cout, event_deck, action_deck);
  return 0;
}
