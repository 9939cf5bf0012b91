// Values put into a command line for the command interpreter. A value comes from outside (a
// file name, an area name, a description, an archive member): it must reach the program as one
// argument and never add a command, a redirection or an expansion of its own.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

// The value as one word in single quotes: the interpreter takes nothing inside as syntax. A
// single quote in the value is written as '\'' (close, an escaped quote, open again). NUL
// bytes, which no argument can hold, are left out. An empty value gives '' (an empty
// argument), so that it still counts as one.
std::string ShellQuoted(std::string_view value);

}  // namespace kalmo
