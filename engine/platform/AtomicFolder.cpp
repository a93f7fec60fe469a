/*
 * Replaces a folder by building the new version under next and swapping it in with renames, while
 * the old one waits under previous. Readers go through currentVersion(), which falls back to
 * previous while path is missing. write() first undoes a half-finished swap, then runs stage() and
 * commit().
 */
#include "engine/platform/AtomicFolder.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
bool isPlainFileName(const std::string& name) {
    return files::isSafeName(name) && name.find('/') == name.npos;
}
}

AtomicFolder::AtomicFolder(const std::string& path) : path(path), next(path + ".next"), previous(path + ".previous") {}

bool AtomicFolder::exists() const {
    return files::isDirectory(currentVersion());
}

std::optional<std::string> AtomicFolder::read(const std::string& name) const {
    return isPlainFileName(name) ? files::read(currentVersion() + "/" + name) : std::nullopt;
}

bool AtomicFolder::write(const Files& contents) {
    // Without the restore, stage() would find no folder at path and lose the files to be kept.
    if (restorePreviousVersion() && stage(contents) && commit()) return true;
    files::removeDirectory(next);
    return false;
}

bool AtomicFolder::remove() {
    if (!exists()) return true;
    // A leftover previous version must go first, or readers would find it once path is gone.
    if (!restorePreviousVersion() || !files::removeDirectory(previous) || !files::removeDirectory(next)) return false;
    // It leaves under another name, so that no reader meets a folder that is half deleted.
    if (!files::rename(path, next)) return false;
    files::removeDirectory(next);
    return true;
}

const std::string& AtomicFolder::currentVersion() const {
    return files::isDirectory(path) ? path : previous;
}

bool AtomicFolder::restorePreviousVersion() {
    return files::isDirectory(path) || !files::isDirectory(previous) || files::rename(previous, path);
}

bool AtomicFolder::stage(const Files& contents) {
    if (!files::removeDirectory(next) || !files::createDirectory(next)) return false;
    for (const auto& [name, bytes] : contents) {
        if (!isPlainFileName(name)) {
            logError("Cannot write ", name, " into ", path, ": it is no plain file name");
            return false;
        }
        if (!files::writeAtomically(next + "/" + name, bytes)) return false;
    }
    // Files that are not replaced are copied into the new version; subfolders are not.
    for (const std::string& name : files::list(path)) {
        if (contents.contains(name) || files::isDirectory(path + "/" + name)) continue;
        if (!files::duplicate(path + "/" + name, next + "/" + name)) return false;
    }
    return true;
}

bool AtomicFolder::commit() {
    // The old previous is deleted only while path exists, so one full version remains at each
    // step.
    if (files::isDirectory(path) && !(files::removeDirectory(previous) && files::rename(path, previous))) return false;
    if (!files::rename(next, path)) {
        restorePreviousVersion();
        return false;
    }
    // The result is ignored, since readers prefer path from here on.
    files::removeDirectory(previous);
    return true;
}

}
