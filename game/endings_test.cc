/*
 * Feeds print_ending the scores on both sides of each band's edges, plus the extremes of the type,
 * and compares the whole output with the expected text.
 */
#include "game/endings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include "expected_texts.h"

namespace {

TEST(PrintEnding, ChoosesTheBandThatHoldsTheScore) {
  struct Case {
    std::int32_t score;
    std::string ending;
  };
  const Case cases[] = {
      {std::numeric_limits<std::int32_t>::max(), atoms_scattered_text},
      {11, atoms_scattered_text},
      {10, supreme_ruler_text},
      {9, hailed_as_a_hero_text},
      {8, hailed_as_a_hero_text},
      {5, hailed_as_a_hero_text},
      {4, best_friend_sacrificed_text},
      {1, best_friend_sacrificed_text},
      {0, mastermind_revealed_text},
      {-1, world_crumbles_text},
      {-4, world_crumbles_text},
      {-5, assassin_strikes_text},
      {-9, assassin_strikes_text},
      {-10, atoms_scattered_text},
      {-11, atoms_scattered_text},
      {std::numeric_limits<std::int32_t>::min(), atoms_scattered_text},
  };
  for (const Case& c : cases) {
    // All cases share one assertion, so the score is what tells a failing case from the others.
    SCOPED_TRACE(c.score);
    std::ostringstream out;
    print_ending(out, c.score);
    // Comparing for equality also pins the leading newline and whether the last line is closed.
    EXPECT_EQ(out.str(), c.ending);
  }
}

}  // namespace
