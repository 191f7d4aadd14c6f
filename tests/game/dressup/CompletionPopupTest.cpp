// The camera button, the completion popup and the photo it saves.
#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>

#include "DressupFixture.hpp"
#include "engine/frame/RenderTarget.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Menu.hpp"
#include "game/app/GlobalState.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "render/TextureSdl.hpp"
#include "support/TempFolder.hpp"

using engine::KeyCode;
using engine::Vec2;

namespace {

// The whole file as raw bytes, so two photos can be compared exactly. A file that cannot be opened
// gives an empty string, not an error.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// RGBA pixels of a PNG file, top row first; empty if it cannot be read. `alpha` tells whether the
// file itself carries an alpha channel.
std::vector<std::uint8_t> pixelsOf(const std::filesystem::path& file, bool* alpha = nullptr) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return {};
  // This has to be asked of the surface as loaded: the RGBA32 copy made next has an alpha channel
  // whatever the file holds.
  if (alpha != nullptr) *alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::vector<std::uint8_t> out;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because a surface's pitch may be larger than its width times
    // four. The result has no padding, which the offsets from pixelIndex rely on.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    out.insert(out.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

// Byte offset of a design point in what pixelsOf returns. Design y runs upwards and picture rows
// run downwards, so y is turned over and fractions are cut off. The point (610, 950) lies in row
// 1023 - 950 = 73, at (73 * 768 + 610) * 4 = 226696. The point must lie on the 768 by 1024 canvas.
std::size_t pixelIndex(Vec2 designPoint) {
  return (std::size_t(1023 - int(designPoint.y)) * 768 + std::size_t(designPoint.x)) * 4;
}

}  // namespace

class CompletionPopup : public DressupTest {
 protected:
  explicit CompletionPopup(const testsupport::GameFolders& folders = {}) : DressupTest(folders) {}
  std::filesystem::path photoFile() const { return data.path() / "Image_Save.png"; }
  // Taps the camera; the popup is built on the tick after the touch, the photo written meanwhile.
  void takePhoto() {
    tap(s->camera_button);
    // The tests read the file or the log straight after this, so the save has to be over, whether
    // it worked or failed.
    s->photo_saver.wait();
  }
  // Waits for the popup to stand, closes it and waits for it to shrink away.
  void closePopup() {
    // Covers the 0.5 s before the popup starts to grow and the growth itself, so that the close
    // item is at its full place when tapped.
    driver.advance(1.2);
    tap(s->close_item);
    settle();
  }
  // The screen drawn now into a picture file, with the given nodes hidden.
  std::filesystem::path drawnWithout(const std::vector<engine::Node*>& hidden, const char* file) {
    // The nodes are all made visible again afterwards, not put back to an earlier state: a node
    // that was already hidden would come out shown.
    for (engine::Node* n : hidden) n->setVisible(false);
    auto target = engine::RenderTarget::create(768, 1024);
    target->begin();
    target->draw(*s);
    target->end();
    for (engine::Node* n : hidden) n->setVisible(true);
    const auto path = data.path() / file;
    EXPECT_TRUE(target->saveToPath(path));
    return path;
  }
  // What a photo must leave out. The items of an open category are not listed, because they belong
  // in the picture. The popup layer is, because the reference pictures are drawn after the photo,
  // when the popup has been built.
  std::vector<engine::Node*> controls() const {
    return {s->camera_button,   dressup_setting,    s->flower_button, s->dress_button, s->earring_button,
            s->hair_button,     s->necklace_button, s->shoes_button,  s->item_panel,   s->next_button,
            s->back_button,     s->popup_layer};
  }
};

