/*
 * Forwards answers with the held folder and survey; the writer's exceptions pass through.
 */
#include "answer_form/writer_sender.h"

#include "answering/answer_file_writer.h"

namespace answer_form {

base::Bytes WriterSender::send(const answering::Answers& answers) {
  return answering::WriteAnswerFile(folder_, survey_, answers);
}

}  // namespace answer_form
