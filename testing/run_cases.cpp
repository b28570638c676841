// Runs a program on each case of a case table and compares what it writes,
// byte for byte, and how it ends with what the case expects.
//
//   run_cases [--name NAME] [--time-scale F] PROGRAM TABLE
//   run_cases --sweep CORPUS [--name NAME] [--time-scale F] PROGRAM TABLE
//   run_cases --io-failures CONDITIONS [--time-scale F] PROGRAM TABLE [PROGRAM TABLE ...]
//   run_cases --dialogue DIALOGUE [--time-scale F] PROGRAM
//
// The first form runs every case of TABLE. The second (the soundness sweep)
// runs every case of CORPUS and the "sound" cases of TABLE, and checks only
// that each run ends in time, is not killed, and either exits 0 with nothing
// on standard error or is a rejection. The third runs each PROGRAM on the
// first case of its TABLE that writes something, once under each condition
// of CONDITIONS, and checks that it fails as the condition says; the name of
// each program is that of its file. The fourth runs PROGRAM once with its
// standard input and output on pipes and takes the steps of DIALOGUE in turn:
// it sends a step's text, then waits (3 seconds at most) until the program
// has written exactly the step's expected bytes, before it sends more. After
// the last step the input ends, and the program must exit 0 without writing
// anything more, on standard error either.
//
// A case is one line:   name   input   expectation   [options]
//   name         the text before the input (its first double quote or random)
//   input        items joined by +: "text", "text"*COUNT, random(SEED,LENGTH)
//   expectation  items as for input (the exact standard output, exit status 0
//                and nothing on standard error); or reject (non-zero exit, one
//                line "NAME: ..." on standard error, nothing on standard
//                output); or sound (either of those outcomes); or fails "TEXT"
//                (non-zero exit and exactly the line "NAME: TEXT" on standard
//                error)
//   options      limit=SECONDS (default 10); stdin=directory or stdin=closed,
//                stdout=full (/dev/full) or stdout=closed in place of the
//                case's input or the captured output; and VARIABLE=VALUE or
//                VARIABLE="VALUE" for the environment; PRINTF_EXPONENT_DIGITS
//                is unset unless a case sets it
// Quoted text takes the escapes \n \t \r \v \f \0 \\ \" and \xHH.
// A line "@skip CORPUS CASE NAME" in TABLE leaves that corpus case out of the
// sweep, for an accepted input that legitimately runs for long.
// A condition is one line:   name   fails "TEXT"   options
// A step is one line:   send ITEMS   or   expect ITEMS   or   send ITEMS expect ITEMS
//                       (ITEMS as for input)
// Lines that are empty or start with # are ignored.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

enum class Expect { exact, reject, sound, fails };

// Where a program's standard input comes from or its output goes.
enum class Stream { piped, directory, closed, full };

// The one-letter escapes of quoted text and the bytes they stand for; \0 and
// \xHH come on top when reading.
constexpr std::pair<char, char> escapes[] = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'v', '\v'},
                                             {'f', '\f'}, {'\\', '\\'}, {'"', '"'}};

const char* escaped_byte(char letter) {
    for (const auto& e : escapes) {
        if (e.first == letter) {
            return &e.second;
        }
    }
    return nullptr;
}

const char* escape_letter(char byte) {
    for (const auto& e : escapes) {
        if (e.second == byte) {
            return &e.first;
        }
    }
    return nullptr;
}

struct Case {
    std::string name;
    std::string input;
    Expect expect = Expect::exact;
    std::string output;  // the exact output, or for fails the text after "NAME: "
    double limit = 10.0;
    Stream in = Stream::piped;
    Stream out = Stream::piped;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string where;  // file:line, for messages
};

struct Table {
    std::vector<Case> cases;
    std::vector<std::string> skips;
};

// One step of a dialogue: what to send, then what to wait for.
struct Step {
    std::string send;
    std::string expect;
    std::string where;  // file:line, for messages
};

[[noreturn]] void fail_table(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << '\n';
    std::exit(2);
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) {
        return "";
    }
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Reads the lines of a table file; a parse error ends the run with status 2.
class Parser {
public:
    Parser(std::string line, std::string where) : s_(std::move(line)), where_(std::move(where)) {}

