/*
 * Reads the survey, builds a server from it and holds the calling thread until SIGINT or SIGTERM
 * arrives, then stops the server. Failures while the folder is opened, the survey read or the
 * server built end in one line on `err` and a failure code, before any address is printed. After
 * that the server's callback writes to `err` under a lock, while this thread waits for the signal.
 */
#include "cli/script_serve.h"

#include <pthread.h>
#include <signal.h>

#include <memory>
#include <mutex>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/folder.h"
#include "base/sentence.h"
#include "cli/command_line.h"
#include "cli/serve_texts.h"
#include "serving/survey_server.h"
#include "survey/definition.h"

namespace cli {

namespace {

void Fail(std::ostream& err, std::string_view reason, Language language) {
  const std::string_view parts[] = {reason};
  err << kProgramName << ": "
      << base::Fill(language == Language::Japanese ? texts::kServeFailedJapanese : texts::kServeFailedEnglish, parts)
      << "\n"
      << std::flush;
}

}  // namespace

int RunScriptServe(std::optional<survey::SurveyFolder> folder, const std::optional<std::string>& listen,
                   Language language, std::ostream& out, std::ostream& err) {
  // Blocked before the server's threads start, so that they inherit it and only the wait below takes them.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

  // Both are used by the callback or after the try block, so they live outside it. The lock is
  // declared first and thus destroyed after the server whose callback refers to it.
  std::mutex errLock;
  std::unique_ptr<serving::SurveyServer> server;
  try {
    survey::SurveyFolder start =
        folder ? std::move(*folder) : survey::SurveyFolder(std::make_shared<const base::Folder>(base::Bytes(".")));
    // Read before `start` is moved into the server below.
    survey::Survey survey = survey::ReadSurvey(start);
    serving::ServeSettings settings;
    settings.listen = listen.value_or("");
    // The answer file's name only: nothing of the respondent or the request reaches the terminal.
    server = std::make_unique<serving::SurveyServer>(std::move(start), std::move(survey), settings,
                                                     [&err, &errLock](const base::Bytes& name) {
                                                       const std::lock_guard lock(errLock);
                                                       err << name << "\n" << std::flush;
                                                     });
  } catch (const serving::ServeError& error) {
    Fail(err, language == Language::Japanese ? error.japanese() : error.english(), language);
    return kExitServeFailed;
  } catch (const base::AppError& error) {
    Fail(err, base::Utf8FromCp932(base::ErrorBoxText(error.message())), language);
    return kExitServeFailed;
  }
  // Flushed at once, so that a script reading a pipe gets the address while the server is still
  // running.
  out << server->address() << "\n" << std::flush;
  int signal = 0;
  // sigwait returns an error number, not -1, and 0 once it has taken a signal.
  while (sigwait(&stopping, &signal) != 0) {
  }
  server->stop();
  return 0;
}

}  // namespace cli
