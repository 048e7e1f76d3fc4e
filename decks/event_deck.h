#ifndef WIBBLESNORT_DECKS_EVENT_DECK_H_
#define WIBBLESNORT_DECKS_EVENT_DECK_H_

#include "decks/deck.h"

// What happens to the player at the start of a turn, in table order.
Deck build_event_deck();

#endif  // WIBBLESNORT_DECKS_EVENT_DECK_H_
