#ifndef WIBBLESNORT_GAME_GAME_FLOW_H_
#define WIBBLESNORT_GAME_GAME_FLOW_H_

#include <istream>
#include <ostream>

#include "decks/deck.h"

// Plays one whole game: the title screen, the two opening questions, ten
// turns dealt from the tops of the decks, the ending and the final score.
// Each deck must hold at least ten events or twenty actions respectively.
void play_game(std::istream& in, std::ostream& out, Deck& event_deck,
               Deck& action_deck);

#endif  // WIBBLESNORT_GAME_GAME_FLOW_H_
