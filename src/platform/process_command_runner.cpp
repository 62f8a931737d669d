/*
 * Runs a program as a child process and reports its exit code and stderr text. Run opens a pipe,
 * Spawn gives the child the write end as stderr, ReadUntilClosed drains the read end until end of
 * file or the deadline, and WaitFor collects the exit status. An empty exit code means the program
 * did not start, was killed at the time limit or ended by a signal; errorOutput then says which.
 */
#include "platform/process_command_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

extern char** environ;

namespace engine {

namespace {

constexpr std::size_t kKeptErrorBytes = 4096;

// The child's stderr until it closes it or the time is up; whether it closed it in time.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::string& text) {
    char buffer[512];
    for (;;) {
        // Worked out afresh on each pass, so neither signals nor a steady trickle of output can
        // stretch the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero is end of file, which comes only once no process holds the write end any more.
        if (got <= 0) return true;
        // Text past the cap is still read and then dropped, so a talkative child never blocks on a
        // full pipe. With 4000 bytes kept and 512 read, 96 are appended.
        if (text.size() < kKeptErrorBytes) text.append(buffer, std::min(static_cast<std::size_t>(got), kKeptErrorBytes - text.size()));
    }
}

int WaitFor(pid_t child) {
    int status = 0;
    pid_t ended = 0;
    do ended = ::waitpid(child, &status, 0);
    while (ended < 0 && errno == EINTR);
    return status;
}

// Starts the program with stderr on the pipe's write end; the error number when it could not.
int Spawn(const std::vector<std::string>& words, int errorFd, pid_t& child) {
    std::vector<char*> argv;
    // The pointers lead into words, which must stay unchanged until the spawn call returns.
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The duplicate does not inherit close-on-exec, so stderr survives into the program while the
    // pipe's original descriptors close.
    posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    const int error = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string SpawnFailure(const std::string& program, int error) {
    if (error == ENOENT) return program + " is not on PATH";
    return program + " could not be started: " + std::strerror(error);
}

}  // namespace

ProcessCommandRunner::ProcessCommandRunner(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

CommandResult ProcessCommandRunner::Run(const std::vector<std::string>& words) {
    if (words.empty() || words.front().empty()) return {std::nullopt, "no program to run"};
    int pipeFds[2];
    // Close-on-exec keeps programs started elsewhere in the meantime from inheriting the write end
    // and holding off end of file.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {std::nullopt, std::string("no pipe: ") + std::strerror(errno)};
    pid_t child = 0;
    // Our own write end must be closed straight after this, or the read below would never see end
    // of file.
    const int spawnError = Spawn(words, pipeFds[1], child);
    ::close(pipeFds[1]);
    if (spawnError != 0) {
        ::close(pipeFds[0]);
        return {std::nullopt, SpawnFailure(words.front(), spawnError)};
    }
    CommandResult result;
    const bool closed = ReadUntilClosed(pipeFds[0], std::chrono::steady_clock::now() + timeLimit_, result.errorOutput);
    ::close(pipeFds[0]);
    if (!closed) ::kill(child, SIGKILL);
    // Needed after a kill too, or the child would stay behind as a zombie.
    const int status = WaitFor(child);
    if (!closed) {
        // Replaces whatever partial stderr was read.
        result.errorOutput = words.front() + " did not finish within " + std::to_string(timeLimit_.count()) + " ms";
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else {
        result.errorOutput += words.front() + " ended by signal " + std::to_string(WTERMSIG(status));
    }
    return result;
}

std::filesystem::path ProcessCommandRunner::ThisProgram() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace engine
