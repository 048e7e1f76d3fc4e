/*
 * Checks the deck operations on small hand-made decks, then the two built-in tables of story texts
 * as data. Small helpers split, search and classify a text; the table tests build a fresh deck and
 * apply them to its entries. Some entries are pinned by exact text, place or length, so rewording,
 * moving or adding a text can fail a test here even when the deck code is unchanged.
 */
#include "decks/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "decks/action_deck.h"
#include "decks/event_deck.h"

namespace {

bool is_printable_ascii(char c) { return c >= ' ' && c <= '~'; }

// Splits at line feeds and keeps empty pieces, so a leading, trailing or doubled line feed shows
// up as an empty line, which the event test refuses.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = text.find('\n', start);
    // Without another line feed, end is npos and the count exceeds what remains, so substr stops
    // at the end of the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) {
      return lines;
    }
    start = end + 1;
  }
}

bool holds(const Deck& deck, const std::string& text) {
  return std::count(deck.entries.begin(), deck.entries.end(), text) == 1;
}

// Whether the text holds one of the words, in any case; an apostrophe ends a
// word, so "you've" holds "you".
bool holds_any_word(std::string_view text,
                    std::initializer_list<std::string_view> words) {
  std::string word;
  // Runs one step past the end, where a blank stands in for a character, so that a word closing
  // the text is compared too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The character functions are undefined for a negative char, hence the unsigned one.
    const auto c = static_cast<unsigned char>(i < text.size() ? text[i] : ' ');
    if (std::isalpha(c) != 0) {
      // Only the text is lowered, so the words to look for must be given in lower case.
      word += static_cast<char>(std::tolower(c));
    } else if (std::find(words.begin(), words.end(), word) != words.end()) {
      return true;
    } else {
      word.clear();
    }
  }
  return false;
}

// Whether the blank or line feed at `at` follows the end of a sentence.
bool ends_a_sentence(std::string_view text, std::size_t at) {
  if (text[at] != ' ' && text[at] != '\n') {
    return false;
  }
  std::string_view before = text.substr(0, at);
  // A closing quote may stand between the full stop and the blank, so one is set aside before
  // looking.
  if (before.ends_with('"')) {
    before.remove_suffix(1);
  }
  return before.ends_with('.') || before.ends_with('!') ||
         before.ends_with('?');
}

// Gives the deck's size when the text is absent, so check the result before indexing with it.
std::size_t index_of(const Deck& deck, const std::string& text) {
  return static_cast<std::size_t>(
      std::find(deck.entries.begin(), deck.entries.end(), text) -
      deck.entries.begin());
}

TEST(Deck, DealsFromTheLastEntryAppended) {
  constexpr std::string_view texts[] = {"bottom", "middle", "top"};
  Deck deck = deck_from(texts);
  EXPECT_EQ(deck_size(deck), 3U);
  EXPECT_EQ(entry_below_top(deck, 0), "top");
  EXPECT_EQ(entry_below_top(deck, 1), "middle");
  remove_top(deck);
  EXPECT_EQ(deck_size(deck), 2U);
  EXPECT_EQ(entry_below_top(deck, 0), "middle");
  EXPECT_EQ(entry_below_top(deck, 1), "bottom");
}

// Reading or dropping what a deck does not hold stops the program, where it
// would otherwise read past the vector or wrap its size below zero.
TEST(DeckDeathTest, StopsWhenShortOfWhatACallNeeds) {
  constexpr std::string_view texts[] = {"only"};
  Deck deck = deck_from(texts);
  EXPECT_DEATH_IF_SUPPORTED(entry_below_top(deck, 1), "");
  // The death check above runs in a child process, so the deck here still holds its one entry to
  // remove.
  remove_top(deck);
  EXPECT_DEATH_IF_SUPPORTED(entry_below_top(deck, 0), "");
  EXPECT_DEATH_IF_SUPPORTED(remove_top(deck), "");
}

bool all_different(const Deck& deck) {
  return std::set<std::string>(deck.entries.begin(), deck.entries.end())
             .size() == deck.entries.size();
}

TEST(EventDeck, EveryEntryIsDifferent) {
  EXPECT_TRUE(all_different(build_event_deck()));
}

TEST(EventDeck, KeepsTheFixedEntriesInPlace) {
  const Deck deck = build_event_deck();
  EXPECT_EQ(deck.entries.front(),
            "You suddenly notice a rhino charging at you!");
  // The dealing test follows this text through the shuffle as the entry appended last, so it has
  // to stay last.
  EXPECT_EQ(deck.entries.back(),
            "Music is playing nearby. It's like no instrument you've ever "
            "heard.");
  for (const char* text : {
           "Nothing happens. You begin to grow uneasy.",
           "You find an exit, but it just transports you right back to where "
           "you started.",
           "A suitcase sits beside you. You open it to find another suitcase, "
           "and a\nsuitcase inside of that, and so on.",
           "A runtime error stops your adventure dead in its tracks!",
           "You trip and fall, scraping your arm.",
       }) {
    EXPECT_TRUE(holds(deck, text)) << text;
  }
}

