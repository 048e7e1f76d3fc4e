#include "decks/event_deck.h"

#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view event_texts[] = {
#include "decks/events.inc"
};

// Ten turns deal ten events; the rest keep one game from feeling like the last.
static_assert(std::size(event_texts) == 51);

}  // namespace

Deck build_event_deck() { return deck_from(event_texts); }
