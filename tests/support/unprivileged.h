/// Runs code that file permissions must stop, in a process of its own. Root passes every permission, so a child of
/// root first becomes the unprivileged user "nobody": what it needs must be open to others.
#pragma once

#include <grp.h>
#include <unistd.h>

#include <functional>

#include "sim/child_process.h"

inline bool RunUnprivileged(const std::function<bool()>& work) {
    return RunInChild([&] {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) return false;
        return work();
    });
}
