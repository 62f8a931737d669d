/*
 * Starts a program with its standard output joined to a pipe and keeps the pipe's read end and the
 * pid, on which reading, killing and cleanup work; a pid_ of -1 tells the destructor that nothing
 * is left to reap.
 */
#include "support/reporting_child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

ReportingChild::ReportingChild(const char* program, const std::vector<std::string>& arguments) {
    int fds[2];
    // The duplicate on the child's stdout loses O_CLOEXEC, so it alone survives exec; once the
    // parent closes its write end too, the child's death ends the stream.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    readEnd_ = fds[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        pid_ = -1;
        ::close(readEnd_);
        throw std::runtime_error("cannot start " + std::string(program));
    }
}

ReportingChild::~ReportingChild() {
    if (pid_ > 0) Kill();
    ::close(readEnd_);
}

bool ReportingChild::ReadReport(int& value) {
    return ::read(readEnd_, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

int ReportingChild::Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}
