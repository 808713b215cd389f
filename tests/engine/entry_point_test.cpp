// The library's entry point, loaded the way the program loads it: through dlopen.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using EntryFn = std::int32_t (*)(std::int32_t);

// Runs each test in an empty scratch folder, so "creates no file" can be checked.
class EntryPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("kavno-entry-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    handle_ = dlopen(KAVNO_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  EntryFn symbol(const char* name) { return reinterpret_cast<EntryFn>(dlsym(handle_, name)); }

  fs::path old_, dir_;
  void* handle_ = nullptr;
};

TEST_F(EntryPoint, BothNamesAreTheSameRoutine) {
  EntryFn a = symbol("IKAVNO");
  EntryFn b = symbol("_IKAVNO");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a, b);
}

TEST_F(EntryPoint, WrongCallCodesReturnOneAndTouchNoFile) {
  EntryFn run = symbol("_IKAVNO");
  ASSERT_NE(run, nullptr);
  for (std::int32_t code : {0, 13, -12, 11}) {
    EXPECT_EQ(run(code), 1) << code;
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(EntryPoint, NoOtherSymbolLeavesTheLibrary) {
  EXPECT_EQ(dlsym(handle_, "_ZN5kavno6engine11runAnalysisERKNS0_10RunStreamsERKNS0_8RunPathsERKNS0_10RunOptionsE"),
            nullptr);
}

TEST_F(EntryPoint, MissingNamesFileGivesAFileErrorWithoutWritingAnything) {
  EXPECT_EQ(symbol("IKAVNO")(12), 6);
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
