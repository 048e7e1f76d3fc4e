// Plays a whole game on decks shuffled by draws taken from the input, with
// the rest of the input as the answers, and checks the transcript against a
// model of the game of its own: what each answer picks, what the echo says,
// that nothing is dealt twice, the score, and the ending the score earns.
//
// Input: one byte n, then n bytes that the shuffles draw from two at a
// time (over again from the start when they run out; all draws are 0 when
// n is 0), then the answers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "decks/action_deck.h"
#include "decks/event_deck.h"
#include "decks/shuffle.h"
#include "expected_texts.h"
#include "game/game_flow.h"

namespace {

constexpr std::size_t questions = 12;
constexpr std::size_t turns = 10;

// The ending that each score ten turns can reach earns.
struct Ending {
  int score;
  const std::string* text;
};
const Ending endings[] = {
    {10, &supreme_ruler_text},         {8, &hailed_as_a_hero_text},
    {6, &hailed_as_a_hero_text},       {4, &best_friend_sacrificed_text},
    {2, &best_friend_sacrificed_text}, {0, &mastermind_revealed_text},
    {-2, &world_crumbles_text},        {-4, &world_crumbles_text},
    {-6, &assassin_strikes_text},      {-8, &assassin_strikes_text},
    {-10, &atoms_scattered_text},
};

void require(bool holds, const char* broken) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", broken);
    std::abort();
  }
}

// The answers as the rule reads them, worked out the slow way: drop a UTF-8
// byte-order mark that starts the input, split the rest into whole words,
// keep those that are exactly 0 or 1, and answer 0 when they run out.
std::vector<bool> answers_in(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) {
    input.remove_prefix(3);
  }
  std::vector<bool> answers;
  std::string word;
  const std::string_view white_space = " \t\n\v\f\r";
  for (std::size_t i = 0; i <= input.size(); ++i) {
    if (i == input.size() || white_space.find(input[i]) != std::string::npos) {
      if (word == "0" || word == "1") {
        answers.push_back(word == "1");
      }
      word.clear();
    } else {
      word += input[i];
    }
  }
  answers.resize(questions, false);
  return answers;
}

void check_lines(std::string_view transcript) {
  std::size_t line_length = 0;
  for (const char c : transcript) {
    require(c == '\n' || (c >= ' ' && c <= '~'), "a byte that is not text");
    line_length = c == '\n' ? 0 : line_length + 1;
    require(line_length <= 79, "a line wider than the console");
  }
}

// What the game must print after the title screen, from decks whose top is
// their last entry.
std::string expected_story(const std::vector<bool>& answers,
                           const std::vector<std::string>& events,
                           const std::vector<std::string>& actions) {
  if (!answers[0]) {
    return no_at_the_start_text + final_score_text + "0\n";
  }
  if (!answers[1]) {
    return wake_up_text + back_to_sleep_text + final_score_text + "0\n";
  }
  std::string story = wake_up_text + leave_the_house_text;
  std::set<std::string> dealt;
  int score = 0;
  for (std::size_t turn = 0; turn < turns; ++turn) {
    const std::string& event = events[events.size() - 1 - turn];
    const std::string& first = actions[actions.size() - 1 - 2 * turn];
    const std::string& second = actions[actions.size() - 2 - 2 * turn];
    require(dealt.insert(event).second && dealt.insert(first).second &&
                dealt.insert(second).second,
            "an entry dealt twice");
    const bool second_chosen = answers[2 + turn];
    story += "\n" + event + "\n\nDo you " + first + ",\nor do you " + second +
             "?\n\nYou " + (second_chosen ? second : first) + ".";
    score += second_chosen ? 1 : -1;
  }
  const Ending* ending =
      std::find_if(std::begin(endings), std::end(endings),
                   [score](const Ending& e) { return e.score == score; });
  require(ending != std::end(endings), "a score ten turns cannot reach");
  return story + *ending->text + final_score_text + std::to_string(score) +
         "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::size_t draw_bytes =
      size == 0 ? 0 : std::min<std::size_t>(data[0], size - 1);
  const std::uint8_t* draws = data + 1;
  std::size_t next_draw = 0;
  const Draw draw = [&] {
    if (draw_bytes == 0) {
      return 0;
    }
    const int low = draws[next_draw % draw_bytes];
    const int high = draws[(next_draw + 1) % draw_bytes];
    next_draw += 2;
    return low | high << 8;
  };
  Deck event_deck = build_event_deck();
  Deck action_deck = build_action_deck();
  shuffle_deck(event_deck, draw);
  shuffle_deck(action_deck, draw);
  const std::vector<std::string> events = event_deck.entries;
  const std::vector<std::string> actions = action_deck.entries;

  const std::size_t answers_at = size == 0 ? 0 : 1 + draw_bytes;
  const std::string input(reinterpret_cast<const char*>(data) + answers_at,
                          size - answers_at);
  std::istringstream in(input);
  std::ostringstream out;
  play_game(in, out, event_deck, action_deck);
  const std::string transcript = out.str();

  check_lines(transcript);
  require(transcript.starts_with(title_screen_text), "no title screen");
  require(transcript.substr(title_screen_text.size()) ==
              expected_story(answers_in(input), events, actions),
          "a story that the answers and the decks do not tell");
  return 0;
}