TEST_F(CompletionPopup, TheCameraClicksAsksForTheAdvertisementEveryTimeAndBuildsThePopupOnTheNextTick) {
  // A start value that shows both ways of going wrong: a counted tap would make it 18, and a reset
  // would make it 0.
  FullScreen_ad = 17;
  // Touch and release are sent apart, with one frame between them, to see that the sound and the
  // request come with the touch itself and the photo node only with the tick.
  driver.touchDown(centre(s->camera_button));
  EXPECT_EQ(s->photo, nullptr) << "not yet";
  EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect camera_Click.wav loop=0"});
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 1u);
  driver.frame();
  driver.touchUp(centre(s->camera_button));
  ASSERT_NE(s->photo, nullptr);
  EXPECT_EQ(FullScreen_ad, 17) << "the camera does not count";
  EXPECT_TRUE(driver.lines("input").empty()) << "and does not lock";

  // A menu carries the position and the z order while its item carries the scale, so the two are
  // looked up on separate nodes. For the plain sprites both pointers are the same.
  struct Row {
    const char* what;
    const engine::Node* node;  // the menu, for menu items
    Vec2 at;
    float kx, ky;
    const engine::Node* scaled;
    int z;
  };
  const Row rows[] = {
      {"photo", s->photo, {384, 540}, 0.5f, 0.68f, s->photo, 500},
      {"frame", s->phone_frame, {384, 550}, 0.55f, 0.55f, s->phone_frame, 500},
      {"dim", s->dim_menu, {384, 512}, 10, 10, s->dim_item, 0},
      {"level", s->level_menu, {100, 900}, 0.8f, 0.8f, s->level_item, 0},
      {"video", s->video_menu, {390, 280}, 0.8f, 0.8f, s->video_item, 500},
      {"close", s->close_menu, {610, 950}, 0.5f, 0.5f, s->close_item, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.node->parent(), s->popup_layer);
    EXPECT_EQ(r.node->position(), r.at);
    EXPECT_FLOAT_EQ(r.scaled->scaleX(), r.kx);
    EXPECT_FLOAT_EQ(r.scaled->scaleY(), r.ky);
    EXPECT_EQ(r.node->localZOrder(), r.z);
  }
  EXPECT_TRUE(s->photo->isFlippedY());
  EXPECT_EQ(s->dim_item->opacity(), 150);
  EXPECT_EQ(s->phone_frame->contentDescription(), "IPhone_6S_Rose_Gold.png");

  // With the one frame already run this makes about 0.47 s since the touch, just short of the 0.5
  // s delay. The next 0.7 s take it past the end of the growth.
  driver.advance(0.45);
  EXPECT_EQ(s->popup_layer->scaleX(), 0.0f) << "it pops up 0.5 s after the tap";
  driver.advance(0.7);
  EXPECT_FLOAT_EQ(s->popup_layer->scaleX(), 1.0f);
  tap(s->camera_button);
  EXPECT_EQ(driver.count("host: AppLovin_FullAd missing"), 1u) << "the open popup covers the camera";
}

TEST_F(CompletionPopup, TheCameraFoldsAnOpenSettingsPanelThroughItsGear) {
  tap(dressup_setting->gear_item);
  driver.advance(1.4);
  // Without this, a panel that never opened would pass the last check too.
  ASSERT_TRUE(dressup_setting->panel_open);
  takePhoto();
  EXPECT_FALSE(dressup_setting->panel_open);
}

TEST_F(CompletionPopup, WhileItGrowsTheScreenAnswersWhenOpenOnlyThePopupAndAfterClosingTheScreenAgain) {
  tap(s->camera_button);
  tap(s->dress_button);
  EXPECT_EQ(s->dress_open, 1) << "the popup has not grown yet";
  // Also runs out the one-second lock taken by opening the dresses. The silence checked below then
  // comes from the backdrop and not from input being off.
  settle();
  engine::Sprite* dress = s->dress_layer;
  const std::string worn = dress->texture()->name();
  driver.clearEvents();
  for (const engine::Node* under : {static_cast<const engine::Node*>(s->hair_button),
                                    static_cast<const engine::Node*>(s->dress_items[2]),
                                    static_cast<const engine::Node*>(s->camera_button)}) {
    tap(under);
  }
  EXPECT_TRUE(driver.lines("audio").empty()) << "the dimmed backdrop takes them";
  EXPECT_TRUE(driver.lines("host").empty());

  tap(s->close_item);
  EXPECT_EQ(s->photo, nullptr);
  EXPECT_EQ(s->phone_frame, nullptr);
  EXPECT_EQ(s->dim_item->opacity(), 0);
  // Of the six nodes the popup is built from, closing removes the photo and the frame. The dim,
  // level, video and close menus are left.
  EXPECT_EQ(s->popup_layer->children().size(), 4u) << "the menus stay";
  EXPECT_TRUE(driver.lines("audio").empty()) << "closing is silent";
  // The photo and frame pointers are already null here, so a second close has to cope with having
  // nothing to remove.
  tap(s->close_item);  // again while it shrinks
  driver.advance(0.65);
  EXPECT_EQ(s->popup_layer->scaleX(), 0.0f);
  EXPECT_EQ(dress->texture()->name(), worn);
  EXPECT_EQ(s->dress_open, 1);
  tap(s->dress_items[2]);
  EXPECT_EQ(dress->texture()->name(), "dress_use_2.png") << "the screen takes touches again";
  settle();
  takePhoto();
  EXPECT_NE(s->photo, nullptr) << "and the camera works again";
}

