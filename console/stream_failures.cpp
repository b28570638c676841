#include "console/stream_failures.hpp"

#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ext/stdio_sync_filebuf.h>
#include <iostream>

namespace console {

std::string failure_line(const char* name, const char* what, int error) {
    return std::string(name) + ": " + what + ": " + std::strerror(error) + "\n";
}

namespace {

ssize_t write_all(void* cookie, const char* data, std::size_t size) {
    auto* channel = static_cast<Channel*>(cookie);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(channel->fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Taken here: any later call may set errno to something else.
        const int error = n < 0 ? errno : EIO;
        if (channel->first_error == 0) {
            channel->first_error = error;
        }
        break;
    }
    // Fewer bytes than asked for set the stream's error flag.
    return static_cast<ssize_t>(done);
}

ssize_t read_some(void* cookie, char* buffer, std::size_t size) {
    auto* channel = static_cast<Channel*>(cookie);
    if (channel->flush_first != nullptr) {
        std::fflush(channel->flush_first);
    }
    for (;;) {
        const ssize_t n = ::read(channel->fd, buffer, size);
        if (n >= 0) {
            return n;
        }
        const int error = errno;
        if (error != EINTR) {
            channel->on_error(error);
            return -1;
        }
    }
}

// The C library moves a file's offset back over input that was read ahead
// but not used when the program ends, so that a following command that
// shares the file starts there; the stream keeps doing that.
int seek(void* cookie, off64_t* offset, int whence) {
    const off_t at = ::lseek(static_cast<Channel*>(cookie)->fd, *offset, whence);
    if (at < 0) {
        return -1;
    }
    *offset = at;
    return 0;
}

// Closing the stream leaves the file descriptor open: it is the caller's.
int leave_open(void*) {
    return 0;
}

std::FILE* open_channel(Channel& channel, const char* mode, cookie_io_functions_t functions) {
    std::FILE* stream = fopencookie(&channel, mode, functions);
    if (stream == nullptr) {
        return nullptr;
    }
    // The library locks a stream made from functions of its own on every
    // call, even in a program of one thread, where it skips the lock of its
    // own streams. Every program here runs one thread.
    __fsetlocking(stream, FSETLOCKING_BYCALLER);
    // Line-buffered on a terminal, as the C library's own standard streams.
    if (::isatty(channel.fd) == 1) {
        std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
    }
    return stream;
}

}  // namespace

std::FILE* open_output(Channel& channel) {
    return open_channel(channel, "w", {nullptr, write_all, seek, leave_open});
}

std::FILE* open_input(Channel& channel) {
    return open_channel(channel, "r", {read_some, nullptr, seek, leave_open});
}

namespace {

[[noreturn]] void fail(const char* what, int error) {
    const std::string line = failure_line(program_name, what, error);
    // One call keeps the line whole. Should standard error fail as well,
    // there is nowhere left to say so.
    [[maybe_unused]] const ssize_t written = ::write(2, line.data(), line.size());
    ::_exit(1);
}

void read_failed(int error) {
    fail("read error", error);
}

Channel output{STDOUT_FILENO, 0, nullptr};
Channel input{STDIN_FILENO, 0, read_failed};

// Runs when main returns or exit is called, after the program's last write:
// everything it wrote is then in the buffer of standard output.
void check_output() {
    std::fflush(stdout);
    if (output.first_error != 0) {
        fail("write error", output.first_error);
    }
}

// Installed before main runs: the C functions use stdin and stdout, and the
// streams get the library's own stdio-synchronised buffers over the same
// streams, so that both paths still share one buffer each way and one input
// sequence. The buffers are never destroyed, since the library flushes
// std::cout at exit after file-scope objects are gone. Should a stream not
// be made, the program keeps the library's streams.
// Output goes out when its buffer is full, before a read of the system and
// at exit. std::cin is not tied to std::cout: flushing before every read
// from the buffer made a write call for each answer of a program that reads
// between its answers.
const bool installed = [] {
    std::FILE* out = open_output(output);
    std::FILE* in = open_input(input);
    if (out == nullptr || in == nullptr) {
        if (out != nullptr) {
            std::fclose(out);
        }
        if (in != nullptr) {
            std::fclose(in);
        }
        return false;
    }
    input.flush_first = out;
    stdout = out;
    stdin = in;
    std::cout.rdbuf(new __gnu_cxx::stdio_sync_filebuf<char>(out));
    std::cin.rdbuf(new __gnu_cxx::stdio_sync_filebuf<char>(in));
    std::cin.tie(nullptr);
    std::atexit(check_output);
    return true;
}();

}  // namespace

}  // namespace console
