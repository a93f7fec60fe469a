#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A folder of files that changes all at once: whenever the process dies or the disk fails, a reader finds every file
/// as it was before a write or every file as it is after it.
///
/// The next version is built beside the folder. Two renames then put it in place, and between them the last version
/// is read under its temporary name. The folder must lie in the writable folder.
class AtomicFolder {
public:
    /// Contents by file name.
    using Files = std::map<std::string, std::string>;

    explicit AtomicFolder(const std::string& path);

    bool exists() const;
    /// Nothing when the file is missing.
    std::optional<std::string> read(const std::string& name) const;

    /// Adds or replaces these files and keeps the others. A failure is logged and changes nothing.
    bool write(const Files& contents);
    bool remove();

private:
    const std::string& currentVersion() const;
    bool restorePreviousVersion();
    bool stage(const Files& contents);
    bool commit();

    std::string path;
    std::string next;
    std::string previous;
};

}
