/* Loaded by LD_PRELOAD into zq-printlist under test: when ZQ_TEST_DAMAGE
   names a text, every file that the program makes sure of on the disk
   (fsync, which the whole-or-nothing writer calls before it puts a file in
   place) gets that text appended first, so that the list the program wrote
   is one its viewer reads as damaged, whatever damaged it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int fsync(int fd) {
  const char* text = getenv("ZQ_TEST_DAMAGE");
  if (text && *text) {
    const size_t n = strlen(text);
    char* bytes = malloc(n);
    if (bytes) {
      for (size_t i = 0; i < n; ++i) bytes[i] = text[i] == '^' ? (char)0xCE : text[i];
      if (write(fd, bytes, n) < 0) {
      }
      free(bytes);
    }
  }
  int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  return real ? real(fd) : 0;
}