    Case parse_case() {
        auto quote = s_.find('"');
        const auto random = s_.find(" random(");
        if (random != std::string::npos && (quote == std::string::npos || random < quote)) {
            quote = random + 1;
        }
        if (quote == std::string::npos) {
            error("a case needs an input");
        }
        Case c = named(quote, "a case");
        c.input = items();
        expectation(c);
        options(c);
        return c;
    }

    Case parse_condition() {
        const auto fails = s_.find(" fails ");
        if (fails == std::string::npos) {
            error("a condition is NAME fails \"TEXT\" OPTIONS");
        }
        Case c = named(fails, "a condition");
        expectation(c);
        options(c);
        return c;
    }

    Step parse_step() {
        Step step;
        step.where = where_;
        skip_space();
        const bool sends = word_ahead("send");
        if (sends) {
            step.send = items();
            skip_space();
        }
        const bool expects = word_ahead("expect");
        if (expects) {
            step.expect = items();
            skip_space();
        }
        if ((!sends && !expects) || pos_ < s_.size()) {
            error("a step is send ITEMS, expect ITEMS or send ITEMS expect ITEMS");
        }
        return step;
    }

private:
    // A case named by the text before end; reading goes on from there.
    Case named(std::string::size_type end, const std::string& kind) {
        Case c;
        c.where = where_;
        c.name = trim(s_.substr(0, end));
        if (c.name.empty()) {
            error(kind + " needs a name");
        }
        pos_ = end;
        return c;
    }

    void expectation(Case& c) {
        skip_space();
        if (word_ahead("reject")) {
            c.expect = Expect::reject;
        } else if (word_ahead("sound")) {
            c.expect = Expect::sound;
        } else if (word_ahead("fails")) {
            c.expect = Expect::fails;
            skip_space();
            if (!at('"')) {
                error("fails takes the quoted text after \"NAME: \"");
            }
            c.output = quoted();
        } else if (at('"')) {
            c.output = items();
        } else {
            error("expected output, reject, sound or fails");
        }
    }

    static std::optional<Stream> stream_named(const std::string& key, const std::string& value) {
        struct Option {
            const char* key;
            const char* value;
            Stream stream;
        };
        constexpr Option streams[] = {{"stdin", "directory", Stream::directory},
                                      {"stdin", "closed", Stream::closed},
                                      {"stdout", "full", Stream::full},
                                      {"stdout", "closed", Stream::closed}};
        for (const auto& option : streams) {
            if (key == option.key && value == option.value) {
                return option.stream;
            }
        }
        return std::nullopt;
    }

    void options(Case& c) {
        for (;;) {
            skip_space();
            if (pos_ >= s_.size()) {
                break;
            }
            const auto eq = s_.find('=', pos_);
            if (eq == std::string::npos) {
                error("an option is NAME=VALUE");
            }
            const std::string key = s_.substr(pos_, eq - pos_);
            if (key.empty() || key.find_first_of(" \t\"") != std::string::npos) {
                error("an option is NAME=VALUE");
            }
            pos_ = eq + 1;
            std::string value;
            if (at('"')) {
                value = quoted();
            } else {
                const auto end = s_.find_first_of(" \t", pos_);
                value = s_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
                pos_ = end == std::string::npos ? s_.size() : end;
            }
            if (key == "limit") {
                char* end = nullptr;
                c.limit = std::strtod(value.c_str(), &end);
                if (end == value.c_str() || *end != '\0' || !(c.limit > 0)) {
                    error("limit takes a positive number of seconds");
                }
            } else if (key == "stdin" || key == "stdout") {
                const auto stream = stream_named(key, value);
                if (!stream) {
                    error("stdin takes directory or closed, stdout takes full or closed");
                }
                (key == "stdin" ? c.in : c.out) = *stream;
            } else {
                c.environment.emplace_back(key, value);
            }
        }
    }

