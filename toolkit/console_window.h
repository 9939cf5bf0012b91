// A framed window in which a job writes like on a text console (progress lines, messages),
// followed by a closing prompt and a wait for a key; the window then closes. kalset's help
// compiler runs in one.
#pragma once

#include <functional>
#include <string_view>

#include "toolkit/console.h"
#include "toolkit/text_console.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

// Opens the window, runs the job on a text console inside it, writes the prompt at the start
// of a line (a new one unless the job ended its last line), waits for a key or click and
// closes the window. Nothing is run when the window cannot be opened (false).
bool RunInConsoleWindow(Console& console, const WindowLayout& layout, std::string_view prompt,
                        const std::function<void(TextConsole&)>& job);

}  // namespace kalmo::toolkit
