// Single-quoting values for the command interpreter.
#include "frame/shell_quote.h"

namespace kalmo {

std::string ShellQuoted(std::string_view value) {
  std::string quoted;
  quoted.reserve(value.size() + 2);
  quoted += '\'';
  for (char c : value) {
    if (c == '\'') {
      quoted += "'\\''";
    } else if (c != '\0') {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

}  // namespace kalmo
