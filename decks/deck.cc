#include "decks/deck.h"

Deck deck_from(std::span<const std::string_view> texts) {
  Deck deck;
  deck.entries.reserve(texts.size());
  for (const std::string_view text : texts) {
    deck.entries.emplace_back(text);
  }
  return deck;
}

const std::string& entry_below_top(const Deck& deck, std::size_t depth) {
  return deck.entries[deck.entries.size() - 1 - depth];
}

void remove_top(Deck& deck) { deck.entries.pop_back(); }

std::size_t deck_size(const Deck& deck) { return deck.entries.size(); }
