#include "game/decision.h"

#include <algorithm>
#include <streambuf>
#include <string>

namespace {

using Traits = std::char_traits<char>;

bool is_white_space(Traits::int_type c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Where each stream keeps whether its reading has begun (ios_base::iword).
int reading_has_begun() {
  static const int index = std::ios_base::xalloc();
  return index;
}

// UTF-8's byte-order mark, which older Notepad writes at the start of a file.
constexpr unsigned char byte_order_mark[] = {0xEF, 0xBB, 0xBF};

// Takes as much of a byte-order mark as starts the input. Returns how many
// of its bytes were taken from a word that turned out to be no mark: those
// are the start of a word like any other.
int skip_byte_order_mark(std::streambuf& input) {
  int taken = 0;
  for (const unsigned char mark : byte_order_mark) {
    if (!Traits::eq_int_type(input.sgetc(), Traits::to_int_type(mark))) {
      return taken;
    }
    input.sbumpc();
    ++taken;
  }
  return 0;
}

}  // namespace

Decision read_decision(std::istream& in) {
  // The sentry flushes the tied output, so the question is on screen first.
  const std::istream::sentry ready(in, true);
  if (!ready) {
    return false;
  }
  std::streambuf& input = *in.rdbuf();
  // Only a word's first character is kept, and its length counts no further
  // than 2, so a word of any length costs the same.
  Traits::int_type first = Traits::eof();
  int length = 0;
  long& begun = in.iword(reading_has_begun());
  if (begun == 0) {
    begun = 1;
    length = std::min(skip_byte_order_mark(input), 2);
    first = length == 0 ? first : Traits::to_int_type(byte_order_mark[0]);
  }
  for (;;) {
    const Traits::int_type c = input.sbumpc();
    const bool at_end = Traits::eq_int_type(c, Traits::eof());
    if (!at_end && !is_white_space(c)) {
      first = length == 0 ? c : first;
      length = std::min(length + 1, 2);
      continue;
    }
    if (length == 1 && (first == '0' || first == '1')) {
      if (at_end) {
        in.setstate(std::ios_base::eofbit);
      }
      return first == '1';
    }
    if (at_end) {
      in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
      return false;
    }
    length = 0;  // that word was no answer; on to the next
  }
}