    [[noreturn]] void error(const std::string& what) const {
        fail_table(where_, what + " (at column " + std::to_string(pos_ + 1) + ")");
    }

    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }

    void skip_space() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) {
            ++pos_;
        }
    }

    bool word_ahead(const std::string& w) {
        if (s_.compare(pos_, w.size(), w) != 0) {
            return false;
        }
        const auto after = pos_ + w.size();
        if (after < s_.size() && s_[after] != ' ' && s_[after] != '\t') {
            return false;
        }
        pos_ = after;
        return true;
    }

    std::uint64_t number() {
        skip_space();
        const auto start = pos_;
        std::uint64_t v = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + static_cast<std::uint64_t>(s_[pos_] - '0');
            ++pos_;
        }
        if (pos_ == start || pos_ - start > 12) {
            error("expected a number");
        }
        return v;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::string quoted() {
        std::string out;
        ++pos_;  // opening quote
        for (;;) {
            if (pos_ >= s_.size()) {
                error("unterminated quoted text");
            }
            const char c = s_[pos_++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) {
                error("unterminated escape");
            }
            const char e = s_[pos_++];
            if (const char* byte = escaped_byte(e)) {
                out += *byte;
            } else if (e == '0') {
                out += '\0';
            } else if (e == 'x') {
                const int hi = pos_ < s_.size() ? hex(s_[pos_]) : -1;
                const int lo = pos_ + 1 < s_.size() ? hex(s_[pos_ + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    error("\\x takes two hex digits");
                }
                out += static_cast<char>(hi * 16 + lo);
                pos_ += 2;
            } else {
                error(std::string("unknown escape \\") + e);
            }
        }
    }

    static std::string random_bytes(std::uint64_t seed, std::uint64_t length) {
        // splitmix64: the same bytes for the same seed on every machine.
        std::string out;
        out.reserve(length);
        std::uint64_t state = seed;
        while (out.size() < length) {
            state += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            z ^= z >> 31;
            for (int k = 0; k < 8 && out.size() < length; ++k) {
                out += static_cast<char>((z >> (8 * k)) & 0xFF);
            }
        }
        return out;
    }

    std::string item() {
        skip_space();
        if (at('"')) {
            std::string text = quoted();
            skip_space();
            if (at('*')) {
                ++pos_;
                const auto count = number();
                std::string repeated;
                repeated.reserve(text.size() * count);
                for (std::uint64_t k = 0; k < count; ++k) {
                    repeated += text;
                }
                return repeated;
            }
            return text;
        }
        if (s_.compare(pos_, 7, "random(") == 0) {
            pos_ += 7;
            const auto seed = number();
            skip_space();
            if (!at(',')) {
                error("random takes (SEED,LENGTH)");
            }
            ++pos_;
            const auto length = number();
            skip_space();
            if (!at(')')) {
                error("random takes (SEED,LENGTH)");
            }
            ++pos_;
            return random_bytes(seed, length);
        }
        error("expected quoted text or random(SEED,LENGTH)");
    }

    std::string items() {
        std::string out = item();
        for (;;) {
            skip_space();
            if (!at('+')) {
                return out;
            }
            ++pos_;
            out += item();
        }
    }

    std::string s_;
    std::string where_;
    std::string::size_type pos_ = 0;
};

// Calls take(line, where) for each line of the file that is not empty or a
// comment.
template <class Take>
void read_lines(const std::string& path, Take take) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail_table(path, "cannot be read");
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (!t.empty() && t[0] != '#') {
            take(line, path + ":" + std::to_string(number));
        }
    }
}

// Reads a case table, or with conditions a table of conditions.
Table read_table(const std::string& path, bool conditions = false) {
    Table table;
    read_lines(path, [&](const std::string& line, const std::string& where) {
        const std::string t = trim(line);
        if (t.rfind("@skip ", 0) == 0) {
            table.skips.push_back(trim(t.substr(6)));
            return;
        }
        Parser parser(line, where);
        table.cases.push_back(conditions ? parser.parse_condition() : parser.parse_case());
    });
    return table;
}

std::vector<Step> read_dialogue(const std::string& path) {
    std::vector<Step> steps;
    read_lines(path, [&](const std::string& line, const std::string& where) {
        steps.push_back(Parser(line, where).parse_step());
    });
    if (steps.empty()) {
        fail_table(path, "no steps");
    }
    return steps;
}

struct Outcome {
    bool timed_out = false;
    bool too_much = false;
    bool signalled = false;
    int status = 0;  // exit status, or the signal number when signalled
    std::string out;
    std::string err;
};

constexpr std::size_t output_cap = 256u << 20;

[[noreturn]] void die(const char* what) {
    std::perror(what);
    std::exit(2);
}

