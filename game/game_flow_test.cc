/*
 * Plays whole games from scripted answers and checks the transcripts and what is left in the
 * decks. The tests go through play, which deals from small numbered decks so that the text shows
 * which entry landed where, except for the last, which takes the real decks and looks only at line
 * widths. Expected transcripts are joined from shared text constants and, where the dealing
 * matters, turns written out in full. A complete game takes twelve answers: two for the opening
 * questions, then one for each turn.
 */
#include "game/game_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "decks/action_deck.h"
#include "decks/event_deck.h"
#include "expected_texts.h"

namespace {

// A deck of the test's own, written top first.
Deck deck_top_first(std::vector<std::string> entries) {
  // A deck's top is the back of its vector, so the list is turned round: "act 1", "act 2" is
  // stored as "act 2", "act 1".
  std::reverse(entries.begin(), entries.end());
  return Deck{std::move(entries)};
}

// What one run leaves behind: all that was printed, and the decks as they stand after the dealing.
struct Game {
  std::string transcript;
  Deck event_deck;
  Deck action_deck;
};

// Plays on decks whose entries say where they lie, so a transcript shows
// what each turn dealt; each holds two more than a game deals.
Game play(const std::string& input) {
  Game game{"",
            deck_top_first({"Event 1.", "Event 2.", "Event 3.", "Event 4.",
                            "Event 5.", "Event 6.", "Event 7.", "Event 8.",
                            "Event 9.", "Event 10.", "Event 11.", "Event 12."}),
            deck_top_first({"act 1",  "act 2",  "act 3",  "act 4",  "act 5",
                            "act 6",  "act 7",  "act 8",  "act 9",  "act 10",
                            "act 11", "act 12", "act 13", "act 14", "act 15",
                            "act 16", "act 17", "act 18", "act 19", "act 20",
                            "act 21", "act 22"})};
  std::istringstream in(input);
  std::ostringstream out;
  // The decks are changed in place, so game holds their leftovers after this call and only the
  // text is still to be fetched from the local stream.
  play_game(in, out, game.event_deck, game.action_deck);
  game.transcript = out.str();
  return game;
}

// A first answer of 0 ends the game before the wake-up text, yet the score line is still printed.
TEST(PlayGame, SayingNoAtTheStartEndsAtOnce) {
  EXPECT_EQ(play("0\n").transcript, title_screen_text + no_at_the_start_text +
                                        final_score_text + "0\n");
}

// The 1 starts the game and the 0 takes the first-named option, so no turn is played and no ending
// stands between the sleep text and the score.
TEST(PlayGame, GoingBackToSleepEndsTheGame) {
  EXPECT_EQ(play("1\n0\n").transcript, title_screen_text + wake_up_text +
                                           back_to_sleep_text +
                                           final_score_text + "0\n");
}

// Each turn deals the top event and the top two actions, echoes the one the
// answer chose (0 the first, 1 the second) and takes all three away.
TEST(PlayGame, EachTurnDealsFromTheTopsAndEchoesTheChoice) {
  // After the two opening answers come six 1s and four 0s, which is where the final score of 6 - 4
  // = 2 comes from.
  const Game game = play("1 1 1 0 0 1 1 1 0 1 1 0");
  EXPECT_EQ(game.transcript,
            title_screen_text + wake_up_text + leave_the_house_text +
                "\nEvent 1.\n\nDo you act 1,\nor do you act 2?\n"
                "\nYou act 2."
                "\nEvent 2.\n\nDo you act 3,\nor do you act 4?\n"
                "\nYou act 3."
                "\nEvent 3.\n\nDo you act 5,\nor do you act 6?\n"
                "\nYou act 5."
                "\nEvent 4.\n\nDo you act 7,\nor do you act 8?\n"
                "\nYou act 8."
                "\nEvent 5.\n\nDo you act 9,\nor do you act 10?\n"
                "\nYou act 10."
                "\nEvent 6.\n\nDo you act 11,\nor do you act 12?\n"
                "\nYou act 12."
                "\nEvent 7.\n\nDo you act 13,\nor do you act 14?\n"
                "\nYou act 13."
                "\nEvent 8.\n\nDo you act 15,\nor do you act 16?\n"
                "\nYou act 16."
                "\nEvent 9.\n\nDo you act 17,\nor do you act 18?\n"
                "\nYou act 18."
                "\nEvent 10.\n\nDo you act 19,\nor do you act 20?\n"
                "\nYou act 19." +
                best_friend_sacrificed_text + final_score_text + "2\n");
  // What no turn dealt is left, bottom first.
  EXPECT_EQ(game.event_deck.entries,
            (std::vector<std::string>{"Event 12.", "Event 11."}));
  // Two actions go in each turn whichever is chosen, so twenty of the twenty-two are gone.
  EXPECT_EQ(game.action_deck.entries,
            (std::vector<std::string>{"act 22", "act 21"}));
}

TEST(PlayGame, ScoreChoosesTheEnding) {
  struct Case {
    std::string turns;
    std::string ending;
    std::string score;
  };
  // Covers every total that ten turns can give, from 10 down to -10 in steps of 2. Zero appears
  // twice, with the 1s spread out and then bunched at the end, as the order of the answers must
  // not matter.
  const Case cases[] = {
      {"1111111111", supreme_ruler_text, "10"},
      {"1111111110", hailed_as_a_hero_text, "8"},
      {"0111111101", hailed_as_a_hero_text, "6"},
      {"1110110101", best_friend_sacrificed_text, "4"},
      {"0011011011", best_friend_sacrificed_text, "2"},
      {"1010101010", mastermind_revealed_text, "0"},
      {"0000011111", mastermind_revealed_text, "0"},
      {"0100100011", world_crumbles_text, "-2"},
      {"0001001001", world_crumbles_text, "-4"},
      {"1000000001", assassin_strikes_text, "-6"},
      {"0000000100", assassin_strikes_text, "-8"},
      {"0000000000", atoms_scattered_text, "-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    std::string input = "1 1";
    // Each answer has to be a word of its own; run together, "1111111111" would be one long word
    // and be passed over.
    for (const char answer : c.turns) {
      input += ' ';
      input += answer;
    }
    // The ending follows the last turn's echo, on the line below it.
    EXPECT_TRUE(play(input).transcript.ends_with(
        "." + c.ending + final_score_text + c.score + "\n"));
  }
}

// Five 1s and five 0s cancel out to a score of 0. This ending closes its own last line, so the
// score's two leading newlines both show as empty lines.
TEST(PlayGame, TheMastermindEndingLeavesTwoEmptyLinesBeforeTheScore) {
  const std::string transcript = play("1 1 1 0 1 0 1 0 1 0 1 0").transcript;
  EXPECT_TRUE(transcript.ends_with(mastermind_revealed_text + final_score_text +
                                   "0\n"));
}

TEST(PlayGame, TwelveAnswersOnOneLinePlayTheWholeGame) {
  EXPECT_EQ(play("1 1 1 1 1 1 0 1 0 1 0 1\n").transcript,
            play("1\n1\n1\n1\n1\n1\n0\n1\n0\n1\n0\n1\n").transcript);
  // The ten turn answers are seven 1s and three 0s, and 7 - 3 = 4.
  EXPECT_TRUE(play("1 1 1 1 1 1 0 1 0 1 0 1\n")
                  .transcript.ends_with("\n\nFINAL SCORE: 4\n"));
}

// Dropping yes, 2, 01 and 1x leaves the same twelve answers as the plain input. Comparing whole
// transcripts also proves the silence, since a repeated question or a complaint would make them
// differ.
TEST(PlayGame, WordsThatAreNotAnswersArePassedOverSilently) {
  EXPECT_EQ(play("yes 1 2 01 1 1x 1 0 1\r\n0 1 0 1 0 1 0\r\n").transcript,
            play("1 1 1 0 1 0 1 0 1 0 1 0").transcript);
}

TEST(PlayGame, EndOfInputAnswersZeroToTheEnd) {
  struct Case {
    std::string input;
    std::string ending;
  };
  // In the last case two 1s open the game and three win a turn each; the seven turns without an
  // answer count as 0, so the score is 3 - 7 = -4.
  const Case cases[] = {
      {"", no_at_the_start_text + final_score_text + "0\n"},
      {"1", back_to_sleep_text + final_score_text + "0\n"},
      {"1 1 1 1 1", world_crumbles_text + final_score_text + "-4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_TRUE(play(c.input).transcript.ends_with(c.ending));
  }
}

TEST(PlayGame, EveryLineFitsAnEightyColumnConsole) {
  // Five games deal nearly every entry of both decks.
  Deck events = build_event_deck();
  Deck actions = build_action_deck();
  // The decks carry over from one game to the next, and the loop stops once either holds too
  // little for ten turns, which play_game requires.
  while (deck_size(events) >= 10 && deck_size(actions) >= 20) {
    // The turn answers alternate, so first-named and second-named actions both get echoed and
    // measured.
    std::istringstream in("1 1 0 1 0 1 0 1 0 1 0 1");
    std::ostringstream out;
    play_game(in, out, events, actions);
    std::istringstream transcript(out.str());
    for (std::string line; std::getline(transcript, line);) {
      // getline drops the newline, so the size is just what shows on the line.
      EXPECT_LE(line.size(), 79U) << line;
    }
  }
}

}  // namespace
