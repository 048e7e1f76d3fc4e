#ifndef WIBBLESNORT_DECKS_ACTION_DECK_H_
#define WIBBLESNORT_DECKS_ACTION_DECK_H_

#include "decks/deck.h"

// The things the player may choose to do, in table order.
Deck build_action_deck();

#endif  // WIBBLESNORT_DECKS_ACTION_DECK_H_
