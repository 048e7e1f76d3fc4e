#include "decks/deck.h"

#include <exception>

namespace {

// A deck short of what a call needs is a fault of the caller: stop at once,
// as a broken precondition does, rather than read or drop what is not there.
void expects(bool precondition) {
  if (!precondition) {
    std::terminate();
  }
}

}  // namespace

Deck deck_from(std::span<const std::string_view> texts) {
  Deck deck;
  deck.entries.reserve(texts.size());
  for (const std::string_view text : texts) {
    deck.entries.emplace_back(text);
  }
  return deck;
}

const std::string& entry_below_top(const Deck& deck, std::size_t depth) {
  expects(depth < deck.entries.size());
  return deck.entries[deck.entries.size() - 1 - depth];
}

void remove_top(Deck& deck) {
  expects(!deck.entries.empty());
  deck.entries.pop_back();
}

std::size_t deck_size(const Deck& deck) { return deck.entries.size(); }
