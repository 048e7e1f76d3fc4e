#include "decks/action_deck.h"

#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view action_texts[] = {
#include "decks/actions.inc"
};

// Every turn offers two actions for its one event.
static_assert(std::size(action_texts) == 102);

}  // namespace

Deck build_action_deck() { return deck_from(action_texts); }
