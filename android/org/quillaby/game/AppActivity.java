package org.quillaby.game;

/**
 * The host activity of the game. The native library calls only the static methods below, by
 * name and JNI signature, from the GL thread; none of them returns anything to the game.
 *
 * On a device this class is the app's activity (it loads the native library; its base class and
 * the GL thread come with the app project, as the engine has no Java side) and each method hands
 * its work to the advertisement, sharing or game services SDK, switching to the UI thread itself
 * where the SDK needs it. This version is the contract only: every method exists with the right
 * signature and logs its call, so it compiles with a plain JDK and a native build can be checked
 * against it. See README.md.
 */
public class AppActivity {

    // AdMob banner.
    public static void hideAd() { HostLog.d("hideAd"); }
    public static void showAd() { HostLog.d("showAd"); }

    // AdMob full-screen (interstitial) advertisement, and its preloading.
    public static void showFullAd() { HostLog.d("showFullAd"); }
    public static void Prealod_fullad() { HostLog.d("Prealod_fullad"); }

    // Store and sharing.
    public static void shareApp() { HostLog.d("shareApp"); }
    public static void rateUs() { HostLog.d("rateUs"); }
    public static void moreGames() { HostLog.d("moreGames"); }
    public static void game_desc() { HostLog.d("game_desc"); }
    public static void shareTwitter() { HostLog.d("shareTwitter"); }
    public static void shareFb() { HostLog.d("shareFb"); }

    // The "really quit?" dialog of the back key.
    public static void extiDialog() { HostLog.d("extiDialog"); }

    // Chartboost.
    public static void showChartboost_FULLAD() { HostLog.d("showChartboost_FULLAD"); }
    public static void showChartboost_MOREAPP() { HostLog.d("showChartboost_MOREAPP"); }
    public static void showChartboost_VIDEO_ADD() { HostLog.d("showChartboost_VIDEO_ADD"); }
    public static void showChartboost_VIDEOADD() { HostLog.d("showChartboost_VIDEOADD"); }

    // AdColony, AppNext, AppLovin and the AdMob video advertisement.
    public static void Adcolony_V4V_Video() { HostLog.d("Adcolony_V4V_Video"); }
    public static void APPNEXT_VIDEO_AD() { HostLog.d("APPNEXT_VIDEO_AD"); }
    public static void AppLovin_FullAd() { HostLog.d("AppLovin_FullAd"); }
    public static void displayVideoAds() { HostLog.d("displayVideoAds"); }

    // Game services: sign-in, leaderboards, achievements.
    public static void playphone_showLederBoard() { HostLog.d("playphone_showLederBoard"); }
    public static void playphone_submitscore() { HostLog.d("playphone_submitscore"); }
    public static void viewBoard() { HostLog.d("viewBoard"); }
    public static void showLeaderBoard() { HostLog.d("showLeaderBoard"); }
    public static void showLeaderboard() { HostLog.d("showLeaderboard"); }
    public static void isSignedIn() { HostLog.d("isSignedIn"); }
    public static void gameServicesSignIn() { HostLog.d("gameServicesSignIn"); }
    public static void gameServicesSignOut() { HostLog.d("gameServicesSignOut"); }
    public static void Submit_Score(long score) { HostLog.d("Submit_Score " + score); }
    public static void unlockAchievement() { HostLog.d("unlockAchievement"); }
    public static void incrementAchievement() { HostLog.d("incrementAchievement"); }
    public static void showAchievements() { HostLog.d("showAchievements"); }
}
