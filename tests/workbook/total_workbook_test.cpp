// A total's workbook of many folders: the library holds a file open for each sheet while it makes the
// workbook, so the soft limit of open files must not stop it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <exception>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "workbook/plain_tallies.h"

namespace {

using testing_support::ChildOutcome;
using testing_support::Describe;
using testing_support::kChildCannot;
using testing_support::RunInChild;

TEST(TotalWorkbook, IsWrittenWhateverTheSoftLimitOfOpenFiles) {
  struct Case {
    const char* name;
    rlim_t softLimit;
    std::size_t folders;
    rlim_t softLimitAfter;  // 0: at least a file per folder
  };
  const std::vector<Case> cases = {
      {"more folders than the limit", 64, 100, 0},
      {"a limit above what the folders need is kept", 4096, 10, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildOutcome outcome = RunInChild([&](std::string& report) {
      rlimit limit{};
      if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max < 4096) return kChildCannot;
      limit.rlim_cur = c.softLimit;
      if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return kChildCannot;
      try {
        const std::string bytes = workbook_testing::PlainTotal(c.folders).workbook();
        if (bytes.substr(0, 4) != "PK\x03\x04") report = "no zip package";
      } catch (const std::exception& error) {
        report = error.what();
        return 1;
      }
      ::getrlimit(RLIMIT_NOFILE, &limit);
      const rlim_t least = c.softLimitAfter == 0 ? c.folders : c.softLimitAfter;
      if (limit.rlim_cur < least || (c.softLimitAfter != 0 && limit.rlim_cur != c.softLimitAfter))
        report.append("soft limit ").append(std::to_string(limit.rlim_cur));
      return 0;
    });
    if (outcome.exitCode == kChildCannot) GTEST_SKIP() << "the limit of open files cannot be set";
    ASSERT_TRUE(outcome.finished()) << Describe(outcome);
    EXPECT_EQ(outcome.report, "");
  }
}

}  // namespace
