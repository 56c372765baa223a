/* Loaded by LD_PRELOAD into a program under test. At every start of the
   program (an exec is a start) one line goes into the file that
   ZQ_TEST_STARTS names; with ZQ_TEST_DROP_TUNABLES set, GLIBC_TUNABLES is
   taken out of the environment before main runs, as the C library does
   for a program in its secure mode (setuid, setgid, file capabilities). */
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

__attribute__((constructor)) static void zq_test_count_start(void) {
  const char* file = getenv("ZQ_TEST_STARTS");
  if (file && *file) {
    const int fd = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
      if (write(fd, "start\n", 6) != 6) {
      }
      close(fd);
    }
  }
  if (getenv("ZQ_TEST_DROP_TUNABLES")) unsetenv("GLIBC_TUNABLES");
}
