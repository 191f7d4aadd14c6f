/*
 * Calls static methods of the Android host activity over JNI, for ads, sharing, scores and similar
 * requests. Each AdmobHelper function passes its own constant HostCall row to reach(), which finds
 * the method, calls it and writes the row's log line. The calls bring no result back, and the only
 * state kept here is isAdShowing, which the rows of hideAd() and showAd() change. A new function
 * needs a row in namespace host and a short member that passes it to reach().
 */
#include "game/bridge/AdmobHelper.hpp"

#include "game/app/HostConfig.hpp"

#include <engine/core/Log.hpp>
#include <engine/jni/StaticMethod.hpp>

#include <cstdint>
#include <optional>

namespace {

// Rows without a fourth value default to unchanged, so calls that do not concern the banner leave
// isAdShowing alone.
enum class Banner { unchanged, shown, hidden };

// method and signature together must match a static method of the host class, or the lookup finds
// nothing.
struct HostCall {
  const char* method;
  const char* signature;
  const char* logLine;  // null: the call writes no line
  Banner banner = Banner::unchanged;
};

// JNI notation for a method with no parameters and a void result.
constexpr const char* noArgs = "()V";

// One row per bridge function, named after it: host method, JNI signature, log line, banner state.
// The host names are the activity's own, misspellings included ("extiDialog", "Prealod_fullad").
namespace host {
constexpr HostCall hideAd{"hideAd", noArgs, nullptr, Banner::hidden};
constexpr HostCall showAd{"showAd", noArgs, nullptr, Banner::shown};
constexpr HostCall showAdFullScreen{"showFullAd", noArgs, "Android full screen called"};
constexpr HostCall Prealod_fullad{"Prealod_fullad", noArgs, nullptr};
constexpr HostCall shareApp{"shareApp", noArgs, nullptr};
constexpr HostCall rateUs{"rateUs", noArgs, nullptr};
constexpr HostCall moreGames{"moreGames", noArgs, nullptr};
constexpr HostCall game_desc{"game_desc", noArgs, nullptr};
constexpr HostCall playphone_showLederBoard{"playphone_showLederBoard", noArgs, nullptr};
constexpr HostCall playphone_submitscore{"playphone_submitscore", noArgs, nullptr};
constexpr HostCall exitDialog{"extiDialog", noArgs, nullptr};
constexpr HostCall SHOW_CHARTBOOST_FULLSCREEN{"showChartboost_FULLAD", noArgs,
                                              "CHARTBOOST FULLAD CALLED"};
constexpr HostCall SHOW_SHARTBOOST_MOREAPP{"showChartboost_MOREAPP", noArgs,
                                           "CHARTBOOST MOREAPP CALLED"};
// Named like its siblings after its log line; kept apart from the rewarded video's
// "showChartboost_VIDEOADD" so that the host can tell a plain video from a rewarded one.
constexpr HostCall SHOW_SHARTBOOST_VIDEO_ADD{"showChartboost_VIDEO_ADD", noArgs,
                                             "CHARTBOOST VIDEO_ADD CALLED"};
constexpr HostCall SHOW_SHARTBOOST_REWARDED_VIDEO{"showChartboost_VIDEOADD", noArgs,
                                                  "CHARTBOOST REWARDED_VIDEO CALLED"};
constexpr HostCall SHOW_ADCOLONY_REWARDED_VIDEO{"Adcolony_V4V_Video", noArgs,
                                                "ADCOLONY REWARDED_VIDEO CALLED"};
constexpr HostCall APPNEXT_VIDEO_AD{"APPNEXT_VIDEO_AD", noArgs, "APPNEXT_VIDEO_AD CALLED"};
constexpr HostCall AppLovin_FullAd{"AppLovin_FullAd", noArgs, "AppLovin_FullAd CALLED"};
// Function and host names cross here: LeaderBoard() calls the host's viewBoard, while viewBoard()
// calls its showLeaderBoard.
constexpr HostCall LeaderBoard{"viewBoard", noArgs, "LeaderBoard CALLED"};
constexpr HostCall showVideo{"displayVideoAds", noArgs, "showVideo"};
constexpr HostCall viewBoard{"showLeaderBoard", noArgs, "showLeaderBoard"};
constexpr HostCall shareTwitter{"shareTwitter", noArgs, "shareTwitter"};
constexpr HostCall ShareFb{"shareFb", noArgs, "ShareFb"};
constexpr HostCall isSignedIn{"isSignedIn", noArgs, "isSignedIn"};
constexpr HostCall signIn{"gameServicesSignIn", noArgs, "signIn leaderboard"};
constexpr HostCall signOut{"gameServicesSignOut", noArgs, "gameServicesSignOut leaderboard"};
// J is JNI's 64-bit long. This is the one row whose method takes an argument, so submitScore()
// must pass one to reach().
constexpr HostCall submitScore{"Submit_Score", "(J)V", "Submit_Score leaderboard"};
constexpr HostCall unlockAchievement{"unlockAchievement", noArgs, "unlockAchievement leaderboard"};
constexpr HostCall incrementAchievement{"incrementAchievement", noArgs,
                                        "incrementAchievement leaderboard"};
constexpr HostCall showAchievements{"showAchievements", noArgs, "showAchievements leaderboard"};
// Reaches the same host method as viewBoard(); only the log line differs.
constexpr HostCall showLeaderboards{"showLeaderBoard", noArgs, "showLeaderBoard leaderboard"};
// Java names are case-sensitive, so showLeaderboard is a different host method from the
// showLeaderBoard of the row above.
constexpr HostCall showLeaderboard{"showLeaderboard", noArgs, "showLeaderboard leaderboard"};
}  // namespace host

// Look the method up; if the host has it, call it, drop the class reference and change the banner
// state; write the row's line whether or not the host had the method.
void reach(const HostCall& row, std::optional<std::int64_t> argument = std::nullopt) {
  auto method = engine::jni::StaticMethod::find(AppActivityClassName, row.method, row.signature);
  if (method) {
    // Passing an argument or not must agree with the row's signature, since JNI does not check it
    // at the call: (J)V needs one, ()V takes none.
    if (argument) {
      method.call(*argument);
    } else {
      method.call();
    }
    method.releaseClass();
    // Inside the branch, so the flag changes only when the host had the method. For hideAd the
    // comparison of hidden with shown stores false; for showAd it stores true.
    if (row.banner != Banner::unchanged) {
      AdmobHelper::isAdShowing = row.banner == Banner::shown;
    }
  }
  if (row.logLine != nullptr) {
    engine::logLine(row.logLine);
  }
}

}  // namespace

