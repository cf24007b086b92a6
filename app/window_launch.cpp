#include <cstdio>
#include <cstdlib>

#include "app/headless_launch.h"

namespace ds {

// The window host comes with the SDL front end; until it is in, every build is headless.
int RunWindowGame(const LaunchOptions&) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland))
    std::fprintf(stderr, "deepshaft: there is no display to open a window on; run `deepshaft --headless` instead\n");
  else
    std::fprintf(stderr, "deepshaft: this build has no window host; run `deepshaft --headless` instead\n");
  return 1;
}

}  // namespace ds
