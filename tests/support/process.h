#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Asks again and again until the condition holds. False after a time so long that only a fault
/// can be the reason, however busy the machine.
inline constexpr std::chrono::seconds kEndlessWait{50};
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = kEndlessWait);

/// A program run by a test, with its output kept. It ends with this object, and with the test's
/// process if that crashes.
class Process {
public:
    /// The first word is looked for along PATH. Each of `environment` is "NAME=value" to set a
    /// variable or "NAME" to remove it. A program that cannot be run ends with status 127.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return pid_; }
    bool IsRunning();

    /// The exit status, or 128 plus the signal that ended it; none if it does not end.
    std::optional<int> Wait();

    /// Ends the program, politely at first, and waits for that.
    void Stop();

    /// What it has written so far to standard output and to standard error.
    std::string Output() const;
    std::string Errors() const;

private:
    int output_;
    int errors_;
    pid_t pid_;
    std::optional<int> status_;
};
