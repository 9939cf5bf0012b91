// The line that names the environment kalmo runs in, shown on the version screen.
// No multitasker of the DOS days can be present here, so none is looked for; the line names
// the real operating system instead of pretending to run on a PC BIOS.
#pragma once

#include <string>

namespace kalmo {

// "■ Running under <system> <release> ■" (■ is code page 437 character 254), at most 70
// characters, from uname().
std::string EnvironmentText();

}  // namespace kalmo
