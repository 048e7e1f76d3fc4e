#include "console/console_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Started with this and the name of an event, the test program ends a game
// as the game does, so that Windows' console rules apply to it as to the game.
constexpr std::string_view end_a_game = "--end-a-game";

// How long a program started under wine may take before it answers.
constexpr DWORD patience_ms = 30000;
// How long a program that has reached the end of its game is given to leave.
constexpr DWORD leaving_ms = 5000;

std::string this_program() {
  std::vector<char> path(MAX_PATH);
  while (GetModuleFileNameA(nullptr, path.data(),
                            static_cast<DWORD>(path.size())) == path.size()) {
    path.resize(path.size() * 2);
  }
  return path.data();
}

// One run of the end of a game, which the test ends if it is still there.
class Ending {
 public:
  // Starts the end of a game with `prefix` before its command line.
  Ending(std::string_view name, const std::string& prefix, DWORD flags,
         STARTUPINFOA& startup, bool inherit_handles) {
    const std::string event_name = "wibblesnort-" + std::string(name) + '-' +
                                   std::to_string(GetCurrentProcessId());
    ready_ = CreateEventA(nullptr, TRUE, FALSE, event_name.c_str());
    std::string command = prefix + '"' + this_program() + "\" " +
                          std::string(end_a_game) + ' ' + event_name;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr,
                              inherit_handles, flags, nullptr, nullptr,
                              &startup, &process_) != 0;
  }
  Ending(const Ending&) = delete;
  Ending& operator=(const Ending&) = delete;
  ~Ending() {
    if (started_) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
      }
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    CloseHandle(ready_);
  }

  // Whether it came as far as its last step, the one the test is about.
  [[nodiscard]] bool reached_the_end() const {
    return started_ &&
           WaitForSingleObject(ready_, patience_ms) == WAIT_OBJECT_0;
  }

  [[nodiscard]] bool left_within(DWORD ms) const {
    return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0;
  }

  [[nodiscard]] DWORD exit_code() const {
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  [[nodiscard]] DWORD id() const { return process_.dwProcessId; }

 private:
  HANDLE ready_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

// What the console that the test is attached to shows, row after row.
std::string screen() {
  const HANDLE out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::string shown;
  if (GetConsoleScreenBufferInfo(out, &info) != 0) {
    shown.resize(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y);
    DWORD read = 0;
    ReadConsoleOutputCharacterA(
        out, shown.data(), static_cast<DWORD>(shown.size()), {0, 0}, &read);
    shown.resize(read);
  }
  CloseHandle(out);
  return shown;
}

void press_enter() {
  const HANDLE in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
  INPUT_RECORD keys[2]{};
  for (INPUT_RECORD& key : keys) {
    key.EventType = KEY_EVENT;
    key.Event.KeyEvent.wRepeatCount = 1;
    key.Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
    key.Event.KeyEvent.uChar.AsciiChar = '\r';
  }
  keys[0].Event.KeyEvent.bKeyDown = TRUE;
  DWORD written = 0;
  WriteConsoleInputA(in, keys, 2, &written);
  CloseHandle(in);
}

// The test runs on no console: each game gets one of its own, without a
// window, and the test looks at it only once the game has chosen to wait,
// as a second program on it would keep the game from waiting.
class KeepConsoleOpen : public testing::Test {
 protected:
  void SetUp() override { FreeConsole(); }
  void TearDown() override { FreeConsole(); }
};

TEST_F(KeepConsoleOpen, AConsoleOfItsOwnWaitsForEnter) {
  // As Explorer starts it.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  Ending ending("own", "", CREATE_NO_WINDOW, startup, false);
  ASSERT_TRUE(ending.reached_the_end());
  ASSERT_FALSE(ending.left_within(leaving_ms)) << "it closed unasked";
  ASSERT_NE(AttachConsole(ending.id()), 0);
  EXPECT_NE(screen().find(close_window_prompt), std::string::npos) << screen();
  press_enter();
  ASSERT_TRUE(ending.left_within(patience_ms)) << "Enter did not close it";
  EXPECT_EQ(ending.exit_code(), 0U);
}

TEST_F(KeepConsoleOpen, AConsoleSharedWithAPromptIsLeftAtOnce) {
  // As from a command prompt the player opened: the console stays theirs.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  Ending ending("shared", "cmd.exe /c ", CREATE_NO_WINDOW, startup, false);
  ASSERT_TRUE(ending.reached_the_end());
  ASSERT_TRUE(ending.left_within(leaving_ms)) << "it waited for Enter";
  EXPECT_EQ(ending.exit_code(), 0U);
}

TEST_F(KeepConsoleOpen, InputFromAPipeIsLeftAtOnceWithNothingWritten) {
  // As a script runs it, in a console of its own all the same.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE input_read = nullptr;
  HANDLE input_write = nullptr;
  HANDLE output_read = nullptr;
  HANDLE output_write = nullptr;
  ASSERT_NE(CreatePipe(&input_read, &input_write, &inherited, 0), 0);
  ASSERT_NE(CreatePipe(&output_read, &output_write, &inherited, 0), 0);
  SetHandleInformation(input_write, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(output_read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input_read;
  startup.hStdOutput = output_write;
  startup.hStdError = output_write;
  {
    Ending ending("piped", "", CREATE_NO_WINDOW, startup, true);
    CloseHandle(input_read);
    CloseHandle(output_write);
    ASSERT_TRUE(ending.reached_the_end());
    EXPECT_TRUE(ending.left_within(leaving_ms)) << "it waited for Enter";
    EXPECT_EQ(ending.exit_code(), 0U);
  }
  std::string written(64, '\0');
  DWORD read = 0;
  if (ReadFile(output_read, written.data(), static_cast<DWORD>(written.size()),
               &read, nullptr) == 0) {
    read = 0;
  }
  written.resize(read);
  EXPECT_EQ(written, "");
  CloseHandle(input_write);
  CloseHandle(output_read);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == end_a_game) {
    // One that waits in vain, behind a prompt the test cannot end, leaves
    // by itself once the test has long given up on it.
    std::thread([] {
      Sleep(2 * patience_ms);
      ExitProcess(2);
    }).detach();
    const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    SetEvent(ready);
    CloseHandle(ready);
    keep_console_open_to_read(std::cout);
    return 0;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
