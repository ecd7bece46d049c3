/*
 * Runs a command as a child process and collects its two output streams in files in memory, so
 * reading them does not wait for the child. The constructor forks; the child redirects its output
 * and turns into the command through Become. IsRunning is the one place that reaps the child and
 * fills status_, and Wait, Stop and the destructor all rely on it.
 */
#include "tests/support/process.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kCannotRun = 127;
constexpr int kSignalStatusBase = 128;

int NewOutputFile() {
    const int file = memfd_create("output", MFD_CLOEXEC);
    // The child shares this open file and with it the offset, which ReadAll moves. Appending keeps
    // the child's writes at the end regardless.
    fcntl(file, F_SETFL, O_APPEND);
    return file;
}

std::string ReadAll(int file) {
    std::string text(lseek(file, 0, SEEK_END), '\0');
    text.resize(std::max<ssize_t>(pread(file, text.data(), text.size(), 0), 0));
    return text;
}

// Both vectors must last until execvp: putenv keeps the pointers it gets instead of copying the
// text.
[[noreturn]] void Become(std::vector<std::string> command, std::vector<std::string> environment) {
    // Without '=', putenv removes the variable.
    for (std::string& setting : environment)
        putenv(setting.data());
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails. _exit skips the exit handlers and stdio buffers inherited from
    // the test.
    _exit(kCannotRun);
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limit;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(3ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment)
    : output_(NewOutputFile()), errors_(NewOutputFile()) {
    const pid_t parent = getpid();
    pid_ = fork();
    // With a status already set, IsRunning never calls waitpid on -1, which would reap any child.
    if (pid_ < 0)
        status_ = kCannotRun;
    if (pid_ != 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent ended before prctl took effect, no death signal would come.
    if (getppid() != parent)
        _exit(kCannotRun);
    dup2(output_, STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    Become(command, environment);
}

Process::~Process() {
    Stop();
    close(output_);
    close(errors_);
}

bool Process::IsRunning() {
    int status = 0;
    // A reaped child must not be waited for again, so the status is kept. SIGKILL, which is 9,
    // gives 137.
    if (!status_ && waitpid(pid_, &status, WNOHANG) != 0)
        status_ = WIFSIGNALED(status) ? kSignalStatusBase + WTERMSIG(status) : WEXITSTATUS(status);
    return !status_;
}

std::optional<int> Process::Wait() {
    WaitUntil([this] { return !IsRunning(); });
    return status_;
}

void Process::Stop() {
    // SIGKILL is sent only if the program outlasts the whole wait that follows SIGTERM.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (IsRunning())
            kill(pid_, signal);
        Wait();
    }
}

std::string Process::Output() const {
    return ReadAll(output_);
}

std::string Process::Errors() const {
    return ReadAll(errors_);
}
