#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "decks/dealing.h"
#include "game/game_flow.h"

// The page's side of these calls is the script in web/shell.html.

// Suspends the game (Asyncify) until the player sends a line; returns the
// line, without its line feed, in memory the caller frees.
EM_ASYNC_JS(char*, wait_for_line, (),
            { return allocateUTF8(await Module.nextLine()); });

// Appends the game's text to the transcript.
EM_JS(void, show_text, (const char* text, int size),
      { Module.showText(UTF8ToString(text, size)); });

// Tells the page that the final score is on it and nothing more will come.
EM_JS(void, end_of_game, (), { Module.endOfGame(); });

namespace {

// The player's lines, each handed over with its line feed when the game
// reads past the last one, as a console hands over what was typed.
class PlayerLines : public std::streambuf {
 protected:
  int_type underflow() override {
    const std::unique_ptr<char, decltype(&std::free)> sent(wait_for_line(),
                                                           &std::free);
    line_ = sent.get();
    line_ += '\n';
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_.front());
  }

 private:
  std::string line_;
};

// Holds the game's text until a flush (the game flushes before every read)
// or a full buffer, then appends it to the transcript in one piece.
class Transcript : public std::streambuf {
 public:
  Transcript() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

 protected:
  int_type overflow(int_type c) override {
    show();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      sputc(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
  }

  int sync() override {
    show();
    return 0;
  }

 private:
  void show() {
    if (pptr() > pbase()) {
      show_text(pbase(), static_cast<int>(pptr() - pbase()));
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

  std::array<char, 4096> buffer_{};
};

}  // namespace

int main() {
  Decks decks = deal_decks_from_clock();
  PlayerLines lines;
  Transcript transcript;
  std::istream in(&lines);
  std::ostream out(&transcript);
  // As std::cin is to std::cout: each question shows before the game waits.
  in.tie(&out);
  play_game(in, out, decks.events, decks.actions);
  out.flush();
  end_of_game();
}
