// The manifest itself: numbered families expand as the game formats them, and the list holds
// each name once and nothing the game writes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Manifest.hpp"

namespace {

using assetgen::AssetKind;

TEST(ManifestNumbering, CountsFromFirstToLastWithoutLeadingZeros) {
  const auto names = assetgen::numbered("boy%d.png", 1, 10);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "boy1.png");
  EXPECT_EQ(names[8], "boy9.png");
  EXPECT_EQ(names.back(), "boy10.png");
  EXPECT_EQ(assetgen::numbered("eye-lash-use_%d.png", 3, 3).front(), "eye-lash-use_3.png");
}

TEST(ManifestContents, NamesEachFileOnce) {
  const auto& all = assetgen::manifest();
  const std::set<std::string> unique(all.begin(), all.end());
  EXPECT_EQ(unique.size(), all.size());
}

TEST(ManifestContents, LeavesOutThePhotoTheGameWrites) {
  const auto& all = assetgen::manifest();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Image_Save.png"), 0);
}

TEST(ManifestContents, KeepsNamesExactlyAsSpelled) {
  const auto& all = assetgen::manifest();
  for (const char* name : {"prom night title.mp3", "camera_Click.wav", "towell_Use.png",
                           "eye_lash_panal_10.png", "lens_panel_9.png", "attrection_star.plist"}) {
    EXPECT_EQ(std::count(all.begin(), all.end(), name), 1) << name;
  }
  EXPECT_EQ(std::count(all.begin(), all.end(), "lens_panel_10.png"), 0);
}

TEST(ManifestContents, SortsKindsByExtension) {
  EXPECT_EQ(assetgen::kindOf("steam.plist"), AssetKind::ParticleSystem);
  EXPECT_EQ(assetgen::kindOf("camera_Click.wav"), AssetKind::Sound);
  EXPECT_EQ(assetgen::kindOf("prom night title.mp3"), AssetKind::Sound);
  EXPECT_EQ(assetgen::kindOf("title.png"), AssetKind::Image);
  EXPECT_EQ(assetgen::manifestOf(AssetKind::Sound).size(), 19u);
  EXPECT_EQ(assetgen::manifestOf(AssetKind::ParticleSystem).size(), 9u);
}

}  // namespace
