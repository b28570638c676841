// The name in a program's failure lines: compiled into every program with
// PROGRAM_NAME set to the program's own name.
#include "console/stream_failures.hpp"

const char* const console::program_name = PROGRAM_NAME;
