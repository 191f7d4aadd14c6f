// The one-way bridge to the Android host activity: every function asks the activity
// (AppActivityClassName) for one static void Java method and calls it if it is there. Nothing
// comes back. A missing method is skipped; a method that throws is logged and the game goes on.
// Called on the engine's main loop thread only.
#pragma once

class AdmobHelper {
 public:
  AdmobHelper() = delete;

  // Whether the banner was last asked to show; changed only when the host has the method.
  static bool isAdShowing;

  static void hideAd();
  static void showAd();
  static void showAdFullScreen();
  static void Prealod_fullad();
  static void shareApp();
  static void rateUs();
  static void moreGames();
  static void game_desc();
  static void playphone_showLederBoard();
  static void playphone_submitscore();
  static void exitDialog();
  static void SHOW_CHARTBOOST_FULLSCREEN();
  static void SHOW_SHARTBOOST_MOREAPP();
  static void SHOW_SHARTBOOST_VIDEO_ADD();
  static void SHOW_SHARTBOOST_REWARDED_VIDEO();
  static void SHOW_ADCOLONY_REWARDED_VIDEO();
  static void APPNEXT_VIDEO_AD();
  static void AppLovin_FullAd();
  static void LeaderBoard();
  static void showVideo();
  static void viewBoard();
  static void shareTwitter();
  static void ShareFb();
  // Asks the host, but the answer never comes back: always false.
  static bool isSignedIn();
  static void signIn();
  static void signOut();
  // The score reaches the host as a 64-bit Java long.
  static void submitScore(long score);
  // The arguments of these three are not forwarded; the host methods take none.
  static void unlockAchievement(const char* achievementId);
  static void incrementAchievement(const char* achievementId, int steps);
  static void showAchievements();
  static void showLeaderboards();
  static void showLeaderboard(const char* leaderboardId);
};
