#include <emscripten.h>

#include <array>
#include <istream>
#include <ostream>
#include <streambuf>

#include "decks/dealing.h"
#include "game/game_flow.h"

// The page's side of these calls is the script in web/shell.html.

// Suspends the game (Asyncify) until the player has sent a line that the
// game has not yet been handed.
EM_ASYNC_JS(void, wait_for_line, (), { await Module.nextLine(); });

// Copies the next piece of the player's line, in UTF-8, into the buffer, at
// most its capacity; the line's own line feed ends it. Returns the bytes
// copied, 0 if no line is waiting.
EM_JS(int, take_piece, (char* buffer, int capacity),
      { return Module.takePiece(HEAPU8.subarray(buffer, buffer + capacity)); });

// Appends the game's text to the transcript.
EM_JS(void, show_text, (const char* text, int size),
      { Module.showText(UTF8ToString(text, size)); });

// Tells the page that the final score is on it, and suspends the game until
// the player asks for the next one.
EM_ASYNC_JS(void, end_of_game, (), { await Module.endOfGame(); });

namespace {

// The player's lines, handed over with their line feeds when the game reads
// past the last, as a console hands over what was typed. A line comes in
// pieces, so that one of any length takes no more memory than a piece.
class PlayerLines : public std::streambuf {
 protected:
  int_type underflow() override {
    int size = take_piece(piece_.data(), static_cast<int>(piece_.size()));
    // A wait may end with nothing to take; the get area is never left empty.
    while (size == 0) {
      wait_for_line();
      size = take_piece(piece_.data(), static_cast<int>(piece_.size()));
    }
    setg(piece_.data(), piece_.data(), piece_.data() + size);
    return traits_type::to_int_type(piece_.front());
  }

 private:
  std::array<char, 65536> piece_{};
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

// Play again starts the next game in the same page, dealt from the clock
// anew; what was typed past the end of a game is dropped with its streams,
// as a console drops it when the program exits.
int main() {
  for (;;) {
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
}
