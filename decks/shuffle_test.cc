#include "decks/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "decks/action_deck.h"
#include "decks/event_deck.h"

namespace {

Deck deck_of(std::vector<std::string> entries) {
  return Deck{std::move(entries)};
}

// A generator that always says the same thing and counts how often it spoke.
struct FixedDraw {
  int value;
  int* draws;
  int operator()() const {
    ++*draws;
    return value;
  }
};

TEST(Shuffle, ExchangesEachPositionWithTheDrawnOne) {
  struct Case {
    int draw;
    std::vector<std::string> shuffled;
  };
  const Case cases[] = {
      // r = 0 sends every entry in turn to the bottom.
      {0, {"d", "a", "b", "c"}},
      // Only the low 15 bits count: these all act as 0x7FFF.
      {0x7FFF, {"a", "c", "b", "d"}},
      {0xFFFF, {"a", "c", "b", "d"}},
      {-1, {"a", "c", "b", "d"}},
      {0x18000, {"d", "a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    int draws = 0;
    Deck deck = deck_of({"a", "b", "c", "d"});
    shuffle_deck(deck, FixedDraw{c.draw, &draws});
    EXPECT_EQ(deck.entries, c.shuffled);
    EXPECT_EQ(draws, 3);
  }
}

TEST(Shuffle, LeavesTinyDecksAloneWithoutDrawing) {
  for (const std::vector<std::string>& entries :
       {std::vector<std::string>{}, std::vector<std::string>{"alone"}}) {
    int draws = 0;
    Deck deck = deck_of(entries);
    shuffle_deck(deck, FixedDraw{0, &draws});
    EXPECT_EQ(deck.entries, entries);
    EXPECT_EQ(draws, 0);
  }
}

TEST(Shuffle, DrawsOncePerPositionAndKeepsEveryEntry) {
  struct Case {
    Deck deck;
    int draws;
  };
  Case cases[] = {{build_event_deck(), 50}, {build_action_deck(), 101}};
  for (Case& c : cases) {
    std::vector<std::string> before = c.deck.entries;
    int draws = 0;
    std::uint32_t state = 12345;
    shuffle_deck(c.deck, [&] {
      ++draws;
      state = state * 1103515245U + 12345U;
      return static_cast<int>(state >> 16);
    });
    EXPECT_EQ(draws, c.draws);
    EXPECT_NE(c.deck.entries, before);
    std::sort(before.begin(), before.end());
    std::vector<std::string> after = c.deck.entries;
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
  }
}

TEST(Shuffle, WidensTheDrawBeyondFifteenBits) {
  // Positions from 0x7FFF up cannot be reached with one draw.
  std::vector<std::string> entries;
  for (int i = 0; i <= 0x8000; ++i) {
    entries.push_back(std::to_string(i));
  }
  Deck deck = deck_of(std::move(entries));
  int draws = 0;
  shuffle_deck(deck, FixedDraw{1, &draws});
  // 0x8000 positions, the last two of which take a second draw.
  EXPECT_EQ(draws, 0x8000 + 2);
  // Every step lands on position 1 until the last, where the widened draw
  // (1 << 15 | 1) mod 0x8001 is 0.
  EXPECT_EQ(deck.entries[0], "32768");
  EXPECT_EQ(deck.entries[1], "32767");
  EXPECT_EQ(deck.entries[2], "1");
  EXPECT_EQ(deck.entries[0x8000], "0");
}

}  // namespace
