#pragma once
// The busy pointer: the wait shape over the program's windows while a command runs. Nothing is repainted
// during a command, so the pointer is the one sign that a long tally is working.
#include "toolkit/application.h"

namespace qt {

class BusyPointer : public toolkit::BusyIndicator {
 public:
  void commandStarted() override;
  void commandEnded() override;
};

// Keeps the normal pointer for as long as it lives, even inside a command: a message box wants an answer,
// so it must not look busy.
class NormalPointer {
 public:
  NormalPointer();
  ~NormalPointer();
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;
};

}  // namespace qt
