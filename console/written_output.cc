/*
 * Forwards single characters, blocks and flushes to the wrapped buffer and returns its results,
 * noting errno whenever one reports failure or a short write.
 */
#include "console/written_output.h"

#include <cerrno>

WrittenOutput::int_type WrittenOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  const int_type written = out_.sputc(traits_type::to_char_type(c));
  if (traits_type::eq_int_type(written, traits_type::eof())) {
    note_failure();
  }
  return written;
}

std::streamsize WrittenOutput::xsputn(const char* text, std::streamsize size) {
  const std::streamsize written = out_.sputn(text, size);
  if (written < size) {
    note_failure();
  }
  return written;
}

int WrittenOutput::sync() {
  const int result = out_.pubsync();
  if (result != 0) {
    note_failure();
  }
  return result;
}

void WrittenOutput::note_failure() {
  // Zero means no cause yet, so a later failure cannot replace the first.
  if (cause_ == 0) {
    cause_ = errno;
  }
}
