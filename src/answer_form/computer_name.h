#pragma once
// The name of the machine the form is answered on, as an answer file records it.
#include <string>

namespace answer_form {

// The host name (gethostname), cut at its end; empty when the system gives none.
std::string ComputerName();

}  // namespace answer_form
