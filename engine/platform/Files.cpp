/*
 * Looks assets up by name in the roots and search paths, and reads and changes files on disk. The
 * roots, the lookup cache, the writable folder and the hooks are in one shared state, and a change
 * of roots or search paths empties the cache. The changes on disk ask mayChange() before their
 * steps, so that a ChangeGate can make a step fail as a disk would. Failures end in fail(), which
 * logs the error and gives the false that the caller returns.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "engine/base/Lasting.h"
#include "engine/platform/Log.h"

namespace engine::files {
namespace {
namespace fs = std::filesystem;

constexpr mode_t k_fileMode = 0644;

struct State {
    std::vector<std::string> roots;
    std::vector<std::string> searchPaths{""};
    // Holds only names that were found, so a missing asset is searched for again each time.
    std::unordered_map<std::string, std::string> found;
    std::string writablePath;
    std::function<bool(const std::string&)> gate;
    std::function<void(const std::string&)> readObserver;
};
Lasting<State> s_state;

bool mayChange(const std::string& path) {
    if (!s_state->gate || s_state->gate(path)) return true;
    // Callers report errno, so a refusal has to set one to look like a failed disk operation.
    errno = EIO;
    return false;
}

// The default error is errno as it stands at the call, so nothing that could change it may come
// between the failing step and this.
bool fail(const char* verb, const std::string& path, int error = errno) {
    logError("Cannot ", verb, " ", path, ": ", std::strerror(error));
    return false;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string search(const std::string& name) {
    // The root counts before the folder: with roots a and b and folders x and y, the order is a/x,
    // a/y, b/x, b/y.
    for (const std::string& root : s_state->roots) {
        for (const std::string& folder : s_state->searchPaths) {
            const fs::path path = fs::path(root) / folder / name;
            if (isFile(path)) return path;
        }
    }
    return {};
}

bool writeAll(int descriptor, std::string_view bytes) {
    // The system may take only a part: when 4 of 10 bytes are written, the next turn goes on with
    // the other 6. A write interrupted by a signal is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    const int descriptor = mayChange(path) ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, k_fileMode) : -1;
    if (descriptor < 0) return false;
    // The gate is asked a second time, so that a refusal can also leave the file created but still
    // empty. The sync puts the bytes on the disk before the caller renames the file.
    const bool written = mayChange(path) && writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    // close() stands first so that the descriptor is released even when the writing failed.
    return ::close(descriptor) == 0 && written;
}

bool isInsideWritableFolder(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(s_state->writablePath, error);
    // Both paths are resolved first, so links and ".." count by where they lead. With /data as the
    // folder, /data/saves gives "saves" and is accepted, /data itself gives ".", and /other gives
    // "../other"; those two are refused.
    const fs::path relative = fs::weakly_canonical(path, error).lexically_relative(folder);
    return !s_state->writablePath.empty() && relative != "." && isSafeName(relative.string());
}
}

void setAssetRoots(std::vector<std::string> roots) {
    s_state->roots = std::move(roots);
    purgeLookupCache();
}

const std::vector<std::string>& getSearchPaths() {
    return s_state->searchPaths;
}

void setSearchPaths(std::vector<std::string> paths) {
    s_state->searchPaths = std::move(paths);
    purgeLookupCache();
}

void purgeLookupCache() {
    s_state->found.clear();
}

bool isSafeName(std::string_view name) {
    const fs::path path(name);
    // Whole path components are compared, so "a..b" is accepted but "a/../b" is not. A zero byte
    // is refused because system calls would end the name there.
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::string findAsset(const std::string& name) {
    if (const auto known = s_state->found.find(name); known != s_state->found.end()) return known->second;
    std::string path = isSafeName(name) ? search(name) : std::string();
    if (!path.empty()) s_state->found.emplace(name, path);
    return path;
}

std::optional<std::string> readAsset(const std::string& name) {
    // Reported before the lookup, so the observer also hears of assets that turn out to be
    // missing.
    reportRead(name);
    std::optional<std::string> bytes = read(findAsset(name));
    if (!bytes) logError("Cannot find ", name);
    return bytes;
}

void setReadObserver(std::function<void(const std::string& name)> observer) {
    s_state->readObserver = std::move(observer);
}

void reportRead(const std::string& name) {
    if (s_state->readObserver) s_state->readObserver(name);
}

const std::string& getWritablePath() {
    return s_state->writablePath;
}

void setWritablePath(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    s_state->writablePath = std::move(folder);
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename());
    }
    // The file system lists entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Missing files and folders end here. An empty file does not: it gives an empty string, which
    // is a result and not nothing.
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool createDirectory(const std::string& path) {
    // An existing folder needs no change, so the gate is not asked.
    if (isDirectory(path)) return true;
    if (!mayChange(path)) return fail("create", path);
    std::error_code error;
    fs::create_directories(path, error);
    return !error || fail("create", path, error.value());
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
    // The draft lies in the same folder as its target, so the rename stays within one file system
    // and replaces the target in one step.
    const std::string draft = path + ".tmp";
    if (writeDurably(draft, bytes) && mayChange(path) && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    // Logged before the draft is deleted, as unlink() could overwrite errno.
    fail("write", path);
    ::unlink(draft.c_str());
    return false;
}

bool duplicate(const std::string& from, const std::string& to) {
    if (!mayChange(to)) return fail("write", to);
    // A link also fails when the target exists; the copy below then replaces it.
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    const std::optional<std::string> bytes = read(from);
    return bytes ? writeAtomically(to, *bytes) : fail("read", from);
}

bool rename(const std::string& from, const std::string& to) {
    return (mayChange(to) && ::rename(from.c_str(), to.c_str()) == 0) || fail("rename", from);
}

bool removeDirectory(const std::string& path) {
    // The check sets no errno, so the error is given explicitly.
    if (!isInsideWritableFolder(path)) return fail("remove", path, EPERM);
    if (!exists(path)) return true;
    for (const std::string& name : list(path)) {
        const fs::path entry = fs::path(path) / name;
        // The gate is asked for each entry, in sorted order, so a refusal leaves the folder partly
        // emptied at a repeatable point.
        if (!mayChange(entry)) return fail("remove", entry);
        std::error_code error;
        fs::remove_all(entry, error);
        if (error) return fail("remove", entry, error.value());
    }
    return (mayChange(path) && ::rmdir(path.c_str()) == 0) || fail("remove", path);
}

ChangeGate::ChangeGate(std::function<bool(const std::string& path)> allows)
    : outer(std::exchange(s_state->gate, std::move(allows))) {}

ChangeGate::~ChangeGate() {
    s_state->gate = std::move(outer);
}

}
