#ifndef WIBBLESNORT_GAME_DECISION_H_
#define WIBBLESNORT_GAME_DECISION_H_

#include <istream>

// One answer of the player: false is 0, true is 1.
using Decision = bool;

// Reads words until one is exactly "0" or "1". Other words are passed over
// without a word; at the end of input, or once input fails, the answer is 0.
// A UTF-8 byte-order mark at the very start of the stream's input is skipped.
Decision read_decision(std::istream& in);

#endif  // WIBBLESNORT_GAME_DECISION_H_
