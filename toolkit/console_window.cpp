// A job's console text in a framed window, a closing prompt and a key.
#include "toolkit/console_window.h"

namespace kalmo::toolkit {

bool RunInConsoleWindow(Console& console, const WindowLayout& layout, std::string_view prompt,
                        const std::function<void(TextConsole&)>& job) {
  Window window(console, layout);
  if (!window.Open()) return false;
  TextConsole text(window);
  text.ShowCursor(true);
  job(text);
  if (text.Column() != 1) text.WriteLine();
  text.Write(prompt);
  console.ReadEvent();
  return true;
}

}  // namespace kalmo::toolkit