TEST_F(CompletionPopup, TheLevelButtonLeavesAtOnceAndTheVideoButtonAsksForAVideo) {
  takePhoto();
  driver.advance(1.2);
  driver.clearEvents();
  tap(s->video_item);
  EXPECT_EQ(driver.lines("audio"), std::vector<std::string>{"audio: effect click.mp3 loop=0"});
  EXPECT_EQ(driver.count("host: displayVideoAds missing"), 1u);
  tap(s->dim_item);
  EXPECT_EQ(driver.lines("audio").size(), 1u) << "the backdrop does nothing";
  tap(s->level_item);
  driver.frame();
  EXPECT_EQ(driver.lines("audio").back(), "audio: effect click.mp3 loop=0");
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen immediate"});
}

// The popup holds back touches but not keys: the back key leaves the screen at once instead of
// closing the popup first.
TEST_F(CompletionPopup, TheBackKeyLeavesFromTheOpenPopup) {
  takePhoto();
  driver.advance(1.2);
  driver.keyRelease(KeyCode::Back);
  driver.frame();
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: level_screen immediate"});
}

TEST_F(CompletionPopup, ThePhotoIsTheFigureAndTheColumnsItemsUprightWithoutAnyControl) {
  // Puts earring items 1 to 5 on the canvas, so that the photo has items to show.
  openCategory(s->earring_button);
  takePhoto();
  bool alpha = false;
  const auto saved = pixelsOf(photoFile(), &alpha);
  // Must stop the test on a wrong size: the pixel offsets and the last-row comparison below would
  // otherwise reach outside the buffer.
  ASSERT_EQ(saved.size(), 768u * 1024u * 4u);
  EXPECT_TRUE(alpha) << "saved with its alpha channel";

  const auto reference = pixelsOf(drawnWithout(controls(), "without-controls.png"));
  EXPECT_TRUE(saved == reference) << "the screen drawn without its controls";

  // Not by chance: the controls and the items do show when drawn.
  const auto withControls = pixelsOf(drawnWithout({s->popup_layer}, "with-controls.png"));
  const std::size_t camera = pixelIndex(centre(s->camera_button));
  // Compares the one RGBA pixel, four bytes, at the camera's centre. Only the popup is hidden in
  // the second picture, so the camera is still drawn there.
  EXPECT_NE(std::vector<std::uint8_t>(saved.begin() + camera, saved.begin() + camera + 4),
            std::vector<std::uint8_t>(withControls.begin() + camera, withControls.begin() + camera + 4));
  std::vector<engine::Node*> alsoItems = controls();
  // Items count from 1, and 1 to 5 are the first page, the one on screen now.
  for (int i = 1; i <= 5; ++i) alsoItems.push_back(s->earring_items[i]);
  const auto withoutItems = pixelsOf(drawnWithout(alsoItems, "without-items.png"));
  const std::size_t earring = pixelIndex(centre(s->earring_items[1]));
  EXPECT_NE(std::vector<std::uint8_t>(saved.begin() + earring, saved.begin() + earring + 4),
            std::vector<std::uint8_t>(withoutItems.begin() + earring, withoutItems.begin() + earring + 4));

  // The popup's photo is the same picture, stored upside down and shown flipped.
  SDL_Surface* shown = engine::Texture::Sdl::surfaceOf(*s->photo->texture());
  ASSERT_EQ(shown->h, 1024);
  const auto* bottomRow = static_cast<const std::uint8_t*>(shown->pixels);
  // The surface's first row in memory is compared with the last 768 * 4 = 3072 bytes of the file.
  // A picture stored upright would have the figure's top row here.
  EXPECT_TRUE(std::equal(bottomRow, bottomRow + 768 * 4, saved.end() - 768 * 4));
}

