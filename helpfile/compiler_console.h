// Where the help compiler and its key-name pre-pass write their progress, warnings and errors:
// console text as a DOS program wrote it, in which "\r\n" ends a line, "\r" goes back to the
// start of the line and "\b" one column to the left. kalset shows it in the " Help file
// compiler " window; the build tool and the tests keep it as a transcript of finished lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalmo {

class CompilerConsole {
 public:
  virtual ~CompilerConsole() = default;
  virtual void Write(std::string_view text) = 0;
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
  }
};

// The lines as a console would show them (without scrolling or a width limit): characters
// overwrite what stands at the cursor.
class CompilerTranscript : public CompilerConsole {
 public:
  void Write(std::string_view text) override;
  // Every line, the unfinished last one included when it holds anything; trailing blanks cut.
  std::vector<std::string> Lines() const;
  std::string Text() const;  // Lines() joined with "\n"

 private:
  std::vector<std::string> lines_{std::string()};
  size_t column_ = 0;
};

}  // namespace kalmo
