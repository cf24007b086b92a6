#include <gtest/gtest.h>

#include "platform/runtime.h"

TEST(Runtime, Builds) {
  ds::Runtime rt;
  rt.RunFrames(1);
}
