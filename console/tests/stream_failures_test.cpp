/*
 * Drives open_output and open_input over descriptors chosen to fail or to be inspected: a full
 * device, a closed number, a directory, memory files and a pipe. Each test builds its own Channel,
 * which has to stay alive until the stream is closed, and then looks at the stream's flags, the
 * recorded error or the file offset. Read errors go to a handler that stores them and returns, so
 * the test process goes on.
 */
#include "console/stream_failures.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

// This test program's name in its own failure lines.
const char* const console::program_name = "console_tests";

namespace {

TEST(FailureLine, NameWhatAndTheSystemsTextForTheError) {
    EXPECT_EQ(console::failure_line("map", "write error", ENOSPC), "map: write error: No space left on device\n");
    EXPECT_EQ(console::failure_line("consecutive_sums_b", "read error", EISDIR),
              "consecutive_sums_b: read error: Is a directory\n");
    EXPECT_EQ(console::failure_line("kth_digit", "read error", EBADF), "kth_digit: read error: Bad file descriptor\n");
}

// A file descriptor number that is certainly not open.
int closed_descriptor() {
    // The number stays unused only until the next open, which may be given it again, so nothing
    // may open a descriptor before the caller is done with it.
    const int fd = ::open("/dev/null", O_RDONLY);
    ::close(fd);
    return fd;
}

TEST(Output, KeepsTheErrorOfTheFailedWriteNotALaterErrno) {
    // Each write to this device fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    console::Channel channel{full};
    std::FILE* out = console::open_output(channel);
    ASSERT_NE(out, nullptr);
    std::fputs("5", out);
    EXPECT_EQ(channel.first_error, 0);  // still in the buffer
    EXPECT_EQ(std::fflush(out), EOF);
    EXPECT_TRUE(std::ferror(out));
    // Overwrites errno on purpose: the channel must hold the value taken when the write failed.
    errno = EDOM;
    EXPECT_EQ(channel.first_error, ENOSPC);
    std::fclose(out);
    ::close(full);
}

TEST(Output, TheFirstFailureIsTheOneKept) {
    // Starts with an error already recorded, so the EBADF of the coming write must not replace it.
    console::Channel channel{closed_descriptor(), ENOSPC};
    std::FILE* out = console::open_output(channel);
    ASSERT_NE(out, nullptr);
    std::fputs("5", out);
    EXPECT_EQ(std::fflush(out), EOF);
    EXPECT_EQ(channel.first_error, ENOSPC);
    std::fclose(out);

    // With the record cleared, the same descriptor now leaves EBADF, which shows that the write
    // above failed with a different error from the one kept.
    channel.first_error = 0;
    out = console::open_output(channel);
    std::fputs("5", out);
    std::fflush(out);
    EXPECT_EQ(channel.first_error, EBADF);
    std::fclose(out);
}

TEST(Output, WritesEveryByteAndLeavesTheDescriptorOpen) {
    const int fd = ::memfd_create("output", 0);
    ASSERT_GE(fd, 0);
    console::Channel channel{fd};
    std::FILE* out = console::open_output(channel);
    ASSERT_NE(out, nullptr);
    // Far more than a stdio buffer holds, so the text cannot simply wait for the flush in fclose.
    const std::string text(100000, 'x');
    std::fputs(text.c_str(), out);
    EXPECT_EQ(std::fclose(out), 0);
    EXPECT_EQ(channel.first_error, 0);
    // Also proves that the descriptor survived fclose; on a closed one lseek would return -1.
    EXPECT_EQ(::lseek(fd, 0, SEEK_END), static_cast<off_t>(text.size()));
    ::close(fd);
}

// Held at file scope because on_error is a plain function pointer and can carry no state. Tests
// reset it to 0, meaning no report, before they read.
int reported = 0;
void report(int error) {
    reported = error;
}

TEST(Input, AFailedReadIsReportedWithItsError) {
    // A directory can be opened for reading, but read on it fails with EISDIR.
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    reported = 0;
    console::Channel channel{directory, 0, report};
    std::FILE* in = console::open_input(channel);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::getc(in), EOF);
    EXPECT_EQ(reported, EISDIR);
    // The handler returned, so the read function passed on -1, which stdio takes as an error; a
    // result of 0 would have meant the end of input.
    EXPECT_TRUE(std::ferror(in));
    EXPECT_FALSE(std::feof(in));
    std::fclose(in);
    ::close(directory);

