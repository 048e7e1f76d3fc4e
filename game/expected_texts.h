/*
 * Holds expected output as string constants, cut at points where the game's path can branch: the
 * title screen, the two outcomes of the question in the house, and one text per ending. They can
 * be joined in order of play without separators, since each opens with its own newline. The words
 * are spelled out here instead of being taken from the game's constants, so a change made on one
 * side alone makes a comparison fail.
 */
#ifndef WIBBLESNORT_GAME_EXPECTED_TEXTS_H_
#define WIBBLESNORT_GAME_EXPECTED_TEXTS_H_

#include <string>

// What the game prints, as a player sees it, for the tests to compare with.

inline const std::string title_screen_text =
    "\n"
    "                           Orrin Vexlander Presents:\n"
    "\n"
    "       0000000000000000000000000000000000000000000000000000000000000000\n"
    "       00                                                            00\n"
    "       00                    WIBBLESNORT QUANDARY                    00\n"
    "       00                                                            00\n"
    "       00  The text adventure of incomprehensible binary decisions!  00\n"
    "       00                                                            00\n"
    "       0000000000000000000000000000000000000000000000000000000000000000\n"
    "\n"
    "\n"
    "When you see a decision, proceed by typing 0 or 1.\n"
    "\n"
    "Ready to start?\n";

// Covers the question as well as its echo, so it is everything printed between the title screen
// and the score when the first two answers are 1 and 0.
inline const std::string going_back_to_sleep_text =
    "\nYou wake up in your house, ready to begin your day.\n"
    "\n"
    "Do you go back to sleep,\n"
    "or do you leave the house?\n"
    "\n"
    "You go back to sleep.\n"
    "Boy, what a boring life you lead.";

// Differs from the text above only after the question. It ends without a newline because the first
// turn's event starts with one.
inline const std::string leaving_the_house_text =
    "\nYou wake up in your house, ready to begin your day.\n"
    "\n"
    "Do you go back to sleep,\n"
    "or do you leave the house?\n"
    "\n"
    "You leave the house.";

// The seven endings, best first.
inline const std::string supreme_ruler_text =
    "\nMiraculously, you triumph against the odds and become the supreme ruler of the\n"
    "universe!";
// Stands for scores 5 to 9, of which a ten-turn game can reach only 6 and 8.
inline const std::string hailed_as_a_hero_text =
    "\nIn doing so, you guarantee that the forces of good will prevail for all\n"
    "eternity. You are hailed as a hero, and spend the rest of your life in comfort.";
inline const std::string best_friend_sacrificed_text =
    "\nThings take a turn for the worse. But when everything looks hopeless, your best\n"
    "friend sacrifices himself to save you. You change your name and move far away,\n"
    "to a place where you can spend your days in peace. But you can never forget.";
// Unlike the other six it ends in a newline, so the two newlines before the score leave two empty
// lines after it instead of one.
inline const std::string mastermind_revealed_text =
    "\nThe mastermind of this whole nightmare finally reveals himself. He turns out to\n"
    "be that kid who lived down the street from you when you were five...you know,\n"
    "the one you always picked on. After an epic battle, you manage to stop him.\n"
    "But in your heart of hearts, you know this whole thing was your own damn fault.\n";
inline const std::string world_crumbles_text =
    "\nEven though you do that, it doesn't make a difference. Your world crumbles\n"
    "around you, and you spend the rest of your life in a haze of chronic pain,\n"
    "mounting debt, and broken dreams.";
inline const std::string assassin_strikes_text =
    "\nWhile you do this, an assassin knifes you from behind. A quick, unfortunate end\n"
    "to your adventure.";
// Expected from -10 down, and also above 10, where no band applies.
inline const std::string atoms_scattered_text =
    "\nSadly, your plan fails spectacularly. You and everyone you have ever loved\n"
    "are so thoroughly destroyed that none of your atoms are within a billion\n"
    "parsecs of one another. Plus your least favorite person in the world gets a\n"
    "really hot girlfriend.";

#endif  // WIBBLESNORT_GAME_EXPECTED_TEXTS_H_
