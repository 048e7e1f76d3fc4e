/*
 * Runs one game from title screen to final score, reading answers from one stream and writing to
 * the other. play_game asks the two opening questions and, if both are answered 1, hands the decks
 * to play_turns, whose total selects the ending; the other paths skip the turns and keep a score
 * of 0. The text is assembled from fragments that carry their own newlines, so the order of the
 * writes is the layout. A full game uses up ten events and twenty actions, while an early end
 * leaves the decks untouched.
 */
#include "game/game_flow.h"

#include <cstdint>
#include <string_view>

#include "game/decision.h"
#include "game/endings.h"

namespace {

constexpr std::string_view credit =
    "\n                           Orrin Vexlander Presents:\n\n";
constexpr std::string_view frame_edge =
    "       0000000000000000000000000000000000000000000000000000000000000000\n";
constexpr std::string_view frame_gap =
    "       00                                                            00\n";
constexpr std::string_view frame_title =
    "       00                    WIBBLESNORT QUANDARY                    00\n";
constexpr std::string_view frame_subtitle =
    "       00  The text adventure of incomprehensible binary decisions!  00\n";
constexpr std::string_view frame_bottom =
    "       0000000000000000000000000000000000000000000000000000000000000000\n\n\n";
constexpr std::string_view ready_to_start =
    "When you see a decision, proceed by typing 0 or 1.\n\nReady to start?\n";

constexpr std::string_view not_started = "\nThat's a shame.";
constexpr std::string_view wake_up =
    "\nYou wake up in your house, ready to begin your day.\n\n";
constexpr std::string_view sleep_or_leave =
    "Do you go back to sleep,\nor do you leave the house?\n";
constexpr std::string_view back_to_sleep =
    "\nYou go back to sleep.\nBoy, what a boring life you lead.";
constexpr std::string_view leave_the_house = "\nYou leave the house.";

constexpr std::string_view before_event = "\n";
constexpr std::string_view before_first_option = "\n\nDo you ";
constexpr std::string_view before_second_option = ",\nor do you ";
constexpr std::string_view after_second_option = "?\n";
constexpr std::string_view before_choice = "\nYou ";
constexpr std::string_view after_choice = ".";

// The first newline closes the line that the text before it left open, and the second leaves an
// empty line.
constexpr std::string_view final_score = "\n\nFINAL SCORE: ";
constexpr std::string_view after_score = "\n";

// An even number of turns worth one point each way keeps the final score even: seven second
// choices and three first ones give 7 - 3 = 4.
constexpr unsigned turns_per_game = 10;

void print_title_screen(std::ostream& out) {
  out << credit;
  out << frame_edge;
  out << frame_gap;
  out << frame_title;
  out << frame_gap;
  out << frame_subtitle;
  out << frame_gap;
  out << frame_bottom;
  out << ready_to_start;
}

// Choosing the second-named action earns a point and the first-named costs
// one, whatever the actions say.
std::int32_t play_turns(std::istream& in, std::ostream& out, Deck& event_deck,
                        Deck& action_deck) {
  std::int32_t score = 0;
  for (unsigned turn = 0; turn < turns_per_game; ++turn) {
    out << before_event << entry_below_top(event_deck, 0);
    out << before_first_option << entry_below_top(action_deck, 0);
    out << before_second_option << entry_below_top(action_deck, 1);
    out << after_second_option;
    const Decision decision = read_decision(in);
    // Reads the chosen action from the deck again, so it must come before the removals below:
    // answer 0 takes the top entry, answer 1 the one under it.
    out << before_choice << entry_below_top(action_deck, decision ? 1 : 0);
    out << after_choice;
    score += decision ? 1 : -1;
    remove_top(event_deck);
    // Both offered actions go, the unchosen one too, so the next turn finds a fresh pair at depths
    // 0 and 1.
    remove_top(action_deck);
    remove_top(action_deck);
  }
  return score;
}

}  // namespace

void play_game(std::istream& in, std::ostream& out, Deck& event_deck,
               Deck& action_deck) {
  std::int32_t score = 0;
  print_title_screen(out);
  // This is the first read of the stream, so it alone may skip a byte-order mark; the later reads
  // take the default, further_on.
  Decision decision = read_decision(in, Reading::at_the_start);
  if (!decision) {
    out << not_started;
  } else {
    out << wake_up << sleep_or_leave;
    decision = read_decision(in);
    if (!decision) {
      out << back_to_sleep;
    } else {
      out << leave_the_house;
      score = play_turns(in, out, event_deck, action_deck);
      print_ending(out, score);
    }
  }
  out << final_score << score << after_score;
}
