#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

namespace platform {

/// A running program. Destroying the object does not end it.
class ChildProcess {
public:
    /// Starts the file of that absolute name in its own folder, with the caller's environment and
    /// every signal at its default. Null, and nothing left to reap, if it cannot be run.
    static std::unique_ptr<ChildProcess> Start(const std::string& executable);

    explicit ChildProcess(pid_t pid);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// A file that becomes readable when the program ends; negative if the kernel has none to give.
    int Descriptor() const { return descriptor_; }

    /// None while the program runs. Once it has ended, reaps it and gives its exit status, or 128
    /// plus the signal that ended it.
    std::optional<int> ExitStatus();

    /// Asks the program to end; false if it has ended.
    bool Terminate();

private:
    pid_t pid_;
    int descriptor_;
    std::optional<int> status_;
};

} // namespace platform
