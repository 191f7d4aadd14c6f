// The engine's lookup of static Java methods over a real VM: found, missing, thrown, from another
// thread, and without any VM.
#include "JavaTestVm.hpp"

#include "game/app/HostConfig.hpp"

#include <engine/jni/JniHelper.hpp>
#include <engine/jni/StaticMethod.hpp>

#include <cstdint>
#include <ostream>
#include <thread>

namespace quillaby::test {
namespace {

using engine::jni::StaticMethod;

using StaticMethodLookup = JavaHostTest;

TEST_F(StaticMethodLookup, FindsAndCallsAStaticVoidMethod) {
  StaticMethod method = StaticMethod::find(AppActivityClassName, "showAd", "()V");
  ASSERT_TRUE(method.found());
  method.call();
  method.releaseClass();
  method.call();  // released: calls nothing
  EXPECT_EQ(takeCalls(), "showAd()");
  EXPECT_EQ(capture.hostCalls, (std::vector<std::pair<std::string, bool>>{{"showAd", true}}));
  EXPECT_TRUE(capture.lines.empty());
}

TEST_F(StaticMethodLookup, PassesA64BitLongUntouched) {
  StaticMethod method = StaticMethod::find(AppActivityClassName, "Submit_Score", "(J)V");
  ASSERT_TRUE(method.found());
  method.call(std::int64_t{1} << 40 | 3);
  method.call(std::int64_t{-5});
  EXPECT_EQ(takeCalls(), "Submit_Score(1099511627779)\nSubmit_Score(-5)");
}

struct MissingCase {
  const char* name;
  const char* classPath;  // null: the host activity
  const char* method;
  const char* signature;
  const char* logPart;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

std::string missingCaseName(const testing::TestParamInfo<MissingCase>& param) {
  return param.param.name;
}

class StaticMethodMissing : public JavaHostTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(StaticMethodMissing, FailsWithALogLineAndNothingPending) {
  const MissingCase& c = GetParam();
  const char* classPath = c.classPath != nullptr ? c.classPath : AppActivityClassName;
  StaticMethod method = StaticMethod::find(classPath, c.method, c.signature);
  EXPECT_FALSE(method.found());
  method.call();  // a missing method calls nothing and does not crash
  EXPECT_FALSE(mainEnv()->ExceptionCheck());
  EXPECT_TRUE(capture.logged(c.logPart)) << "no log line with " << c.logPart << "; got:\n"
                                        << testing::PrintToString(capture.lines);
  EXPECT_EQ(capture.hostCalls, (std::vector<std::pair<std::string, bool>>{{c.method, false}}));
  // The VM is still usable: the next lookup works.
  EXPECT_TRUE(StaticMethod::find(AppActivityClassName, "hideAd", "()V").found());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaticMethodMissing,
    testing::Values(
        MissingCase{"MissingClass", "org/quillaby/game/NoSuchActivity", "showAd", "()V",
                    "java.lang.ClassNotFoundException: org.quillaby.game.NoSuchActivity"},
        MissingCase{"MissingMethod", nullptr, "noSuchMethod", "()V",
                    ".noSuchMethod ()V not found: java.lang.NoSuchMethodError"},
        MissingCase{"WrongSignature", nullptr, "Submit_Score", "(I)V",
                    ".Submit_Score (I)V not found: java.lang.NoSuchMethodError"},
        MissingCase{"ArgumentWhereNoneIsTaken", nullptr, "hideAd", "(J)V",
                    ".hideAd (J)V not found: java.lang.NoSuchMethodError"}),
    missingCaseName);

TEST_F(StaticMethodLookup, AThrowingCallIsLoggedAndCleared) {
  useHost(Host::throwing);
  StaticMethod method = StaticMethod::find(AppActivityClassName, "Submit_Score", "(J)V");
  ASSERT_TRUE(method.found());
  method.call(std::int64_t{7});
  EXPECT_FALSE(mainEnv()->ExceptionCheck());
  EXPECT_TRUE(capture.logged("threw: java.lang.IllegalStateException: Submit_Score(7) failed on purpose"));
  method.call(std::int64_t{8});
  EXPECT_TRUE(capture.logged("Submit_Score(8) failed on purpose"));
}

TEST_F(StaticMethodLookup, WithoutAVmNothingIsLookedUp) {
  engine::jni::setJavaVM(nullptr);
  EXPECT_EQ(engine::jni::env(), nullptr);
  EXPECT_EQ(engine::jni::findClass(AppActivityClassName), nullptr);
  EXPECT_FALSE(StaticMethod::find(AppActivityClassName, "showAd", "()V").found());
  EXPECT_TRUE(capture.logged("no Java VM"));
  EXPECT_EQ(capture.hostCalls, (std::vector<std::pair<std::string, bool>>{{"showAd", false}}));
  // The VM comes back, the class loader does not: the engine forgot it with the old VM.
  engine::jni::setJavaVM(testVm());
  EXPECT_FALSE(StaticMethod::find(AppActivityClassName, "showAd", "()V").found());
}

TEST_F(StaticMethodLookup, OnLoadKeepsTheVmEvenWhenTheAppClassIsMissing) {
  engine::jni::setJavaVM(nullptr);
  EXPECT_EQ(engine::jni::onLoad(testVm(), "org/quillaby/game/NoSuchActivity"), JNI_VERSION_1_6);
  EXPECT_EQ(engine::jni::javaVM(), testVm());
  EXPECT_TRUE(capture.logged("app class org/quillaby/game/NoSuchActivity not found"));
  EXPECT_FALSE(mainEnv()->ExceptionCheck());

  EXPECT_EQ(engine::jni::onLoad(testVm(), "org/quillaby/test/HostLoader"), JNI_VERSION_1_6);
  jclass support = engine::jni::findClass("org/quillaby/test/HostLoader");
  EXPECT_NE(support, nullptr);
  mainEnv()->DeleteLocalRef(support);
}

// A native thread of the game (the GL thread) is attached on first use, sees the app's classes
// through the kept class loader, and is detached again when it ends.
TEST_F(StaticMethodLookup, AttachesAndDetachesASecondNativeThread) {
  bool detachedBefore = false;
  bool found = false;
  std::thread gameThread([&] {
    JNIEnv* unused = nullptr;
    detachedBefore = testVm()->GetEnv(reinterpret_cast<void**>(&unused), JNI_VERSION_1_6) ==
                     JNI_EDETACHED;
    StaticMethod method = StaticMethod::find(AppActivityClassName, "moreGames", "()V");
    found = method.found();
    method.call();
  });
  gameThread.join();
  EXPECT_TRUE(detachedBefore);
  EXPECT_TRUE(found);
  EXPECT_EQ(takeCalls(), "moreGames()");
  EXPECT_FALSE(isJavaThreadAlive("quillaby-native")) << "the attached thread was not detached";
}

TEST_F(StaticMethodLookup, FindClassAloneDoesNotSeeTheAppClassesFromANativeThread) {
  engine::jni::setClassLoaderFrom(nullptr);
  bool found = true;
  std::thread gameThread(
      [&] { found = StaticMethod::find(AppActivityClassName, "moreGames", "()V").found(); });
  gameThread.join();
  EXPECT_FALSE(found);
  EXPECT_TRUE(capture.logged("java.lang.NoClassDefFoundError"));
}

}  // namespace
}  // namespace quillaby::test
