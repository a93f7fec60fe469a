#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A folder of files that changes all at once: whenever the process dies or the disk fails, a reader finds every file
/// as it was before a write or every file as it is after it.
///
/// The next version is built beside the folder. Two renames then put it in place, and between them the last version
/// is read under its temporary name.
class AtomicFolder {
public:
    /// The operations that change the disk. Each answers whether it succeeded.
    class Disk {
    public:
        virtual ~Disk() = default;
        virtual bool createFolder(const std::string& path);
        virtual bool writeFile(const std::string& path, const std::string& content);
        virtual bool duplicateFile(const std::string& from, const std::string& to);
        virtual bool rename(const std::string& from, const std::string& to);
        /// Succeeds when there is nothing to remove.
        virtual bool removeFolder(const std::string& path);

        static Disk& real();
    };

    /// Contents by file name.
    using Files = std::map<std::string, std::string>;

    explicit AtomicFolder(const std::string& path, Disk& disk = Disk::real());

    bool exists() const;
    std::optional<std::string> read(const std::string& name) const;

    /// Adds or replaces these files and keeps the others. Nothing has changed when it returns false.
    bool write(const Files& files);
    bool remove();

private:
    const std::string& currentVersion() const;
    bool restorePreviousVersion();
    bool stage(const Files& files);
    bool commit();

    std::string path;
    std::string next;
    std::string previous;
    Disk& disk;
};

}  // namespace engine
