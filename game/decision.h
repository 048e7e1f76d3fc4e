#ifndef WIBBLESNORT_GAME_DECISION_H_
#define WIBBLESNORT_GAME_DECISION_H_

#include <istream>

// One answer of the player: false is 0, true is 1.
using Decision = bool;

// Where a read begins: only the very start of the input may carry a UTF-8
// byte-order mark, which is then skipped.
enum class Reading { at_the_start, further_on };

// Reads words until one is exactly "0" or "1". Other words are passed over
// without a word; at the end of input, or once input fails, the answer is 0.
Decision read_decision(std::istream& in, Reading reading = Reading::further_on);

#endif  // WIBBLESNORT_GAME_DECISION_H_
