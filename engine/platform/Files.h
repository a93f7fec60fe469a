#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged assets, which are found by name, and the writable folder.
namespace engine::files {

/// Folders that hold assets; the first is searched first.
void setAssetRoots(std::vector<std::string> roots);

/// Sub-folders tried in order under each root. A runtime starts with the root itself: one empty string.
const std::vector<std::string>& getSearchPaths();
void setSearchPaths(std::vector<std::string> paths);
void purgeLookupCache();

/// False for an empty or absolute name and for one that climbs with "..".
bool isSafeName(std::string_view name);

/// The path of an asset, or empty (not logged) when there is none or the name is not safe.
std::string findAsset(const std::string& name);

/// An asset's bytes; a missing one is logged.
std::optional<std::string> readAsset(const std::string& name);

/// Told of each asset that is read, by name, so that what a level reads in the middle of play can be found.
void setReadObserver(std::function<void(const std::string& name)> observer);
/// For those who open an asset themselves, from the path that findAsset() gave. Only on the main thread.
void reportRead(const std::string& name);

/// The user's data folder, ending in a slash.
const std::string& getWritablePath();
void setWritablePath(std::string folder);

bool exists(const std::string& path);
bool isDirectory(const std::string& path);
/// The names in a folder, sorted.
std::vector<std::string> list(const std::string& folder);
/// A file's bytes, or nothing (not logged).
std::optional<std::string> read(const std::string& path);

// Each of the changes below logs its failure and returns false.

/// Makes the folder and its missing parents.
bool createDirectory(const std::string& path);
/// The file is wholly the old or wholly the new one, whenever the process dies.
bool writeAtomically(const std::string& path, std::string_view bytes);
/// Gives a file a second name, or copies it where the disk cannot. Only for files that are never changed in place.
bool duplicate(const std::string& from, const std::string& to);
/// Renames a file or a folder in one step.
bool rename(const std::string& from, const std::string& to);
/// Deletes a folder with all in it; refuses anything outside the writable folder. A missing one is fine.
bool removeDirectory(const std::string& path);

/// While it lives, it is asked before each single step of a change on disk, and false makes that step fail. For tests
/// of interrupted writes: it goes with the test that made it, so no later test finds the disk failing.
class ChangeGate {
public:
    explicit ChangeGate(std::function<bool(const std::string& path)> allows);
    ~ChangeGate();
    ChangeGate(const ChangeGate&) = delete;
    ChangeGate& operator=(const ChangeGate&) = delete;

private:
    std::function<bool(const std::string& path)> outer;
};

}
