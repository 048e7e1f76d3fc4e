#ifndef WIBBLESNORT_DECKS_SHUFFLE_H_
#define WIBBLESNORT_DECKS_SHUFFLE_H_

#include <functional>

#include "decks/deck.h"

// One draw of a pseudo-random generator; only its low 15 bits are used.
using Draw = std::function<int()>;

// Fisher-Yates over the whole deck, bottom to top. Decks of fewer than two
// entries are left alone without drawing.
void shuffle_deck(Deck& deck, const Draw& draw);

#endif  // WIBBLESNORT_DECKS_SHUFFLE_H_
