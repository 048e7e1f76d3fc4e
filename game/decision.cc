#include "game/decision.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <streambuf>
#include <string>

namespace {

using Traits = std::char_traits<char>;

bool is_white_space(Traits::int_type c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// UTF-8's byte-order mark, which older Notepad writes at the start of a file.
constexpr unsigned char byte_order_mark[] = {0xEF, 0xBB, 0xBF};

}  // namespace

Decision read_decision(std::istream& in, Reading reading) {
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
  // How much of a byte-order mark the input has begun with, while its very
  // start is read; past that, the whole mark's length. Until the mark is
  // whole, its bytes are a word's like any others.
  constexpr std::size_t mark_length = std::size(byte_order_mark);
  std::size_t marked = reading == Reading::at_the_start ? 0 : mark_length;
  for (;;) {
    const Traits::int_type c = input.sbumpc();
    const bool at_end = Traits::eq_int_type(c, Traits::eof());
    if (marked < mark_length) {
      const bool marks = Traits::eq_int_type(
          c, Traits::to_int_type(static_cast<char>(byte_order_mark[marked])));
      marked = marks ? marked + 1 : mark_length;
      if (marks && marked == mark_length) {
        length = 0;  // the whole mark, which is no word
        continue;
      }
    }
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
