#pragma once
// Test helper: runs an action whenever a control changes, at the very point of a command where the
// program changes it. Lets a test make a fault happen in the middle of a run, e.g. right after the tally
// has listed the answer files (it then sets the summary text) and before it reads the first of them.
#include <functional>

#include "toolkit/controls.h"

namespace testing_support {

class ChangeHook : public toolkit::ControlPeer {
 public:
  ChangeHook(toolkit::Control& control, std::function<void(toolkit::Control&, toolkit::Aspect)> action)
      : control_(control), action_(std::move(action)) {
    control_.setPeer(this);
  }
  ~ChangeHook() override { control_.setPeer(nullptr); }
  ChangeHook(const ChangeHook&) = delete;
  ChangeHook& operator=(const ChangeHook&) = delete;

  void controlChanged(toolkit::Aspect aspect) override { action_(control_, aspect); }

 private:
  toolkit::Control& control_;
  std::function<void(toolkit::Control&, toolkit::Aspect)> action_;
};

}  // namespace testing_support
