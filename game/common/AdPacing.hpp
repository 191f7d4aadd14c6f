// The full-screen advertisement's pacing, run first by every item application of the makeup and
// the dress-up: the 31st application since launch asks the host for the advertisement, then every
// 30th. Both play areas count on the one global FullScreen_ad, which outlives their screens.
#pragma once

void pace_full_screen_ad();
