// Feeds arbitrary bytes to a whole game on unshuffled decks and checks what
// any player, however careless, must see.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "decks/action_deck.h"
#include "decks/event_deck.h"
#include "game/endings.h"
#include "game/expected_texts.h"
#include "game/game_flow.h"

namespace {

constexpr std::string_view final_score = "\n\nFINAL SCORE: ";
constexpr std::string_view not_started = "\nThat's a shame.";
constexpr std::string_view turn_question = "\n\nDo you ";
constexpr std::size_t questions = 12;

void require(bool holds, const char* broken) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", broken);
    std::abort();
  }
}

// The answers as the rule reads them, worked out the slow way: split into
// whole words, keep those that are exactly 0 or 1, and answer 0 when they
// run out.
std::vector<bool> answers_in(std::string_view input) {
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

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

void check_lines(std::string_view transcript) {
  std::size_t line_length = 0;
  for (const char c : transcript) {
    require(c == '\n' || (c >= ' ' && c <= '~'), "a byte that is not text");
    line_length = c == '\n' ? 0 : line_length + 1;
    require(line_length <= 79, "a line wider than the console");
  }
}

void check_game(std::string_view input, std::string_view transcript) {
  check_lines(transcript);
  require(transcript.starts_with(title_screen_text), "no title screen");
  require(transcript.ends_with("\n"), "no line feed after the score");
  const std::size_t score_at = transcript.rfind(final_score);
  require(score_at != std::string_view::npos, "no final score");
  const std::string score_text(
      transcript.substr(score_at + final_score.size(),
                        transcript.size() - 1 - score_at - final_score.size()));
  const int score = std::atoi(score_text.c_str());
  require(std::to_string(score) == score_text, "a score that is no number");
  const std::string_view story = transcript.substr(
      title_screen_text.size(), score_at - title_screen_text.size());

  const std::vector<bool> answers = answers_in(input);
  if (!answers[0]) {
    require(story == not_started && score == 0, "a bad first gate");
    return;
  }
  if (!answers[1]) {
    require(story == going_back_to_sleep_text && score == 0,
            "a bad second gate");
    return;
  }
  int expected_score = 0;
  for (std::size_t turn = 2; turn < questions; ++turn) {
    expected_score += answers[turn] ? 1 : -1;
  }
  require(score == expected_score, "a score the answers did not earn");
  require(score % 2 == 0 && score >= -10 && score <= 10,
          "a score ten turns cannot reach");
  require(story.starts_with(leaving_the_house_text), "the house not left");
  require(count_of(story.substr(leaving_the_house_text.size()),
                   turn_question) == 10,
          "not ten turns");
  std::ostringstream ending;
  print_ending(ending, score);
  require(story.ends_with(ending.str()), "the wrong ending for the score");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  Deck event_deck = build_event_deck();
  Deck action_deck = build_action_deck();
  std::istringstream in(input);
  std::ostringstream out;
  play_game(in, out, event_deck, action_deck);
  check_game(input, out.str());
  return 0;
}
