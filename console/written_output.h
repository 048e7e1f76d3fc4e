#ifndef WIBBLESNORT_CONSOLE_WRITTEN_OUTPUT_H_
#define WIBBLESNORT_CONSOLE_WRITTEN_OUTPUT_H_

#include <ios>
#include <streambuf>

// Hands everything written on to another stream buffer (standard output's)
// and keeps the errno of the first write that fails, read where it fails:
// by the time a handler further up runs, errno may say something else.
class WrittenOutput : public std::streambuf {
 public:
  explicit WrittenOutput(std::streambuf& out) : out_(out) {}

  // Why the first failed write failed, as an errno value; 0 if none has.
  [[nodiscard]] int failure_cause() const { return cause_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int sync() override;

 private:
  void note_failure();

  std::streambuf& out_;
  int cause_ = 0;
};

#endif  // WIBBLESNORT_CONSOLE_WRITTEN_OUTPUT_H_
