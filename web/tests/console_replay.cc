// What a console shows for one game, for the browser tests to compare the
// page with: the game dealt at a given second on this build's generator,
// each line of input echoed at the moment the game reads on past the last.
//
//     console_replay SECOND [LINE...]
//
// When the lines run out, the input ends, as at a console's Ctrl-D.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "decks/dealing.h"
#include "game/game_flow.h"

namespace {

// Hands the game the given lines one at a time, and writes each to the
// screen as the terminal's echo does.
class EchoedLines : public std::streambuf {
 public:
  EchoedLines(std::vector<std::string> lines, std::ostream& screen)
      : lines_(std::move(lines)), screen_(screen) {}

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) {
      return traits_type::eof();
    }
    line_ = lines_[next_++] + '\n';
    screen_ << line_;
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_.front());
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::ostream& screen_;
  std::string line_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: console_replay SECOND [LINE...]\n";
    return EXIT_FAILURE;
  }
  // Emscripten's time_t has 32 bits: a second past 2038 wraps, as the
  // page's clock does, and keeps the low 32 bits that the deal is seeded by.
  const auto second = static_cast<std::time_t>(std::stoll(argv[1]));
  Decks decks = deal_decks([second] { return second; },
                           [](std::uint32_t seed) { std::srand(seed); },
                           [] { return std::rand(); });
  EchoedLines lines({argv + 2, argv + argc}, std::cout);
  std::istream in(&lines);
  play_game(in, std::cout, decks.events, decks.actions);
  std::cout.flush();
  return EXIT_SUCCESS;
}
