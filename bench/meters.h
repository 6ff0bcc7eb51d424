// Readings of time and memory. Processor time is preferred, since other work on the machine disturbs it least.
#pragma once

#include <sys/types.h>

#include <functional>

double wallSeconds();
// Of all the threads of a process; 0 is this one.
double processorSeconds(pid_t process = 0);
double residentMegabytes(pid_t process);

// The mean processor time of one call in this process, in milliseconds.
double processorMsPerCall(int calls, const std::function<void()>& work);
