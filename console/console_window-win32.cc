#include <windows.h>

#include <array>

#include "console/console_window.h"

namespace {

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return GetFileType(handle) == FILE_TYPE_CHAR &&
         GetConsoleMode(handle, &mode) != 0;
}

std::size_t count_console_processes() {
  // Two slots tell one process from several; the count is returned whole.
  std::array<DWORD, 2> processes{};
  return GetConsoleProcessList(processes.data(),
                               static_cast<DWORD>(processes.size()));
}

// Reads the console itself, past the C runtime's buffer: answers typed ahead
// of the end of the game are thrown away and do not stand in for the Enter.
void wait_for_enter(HANDLE input) {
  FlushConsoleInputBuffer(input);
  std::array<char, 64> typed{};
  DWORD count = 0;
  while (ReadConsoleA(input, typed.data(), static_cast<DWORD>(typed.size()),
                      &count, nullptr) != 0 &&
         count > 0) {
    for (DWORD i = 0; i < count; ++i) {
      if (typed[i] == '\n' || typed[i] == '\r') {
        return;
      }
    }
  }
}

}  // namespace

void keep_console_open_to_read(std::ostream& out) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (!should_keep_console_open(count_console_processes(), is_console(input))) {
    return;
  }
  out << close_window_prompt;
  out.flush();
  wait_for_enter(input);
}
