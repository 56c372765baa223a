// The environment's window search: titles that running tools hold in the
// registry.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"
#include "window_titles.h"

namespace {

class WindowTitles : public ::testing::Test {
 protected:
  zqtest::ScratchDir scratch_;
  zqtest::EnvGuard registry_{"ZQ_WINDOW_REGISTRY", scratch_.file("windows").c_str()};
};

TEST_F(WindowTitles, RegisteredTitleIsFoundByItsLatin1BytesAndLength) {
  EXPECT_EQ(FindYRDWindow("YRD - Schnittgr\xF6\xDF"
                          "enauswahl",
                          26),
            0);
  const int handle = platform::register_window_title(
      "YRD - Schnittgr\xF6\xDF"
      "enauswahl");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(FindYRDWindow("YRD - Schnittgr\xF6\xDF"
                          "enauswahl",
                          26),
            1);
  EXPECT_EQ(FindYRDWindow("YRD - Schnittgr\xF6\xDF"
                          "enauswahl",
                          0),
            1);
  EXPECT_EQ(FindYRDWindow("YRD - Schnittgr\xF6\xDF"
                          "enauswahl",
                          20),
            0);  // another title
  EXPECT_EQ(FindYRDWindow("YRD - Schnittgr\xC3\xB6\xC3\x9F"
                          "enauswahl",
                          0),
            0);  // UTF-8 is not Latin-1
  platform::unregister_window_title(handle);
  EXPECT_EQ(FindYRDWindow("YRD - Schnittgr\xF6\xDF"
                          "enauswahl",
                          26),
            0);
  EXPECT_EQ(FindYRDWindow(nullptr, 3), 0);
}

TEST_F(WindowTitles, WindowOfAnEndedProcessDoesNotCount) {
  const pid_t child = ::fork();
  if (child == 0) {
    platform::register_window_title("YRD - Bauteilauswahl");
    ::_exit(0);  // ends without unregistering, as a crashed tool would
  }
  ASSERT_GT(child, 0);
  // Ended but not yet reaped (a zombie): its window is gone.
  for (int i = 0; i < 200 && platform::process_alive(child); ++i) ::usleep(10000);
  EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 0);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(std::filesystem::is_empty(scratch_.file("windows")));  // the stale entry removed
}

}  // namespace