    reported = 0;
    channel.fd = closed_descriptor();
    in = console::open_input(channel);
    EXPECT_EQ(std::getc(in), EOF);
    EXPECT_EQ(reported, EBADF);
    std::fclose(in);
}

TEST(Input, TheEndOfInputIsNoFailureAndUnreadInputGoesBack) {
    const int fd = ::memfd_create("input", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "12 34", 5), 5);
    ::lseek(fd, 0, SEEK_SET);
    reported = 0;
    console::Channel channel{fd, 0, report};
    std::FILE* in = console::open_input(channel);
    ASSERT_NE(in, nullptr);
    int value = 0;
    ASSERT_EQ(std::fscanf(in, "%d", &value), 1);
    EXPECT_EQ(value, 12);
    // The stream read ahead; syncing it moves the offset back to what it used.
    EXPECT_EQ(std::fflush(in), 0);
    // Five bytes were read from the file, but only "12" was used, so the offset returns to 2 and
    // the next scan reads " 34" afresh.
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 2);
    ASSERT_EQ(std::fscanf(in, "%d", &value), 1);
    EXPECT_EQ(value, 34);
    EXPECT_EQ(std::fscanf(in, "%d", &value), EOF);
    EXPECT_TRUE(std::feof(in));
    EXPECT_FALSE(std::ferror(in));
    EXPECT_EQ(reported, 0);
    std::fclose(in);
    ::close(fd);
}

// How many bytes have been written to fd.
off_t written(int fd) {
    // Writes through fd move its offset, so for a file that started empty the offset is the byte
    // count.
    return ::lseek(fd, 0, SEEK_CUR);
}

// Follows one flush at a time. "1" must reach the sink while a read waits on the empty pipe, "2"
// must stay buffered while input is served from memory, and it goes out when the stream next asks
// the system and finds the end.
TEST(Input, OutputGoesOutBeforeAReadOfTheSystemAndNotBeforeOneTheBufferServes) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const int sink = ::memfd_create("output", 0);
    ASSERT_GE(sink, 0);
    console::Channel output{sink};
    std::FILE* out = console::open_output(output);
    ASSERT_NE(out, nullptr);
    reported = 0;
    console::Channel channel{pipe_fds[0], 0, report, out};
    std::FILE* in = console::open_input(channel);
    ASSERT_NE(in, nullptr);

    std::fputs("1", out);
    // The pipe is empty, so the read waits; the output must be out by then.
    int first = 0;
    // getc blocks until the pipe has data, so it needs a thread of its own while this one watches
    // the sink.
    std::thread reader([&] { first = std::getc(in); });
    // Polls about once a millisecond and gives up after 5000 tries, so a missing flush fails the
    // check below instead of hanging here.
    for (int k = 0; k < 5000 && written(sink) == 0; ++k) {
        ::usleep(1000);
    }
    EXPECT_EQ(written(sink), 1);
    // Both bytes arrive in one read: 'a' is returned and 'b' stays in the buffer for the next
    // getc.
    EXPECT_EQ(::write(pipe_fds[1], "ab", 2), 2);
    // These streams do no locking of their own, so this thread must not touch them again until the
    // reader has finished.
    reader.join();
    EXPECT_EQ(first, 'a');

    // "b" is in the buffer: no read of the system, so nothing is flushed.
    std::fputs("2", out);
    EXPECT_EQ(std::getc(in), 'b');
    EXPECT_EQ(written(sink), 1);

    // Finding the end of input takes a read of the system too.
    ::close(pipe_fds[1]);
    EXPECT_EQ(std::getc(in), EOF);
    EXPECT_EQ(written(sink), 2);
    EXPECT_EQ(reported, 0);
    std::fclose(in);
    std::fclose(out);
    ::close(pipe_fds[0]);
    ::close(sink);
}

}  // namespace
