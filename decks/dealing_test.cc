#include "decks/dealing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// A clock that reads the given seconds in turn, one a reading.
Clock clock_reading(std::vector<std::time_t> seconds) {
  return
      [seconds, next = std::size_t{0}]() mutable { return seconds.at(next++); };
}

const Seed standard_seed = [](std::uint32_t seed) { std::srand(seed); };
const Draw standard_draw = [] { return std::rand(); };

// With a generator that draws its seed at every step, the seed says where
// the entry appended last ends: a draw of 0 sends each entry in turn to the
// bottom, so it ends there; a draw one less than the deck's size leaves the
// top where it is at the last step, so it stays on top.
TEST(DealDecks, DealsEachDeckFromItsOwnReadingOfTheClock) {
  const std::string last_event =
      "Music is playing nearby. It's like no instrument you've ever heard.";
  const std::string last_action = "attempt to blow up the universe";
  struct Case {
    std::time_t first_reading;
    std::time_t second_reading;
    bool last_event_on_top;  // or else at the bottom
    bool last_action_on_top;
  };
  // Only the low 32 bits of a reading seed the generator. Emscripten's
  // time_t has no more than those, and there the case is a plain second.
  constexpr bool wide_time = sizeof(std::time_t) > 4;
  const std::time_t wrap =
      wide_time ? static_cast<std::time_t>(std::int64_t{1} << 32) : 0;
  const Case cases[] = {
      {50, 0, true, false},
      {0, 101, false, true},
      {wrap + 50, wrap + 101, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "readings " << c.first_reading << ", " << c.second_reading);
    std::uint32_t seeded = 0;
    const Decks decks = deal_decks(
        clock_reading({c.first_reading, c.second_reading}),
        [&](std::uint32_t seed) { seeded = seed; },
        [&] { return static_cast<int>(seeded); });
    EXPECT_EQ(c.last_event_on_top ? decks.events.entries.back()
                                  : decks.events.entries.front(),
              last_event);
    EXPECT_EQ(c.last_action_on_top ? decks.actions.entries.back()
                                   : decks.actions.entries.front(),
              last_action);
  }
}

TEST(DealDecks, TheSameSecondDealsTheSameGameAndAnotherSecondAnother) {
  const auto deal_at = [](std::time_t second) {
    return deal_decks(clock_reading({second, second}), standard_seed,
                      standard_draw);
  };
  const Decks first = deal_at(1767225600);
  const Decks again = deal_at(1767225600);
  const Decks later = deal_at(1767225601);
  EXPECT_EQ(first.events.entries, again.events.entries);
  EXPECT_EQ(first.actions.entries, again.actions.entries);
  EXPECT_NE(first.events.entries, later.events.entries);
  EXPECT_NE(first.actions.entries, later.actions.entries);
}

TEST(DealDecks, FromTheClockUsesTheCalendarTimeAndTheStandardGenerator) {
  // Retried if the second changes while the decks are dealt.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const Decks decks = deal_decks_from_clock();
    if (std::time(nullptr) != before) {
      continue;
    }
    const Decks expected = deal_decks(clock_reading({before, before}),
                                      standard_seed, standard_draw);
    EXPECT_EQ(decks.events.entries, expected.events.entries);
    EXPECT_EQ(decks.actions.entries, expected.actions.entries);
    return;
  }
  FAIL() << "the clock never held still for a deal";
}

}  // namespace
