/*
 * Pins down the error-box wording and what surrounds a command that dispatch runs: its result, the
 * busy and idle signals, the hooks for its end, and the error box. Each dispatch test builds an
 * Application on a fake dialogs object, passes handlers to dispatch and compares what the fake
 * recorded. Timeline is dialogs and busy indicator in one, so both kinds of event share one list
 * and their order can be compared.
 */
#include "toolkit/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/text.h"
#include "support/scripted_dialogs.h"
#include "support/sjis.h"

using testing_support::Sjis;

namespace {

// The stop is added when the last character sorts after "." (0x2E). "9" is 0x39 and gets one; ")"
// is 0x29, "-" is 0x2D and "." is equal, so those texts stay as they are, and an empty text has no
// last character to judge.
TEST(ErrorBox, FullStopOnlyAfterACharacterThatSortsAfterIt) {
  EXPECT_EQ(base::ErrorBoxText(Sjis("ファイルが見つかりません")), Sjis("ファイルが見つかりません."));
  EXPECT_EQ(base::ErrorBoxText(Sjis("I/O エラー (32)")), Sjis("I/O エラー (32)"));
  EXPECT_EQ(base::ErrorBoxText("ends in 9"), "ends in 9.");
  EXPECT_EQ(base::ErrorBoxText("dot."), "dot.");
  EXPECT_EQ(base::ErrorBoxText("dash-"), "dash-");
  EXPECT_EQ(base::ErrorBoxText(""), "");
  // The last character is double-byte even though its second byte (0x29 would be ")") is low.
  EXPECT_EQ(base::ErrorBoxText("\x81\x29"), "\x81\x29.");
}

TEST(Dispatch, ReportsAnErrorInTheBoxAndCarriesOn) {
  testing_support::ScriptedDialogs dialogs;
  toolkit::Application application(dialogs);
  application.setTitle(Sjis("Torivo 3 集計用紙"));
  int ranAfter = 0;
  EXPECT_FALSE(application.dispatch([] { throw base::FileError(base::ErrorCode::FileNotFound); }));
  EXPECT_TRUE(application.dispatch([&] { ++ranAfter; }));
  EXPECT_FALSE(application.dispatch([] { base::StrToInt("x"); }));
  ASSERT_EQ(dialogs.errors.size(), 2u);
  EXPECT_EQ(dialogs.errors[0].caption, Sjis("Torivo 3 集計用紙"));
  EXPECT_EQ(dialogs.errors[0].message, Sjis("ファイルが見つかりません."));
  EXPECT_EQ(dialogs.errors[1].message, Sjis("'x' は整数ではありません."));
  EXPECT_EQ(ranAfter, 1);
}

// Notes the busy indication and the boxes in the order they happen.
struct Timeline : toolkit::BusyIndicator, toolkit::Dialogs {
  std::vector<std::string> events;
  void commandStarted() override { events.push_back("busy"); }
  void commandEnded() override { events.push_back("idle"); }
  void showError(const base::Bytes&, const base::Bytes&) override { events.push_back("error box"); }
  void showInformation(const base::Bytes&, const base::Bytes&) override { events.push_back("information box"); }
  bool confirmYesNo(const base::Bytes&) override {
    events.push_back("question");
    return false;
  }
  std::size_t ask(const base::Bytes&, const std::vector<base::Bytes>& buttons) override {
    events.push_back("question");
    // Picks the last button, so the list must hold at least one: with none, the unsigned
    // subtraction would wrap.
    return buttons.size() - 1;
  }
  std::vector<std::string> chooseFolders(const std::string&) override {
    events.push_back("folder picker");
    return {};
  }
  void showDone(const base::Bytes&) override { events.push_back("done"); }
};

TEST(Dispatch, BusyWhileTheHandlerRunsAndIdleBeforeTheErrorBox) {
  struct Case {
    const char* what;
    // Takes the application as a parameter because the table is built before the loop creates one
    // for each case.
    std::function<void(toolkit::Application&)> handler;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"ends normally", [](toolkit::Application&) {}, {"busy", "idle"}},
      {"raises an error",
       [](toolkit::Application&) { throw base::FileError(base::ErrorCode::AccessDenied); },
       {"busy", "idle", "error box"}},
      {"asks, then fails",
       [](toolkit::Application& app) {
         // The question falls between busy and idle since the handler is still running; its answer
         // is not used.
         app.dialogs().confirmYesNo("?");
         base::StrToInt("x");
       },
       {"busy", "question", "idle", "error box"}},
      {"runs out of memory", [](toolkit::Application&) { throw std::bad_alloc(); }, {"busy", "idle", "error box"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Timeline timeline;
    toolkit::Application application(timeline);
    // The constructor took the timeline as dialogs; without this second registration no busy or
    // idle would be recorded.
    application.setBusyIndicator(&timeline);
    application.dispatch([&] { c.handler(application); });
    EXPECT_EQ(timeline.events, c.events);
  }
}

TEST(Dispatch, TheCommandsEndIsToldHoweverItEndsAndBeforeTheErrorBox) {
  struct Case {
    const char* what;
    std::function<void()> handler;
    // A hook that throws counts as the command failing: the handler of the last case succeeds, yet
    // dispatch returns false and a box follows idle.
    std::function<void()> onEnded;
    bool succeeds;
    std::vector<std::string> events;
  };
  const auto fails = [] { throw base::FileError(base::ErrorCode::AccessDenied); };
  const Case cases[] = {
      {"ends normally", [] {}, [] {}, true, {"busy", "ended", "idle"}},
      {"raises an error", fails, [] {}, false, {"busy", "ended", "idle", "error box"}},
      {"what follows the end fails", [] {}, fails, false, {"busy", "ended", "idle", "error box"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Timeline timeline;
    toolkit::Application application(timeline);
    application.setBusyIndicator(&timeline);
    application.setOnCommandEnded([&] {
      // Noted before onEnded may throw, so the last case still records it.
      timeline.events.push_back("ended");
      c.onEnded();
    });
    EXPECT_EQ(application.dispatch(c.handler), c.succeeds);
    EXPECT_EQ(timeline.events, c.events);
  }
}

// What waits for the commands: a command runs until its error box has closed, and the outermost one alone
// tells that the commands are done.
TEST(Dispatch, ACommandRunsUntilItsErrorBoxClosesAndTheOutermostTellsItIsDone) {
  struct BoxWatch : Timeline {
    // A pointer, as the application is built from this object and can be filled in only
    // afterwards; showError dereferences it, so it must be set before a command fails.
    toolkit::Application* application = nullptr;
    void showError(const base::Bytes&, const base::Bytes&) override {
      events.push_back(application->commandRunning() ? "error box while running" : "error box after");
    }
  };
  BoxWatch timeline;
  toolkit::Application application(timeline);
  timeline.application = &application;
  application.setOnIdle(
      [&] { timeline.events.push_back(application.commandRunning() ? "idle while running" : "commands done"); });
  EXPECT_FALSE(application.commandRunning());
  application.dispatch([&] {
    EXPECT_TRUE(application.commandRunning());
    // If the inner command's end cleared the running state, the next check would fail; if it fired
    // the idle hook, the list compared at the end would hold an extra entry.
    application.dispatch([] {});  // a command of a dialog the command opened
    EXPECT_TRUE(application.commandRunning());
    throw base::FileError(base::ErrorCode::AccessDenied);
  });
  EXPECT_FALSE(application.commandRunning());
  EXPECT_EQ(timeline.events, (std::vector<std::string>{"error box while running", "commands done"}));
}

}  // namespace