TEST_F(CompletionPopup, ASecondPhotoReplacesTheFirstAndLeavesNoOtherFile) {
  takePhoto();
  const std::string first = bytesOf(photoFile());
  closePopup();
  openCategory(s->dress_button);
  // Another dress makes the second picture differ from the first, so a photo that was not replaced
  // is noticed.
  tap(s->dress_items[4]);
  settle();
  takePhoto();
  const std::string second = bytesOf(photoFile());
  // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both files.
  EXPECT_TRUE(second != first);
  EXPECT_TRUE(pixelsOf(photoFile()) == pixelsOf(drawnWithout(controls(), "reference.png")));
  // The reference was drawn into the same folder as the photo. It has to go before the listing,
  // which then shows only what saving left behind.
  std::filesystem::remove(data.path() / "reference.png");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"Image_Save.png"});
}

TEST_F(CompletionPopup, AFailedWriteKeepsThePreviousPhotoWholeLogsOnceAndStillShowsThePhoto) {
  takePhoto();
  const std::string previous = bytesOf(photoFile());
  closePopup();
  openCategory(s->shoes_button);
  // Changes the picture, so that a write which did get through would not match the previous bytes.
  tap(s->shoes_items[3]);
  settle();
  driver.clearEvents();
  // A disk that takes no more than a few kilobytes from this process.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, the "File too large" expected in the log.
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = before;
  // Only the soft limit is lowered. The hard one stays, so the old value can be set again without
  // special rights.
  tiny.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &tiny);
  takePhoto();
  // Restored only after takePhoto has waited for the save; any earlier and the write could still
  // succeed.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(s->photo_saver.last_saved());
  EXPECT_TRUE(bytesOf(photoFile()) == previous);
  EXPECT_EQ(driver.count("log: photo could not be saved: " + photoFile().string() + " (File too large)"), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1) << "no temporary file left";
  ASSERT_NE(s->photo, nullptr);
  EXPECT_NE(s->photo->texture(), nullptr);
}

class CompletionPopupWithoutAWritableFolder : public CompletionPopup {
 protected:
  // An empty optional stands for a run in which no writable folder was set at all.
  CompletionPopupWithoutAWritableFolder() : CompletionPopup({.writableInData = std::nullopt}) {}
};

TEST_F(CompletionPopupWithoutAWritableFolder, NoPhotoIsWrittenAnywhereAndOneLineSaysSo) {
  // Where the run was started: a photo without a folder would land here.
  const testsupport::TempFolder started;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(started.path());
  takePhoto();
  closePopup();
  // The second photo shows that the log line comes once for the run and not once for each photo.
  takePhoto();
  // Goes back before the first ASSERT, which could leave the test early, and before the temporary
  // folder that is now the current one is removed.
  std::filesystem::current_path(before);
  EXPECT_EQ(driver.count("log: no writable folder was set: nothing is saved in this run"), 1u);
  EXPECT_TRUE(driver.lines("log: photo").empty());
  EXPECT_TRUE(std::filesystem::is_empty(started.path()));
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
  ASSERT_NE(s->photo, nullptr);
  EXPECT_NE(s->photo->texture(), nullptr);
}

class CompletionPopupIntoAFile : public CompletionPopup {
 protected:
  CompletionPopupIntoAFile() : CompletionPopup({.writableInData = "not-a-folder"}) {}
};

TEST_F(CompletionPopupIntoAFile, AFolderThatRefusesFilesIsLoggedOnceAndThePopupStillShows) {
  // A plain file takes the place of the writable folder, so no path below it can be created. It
  // must exist before the first photo is saved.
  std::ofstream(data.path() / "not-a-folder") << "x";
  takePhoto();
  const auto logs = driver.lines("log: photo");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Not a directory"), std::string::npos) << logs[0];
  ASSERT_NE(s->photo, nullptr);
  driver.advance(1.2);
  EXPECT_FLOAT_EQ(s->popup_layer->scaleX(), 1.0f);
}
