// Failures of standard input and output are never taken for success. Every
// program reads and writes through streams of this layer, set up before main
// runs: a read that fails (not the end of input) ends the program at once with
// the line "NAME: read error: REASON" on standard error and exit status 1, and
// output that could not be written ends it the same way with "NAME: write
// error: REASON" once its last write is done. REASON is the system's text for
// the error of the failing call itself.
#pragma once

#include <cstdio>
#include <string>

namespace console {

// The program's name as its rejections give it. Each program defines it
// (program_name.cpp, compiled into every program with its own PROGRAM_NAME).
extern const char* const program_name;

// "NAME: WHAT: REASON\n", REASON being the system's text for error.
std::string failure_line(const char* name, const char* what, int error);

// What a stream of this layer knows of its file descriptor. It must outlive
// the stream, which leaves the descriptor open when it is closed.
struct Channel {
    int fd = -1;
    // The errno of the first write that failed; 0 while none has.
    int first_error = 0;
    // For input: called with the errno of a read that failed. Should it
    // return, the stream's error flag is set as for any failed read.
    void (*on_error)(int error) = nullptr;
    // For input: a stream flushed before each read of the system, so that
    // what the program wrote is out before it may wait for more input. A
    // read that the buffer serves flushes nothing.
    std::FILE* flush_first = nullptr;
};

// A buffered stream that writes to channel.fd. Each write goes on until every
// byte is written; when one fails, the stream's error flag is set and
// channel.first_error takes that call's errno, unless it already holds an
// earlier one. Null when no stream could be made.
std::FILE* open_output(Channel& channel);

// A buffered stream that reads from channel.fd, flushing channel.flush_first
// before each read of the system; a read that fails goes to channel.on_error.
// The end of input is no failure. Null when no stream could be made.
std::FILE* open_input(Channel& channel);

}  // namespace console
