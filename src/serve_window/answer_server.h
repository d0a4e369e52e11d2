#pragma once
// What the serving dialog needs of the server behind it: the address to show, the answers received so far
// and the end of serving. Tests stand in for the network with a fake.
#include <cstddef>
#include <memory>
#include <string>

#include "serving/survey_server.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace serve_window {

class AnswerServer {
 public:
  virtual ~AnswerServer() = default;
  // The URL a pupil's device opens (ASCII), access key included.
  virtual std::string address() const = 0;
  // Answer files written or replaced so far; asked from the window's thread while answers arrive.
  virtual std::size_t answersReceived() const = 0;
  // Ends serving; called once or more, the last time from the destructor at the latest.
  virtual void stop() = 0;
};

// Serves the survey of `folder`, by default on every address of the machine at the default port. Raises
// serving::ServeError when it cannot listen (the port taken, no network).
std::unique_ptr<AnswerServer> ServeSurvey(const survey::SurveyFolder& folder, const survey::Survey& survey,
                                          serving::ServeSettings settings = {});

}  // namespace serve_window