TEST(EventDeck, EveryEntryHasTheFormOfAnEvent) {
  const Deck deck = build_event_deck();
  int single_line = 0;
  for (const std::string& event : deck.entries) {
    SCOPED_TRACE(event);
    // Both bounds are met exactly: the fall that scrapes your arm takes 37 characters, and the
    // suitcase takes 107 with its line feed.
    EXPECT_GE(event.size(), 37U);
    EXPECT_LE(event.size(), 107U);
    const std::vector<std::string> lines = lines_of(event);
    EXPECT_LE(lines.size(), 2U);
    single_line += lines.size() == 1 ? 1 : 0;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty());
      EXPECT_LE(line.size(), 78U);
      EXPECT_TRUE(std::all_of(line.begin(), line.end(), is_printable_ascii));
    }
    std::string_view ending = event;
    // The stop may sit inside a closing quote. Unlike ends_a_sentence, the check below refuses a
    // question mark.
    if (ending.ends_with('"')) {
      ending.remove_suffix(1);
    }
    EXPECT_TRUE(ending.ends_with('.') || ending.ends_with('!'));
    // Events speak to the player.
    EXPECT_TRUE(holds_any_word(event, {"you", "your", "yourself"}));
  }
  // Every other event takes two lines.
  EXPECT_EQ(single_line, 26);
}

// With the range checked above, these strict bounds leave the named entries alone at 37 and 107:
// another event of either length fails here.
TEST(EventDeck, NamedEntriesAreTheShortestAndTheLongest) {
  const Deck deck = build_event_deck();
  for (const std::string& event : deck.entries) {
    if (event != "You trip and fall, scraping your arm.") {
      EXPECT_GT(event.size(), 37U) << event;
    }
    if (!event.starts_with("A suitcase sits beside you.")) {
      EXPECT_LT(event.size(), 107U) << event;
    }
  }
}

// Where a sentence end lets both lines fit, the line feed sits at one, so a
// line never ends mid-phrase without need.
TEST(EventDeck, TwoLineEntriesBreakAtASentenceEndWhereOneFits) {
  const Deck deck = build_event_deck();
  for (const std::string& event : deck.entries) {
    const std::string::size_type line_feed = event.find('\n');
    if (line_feed == std::string::npos) {
      continue;
    }
    SCOPED_TRACE(event);
    bool a_sentence_end_fits = false;
    // Tries each place as the only break: the character there gives way to the line feed, leaving
    // `at` characters before it and size - at - 1 after. In the suitcase event the first sentence
    // ends at 27, which would leave 107 - 27 - 1 = 79, one too many, so that event may break
    // mid-phrase.
    for (std::string::size_type at = 1; at < event.size(); ++at) {
      a_sentence_end_fits |=
          ends_a_sentence(event, at) && at <= 78 && event.size() - at - 1 <= 78;
    }
    if (a_sentence_end_fits) {
      EXPECT_TRUE(ends_a_sentence(event, line_feed));
    }
  }
}

TEST(ActionDeck, EveryEntryIsDifferent) {
  EXPECT_TRUE(all_different(build_action_deck()));
}

TEST(ActionDeck, KeepsTheFixedEntriesInPlace) {
  const Deck deck = build_action_deck();
  EXPECT_EQ(deck.entries.front(), "smash everything in sight with a hammer");
  EXPECT_EQ(deck.entries.back(), "attempt to blow up the universe");
  const std::size_t north = index_of(deck, "go north");
  // Stops the test if "go north" is missing or too near the end, before the lookups below could
  // read past the entries.
  ASSERT_LT(north + 3, deck.entries.size());
  EXPECT_EQ(deck.entries[north + 1], "go south");
  EXPECT_EQ(deck.entries[north + 2], "go east");
  EXPECT_EQ(deck.entries[north + 3], "go west");
  for (const char* text :
       {"dig a hole", "do that last thing again", "run away", "panic",
        "go back", "pinch yourself", "take some time to assess your options"}) {
    EXPECT_TRUE(holds(deck, text)) << text;
  }
}

TEST(ActionDeck, EveryEntryReadsAfterDoYouAndYou) {
  const Deck deck = build_action_deck();
  for (const std::string& action : deck.entries) {
    SCOPED_TRACE(action);
    EXPECT_GE(action.size(), 5U);
    // This is what the question checked below leaves: of 79 columns, "or do you " takes 10 and "?"
    // takes 1.
    EXPECT_LE(action.size(), 68U);
    EXPECT_TRUE(std::all_of(action.begin(), action.end(), is_printable_ascii));
    EXPECT_TRUE(action.front() >= 'a' && action.front() <= 'z');
    // The search starts at the last character, so only closing punctuation is refused and a comma
    // inside an action passes.
    EXPECT_EQ(action.find_first_of(".,;:!?", action.size() - 1),
              std::string::npos);
    EXPECT_NE(action.back(), ' ');
    EXPECT_EQ(action.find("  "), std::string::npos);
    // The longest line a turn prints is the second option's question.
    EXPECT_LE(("or do you " + action + "?").size(), 79U);
    // An action is dealt beside any event, so no pronoun may lean on one.
    EXPECT_FALSE(holds_any_word(action, {"it", "them", "they", "instead"}));
    if (action != "panic") {
      EXPECT_GT(action.size(), 5U);
    }
  }
}

// Two actions that open on the same verb tend to be one choice offered twice;
// the four compass directions are the one set that may share theirs.
TEST(ActionDeck, NoVerbBeginsMoreThanTwoActions) {
  constexpr std::string_view directions[] = {"go north", "go south", "go east",
                                             "go west"};
  const Deck deck = build_action_deck();
  std::map<std::string, int> actions_per_verb;
  for (const std::string& action : deck.entries) {
    // Only the four exact directions are set aside: "go back" still counts towards "go", which
    // leaves room for one more.
    if (std::find(std::begin(directions), std::end(directions), action) ==
        std::end(directions)) {
      // A one-word action has no blank, so find gives npos and substr takes the whole text:
      // "panic" is its own verb.
      ++actions_per_verb[action.substr(0, action.find(' '))];
    }
  }
  for (const auto& [verb, actions] : actions_per_verb) {
    EXPECT_LE(actions, 2) << verb;
  }
}

}  // namespace
