#include "game/game_flow.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "decks/action_deck.h"
#include "decks/event_deck.h"
#include "expected_texts.h"

namespace {

// The first turn that unshuffled decks deal: the last entries appended. The
// second option is no fixed text, so it is read from the deck.
const std::string first_turn_question =
    "\n"
    "Music is playing nearby. It's like no instrument you've ever heard.\n"
    "\n"
    "Do you attempt to blow up the universe,\n"
    "or do you " +
    entry_below_top(build_action_deck(), 1) + "?\n";

struct Game {
  std::string transcript;
  Deck event_deck;
  Deck action_deck;
};

Game play_unshuffled(const std::string& input) {
  Game game{"", build_event_deck(), build_action_deck()};
  std::istringstream in(input);
  std::ostringstream out;
  play_game(in, out, game.event_deck, game.action_deck);
  game.transcript = out.str();
  return game;
}

// What a turn prints when the decks are unshuffled, so the n-th turn deals
// from n entries down in the event deck and 2n in the action deck.
std::string unshuffled_turn(std::size_t n, char answer) {
  const Deck events = build_event_deck();
  const Deck actions = build_action_deck();
  const std::string& first = entry_below_top(actions, 2 * n);
  const std::string& second = entry_below_top(actions, 2 * n + 1);
  return "\n" + entry_below_top(events, n) + "\n\nDo you " + first +
         ",\nor do you " + second + "?\n\nYou " +
         (answer == '1' ? second : first) + ".";
}

TEST(PlayGame, SayingNoAtTheStartEndsAtOnce) {
  EXPECT_EQ(
      play_unshuffled("0\n").transcript,
      title_screen_text + no_at_the_start_text + final_score_text + "0\n");
}

TEST(PlayGame, GoingBackToSleepEndsTheGame) {
  EXPECT_EQ(play_unshuffled("1\n0\n").transcript,
            title_screen_text + wake_up_text + back_to_sleep_text +
                final_score_text + "0\n");
}

TEST(PlayGame, FirstTurnDealsFromTheTopsOfTheDecks) {
  const std::string opening = title_screen_text + wake_up_text +
                              leave_the_house_text + first_turn_question +
                              "\nYou attempt to blow up the universe.";
  EXPECT_EQ(play_unshuffled("1 1 0").transcript.substr(0, opening.size()),
            opening);
}

TEST(PlayGame, ScoreChoosesTheEnding) {
  struct Case {
    std::string turns;
    std::string ending;
    std::string score;
  };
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
    std::string input = "1\n1\n";
    std::string turns;
    for (std::size_t n = 0; n < 10; ++n) {
      input += c.turns[n];
      input += '\n';
      turns += unshuffled_turn(n, c.turns[n]);
    }
    const Game game = play_unshuffled(input);
    EXPECT_EQ(game.transcript, title_screen_text + wake_up_text +
                                   leave_the_house_text + turns + c.ending +
                                   final_score_text + c.score + "\n");
    EXPECT_EQ(deck_size(game.event_deck), 41U);
    EXPECT_EQ(deck_size(game.action_deck), 82U);
  }
}

TEST(PlayGame, TheMastermindEndingLeavesTwoEmptyLinesBeforeTheScore) {
  const std::string transcript =
      play_unshuffled("1 1 1 0 1 0 1 0 1 0 1 0").transcript;
  EXPECT_TRUE(transcript.ends_with(mastermind_revealed_text + final_score_text +
                                   "0\n"));
}

TEST(PlayGame, TwelveAnswersOnOneLinePlayTheWholeGame) {
  EXPECT_EQ(play_unshuffled("1 1 1 1 1 1 0 1 0 1 0 1\n").transcript,
            play_unshuffled("1\n1\n1\n1\n1\n1\n0\n1\n0\n1\n0\n1\n").transcript);
  EXPECT_TRUE(play_unshuffled("1 1 1 1 1 1 0 1 0 1 0 1\n")
                  .transcript.ends_with("\n\nFINAL SCORE: 4\n"));
}

TEST(PlayGame, WordsThatAreNotAnswersArePassedOverSilently) {
  EXPECT_EQ(
      play_unshuffled("yes 1 2 01 1 1x 1 0 1\r\n0 1 0 1 0 1 0\r\n").transcript,
      play_unshuffled("1 1 1 0 1 0 1 0 1 0 1 0").transcript);
}

TEST(PlayGame, EndOfInputAnswersZeroToTheEnd) {
  struct Case {
    std::string input;
    std::string ending;
  };
  const Case cases[] = {
      {"", no_at_the_start_text + final_score_text + "0\n"},
      {"1", back_to_sleep_text + final_score_text + "0\n"},
      {"1 1 1 1 1", world_crumbles_text + final_score_text + "-4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_TRUE(play_unshuffled(c.input).transcript.ends_with(c.ending));
  }
}

TEST(PlayGame, EveryLineFitsAnEightyColumnConsole) {
  // Five games deal nearly every entry of both decks.
  Deck events = build_event_deck();
  Deck actions = build_action_deck();
  while (deck_size(events) >= 10 && deck_size(actions) >= 20) {
    std::istringstream in("1 1 0 1 0 1 0 1 0 1 0 1");
    std::ostringstream out;
    play_game(in, out, events, actions);
    std::istringstream transcript(out.str());
    for (std::string line; std::getline(transcript, line);) {
      EXPECT_LE(line.size(), 79U) << line;
    }
  }
}

}  // namespace
