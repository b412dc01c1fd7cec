/// The running components of one kind, in the order in which they were enabled.
#pragma once

#include <vector>

/// Never destroyed, since components may still be disabled while the program's statics are torn down.
template <class T>
std::vector<T*>& RunningList() {
    static auto* const list = new std::vector<T*>();
    return *list;
}
