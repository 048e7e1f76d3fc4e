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

TEST(DealDecks, SeedsFromAFreshReadingBeforeEachShuffle) {
  struct Case {
    std::time_t first_reading;
    std::string first_seed;
    std::string second_seed;
  };
  // Only the low 32 bits of a reading seed the generator. Emscripten's
  // time_t has no more than those, and there the case is a plain second.
  constexpr bool wide_time = sizeof(std::time_t) > 4;
  const Case cases[] = {
      {1767225600, "seed 1767225600", "seed 1767225601"},
      {wide_time ? static_cast<std::time_t>(std::int64_t{1} << 32) + 7 : 7,
       "seed 7", "seed 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_seed);
    std::vector<std::string> calls;
    std::time_t second = c.first_reading;
    const Clock clock = [&] {
      calls.emplace_back("clock");
      return second++;
    };
    const Seed seed = [&](std::uint32_t value) {
      calls.push_back("seed " + std::to_string(value));
    };
    const Draw draw = [&] {
      calls.emplace_back("draw");
      return 0;
    };
    const Decks decks = deal_decks(clock, seed, draw);
    std::vector<std::string> expected = {"clock", c.first_seed};
    expected.insert(expected.end(), 50, "draw");
    expected.insert(expected.end(), {"clock", c.second_seed});
    expected.insert(expected.end(), 101, "draw");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(deck_size(decks.events), 51U);
    EXPECT_EQ(deck_size(decks.actions), 102U);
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
