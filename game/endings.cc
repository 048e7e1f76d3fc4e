/*
 * Picks one of seven closing paragraphs by score and streams its pieces in order. Each paragraph
 * is a constant array in static storage, so ending_for can return a span over it and print_ending
 * can write it without copying. The pieces carry their own line breaks: the first opens with a
 * newline that ends the line the caller left open, and nothing is added between pieces or after
 * the last.
 */
#include "game/endings.h"

#include <span>
#include <string_view>

namespace {

// The last piece has no newline, so whatever is printed next must bring its own.
constexpr std::string_view supreme_ruler[] = {
    "\nMiraculously, you triumph against the odds and become the supreme ruler of the\n",
    "universe!",
};

constexpr std::string_view hailed_as_a_hero[] = {
    "\nIn doing so, you guarantee that the forces of good will prevail for all\n",
    "eternity. You are hailed as a hero, and spend the rest of your life in comfort.",
};

constexpr std::string_view best_friend_sacrificed[] = {
    "\nThings take a turn for the worse. But when everything looks hopeless, your best\n",
    "friend sacrifices himself to save you. You change your name and move far away,\n",
    "to a place where you can spend your days in peace. But you can never forget.",
};

// The only ending that closes its own last line.
constexpr std::string_view mastermind_revealed[] = {
    "\nThe mastermind of this whole nightmare finally reveals himself. He turns out to\n",
    "be that kid who lived down the street from you when you were five...you know,\n",
    "the one you always picked on. After an epic battle, you manage to stop him.\n",
    "But in your heart of hearts, you know this whole thing was your own damn fault.\n",
};

constexpr std::string_view world_crumbles[] = {
    "\nEven though you do that, it doesn't make a difference. Your world crumbles\n",
    "around you, and you spend the rest of your life in a haze of chronic pain,\n",
    "mounting debt, and broken dreams.",
};

constexpr std::string_view assassin_strikes[] = {
    "\nWhile you do this, an assassin knifes you from behind. A quick, unfortunate end\n",
    "to your adventure.",
};

constexpr std::string_view atoms_scattered[] = {
    "\nSadly, your plan fails spectacularly. You and everyone you have ever loved\n",
    "are so thoroughly destroyed that none of your atoms are within a billion\n",
    "parsecs of one another. Plus your least favorite person in the world gets a\n",
    "really hot girlfriend.",
};

// Bands are tried from the best score down; anything outside them, a
// perfectly bad game included, is scattered atoms.
std::span<const std::string_view> ending_for(std::int32_t score) {
  if (score == 10) {
    return supreme_ruler;
  }
  // The upper bound matters for scores above 10: 11 fails the test for 10, fails this one and the
  // rest, and ends at atoms_scattered.
  if (score >= 5 && score < 10) {
    return hailed_as_a_hero;
  }
  if (score >= 1 && score < 5) {
    return best_friend_sacrificed;
  }
  if (score == 0) {
    return mastermind_revealed;
  }
  if (score > -5 && score <= -1) {
    return world_crumbles;
  }
  // Both ends are exact: -5 falls here while -4 is still world_crumbles, and -9 falls here while
  // -10 drops through to the last return.
  if (score > -10 && score <= -5) {
    return assassin_strikes;
  }
  return atoms_scattered;
}

}  // namespace

void print_ending(std::ostream& out, std::int32_t score) {
  for (const std::string_view text : ending_for(score)) {
    out << text;
  }
}