// Opens what a case puts in place of the piped standard input or output, or
// -1 for a stream that is piped or closed.
int open_stream(Stream stream) {
    const char* path = stream == Stream::directory ? "/" : stream == Stream::full ? "/dev/full" : nullptr;
    if (path == nullptr) {
        return -1;
    }
    const int fd = open(path, (stream == Stream::full ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        die(path);
    }
    return fd;
}

// In the child: gives the standard stream target what the case says, the
// pipe, the opened file or nothing.
void redirect(Stream stream, int opened, int piped, int target) {
    if (stream == Stream::closed) {
        close(target);
    } else {
        dup2(stream == Stream::piped ? piped : opened, target);
    }
}

// After a poll: appends what each ready pipe of fds holds to its sink, and
// closes (and sets to -1) each pipe that has ended. Returns how many ended.
int drain_ready(pollfd (&fds)[2], std::string* const (&sinks)[2]) {
    char buffer[65536];
    int ended = 0;
    for (int k = 0; k < 2; ++k) {
        if (fds[k].fd < 0 || fds[k].revents == 0) {
            continue;
        }
        const auto n = read(fds[k].fd, buffer, sizeof buffer);
        if (n <= 0) {
            close(fds[k].fd);
            fds[k].fd = -1;
            ++ended;
        } else {
            sinks[k]->append(buffer, static_cast<std::size_t>(n));
        }
    }
    return ended;
}

// The runner's environment without PRINTF_EXPONENT_DIGITS, with settings on
// top, for a program run.
std::vector<std::string> environment_with(const std::vector<std::pair<std::string, std::string>>& settings) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = entry.rfind("PRINTF_EXPONENT_DIGITS=", 0) == 0;
        for (const auto& [key, value] : settings) {
            replaced = replaced || entry.rfind(key + "=", 0) == 0;
        }
        if (!replaced) {
            environment.push_back(entry);
        }
    }
    for (const auto& [key, value] : settings) {
        environment.push_back(key + "=" + value);
    }
    return environment;
}

// In the child: runs the program with that environment, or ends with 127.
[[noreturn]] void exec_program(const std::string& program, std::vector<std::string>& environment) {
    std::vector<char*> envp;
    for (auto& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};
    execve(program.c_str(), argv, envp.data());
    std::perror("execve");
    _exit(127);
}

Outcome run(const std::string& program, const Case& c, double limit) {
    const int input = memfd_create("input", MFD_CLOEXEC);
    if (input < 0) {
        die("memfd_create");
    }
    for (std::size_t done = 0; done < c.input.size();) {
        const auto n = write(input, c.input.data() + done, c.input.size() - done);
        if (n < 0) {
            die("write");
        }
        done += static_cast<std::size_t>(n);
    }
    lseek(input, 0, SEEK_SET);

    std::vector<std::string> environment = environment_with(c.environment);

    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
        die("pipe");
    }
    const int in_stream = open_stream(c.in);
    const int out_stream = open_stream(c.out);
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        die("fork");
    }
    if (pid == 0) {
        redirect(c.in, in_stream, input, 0);
        redirect(c.out, out_stream, out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        exec_program(program, environment);
    }
    close(input);
    close(out_pipe[1]);
    close(err_pipe[1]);
    for (const int fd : {in_stream, out_stream}) {
        if (fd >= 0) {
            close(fd);
        }
    }

    Outcome o;
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* const sinks[2] = {&o.out, &o.err};
    int open_fds = 2;
    while (open_fds > 0) {
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (spent >= limit) {
            o.timed_out = true;
            break;
        }
        const int wait_ms = static_cast<int>((limit - spent) * 1000) + 1;
        const int ready = poll(fds, 2, wait_ms);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            die("poll");
        }
        open_fds -= drain_ready(fds, sinks);
        if (o.out.size() + o.err.size() > output_cap) {
            o.too_much = true;
            break;
        }
    }
    if (o.timed_out || o.too_much) {
        kill(pid, SIGKILL);
    }
    for (auto& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
        if (errno != EINTR) {
            die("waitpid");
        }
    }
    if (WIFSIGNALED(wstatus)) {
        o.signalled = true;
        o.status = WTERMSIG(wstatus);
    } else {
        o.status = WEXITSTATUS(wstatus);
    }
    return o;
}

