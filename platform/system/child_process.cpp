/*
 * Starts a program as a child, then polls for its end and can ask it to stop. The status is kept
 * once the child is reaped, and both later calls rely on that to leave its process number alone
 * afterwards.
 */
#include "platform/system/child_process.h"

#include <csignal>

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// A child ended by signal 9 reports 137, as shells do.
constexpr int kSignalStatusBase = 128;

// A blocked mask and ignored signals would otherwise pass to the new program. The flags are what
// make spawning heed the two sets.
void ResetSignals(posix_spawnattr_t& attributes) {
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& executable) {
    // Keeps the final slash: "/opt/tool" gives "/opt/". The child changes folder before it
    // executes the file, so a relative path would be looked up from there.
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    ResetSignals(attributes);

    std::string name = executable;
    char* const arguments[] = {name.data(), nullptr};
    pid_t pid = 0;
    const bool started =
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
        posix_spawn(&pid, name.c_str(), &actions, &attributes, arguments, environ) == 0;

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started ? std::make_unique<ChildProcess>(pid) : nullptr;
}

// The descriptor is -1 if the call fails, which is why the destructor tests it.
ChildProcess::ChildProcess(pid_t pid)
    : pid_(pid), descriptor_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {}

ChildProcess::~ChildProcess() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

std::optional<int> ChildProcess::ExitStatus() {
    int status = 0;
    // A failure means that somebody else has reaped the child, whose status is then lost.
    if (!status_ && waitpid(pid_, &status, WNOHANG) != 0)
        status_ = WIFSIGNALED(status) ? kSignalStatusBase + WTERMSIG(status) : WEXITSTATUS(status);
    return status_;
}

// Until a child is reaped, no other process can get its number.
bool ChildProcess::Terminate() {
    // ExitStatus reaps a child that has already ended, so the signal goes out only while the
    // number is still held.
    return !ExitStatus() && kill(pid_, SIGTERM) == 0;
}

} // namespace platform
