// The log's lines and the checked file read, faced with what others hand them: a megabyte-long
// exception message, escape bytes in a name, a symbolic link that loops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/ProcessState.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "support/TempFolder.hpp"

namespace {

// Collects log lines for as long as it lives. The sink captures this object's address, so the
// destructor has to take it out before the lines are gone, and the object must not be moved while
// it is installed.
struct KeptLines {
  std::vector<std::string> lines;
  KeptLines() {
    // The view is copied into a string, as the text behind it need not outlast the call.
    engine::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~KeptLines() { engine::setLogSink(nullptr); }
};

TEST(LogLines, ALineOverTheCapIsCutWithItsLengthAndAnOrdinaryLineIsUntouched) {
  KeptLines kept;
  const std::string message(1u << 20, 'E');
  engine::log("JNI: static method showFullAd threw java.lang.RuntimeException: %s", message.c_str());
  engine::logLine("x= 170.000000  y = 700.000000");
  ASSERT_EQ(kept.lines.size(), 2u);
  // The cap covers the whole line, the ellipsis and the length note included.
  EXPECT_LE(kept.lines[0].size(), engine::kMaxLogLineBytes);
  // rfind with position 0 can match at the start alone, so this tests for a prefix.
  EXPECT_EQ(kept.lines[0].rfind("JNI: static method showFullAd threw java.lang.RuntimeException: EEE", 0), 0u);
  // The count is that of the uncut line: 64 bytes of prefix plus 1048576 of message make 1048640.
  // The three bytes before it are the UTF-8 ellipsis.
  EXPECT_NE(kept.lines[0].find("\xe2\x80\xa6 (1048640 bytes)"), std::string::npos) << kept.lines[0].substr(4000);
  EXPECT_EQ(kept.lines[1], "x= 170.000000  y = 700.000000");
}

// The escape byte and the newline each turn into four visible characters, so one call stays one
// event.
TEST(LogLines, TheHeadlessTraceGetsTheSameLineAndControlBytesStayOnOneLine) {
  engine::HeadlessDriver driver(1);
  engine::setObserver(&driver);
  engine::logLine("JNI: threw \x1b[31mred\nsecond line");
  engine::logLine("opacity increase....");
  engine::setObserver(nullptr);
  ASSERT_EQ(driver.events().size(), 2u);
  EXPECT_EQ(driver.events()[0].text, "log: JNI: threw \\x1b[31mred\\x0asecond line");
  EXPECT_EQ(driver.events()[1].text, "log: opacity increase....");
}

TEST(CheckedRead, ASymbolicLinkLoopIsNamedAsOne) {
  testsupport::TempFolder folder;
  const auto loop = folder.path() / "click.mp3";
  // The target is relative to the link's own folder, so the link points at itself.
  std::filesystem::create_symlink("click.mp3", loop);
  std::string problem;
  EXPECT_FALSE(engine::Files::readRegularFile(loop, 1024, problem));
  EXPECT_NE(problem.find("symbolic link that loops"), std::string::npos) << problem;
  EXPECT_NE(problem.find("ELOOP"), std::string::npos) << problem;

  // Installed after the direct read, so the single line expected can come from readAsset alone. It
  // must carry the same problem text that the direct read gave.
  KeptLines kept;
  EXPECT_FALSE(engine::Files::readAsset("click.mp3", folder.path()));
  ASSERT_EQ(kept.lines.size(), 1u);
  EXPECT_EQ(kept.lines[0], "asset " + loop.string() + " " + problem);
}

// The asset and writable folders may be set until either is read; from then on they are fixed
// (a set is refused with a line saying so) until the engine's run ends, which keeps them as set.
TEST(FileRoots, AreFixedByTheFirstReadOfEitherUntilTheRunEnds) {
  const testsupport::TempFolder first, second, writable;
  {
    engine::HeadlessDriver driver(1);
    EXPECT_TRUE(engine::Files::setAssetRoot(first.path()));
    EXPECT_TRUE(engine::Files::setWritableFolder(writable.path()));
    EXPECT_TRUE(engine::Files::setAssetRoot(second.path())) << "nothing has read it yet";
    // This is the read that fixes the folders. The asset folder has not been read yet, but it is
    // refused from here on as well, and it keeps the second path, the last one accepted.
    EXPECT_EQ(engine::Files::writablePath("photo.png"), writable.path() / "photo.png");
    EXPECT_FALSE(engine::Files::setAssetRoot(first.path())) << "a read of the writable folder fixes both";
    // Clearing the folder counts as a set and is refused like any other, with a line naming the
    // empty path.
    EXPECT_FALSE(engine::Files::setWritableFolder({}));
    EXPECT_EQ(engine::Files::assetRoot(), second.path());
    EXPECT_EQ(engine::Files::writableFolder(), writable.path());
    const auto refused = driver.lines("log: ");
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0], "log: asset folder stays \"" + second.path().string() + "\", not \"" + first.path().string() +
                              "\": the engine has read it already; it is set once, before the game starts");
    EXPECT_EQ(refused[1].rfind("log: writable folder stays \"" + writable.path().string() + "\", not \"\"", 0), 0u)
        << refused[1];
  }
  // Accepted because the driver went out of scope just above.
  EXPECT_TRUE(engine::Files::setWritableFolder({})) << "the driver's end ends the run";
  EXPECT_EQ(engine::Files::assetRoot(), second.path()) << "and keeps the folders as set";
  // The assetRoot call above is a read with no driver left to end the run, so the test resets the
  // state itself.
  engine::resetProcessState();
}

}  // namespace
