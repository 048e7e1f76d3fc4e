#include "game/endings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include "game/expected_endings.h"

namespace {

TEST(PrintEnding, ChoosesTheBandThatHoldsTheScore) {
  struct Case {
    std::int32_t score;
    ExpectedEnding ending;
  };
  const Case cases[] = {
      {std::numeric_limits<std::int32_t>::max(), atoms_scattered},
      {11, atoms_scattered},
      {10, supreme_ruler},
      {9, hailed_as_a_hero},
      {8, hailed_as_a_hero},
      {5, hailed_as_a_hero},
      {4, best_friend_sacrificed},
      {1, best_friend_sacrificed},
      {0, mastermind_revealed},
      {-1, world_crumbles},
      {-4, world_crumbles},
      {-5, assassin_strikes},
      {-9, assassin_strikes},
      {-10, atoms_scattered},
      {-11, atoms_scattered},
      {std::numeric_limits<std::int32_t>::min(), atoms_scattered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    std::ostringstream out;
    print_ending(out, c.score);
    EXPECT_EQ(out.str(), expected_endings[c.ending]);
  }
}

}  // namespace
