/*
 * Runs a table of strings through Browser::IsOpenable: http and https addresses with a host pass,
 * whatever the case of the scheme, while other schemes, a missing host, spaces and option-like
 * text are turned down.
 */
#include "engine/platform/browser.h"

#include <gmock/gmock.h>

namespace squeeze {
namespace {

TEST(Browser, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://example.org/notice?id=3", true},
      {"HTTP://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.org/a b", false},
      {"https://example.org/$(reboot)\n", false},
      {"--help", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Browser::IsOpenable(c.url), c.openable) << c.url;
}

}  // namespace
}  // namespace squeeze
