/*
 * Puts a serving::SurveyServer behind the AnswerServer interface: each call is passed straight on,
 * and the server lives as long as the object that ServeSurvey returns.
 */
#include "serve_window/answer_server.h"

#include <utility>

namespace serve_window {

namespace {

class SurveyServing : public AnswerServer {
 public:
  SurveyServing(const survey::SurveyFolder& folder, const survey::Survey& survey, serving::ServeSettings settings)
      : server_(folder, survey, std::move(settings)) {}
  std::string address() const override { return server_.address(); }
  std::size_t answersReceived() const override { return server_.answersReceived(); }
  void stop() override { server_.stop(); }

 private:
  serving::SurveyServer server_;
};

}  // namespace

// An exception raised while the server is built passes through to the caller, who then gets no
// object.
std::unique_ptr<AnswerServer> ServeSurvey(const survey::SurveyFolder& folder, const survey::Survey& survey,
                                          serving::ServeSettings settings) {
  return std::make_unique<SurveyServing>(folder, survey, std::move(settings));
}

}  // namespace serve_window
