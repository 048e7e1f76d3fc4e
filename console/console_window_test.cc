#include "console/console_window.h"

#include <gtest/gtest.h>

namespace {

TEST(ShouldKeepConsoleOpen, OnlyAConsoleMadeForTheGameAloneThatItReads) {
  struct Case {
    std::size_t console_processes;
    bool input_is_console;
    bool keep_open;
  };
  const Case cases[] = {
      {1, true, true},    // started from Explorer: the window is the game's
      {2, true, false},   // started from a command prompt the player opened
      {5, true, false},   // a prompt inside other console programs
      {1, false, false},  // input is a pipe or a file: a script runs it
      {2, false, false},
      {0, true, false},  // the count could not be had: never wait blindly
      {0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.console_processes << " processes, "
                 << "input is console: " << c.input_is_console);
    EXPECT_EQ(should_keep_console_open(c.console_processes, c.input_is_console),
              c.keep_open);
  }
}

}  // namespace
