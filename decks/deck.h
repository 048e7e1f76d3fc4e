#ifndef WIBBLESNORT_DECKS_DECK_H_
#define WIBBLESNORT_DECKS_DECK_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A pile of story texts. The last entry is the top: dealing reads and
// removes from the back, so removing the top never moves the rest.
struct Deck {
  std::vector<std::string> entries;
};

// A deck holding copies of the texts, appended in the order given.
Deck deck_from(std::span<const std::string_view> texts);

// The entry `depth` places below the top (0 is the top itself). The deck
// must hold more than `depth` entries: the program stops if it does not.
const std::string& entry_below_top(const Deck& deck, std::size_t depth);

// Drops the top entry of a deck that holds one; the program stops if the
// deck is empty.
void remove_top(Deck& deck);

std::size_t deck_size(const Deck& deck);

#endif  // WIBBLESNORT_DECKS_DECK_H_
