// Every bridge function against a host that has its method, one that has none, no VM at all,
// a host whose methods throw, and the real activity of android/.
#include "JavaTestVm.hpp"

#include "game/bridge/AdmobHelper.hpp"

#include <engine/jni/JniHelper.hpp>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace quillaby::test {
namespace {

// Above 2^32: a bridge that narrows the score to 32 bits on the way is caught.
constexpr long bigScore = 8589934597L;

// What a successful lookup of the host method does to AdmobHelper::isAdShowing: leaves it, sets it
// or clears it.
enum class Banner { keeps, shows, hides };

// One row of the table that drives all the suites below: how to call a bridge function, and which
// host method, log line and banner state must follow.
struct BridgeCase {
  const char* function;
  // A plain function pointer, so the lambdas in the table cannot capture; arguments are written
  // inside them.
  void (*call)();
  const char* hostMethod;
  const char* logLine;  // null: the function writes none
  Banner banner = Banner::keeps;
  const char* arguments = "";  // as the recording host writes them down

  // The host's record of one call, such as hideAd(). For submitScore it is
  // Submit_Score(8589934597); a score cut to 32 bits would read Submit_Score(5).
  std::string recorded() const { return std::string(hostMethod) + "(" + arguments + ")"; }
  // Holds only when the host method was found. With hides, true becomes false and false stays
  // false; with keeps, the earlier value comes back.
  bool bannerAfter(bool before) const {
    return banner == Banner::keeps ? before : banner == Banner::shows;
  }
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside BridgeCase;
// failures then name the function instead of dumping the struct's bytes.
void PrintTo(const BridgeCase& c, std::ostream* out) { *out << c.function; }

// For functions callable without arguments whose result is not checked. The name is used both as
// text and as the call, so the two cannot drift apart; the remaining fields follow in the struct's
// order.
#define BRIDGE_CASE(function, ...) \
  BridgeCase { #function, [] { AdmobHelper::function(); }, __VA_ARGS__ }

// Host method names are matched letter by letter and often differ from the function's, and two
// functions may share one, as viewBoard and showLeaderboards do. The function names become test
// names, so they must be unique. The isSignedIn row has its own lambda to check the result: it
// must be false under every host these suites use.
const BridgeCase bridgeCases[] = {
    BRIDGE_CASE(hideAd, "hideAd", nullptr, Banner::hides),
    BRIDGE_CASE(showAd, "showAd", nullptr, Banner::shows),
    BRIDGE_CASE(showAdFullScreen, "showFullAd", "Android full screen called"),
    BRIDGE_CASE(Prealod_fullad, "Prealod_fullad", nullptr),
    BRIDGE_CASE(shareApp, "shareApp", nullptr),
    BRIDGE_CASE(rateUs, "rateUs", nullptr),
    BRIDGE_CASE(moreGames, "moreGames", nullptr),
    BRIDGE_CASE(game_desc, "game_desc", nullptr),
    BRIDGE_CASE(playphone_showLederBoard, "playphone_showLederBoard", nullptr),
    BRIDGE_CASE(playphone_submitscore, "playphone_submitscore", nullptr),
    BRIDGE_CASE(exitDialog, "extiDialog", nullptr),
    BRIDGE_CASE(SHOW_CHARTBOOST_FULLSCREEN, "showChartboost_FULLAD", "CHARTBOOST FULLAD CALLED"),
    BRIDGE_CASE(SHOW_SHARTBOOST_MOREAPP, "showChartboost_MOREAPP", "CHARTBOOST MOREAPP CALLED"),
    BRIDGE_CASE(SHOW_SHARTBOOST_VIDEO_ADD, "showChartboost_VIDEO_ADD",
                "CHARTBOOST VIDEO_ADD CALLED"),
    BRIDGE_CASE(SHOW_SHARTBOOST_REWARDED_VIDEO, "showChartboost_VIDEOADD",
                "CHARTBOOST REWARDED_VIDEO CALLED"),
    BRIDGE_CASE(SHOW_ADCOLONY_REWARDED_VIDEO, "Adcolony_V4V_Video",
                "ADCOLONY REWARDED_VIDEO CALLED"),
    BRIDGE_CASE(APPNEXT_VIDEO_AD, "APPNEXT_VIDEO_AD", "APPNEXT_VIDEO_AD CALLED"),
    BRIDGE_CASE(AppLovin_FullAd, "AppLovin_FullAd", "AppLovin_FullAd CALLED"),
    BRIDGE_CASE(LeaderBoard, "viewBoard", "LeaderBoard CALLED"),
    BRIDGE_CASE(showVideo, "displayVideoAds", "showVideo"),
    BRIDGE_CASE(viewBoard, "showLeaderBoard", "showLeaderBoard"),
    BRIDGE_CASE(shareTwitter, "shareTwitter", "shareTwitter"),
    BRIDGE_CASE(ShareFb, "shareFb", "ShareFb"),
    BridgeCase{"isSignedIn", [] { EXPECT_FALSE(AdmobHelper::isSignedIn()); }, "isSignedIn",
               "isSignedIn"},
    BRIDGE_CASE(signIn, "gameServicesSignIn", "signIn leaderboard"),
    BRIDGE_CASE(signOut, "gameServicesSignOut", "gameServicesSignOut leaderboard"),
    BridgeCase{"submitScore", [] { AdmobHelper::submitScore(bigScore); }, "Submit_Score",
               "Submit_Score leaderboard", Banner::keeps, "8589934597"},
    BridgeCase{"unlockAchievement", [] { AdmobHelper::unlockAchievement("first_bath"); },
               "unlockAchievement", "unlockAchievement leaderboard"},
    BridgeCase{"incrementAchievement",
               [] { AdmobHelper::incrementAchievement("hundred_looks", 3); },
               "incrementAchievement", "incrementAchievement leaderboard"},
    BRIDGE_CASE(showAchievements, "showAchievements", "showAchievements leaderboard"),
    BRIDGE_CASE(showLeaderboards, "showLeaderBoard", "showLeaderBoard leaderboard"),
    BridgeCase{"showLeaderboard", [] { AdmobHelper::showLeaderboard("weekly"); },
               "showLeaderboard", "showLeaderboard leaderboard"},
};

#undef BRIDGE_CASE

// A null logLine gives an empty list, so comparing with it also demands that the function writes
// nothing.
std::vector<std::string> expectedLines(const BridgeCase& c) {
  return c.logLine != nullptr ? std::vector<std::string>{c.logLine} : std::vector<std::string>{};
}

// The lines that are not the engine's own reports of a missing or failed method.
std::vector<std::string> bridgeLines(const Capture& capture) {
  std::vector<std::string> lines;
  for (const std::string& line : capture.lines) {
    // A match at position 0 only: a line with this text further in is kept.
    if (line.rfind("JNI: ", 0) != 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string caseName(const testing::TestParamInfo<BridgeCase>& param) {
  return param.param.function;
}

class BridgeWithHost : public JavaHostTest, public testing::WithParamInterface<BridgeCase> {};

TEST_P(BridgeWithHost, CallsItsHostMethodOnceWritesItsLineAndSetsTheBanner) {
  const BridgeCase& c = GetParam();
  // Both starting values are needed: a function that hides the banner looks the same as one that
  // leaves it alone if the banner was hidden already.
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before ? "banner showing before" : "banner hidden before");
    // Drops the previous round's lines and lookups, since the checks below compare whole lists.
    capture = {};
    AdmobHelper::isAdShowing = before;
    c.call();
    EXPECT_EQ(takeCalls(), c.recorded());
    // Unfiltered, unlike in the suites below: with the method present, an engine report would fail
    // the test too.
    EXPECT_EQ(capture.lines, expectedLines(c));
    EXPECT_EQ(capture.hostCalls, (std::vector<std::pair<std::string, bool>>{{c.hostMethod, true}}));
    EXPECT_EQ(AdmobHelper::isAdShowing, c.bannerAfter(before));
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, BridgeWithHost, testing::ValuesIn(bridgeCases), caseName);

// Three ways for the lookup to fail: a host class lacking the method, a loader that has no such
// class, and no VM to ask.
enum class Absence { emptyClass, noClass, noVm };

const char* nameOf(Absence absence) {
  switch (absence) {
    case Absence::emptyClass: return "EmptyHostClass";
    case Absence::noClass: return "NoHostClass";
    case Absence::noVm: return "NoVm";
  }
  // Reached only by a value outside the enum; with no default above, compilers can warn when a new
  // enumerator lacks a name.
  return "";
}

void PrintTo(Absence absence, std::ostream* out) { *out << nameOf(absence); }

// Joins both parameters to keep names unique across the product, as in hideAd_NoVm.
std::string absenceCaseName(const testing::TestParamInfo<std::tuple<BridgeCase, Absence>>& param) {
  return std::string(std::get<0>(param.param).function) + "_" + nameOf(std::get<1>(param.param));
}

class BridgeWithoutHost : public JavaHostTest,
                          public testing::WithParamInterface<std::tuple<BridgeCase, Absence>> {};

TEST_P(BridgeWithoutHost, ReturnsWithoutEffectButStillWritesItsLine) {
  const auto& [c, absence] = GetParam();
  switch (absence) {
    case Absence::emptyClass: useHost(Host::empty); break;
    case Absence::noClass: useLoaderWithoutHost(); break;
    case Absence::noVm: engine::jni::setJavaVM(nullptr); break;
  }
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before ? "banner showing before" : "banner hidden before");
    capture = {};
    AdmobHelper::isAdShowing = before;
    c.call();
    // Even showAd and hideAd must leave the flag alone here: it follows a found method, not the
    // mere request.
    EXPECT_EQ(AdmobHelper::isAdShowing, before);
    EXPECT_EQ(bridgeLines(capture), expectedLines(c));
    // The filtered comparison above loses the order relative to the engine's reports, so the
    // unfiltered list is checked for its last line. The assertion comes first because back() on an
    // empty vector is undefined.
    if (c.logLine != nullptr) {
      ASSERT_FALSE(capture.lines.empty());
      EXPECT_EQ(capture.lines.back(), c.logLine) << "the line comes after the lookup";
    }
    // The attempt is still recorded, marked as not found, even when there is no VM.
    EXPECT_EQ(capture.hostCalls,
              (std::vector<std::pair<std::string, bool>>{{c.hostMethod, false}}));
    EXPECT_FALSE(mainEnv()->ExceptionCheck());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Functions, BridgeWithoutHost,
    testing::Combine(testing::ValuesIn(bridgeCases),
                     testing::Values(Absence::emptyClass, Absence::noClass, Absence::noVm)),
    absenceCaseName);

class BridgeWithThrowingHost : public JavaHostTest,
                               public testing::WithParamInterface<BridgeCase> {};

TEST_P(BridgeWithThrowingHost, GoesOnWithNothingPendingAndTheNextCallWorks) {
  const BridgeCase& c = GetParam();
  useHost(Host::throwing);
  // Starts from the opposite of what a showing or hiding function sets, so the change is visible:
  // showAd starts hidden, hideAd starts showing.
  AdmobHelper::isAdShowing = c.banner != Banner::shows;
  c.call();
  // A Java exception left pending would make most later JNI calls invalid, so the bridge has to
  // clear it before returning.
  EXPECT_FALSE(mainEnv()->ExceptionCheck());
  EXPECT_TRUE(capture.logged("java.lang.IllegalStateException: " + c.recorded() +
                             " failed on purpose"));
  EXPECT_EQ(bridgeLines(capture), expectedLines(c));
  // The method was found, so the banner follows the call even though the host failed.
  EXPECT_EQ(AdmobHelper::isAdShowing, c.bannerAfter(c.banner != Banner::shows));

  // Swaps in a working host within the same test, to show that the failed call does not spoil the
  // next one.
  useHost(Host::recording);
  c.call();
  EXPECT_EQ(takeCalls(), c.recorded());
}

INSTANTIATE_TEST_SUITE_P(Functions, BridgeWithThrowingHost, testing::ValuesIn(bridgeCases),
                         caseName);

// The activity in android/ is the contract for the real app: it must offer every method the
// bridge looks up, with the same signature.
using HostContract = JavaHostTest;

TEST_F(HostContract, TheAndroidActivityOffersEveryBridgeMethod) {
  if (!QUILLABY_TEST_HAS_CONTRACT) {
    GTEST_SKIP() << "android/ has no activity at the configured class path";
  }
  useHost(Host::contract);
  // The capture is not cleared between calls, so the lookups of the whole table pile up for the
  // checks below.
  for (const BridgeCase& c : bridgeCases) {
    c.call();
  }
  // Checked before the loop: a function that made no lookup would leave no entry there and pass
  // unnoticed.
  ASSERT_EQ(capture.hostCalls.size(), std::size(bridgeCases));
  for (const auto& [method, found] : capture.hostCalls) {
    EXPECT_TRUE(found) << method << " is missing from android/";
  }
}

}  // namespace
}  // namespace quillaby::test
