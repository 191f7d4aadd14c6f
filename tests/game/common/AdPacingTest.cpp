#include <gtest/gtest.h>

#include "game/common/AdPacing.hpp"
#include "game/app/GlobalState.hpp"
#include "support/EngineTest.hpp"

using AdPacing = testsupport::EngineTest;

TEST_F(AdPacing, TheCounterAsksAtThirtyBeforeItCounts) {
  struct Case {
    std::int32_t before, after;
    bool asks;
  };
  for (const Case& c : {Case{0, 1, false}, Case{29, 30, false}, Case{30, 1, true}, Case{31, 32, false}}) {
    SCOPED_TRACE(c.before);
    FullScreen_ad = c.before;
    driver.clearEvents();
    pace_full_screen_ad();
    EXPECT_EQ(FullScreen_ad, c.after);
    EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), c.asks ? 1u : 0u);
  }
  resetGlobalState();
}

TEST_F(AdPacing, FromLaunchThe31stAnd61stApplicationsAsk) {
  resetGlobalState();
  std::vector<int> asked;
  for (int application = 1; application <= 91; ++application) {
    driver.clearEvents();
    pace_full_screen_ad();
    if (driver.saw("host: AppLovin_FullAd missing")) asked.push_back(application);
  }
  EXPECT_EQ(asked, (std::vector<int>{31, 61, 91}));
  resetGlobalState();
}
