// Entry point placeholder while the hosts are being built.
#include "platform/runtime.h"

int main() {
  ds::Runtime rt;
  rt.RunFrames(1);
  return 0;
}
