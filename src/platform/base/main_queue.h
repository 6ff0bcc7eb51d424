#pragma once

#include <functional>

namespace platform {

/// Work that waits for the main thread. Whatever comes from outside enters the game through here, in a later frame.
struct MainQueue {
    using Task = std::function<void()>;

    /// Any thread may post. Tasks that are due run in the order posted.
    static void post(Task task);
    static void postAfter(long long delayMs, Task task);
    /// Runs the tasks that are due; those that they post wait for the next call.
    static void runDue();
    static void clear();
};

}  // namespace platform
