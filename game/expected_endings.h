/*
 * Pairs a table of expected ending texts with an enum whose values follow the same order, so that
 * a name can stand for a position in the table. The array is inline, so several sources may
 * include this header and share one copy.
 */
#ifndef WIBBLESNORT_GAME_EXPECTED_ENDINGS_H_
#define WIBBLESNORT_GAME_EXPECTED_ENDINGS_H_

#include <string>

// The seven endings as a player sees them, best first; for the tests.
inline const std::string expected_endings[] = {
    "\nMiraculously, you triumph against the odds and become the supreme ruler of the\n"
    "universe!",
    "\nIn doing so, you guarantee that the forces of good will prevail for all\n"
    "eternity. You are hailed as a hero, and spend the rest of your life in comfort.",
    "\nThings take a turn for the worse. But when everything looks hopeless, your best\n"
    "friend sacrifices himself to save you. You change your name and move far away,\n"
    "to a place where you can spend your days in peace. But you can never forget.",
    "\nThe mastermind of this whole nightmare finally reveals himself. He turns out to\n"
    "be that kid who lived down the street from you when you were five...you know,\n"
    "the one you always picked on. After an epic battle, you manage to stop him.\n"
    "But in your heart of hearts, you know this whole thing was your own damn fault.\n",
    "\nEven though you do that, it doesn't make a difference. Your world crumbles\n"
    "around you, and you spend the rest of your life in a haze of chronic pain,\n"
    "mounting debt, and broken dreams.",
    "\nWhile you do this, an assassin knifes you from behind. A quick, unfortunate end\n"
    "to your adventure.",
    "\nSadly, your plan fails spectacularly. You and everyone you have ever loved\n"
    "are so thoroughly destroyed that none of your atoms are within a billion\n"
    "parsecs of one another. Plus your least favorite person in the world gets a\n"
    "really hot girlfriend.",
};

// Unscoped and counted from 0, so an enumerator converts to an index without a cast:
// world_crumbles is 4, the position of the text that begins with "Even though you do that". The
// two lists must keep the same order, because moving an entry in one alone still compiles and
// pairs names with the wrong texts.
enum ExpectedEnding {
  supreme_ruler,
  hailed_as_a_hero,
  best_friend_sacrificed,
  mastermind_revealed,
  world_crumbles,
  assassin_strikes,
  atoms_scattered,
};

#endif  // WIBBLESNORT_GAME_EXPECTED_ENDINGS_H_
