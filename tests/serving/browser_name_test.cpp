/*
 * Checks a table of User-Agent headers against the short device and browser names expected for
 * them, one call of BrowserName per row.
 */
#include "serving/browser_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BrowserName, NamesTheDevicesOfAClassroomAndNothingElseOfTheRequest) {
  // Agents share many tokens, so the rows pin down which one wins: the Edge agent also carries
  // Chrome and Safari, the iPhone one "Mac OS X", and Chrome on the iPad shows up as CriOS. An
  // empty or unknown agent gives the fixed word "Browser", so the line break and "[Q1R]" in the
  // last row don't get into the name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
       "Version/17.0 Mobile/15E148 Safari/604.1",
       "iPhone Safari"},
      {"Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) CriOS/120.0 "
       "Mobile/15E148 Safari/604.1",
       "iPad Chrome"},
      {"Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/119.0 "
       "Safari/537.36",
       "Chromebook"},
      {"Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile "
       "Safari/537.36",
       "Android Chrome"},
      {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 "
       "Safari/537.36 Edg/120.0",
       "Windows Edge"},
      {"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:121.0) Gecko/20100101 Firefox/121.0", "Windows Firefox"},
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 14_2) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 "
       "Safari/605.1.15",
       "Mac Safari"},
      {"", "Browser"},
      {"curl/8.0 127.0.0.1 名前\r\n[Q1R]", "Browser"},
  };
  for (const auto& [agent, name] : cases) {
    SCOPED_TRACE(agent);
    EXPECT_EQ(serving::BrowserName(agent), name);
  }
}

}  // namespace
