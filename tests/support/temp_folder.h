#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds when the object goes.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "tessel-XXXXXX") {
        if (!mkdtemp(path_.data()))
            std::abort();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& Path() const { return path_; }
    /// The path of a file in the folder, which need not exist.
    std::string Path(const std::string& name) const { return path_ + '/' + name; }

    /// Makes a file of exactly these bytes and gives its path.
    std::string Write(const std::string& name, std::string_view bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    /// The bytes of a file; none when it is missing.
    std::string Read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::string path_;
};
