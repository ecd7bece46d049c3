/*
 * Looks for a file by name through an ordered list of folders, where the first folder with a match
 * wins. FindProgram and DosSearchPath each build their own list and leave the search to FindFile,
 * from which one asks for a file that may be executed and the other for one that exists. Errors of
 * the file system count as no match.
 */
#include "platform/system/path_search.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "platform/dos.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The empty path is the current folder.
using Folders = std::vector<fs::path>;

// Empty entries are passed over: the current folder is searched only when asked for.
void AppendList(const char* list, Folders& folders) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t length = std::min(rest.find(':'), rest.size());
        if (length > 0)
            folders.emplace_back(rest.substr(0, length));
        // The colon goes with its entry, but the last entry has none, so the step is capped:
        // "/a:/b" loses 3 characters, then 2.
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
}

std::optional<std::string> FindFile(const Folders& folders, std::string_view name, int permission) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        // An absolute name replaces the folder in this join, so it is tested as it stands.
        const fs::path file = fs::absolute(folder / name, error);
        if (fs::is_regular_file(file, error) && access(file.c_str(), permission) == 0)
            return file.string();
    }
    return std::nullopt;
}

Folders ProgramFolders() {
    Folders folders;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(self.parent_path());
    AppendList(std::getenv("PATH"), folders);
    return folders;
}

} // namespace

std::optional<std::string> FindProgram(std::string_view name) {
    constexpr std::string_view kSuffix = ".exe";
    if (name.ends_with(kSuffix))
        name.remove_suffix(kSuffix.size());
    const bool hasFolder = name.find('/') != std::string_view::npos;
    // A name with a slash is not sought in PATH. The list of one empty folder makes it relative to
    // the current folder, while an empty list would find nothing.
    return FindFile(hasFolder ? Folders(1) : ProgramFolders(), name, X_OK);
}

} // namespace platform

APIRET DosSearchPath(ULONG flags, const char* path, const char* name, char* result, ULONG size) {
    if (!path || !name || !result)
        return DOS_BAD_ARGUMENT;
    platform::Folders folders;
    if (flags & SEARCH_CUR_DIRECTORY)
        folders.emplace_back();
    platform::AppendList(flags & SEARCH_ENVIRONMENT ? std::getenv(path) : path, folders);
    const std::optional<std::string> file = platform::FindFile(folders, name, F_OK);
    // The closing zero needs room as well: a name of 10 characters takes a size of 11.
    if (!file || file->size() >= size)
        return DOS_NOT_FOUND;
    std::copy_n(file->c_str(), file->size() + 1, result);
    return DOS_OK;
}
