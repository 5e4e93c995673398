#pragma once
// The processor time of the calling thread: other work on the machine does not count.
#include <time.h>

namespace zarvo::bench {

inline double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace zarvo::bench
