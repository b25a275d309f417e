#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

/// A small file system of its own on `folder`, which can be filled or made read-only: the real failures of a disk.
/// Mounting needs the right to, which `Mounted` tells.
class TinyDisk {
public:
    explicit TinyDisk(std::filesystem::path where) : folder(std::move(where)) {
        std::filesystem::create_directories(folder);
        mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    TinyDisk(const TinyDisk&) = delete;
    ~TinyDisk() {
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted; }
    void Fill() const {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }
    void Empty() const { std::filesystem::remove(folder / "filler"); }
    void MakeReadOnly() const { mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k"); }

private:
    std::filesystem::path folder;
    bool mounted = false;
};
