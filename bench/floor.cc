// The least a program can do and still look, from outside, like one scripted
// game: read twelve answers and print what that game printed. The benchmark
// measures the real game against this.

#include <iostream>
#include <string>

int main() {
  std::string word;
  for (int answer = 0; answer < 12 && std::cin >> word; ++answer) {
  }
  std::cout <<
#include "transcript.inc"
      ;
  return 0;
}
