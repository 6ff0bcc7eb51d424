/*
 * Holds tasks with their due times in one list that a mutex guards. Posting appends to it, and a
 * run or a clear first moves the chosen tasks out under the lock, then runs or destroys them
 * without it.
 */
#include "platform/base/main_queue.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/base/clock.h"

namespace platform {
namespace {

struct Entry {
    long long dueMs;
    MainQueue::Task task;
};

std::mutex g_mutex;
std::vector<Entry> g_entries;

void add(long long dueMs, MainQueue::Task task) {
    const std::lock_guard lock(g_mutex);
    g_entries.push_back({dueMs, std::move(task)});
}

/// Tasks leave the queue before they run or are destroyed, since either may post.
std::vector<Entry> takeDueBy(long long timeMs) {
    const std::lock_guard lock(g_mutex);
    // Waiting entries move to the front and due ones to the tail, each group in posting order. Due
    // tasks therefore run as posted, not by due time: one due at 50 posted after one due at 90
    // runs second when both are ready.
    const auto firstDue = std::stable_partition(g_entries.begin(), g_entries.end(),
                                                [timeMs](const Entry& entry) { return entry.dueMs > timeMs; });
    std::vector<Entry> due(std::make_move_iterator(firstDue), std::make_move_iterator(g_entries.end()));
    g_entries.erase(firstDue, g_entries.end());
    return due;
}

}  // namespace

void MainQueue::post(Task task) {
    // The least time is due at any clock reading.
    add(std::numeric_limits<long long>::min(), std::move(task));
}

void MainQueue::postAfter(long long delayMs, Task task) {
    add(Clock::steadyMs() + delayMs, std::move(task));
}

void MainQueue::runDue() {
    for (const Entry& entry : takeDueBy(Clock::steadyMs())) {
        entry.task();
    }
}

void MainQueue::clear() {
    // No due time exceeds the maximum, so every entry is taken and destroyed unrun.
    takeDueBy(std::numeric_limits<long long>::max());
}

}  // namespace platform
