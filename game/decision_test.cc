#include "game/decision.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The answers to the given number of questions, the first read from the very
// start of the input.
std::vector<int> answers_to(const std::string& input, std::size_t questions) {
  std::istringstream in(input);
  std::vector<int> answers;
  for (std::size_t i = 0; i < questions; ++i) {
    const Reading reading =
        i == 0 ? Reading::at_the_start : Reading::further_on;
    answers.push_back(read_decision(in, reading) ? 1 : 0);
  }
  return answers;
}

// Each case asks as many questions as it lists answers; those past the end
// of input are answered 0.
TEST(ReadDecision, TakesOnlyWordsThatAreExactlyZeroOrOneThenZeroAtTheEnd) {
  struct Case {
    std::string input;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {"1", {1}},
      {"0", {0}},
      {"1\n0\n1\n", {1, 0, 1}},
      {" \t\n\v\f 1", {1}},
      {"1 0 1 1 0 0 1 0 1 1 0 1", {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1}},
      {"1\r\n0\r\n1\r\n", {1, 0, 1}},
      {"yes 2 01 10 1x x1 -1 +1 1.0 1", {1}},
      {"\x80 \xff\x01 1", {1}},
      {std::string("1\0 0 1", 6), {0, 1}},
      {"true 1 false 0", {1, 0}},
      {"", {0, 0}},
      {"   \n", {0, 0}},
      {"maybe", {0, 0}},
      {"1 1", {1, 1, 0, 0}},
      {"1 1 nope", {1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(answers_to(c.input, c.answers.size()), c.answers);
  }
}

TEST(ReadDecision, SkipsAByteOrderMarkOnlyAtTheVeryStartOfInput) {
  const std::string mark = "\xEF\xBB\xBF";
  struct Case {
    std::string input;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {mark + "1 0", {1, 0}},
      {mark + "\r\n1", {1}},
      {mark, {0}},
      // A mark anywhere else is part of a word, as any other bytes are.
      {"1 " + mark + "1", {1, 0}},
      {mark + mark + "1 1", {1, 0}},
      {mark + "0" + mark + " 1", {1, 0}},
      // So is the start of a mark that is not one.
      {mark.substr(0, 2) + "1 1", {1, 0}},
      {mark.substr(0, 1) + "1 1", {1, 0}},
      {mark.substr(0, 2), {0}},
      {mark.substr(1) + "1 1", {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(answers_to(c.input, c.answers.size()), c.answers);
  }
}

TEST(ReadDecision, StopsReadingOnceInputHasFailed) {
  std::istringstream in("1 1");
  in.setstate(std::ios_base::badbit);
  EXPECT_FALSE(read_decision(in));
  in.clear();
  EXPECT_TRUE(read_decision(in));
}

TEST(ReadDecision, PassesOverAWordOfAnyLength) {
  const std::string huge_word(1 << 20, '1');
  EXPECT_EQ(answers_to(huge_word + " 0 " + huge_word + "\n1", 2),
            (std::vector<int>{0, 1}));
}

// Counts the flushes that reach the screen's side of the stream.
class CountingScreen : public std::stringbuf {
 public:
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return 0;
  }
};

TEST(ReadDecision, FlushesTheQuestionBeforeEveryRead) {
  CountingScreen screen;
  std::ostream out(&screen);
  std::istringstream in("1 0");
  in.tie(&out);
  EXPECT_TRUE(read_decision(in));
  EXPECT_EQ(screen.flushes, 1);
  EXPECT_FALSE(read_decision(in));
  EXPECT_EQ(screen.flushes, 2);
}

}  // namespace
