/*
 * Starts other programs as child processes and tells a window when they end. WinStartApp stores
 * the process in a lasting table and lists its handle as running. Before the message loop sleeps
 * it asks for the descriptors to wait on and for a polling interval, and in its idle step
 * PostProgramEnds collects exit statuses, posts the notifications and drops the entries.
 */
#include "platform/win/programs.h"

#include <algorithm>

#include "platform/system/child_process.h"
#include "platform/system/path_search.h"
#include "platform/win/session.h"

namespace platform {
namespace {

struct Program {
    std::unique_ptr<ChildProcess> process;
    HWND notify;
};

// Programs outlive the session that started them, and a later one still reaps them.
struct Programs {
    // Both members hold the same handles: they are added and removed together, so a handle from
    // `running` can be looked up without a null check.
    HandleTable<Program, HandleKind::Program> table;
    std::vector<HAPP> running;
};

} // namespace

std::vector<int> ProgramDescriptors() {
    const Programs& programs = Lasting<Programs>();
    std::vector<int> descriptors;
    for (const HAPP handle : programs.running)
        descriptors.push_back(programs.table.Peek(handle)->process->Descriptor());
    return descriptors;
}

std::optional<Milliseconds> ProgramCheckInterval() {
    constexpr Milliseconds kInterval = 250;
    const bool blind = std::ranges::any_of(ProgramDescriptors(), [](int file) { return file < 0; });
    return blind ? std::optional(kInterval) : std::nullopt;
}

void PostProgramEnds() {
    Programs& programs = Lasting<Programs>();
    // Iterates over a copy, because ended programs are erased from the list inside the loop.
    for (const HAPP handle : std::vector(programs.running)) {
        const Program& program = *programs.table.Peek(handle);
        const std::optional<int> status = program.process->ExitStatus();
        if (!status)
            continue;
        // The window may be gone, or none was named. The entry is dropped in either case, but
        // after posting, since `program` refers into the table.
        if (Windows().Peek(program.notify))
            WinPostMsg(program.notify, WM_APPTERMINATENOTIFY, handle, *status);
        programs.table.Remove(handle);
        std::erase(programs.running, handle);
    }
}

} // namespace platform

using namespace platform;

HAPP WinStartApp(HWND notify, const PROGDETAILS* details, const char* /*parameters*/,
                 const void* /*reserved*/, ULONG /*options*/) {
    // Checked before anything is started, so a bad window handle leaves no process behind. A null
    // handle means that nobody is notified.
    if (notify && !Windows().Find(notify))
        return NULLHANDLE;
    if (!details || !details->pszExecutable)
        return Fail(ERR_BAD_ARGUMENT);
    const auto executable = FindProgram(details->pszExecutable);
    if (!executable)
        return Fail(ERR_NOT_FOUND);
    auto process = ChildProcess::Start(*executable);
    if (!process)
        return Fail(ERR_CANNOT_RUN);

    Programs& programs = Lasting<Programs>();
    const HAPP handle =
        programs.table.Add(std::make_unique<Program>(Program{std::move(process), notify}));
    if (handle)
        programs.running.push_back(handle);
    return handle;
}

// The entry stays in the table, so the loop still reaps the program and posts its notification.
BOOL WinTerminateApp(HAPP program) {
    const Program* found = Lasting<Programs>().table.Find(program);
    return found && (found->process->Terminate() || Fail(ERR_BAD_STATE));
}
