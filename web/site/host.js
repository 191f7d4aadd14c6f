// The page's answer to the game's host calls: one method per Java method of the Android activity,
// under the same name. This default host logs each call; advertisements do nothing on the web.
// A page that embeds the game may set its own `quillabyHost` before this script runs; a method
// it lacks is reported by the game as missing, as a missing Java method is.
'use strict';
if (globalThis.quillabyHost === undefined) {
  const methods = [
    'hideAd', 'showAd', 'showFullAd', 'Prealod_fullad', 'shareApp', 'rateUs', 'moreGames',
    'game_desc', 'shareTwitter', 'shareFb', 'extiDialog', 'showChartboost_FULLAD',
    'showChartboost_MOREAPP', 'showChartboost_VIDEO_ADD', 'showChartboost_VIDEOADD',
    'Adcolony_V4V_Video', 'APPNEXT_VIDEO_AD', 'AppLovin_FullAd', 'displayVideoAds',
    'playphone_showLederBoard', 'playphone_submitscore', 'viewBoard', 'showLeaderBoard',
    'showLeaderboard', 'isSignedIn', 'gameServicesSignIn', 'gameServicesSignOut', 'Submit_Score',
    'unlockAchievement', 'incrementAchievement', 'showAchievements',
  ];
  const host = {};
  for (const name of methods) {
    host[name] = (...args) => console.log(`quillabyHost.${name}(${args.join(', ')})`);
  }
  globalThis.quillabyHost = host;
}