// Starts true, so it reads as showing before showAd() has ever been called; reach() sets it to
// false once hideAd() finds its host method.
bool AdmobHelper::isAdShowing = true;

void AdmobHelper::hideAd() { reach(host::hideAd); }
void AdmobHelper::showAd() { reach(host::showAd); }
void AdmobHelper::showAdFullScreen() { reach(host::showAdFullScreen); }
void AdmobHelper::Prealod_fullad() { reach(host::Prealod_fullad); }
void AdmobHelper::shareApp() { reach(host::shareApp); }
void AdmobHelper::rateUs() { reach(host::rateUs); }
void AdmobHelper::moreGames() { reach(host::moreGames); }
void AdmobHelper::game_desc() { reach(host::game_desc); }
void AdmobHelper::playphone_showLederBoard() { reach(host::playphone_showLederBoard); }
void AdmobHelper::playphone_submitscore() { reach(host::playphone_submitscore); }
void AdmobHelper::exitDialog() { reach(host::exitDialog); }
void AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN() { reach(host::SHOW_CHARTBOOST_FULLSCREEN); }
void AdmobHelper::SHOW_SHARTBOOST_MOREAPP() { reach(host::SHOW_SHARTBOOST_MOREAPP); }
void AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD() { reach(host::SHOW_SHARTBOOST_VIDEO_ADD); }
void AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO() { reach(host::SHOW_SHARTBOOST_REWARDED_VIDEO); }
void AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO() { reach(host::SHOW_ADCOLONY_REWARDED_VIDEO); }
void AdmobHelper::APPNEXT_VIDEO_AD() { reach(host::APPNEXT_VIDEO_AD); }
void AdmobHelper::AppLovin_FullAd() { reach(host::AppLovin_FullAd); }
void AdmobHelper::LeaderBoard() { reach(host::LeaderBoard); }
void AdmobHelper::showVideo() { reach(host::showVideo); }
void AdmobHelper::viewBoard() { reach(host::viewBoard); }
void AdmobHelper::shareTwitter() { reach(host::shareTwitter); }
void AdmobHelper::ShareFb() { reach(host::ShareFb); }
void AdmobHelper::signIn() { reach(host::signIn); }
void AdmobHelper::signOut() { reach(host::signOut); }
void AdmobHelper::showAchievements() { reach(host::showAchievements); }
void AdmobHelper::showLeaderboards() { reach(host::showLeaderboards); }

bool AdmobHelper::isSignedIn() {
  // The host method returns void, so the result below is false whatever the host does.
  reach(host::isSignedIn);
  return false;
}

// long can be 32 bits wide on Android, so the score is widened to the 64 bits that (J)V expects.
void AdmobHelper::submitScore(long score) { reach(host::submitScore, std::int64_t{score}); }

// The id is not forwarded, as the host method's signature has no parameters.
void AdmobHelper::unlockAchievement(const char* /*achievementId*/) {
  reach(host::unlockAchievement);
}

// Makes one host call whatever the step count: 5 steps still give a single call without arguments.
void AdmobHelper::incrementAchievement(const char* /*achievementId*/, int /*steps*/) {
  reach(host::incrementAchievement);
}

void AdmobHelper::showLeaderboard(const char* /*leaderboardId*/) { reach(host::showLeaderboard); }
