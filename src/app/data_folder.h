#pragma once

#include <filesystem>

// The folder a command keeps its save in, made and checked before anything is played or written,
// so that a bad folder is refused with its name and the reason.
class DataFolder {
public:
    // What a command uses when no folder is given: the player's own save, or a fresh temporary folder
    // that goes when the command ends (headless runs must not change the player's progress).
    enum class Default { playerSave, scratch };

    // Throws std::runtime_error ("cannot use the data folder DIR: REASON") when the folder is not a
    // folder or cannot be made.
    DataFolder(const std::filesystem::path& given, Default fallback);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool scratch_ = false;
};
