#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "decks/action_deck.h"
#include "decks/dealing.h"
#include "decks/event_deck.h"
#include "expected_texts.h"

namespace {

// Where each entry of a dealt deck was appended when the deck was built, top
// first: the deal itself, whatever the entries say.
std::string places_as_dealt(const Deck& dealt, const Deck& built) {
  std::string places;
  for (std::size_t depth = 0; depth < deck_size(dealt); ++depth) {
    const auto place = std::find(built.entries.begin(), built.entries.end(),
                                 entry_below_top(dealt, depth));
    places += ' ' + std::to_string(place - built.entries.begin());
  }
  return places;
}

// The deals on the fixture were made once on amd64 with glibc's rand. Every
// other machine with the same C library must deal the same games from the
// same seconds, whatever its byte order and the widths of its types. Run on
// amd64 with WIBBLESNORT_WRITE_DEALS naming the fixture, it writes the
// fixture anew, for a change that deals every game anew.
TEST(DealDecks, DealsForEachSecondWhatAmd64Deals) {
  struct Readings {
    std::time_t event_second;
    std::time_t action_second;
  };
  const Readings cases[] = {
      {1767225600, 1767225600},  // both in one second, 2026-01-01 00:00:00
      {1767225600, 1767225601},  // the clock ticks between the shuffles
      {2147483647, 2147483647},  // 2038-01-19 03:14:07, the last of 31 bits
      {2147483648, 2147483648},  // 2038-01-19 03:14:08, past 31 bits
      {4294967296, 4294967296},  // 2106-02-07 06:28:16, past 32 bits
      {6062192896, 6062192896},  // in 2162, the first's low 32 bits
  };
  std::string deals;
  for (const Readings& readings : cases) {
    const Clock clock = [readings, next = 0]() mutable {
      return next++ == 0 ? readings.event_second : readings.action_second;
    };
    const Decks decks = deal_decks(
        clock, [](std::uint32_t seed) { std::srand(seed); },
        [] { return std::rand(); });
    deals += "clock " + std::to_string(readings.event_second) + ' ' +
             std::to_string(readings.action_second) + '\n';
    deals +=
        "events" + places_as_dealt(decks.events, build_event_deck()) + '\n';
    deals +=
        "actions" + places_as_dealt(decks.actions, build_action_deck()) + '\n';
  }
  if (const char* fixture = std::getenv("WIBBLESNORT_WRITE_DEALS")) {
    std::ofstream(fixture, std::ios::binary) << deals;
    GTEST_SKIP() << "wrote " << fixture;
  }
  EXPECT_EQ(deals, deals_by_clock_text);
}

}  // namespace
