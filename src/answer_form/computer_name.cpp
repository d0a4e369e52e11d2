#include "answer_form/computer_name.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>

namespace answer_form {

std::string ComputerName() {
  std::array<char, HOST_NAME_MAX + 1> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return std::string(name.data(), strnlen(name.data(), name.size()));  // a cut name may lack its end
}

}  // namespace answer_form
