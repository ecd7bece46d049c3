/*
 * Starts and stops the other programs and keeps one handle for each button. A slot is filled by
 * StartProgram and emptied only when ForgetProgram learns that the program has ended, so another
 * press in the meantime just beeps.
 */
#include "demos/showcase/programs.h"

#include <algorithm>
#include <array>

#include "host/windows/programs.h"
#include "platform/dos.h"

namespace showcase {
namespace {

constexpr std::array ProgramNames = {"shapedemo.exe", "shadedemo.exe", "tiledemo.exe",
                                     "typedemo.exe", "glyphdemo.exe"};
constexpr int kProgramCount = ProgramNames.size();

constexpr std::uint32_t kNotRunning = 0;
std::array<std::uint32_t, kProgramCount> ProgramHandles = {};

constexpr int kBeepHertz = 440;
constexpr int kBeepMilliseconds = 120;

} // namespace

void StartProgram(int button, const mWindow& notify) {
    if (button < 0 || button >= kProgramCount)
        return;
    if (ProgramHandles[button] == kNotRunning)
        ProgramHandles[button] = mWinStartProgram(notify.handle, ProgramNames[button], mPROGPM);
    else
        DosBeep(kBeepHertz, kBeepMilliseconds);
}

void ForgetProgram(std::uint32_t handle) {
    const auto slot = std::find(ProgramHandles.begin(), ProgramHandles.end(), handle);
    if (slot != ProgramHandles.end())
        *slot = kNotRunning;
}

void StopPrograms() {
    // The slots keep their handles here, because a request to end is not yet the end:
    // ForgetProgram clears them as the notices arrive.
    for (const std::uint32_t handle : ProgramHandles) {
        if (handle != kNotRunning)
            mWinStopProgram(handle);
    }
}

} // namespace showcase