std::string escape(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (const char* letter = escape_letter(ch)) {
            out += '\\';
            out += *letter;
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// A long text is shown around the place where it stops matching the other.
std::string show(const std::string& s, std::size_t from) {
    constexpr std::size_t window = 600;
    if (s.size() <= window) {
        return escape(s);
    }
    const std::size_t start = from > window / 2 ? from - window / 2 : 0;
    std::string text = escape(s.substr(start, window));
    if (start > 0) {
        text = "..." + text;
    }
    if (start + window < s.size()) {
        text += "...";
    }
    return text + " (" + std::to_string(s.size()) + " bytes)";
}

std::size_t first_difference(const std::string& a, const std::string& b) {
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) {
        ++k;
    }
    return k;
}

// Why the outcome is not a rejection by the program, or empty when it is.
std::string not_a_rejection(const Outcome& o, const std::string& name) {
    if (o.status == 0) {
        return "exit status 0";
    }
    if (!o.out.empty()) {
        return "standard output is not empty: " + show(o.out, 0);
    }
    const std::string prefix = name + ": ";
    const bool one_line = o.err.size() > prefix.size() + 1 && o.err.back() == '\n' &&
                          o.err.find('\n') == o.err.size() - 1;
    if (o.err.rfind(prefix, 0) != 0 || !one_line) {
        return "standard error is not one line \"" + prefix + "...\": " + show(o.err, 0);
    }
    return "";
}

// Checks one outcome against its case; returns the failure text or empty.
std::string judge(const Case& c, const Outcome& o, const std::string& name, double limit) {
    if (o.timed_out) {
        std::ostringstream text;
        text << "did not end within " << limit << " s";
        return text.str();
    }
    if (o.too_much) {
        return "wrote more than " + std::to_string(output_cap) + " bytes";
    }
    if (o.signalled) {
        return std::string("killed by signal ") + strsignal(o.status) + "; standard error: " + show(o.err, 0);
    }
    const bool clean_exit = o.status == 0 && o.err.empty();
    switch (c.expect) {
        case Expect::exact: {
            if (o.status != 0) {
                return "exit status " + std::to_string(o.status) + "; standard error: " + show(o.err, 0);
            }
            if (!o.err.empty()) {
                return "standard error is not empty: " + show(o.err, 0);
            }
            if (o.out != c.output) {
                const auto at = first_difference(o.out, c.output);
                return "standard output differs at byte " + std::to_string(at) + "\n    expected " +
                       show(c.output, at) + "\n    actual   " + show(o.out, at);
            }
            return "";
        }
        case Expect::reject: {
            const std::string why = not_a_rejection(o, name);
            return why.empty() ? "" : "expected a rejection; " + why + "; standard output: " + show(o.out, 0);
        }
        case Expect::sound: {
            if (clean_exit) {
                return "";
            }
            const std::string why = not_a_rejection(o, name);
            return why.empty() ? "" : "neither a clean exit nor a rejection: exit status " +
                                          std::to_string(o.status) + "; " + why;
        }
        case Expect::fails: {
            const std::string line = name + ": " + c.output + "\n";
            if (o.status == 0) {
                return "exit status 0; standard error: " + show(o.err, 0);
            }
            if (o.err != line) {
                return "standard error is not the one line " + escape(line) + ": " + show(o.err, 0);
            }
            return "";
        }
    }
    return "";
}

// A program run with its standard input and output on pipes, for a dialogue.
class Conversation {
public:
    explicit Conversation(const std::string& program) {
        int in_pipe[2];
        int out_pipe[2];
        int err_pipe[2];
        if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
            die("pipe");
        }
        std::vector<std::string> environment = environment_with({});
        // A program that has ended must not end the runner when it sends.
        signal(SIGPIPE, SIG_IGN);
        pid_ = fork();
        if (pid_ < 0) {
            die("fork");
        }
        if (pid_ == 0) {
            dup2(in_pipe[0], 0);
            dup2(out_pipe[1], 1);
            dup2(err_pipe[1], 2);
            signal(SIGPIPE, SIG_DFL);
            exec_program(program, environment);
        }
        close(in_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[1]);
        to_program_ = in_pipe[1];
        fds_[0] = {out_pipe[0], POLLIN, 0};
        fds_[1] = {err_pipe[0], POLLIN, 0};
    }

    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    ~Conversation() {
        end_input();
        for (auto& fd : fds_) {
            if (fd.fd >= 0) {
                close(fd.fd);
            }
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int wstatus = 0;
            while (waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
            }
        }
    }

    // False when the program no longer reads its input.
    bool send(const std::string& text) {
        for (std::size_t done = 0; done < text.size();) {
            const auto n = write(to_program_, text.data() + done, text.size() - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    void end_input() {
        if (to_program_ >= 0) {
            close(to_program_);
            to_program_ = -1;
        }
    }

    // Collects what the program writes until its standard output holds at
    // least size bytes, it writes on standard error, both are closed, or
    // seconds have passed.
    void collect(std::size_t size, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::string* const sinks[2] = {&out, &err};
        while (out.size() < size && err.empty() && (fds_[0].fd >= 0 || fds_[1].fd >= 0)) {
            const double left =
                std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) {
                return;
            }
            if (poll(fds_, 2, static_cast<int>(left * 1000) + 1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                die("poll");
            }
            drain_ready(fds_, sinks);
        }
    }

    bool ended() const { return fds_[0].fd < 0 && fds_[1].fd < 0; }

    // How the program ended, once both its outputs are closed: the exit
    // status, or 128 + the signal.
    int wait() {
        int wstatus = 0;
        while (waitpid(pid_, &wstatus, 0) < 0) {
            if (errno != EINTR) {
                die("waitpid");
            }
        }
        pid_ = -1;
        return WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus) : WEXITSTATUS(wstatus);
    }

    std::string out;  // everything written so far
    std::string err;

private:
    pid_t pid_ = -1;
    int to_program_ = -1;
    pollfd fds_[2] = {};
};

// Takes a program through the steps of a dialogue; returns the failure text,
// or empty when every step was answered in time and the program ended
// cleanly once its input ended.
std::string run_dialogue(const std::string& program, const std::vector<Step>& steps, double limit) {
    Conversation talk(program);
    std::string transcript;  // what the program should have written so far
    for (const auto& step : steps) {
        if (!talk.send(step.send)) {
            return step.where + ": the program no longer reads its input (" + std::strerror(errno) + ")";
        }
        transcript += step.expect;
        talk.collect(transcript.size(), limit);
        if (!talk.err.empty()) {
            return step.where + ": standard error is not empty: " + show(talk.err, 0);
        }
        if (talk.out != transcript) {
            const auto at = first_difference(talk.out, transcript);
            std::ostringstream text;
            text << step.where << ": after " << escape(step.send) << ", standard output "
                 << (talk.out.size() < transcript.size() && at == talk.out.size() ? "stops short" : "differs")
                 << " at byte " << at << "\n    expected " << show(transcript, at) << "\n    actual   "
                 << show(talk.out, at);
            return text.str();
        }
    }
    talk.end_input();
    talk.collect(std::string::npos, limit);
    if (!talk.ended()) {
        std::ostringstream text;
        text << "did not end within " << limit << " s of the end of its input";
        return text.str();
    }
    const int status = talk.wait();
    if (status != 0) {
        return "exit status " + std::to_string(status) + "; standard error: " + show(talk.err, 0);
    }
    if (talk.out != transcript || !talk.err.empty()) {
        return "wrote more after the last step: standard output " + show(talk.out.substr(transcript.size()), 0) +
               ", standard error " + show(talk.err, 0);
    }
    return "";
}

std::string base_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int usage() {
    std::cerr << "usage: run_cases [--sweep CORPUS] [--name NAME] [--time-scale F] PROGRAM TABLE\n"
                 "       run_cases --io-failures CONDITIONS [--time-scale F] PROGRAM TABLE [PROGRAM TABLE ...]\n"
                 "       run_cases --dialogue DIALOGUE [--time-scale F] PROGRAM\n";
    return 2;
}

// One run to make: a program, its name in its messages, and the case.
struct Job {
    std::string program;
    std::string name;
    Case c;
};

// The cases of the sweep: every corpus case that TABLE does not skip, as a
// sound case, and the sound cases of TABLE.
std::vector<Case> sweep_cases(const std::string& corpus, const std::string& table_path, const Table& table) {
    Table shared = read_table(corpus);
    for (const auto& skip : table.skips) {
        const bool known = std::any_of(shared.cases.begin(), shared.cases.end(),
                                       [&skip](const Case& c) { return c.name == skip; });
        if (!known) {
            fail_table(table_path, "@skip names no corpus case: " + skip);
        }
    }
    std::vector<Case> cases;
    for (auto& c : shared.cases) {
        if (std::find(table.skips.begin(), table.skips.end(), c.name) == table.skips.end()) {
            c.expect = Expect::sound;
            cases.push_back(c);
        }
    }
    std::copy_if(table.cases.begin(), table.cases.end(), std::back_inserter(cases),
                 [](const Case& c) { return c.expect == Expect::sound; });
    return cases;
}

// Each program on the first case of its table that writes something, once
// under each condition.
std::vector<Job> io_failure_jobs(const std::string& conditions_path, const std::vector<std::string>& pairs) {
    const Table conditions = read_table(conditions_path, true);
    std::vector<Job> jobs;
    for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
        const Table table = read_table(pairs[k + 1]);
        const auto sample = std::find_if(table.cases.begin(), table.cases.end(), [](const Case& c) {
            return c.expect == Expect::exact && !c.output.empty();
        });
        if (sample == table.cases.end()) {
            fail_table(pairs[k + 1], "no case writes something");
        }
        for (const auto& condition : conditions.cases) {
            Case c = *sample;
            c.name = condition.name + " on " + sample->name;
            c.where = condition.where + ", " + sample->where;
            c.expect = condition.expect;
            c.output = condition.output;
            c.in = condition.in;
            c.out = condition.out;
            jobs.push_back({pairs[k], base_name(pairs[k]), c});
        }
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> corpus;
    std::optional<std::string> conditions;
    std::optional<std::string> dialogue;
    std::string name;
    double scale = 1.0;
    std::vector<std::string> positional;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if ((arg == "--sweep" || arg == "--io-failures" || arg == "--dialogue" || arg == "--name" ||
             arg == "--time-scale") &&
            k + 1 < argc) {
            const std::string value = argv[++k];
            if (arg == "--sweep") {
                corpus = value;
            } else if (arg == "--io-failures") {
                conditions = value;
            } else if (arg == "--dialogue") {
                dialogue = value;
            } else if (arg == "--name") {
                name = value;
            } else {
                scale = std::strtod(value.c_str(), nullptr);
                if (!(scale > 0)) {
                    return usage();
                }
            }
        } else {
            positional.push_back(arg);
        }
    }

    if (dialogue) {
        if (corpus || conditions || !name.empty() || positional.size() != 1) {
            return usage();
        }
        // A step's answer comes at once; the limit only keeps a program that
        // never answers from holding the run.
        const double limit = 3.0 * scale;
        const std::string failure = run_dialogue(positional[0], read_dialogue(*dialogue), limit);
        if (!failure.empty()) {
            std::cout << "FAIL " << *dialogue << "\n    " << failure << '\n';
        }
        std::cout << base_name(positional[0]) << ": dialogue " << (failure.empty() ? "passed" : "failed") << '\n';
        return failure.empty() ? 0 : 1;
    }

    std::vector<Job> jobs;
    std::string title;
    if (conditions) {
        if (corpus || !name.empty() || positional.empty() || positional.size() % 2 != 0) {
            return usage();
        }
        jobs = io_failure_jobs(*conditions, positional);
        title = "io failures";
    } else {
        if (positional.size() != 2) {
            return usage();
        }
        const std::string program = positional[0];
        if (name.empty()) {
            name = base_name(program);
        }
        const Table table = read_table(positional[1]);
        const std::vector<Case> cases = corpus ? sweep_cases(*corpus, positional[1], table) : table.cases;
        for (const auto& c : cases) {
            jobs.push_back({program, name, c});
        }
        title = name;
    }
    if (jobs.empty()) {
        std::cerr << positional.back() << ": no cases\n";
        return 2;
    }

    int failed = 0;
    for (const auto& job : jobs) {
        const Case& c = job.c;
        const double limit = c.limit * scale;
        const Outcome o = run(job.program, c, limit);
        const std::string failure = judge(c, o, job.name, limit);
        if (!failure.empty()) {
            ++failed;
            std::cout << "FAIL " << (conditions ? job.name + ": " : "") << c.name << " (" << c.where
                      << ")\n    input " << show(c.input, 0) << "\n    " << failure << '\n';
        }
    }
    std::cout << title << ": " << jobs.size() - static_cast<std::size_t>(failed) << " of " << jobs.size()
              << " cases passed" << (corpus ? " (soundness sweep)" : "") << '\n';
    return failed == 0 ? 0 : 1;
}
