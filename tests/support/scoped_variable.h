#pragma once
// Test helper: an environment variable set (or removed) for the helper's lifetime, then put back.
#include <stdlib.h>

#include <optional>
#include <string>

namespace testing_support {

class ScopedVariable {
 public:
  // A null `value` removes the variable.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* previous = ::getenv(name)) previous_ = previous;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace testing_support
