// The assertion helper and the library's load sequence.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "SimJournal.h"
#include "ZYNDictionary.h"
#include "ZYNQrlAssertion.h"
#include "ZynTest.h"

namespace {

TEST(Assertion, FormatsKindDetailSourceAndLineIntoTheErrorLog) {
  ZYNQrlAssertionFailed("ON POINTER ", "NULL handler", "/src/Quarlin/ZYNQrvServices.m/src/ZYNQrlEditorToolbox.cpp", 42);
  ZYNQrlAssertionFailed("BOOL IS FALSE", "", "plain.cpp", 12345);
  std::vector<std::string> lines = sim::ErrorLines();
  ASSERT_EQ(lines.size(), 2u);
  // The path is shortened at both ends: the text starts at ZYNQrvServices.m and loses the .cpp
  // extension. The line number is padded to four characters, so 42 takes two leading spaces, while
  // 12345 in the next text is printed whole.
  EXPECT_EQ(lines[0],
            ">> ASSERTION FAILED ON POINTER : NULL handler [File: ZYNQrvServices.m/src/ZYNQrlEditorToolbox:  42].<<\n");
  EXPECT_EQ(lines[1], ">> ASSERTION FAILED BOOL IS FALSE:  [File: plain:12345].<<\n");
  EXPECT_EQ(sim::Journal::Count("abend"), 0);
}

TEST(Assertion, CutsEachFieldToItsWidth) {
  std::string kind(100, 'K'), detail(100, 'D'), file(300, 'f');
  ZYNQrlAssertionFailed(kind.c_str(), detail.c_str(), file.c_str(), 7);
  std::string line = sim::ErrorLines().at(0);
  // The fixed opening takes 20 characters and the kind at most 32, so 52 characters hold exactly
  // these two parts.
  EXPECT_EQ(line.substr(0, 20 + 32), ">> ASSERTION FAILED " + std::string(32, 'K'));
  EXPECT_NE(line.find(": " + std::string(40, 'D') + " [File: "), std::string::npos);
  EXPECT_EQ(line.find(std::string(41, 'D')), std::string::npos);
  EXPECT_NE(line.find("[File: " + std::string(128, 'f') + ":   7].<<\n"), std::string::npos);
  // The sum is 20 + 32 for the opening and the kind, 2 + 40 for the detail, 8 + 128 for the file,
  // 1 + 4 for the padded line number and 5 for the ending, newline included.
  EXPECT_EQ(line.size(), 240u);  // the widest text the format can give, well inside the buffer
}

TEST(Assertion, NullPointersAreEmptyTexts) {
  ZYNQrlAssertionFailed(nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(sim::ErrorLines().at(0), ">> ASSERTION FAILED :  [File: :   1].<<\n");
}

TEST(AssertionDeathTest, DevelopmentStageStopsThroughTheAbendLog) {
  // The statement runs in a child process, so the development stage set there does not reach the
  // other tests. The pattern leaves the line number open, so the test can move within its file.
  EXPECT_DEATH(
      {
        sim::SetDevelopmentStage(true);
        ZYNQRL_ASSERT_FALSE();
      },
      "ABEND: >> ASSERTION FAILED BOOL IS FALSE:  \\[File: .*AssertionTest: *[0-9]+\\]");
}

TEST(Assertion, DevelopmentStageRecordsTheAbendBeforeStopping) {
  sim::SetDevelopmentStage(true);
  // With this switch the abend is thrown as an exception instead of ending the process, so the
  // journal can still be read afterwards.
  sim::SetAbendThrows(true);
  EXPECT_THROW(ZYNQRL_ASSERT_NULL_HANDLER(), sim::Abend);
  // Both switches are global and are put back before the checks, since a failing ASSERT leaves the
  // test at once and would skip a later reset.
  sim::SetDevelopmentStage(false);
  sim::SetAbendThrows(false);
  ASSERT_EQ(sim::Journal::Count("abend"), 1);
  // rfind with position 0 can only match at the start of the text, so a result of 0 means that the
  // text begins this way.
  EXPECT_EQ(sim::Journal::Of("abend")[0]["text"].rfind(">> ASSERTION FAILED ON POINTER : NULL handler", 0), 0u);
  EXPECT_EQ(sim::ErrorLines().size(), 0u);
}

TEST(Loading, ModuleRanTheRegistrationTableAndTheMarkerAnswersOne) {
  const ZYNOMModule* module = ZYNOMModule::Find("ZYNQuarlin");
  ASSERT_NE(module, nullptr);
  // 7 interfaces and 3 implementation classes at least; later classes add more.
  EXPECT_GE(module->GetRegistrationCount(), 10);
  // A null name opens the running program itself, so the lookup below goes through the symbols
  // loaded with it and needs no library path. The marker is looked up by its plain, unmangled
  // name.
  void* self = dlopen(nullptr, RTLD_NOW);
  auto marker = reinterpret_cast<int (*)()>(dlsym(self, "BRENVIK_QPX2_INTERNAL_ZYNQuarlin"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);
  dlclose(self);
}

}  // namespace
