#include "engine/platform/AtomicFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

bool AtomicFolder::Disk::createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool AtomicFolder::Disk::writeFile(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && ::fdatasync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

bool AtomicFolder::Disk::duplicateFile(const std::string& from, const std::string& to) {
    // No file is ever changed in place, so two versions can share one.
    std::error_code error;
    fs::create_hard_link(from, to, error);
    return !error || fs::copy_file(from, to, error);
}

bool AtomicFolder::Disk::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool AtomicFolder::Disk::removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

AtomicFolder::Disk& AtomicFolder::Disk::real() {
    static Disk disk;
    return disk;
}

AtomicFolder::AtomicFolder(const std::string& path, Disk& disk)
    : path(path), next(path + ".next"), previous(path + ".previous"), disk(disk) {}

bool AtomicFolder::exists() const {
    return isFolder(currentVersion());
}

std::optional<std::string> AtomicFolder::read(const std::string& name) const {
    if (!isPlainFileName(name)) return std::nullopt;
    std::ifstream file(currentVersion() + "/" + name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool AtomicFolder::write(const Files& files) {
    if (!std::ranges::all_of(files, isPlainFileName, &Files::value_type::first)) return false;
    if (restorePreviousVersion() && stage(files) && commit()) return true;
    disk.removeFolder(next);
    return false;
}

bool AtomicFolder::remove() {
    if (!exists()) return true;
    // It leaves under another name, so that no reader meets a folder that is half deleted.
    if (!restorePreviousVersion() || !disk.removeFolder(previous) || !disk.removeFolder(next)) return false;
    if (!disk.rename(path, next)) return false;
    disk.removeFolder(next);
    return true;
}

const std::string& AtomicFolder::currentVersion() const {
    return isFolder(path) ? path : previous;
}

bool AtomicFolder::restorePreviousVersion() {
    return isFolder(path) || !isFolder(previous) || disk.rename(previous, path);
}

bool AtomicFolder::stage(const Files& files) {
    if (!disk.removeFolder(next) || !disk.createFolder(next)) return false;
    for (const auto& [name, content] : files) {
        if (!disk.writeFile(next + "/" + name, content)) return false;
    }
    if (!isFolder(path)) return true;

    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (files.contains(name) || isFolder(entry->path())) continue;
        if (!disk.duplicateFile(entry->path(), next + "/" + name)) return false;
    }
    return !error;
}

bool AtomicFolder::commit() {
    if (isFolder(path) && !(disk.removeFolder(previous) && disk.rename(path, previous))) return false;
    if (!disk.rename(next, path)) {
        restorePreviousVersion();
        return false;
    }
    disk.removeFolder(previous);
    return true;
}

}  // namespace engine
