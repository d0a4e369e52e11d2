// Deleting the answer files (filled in by the housekeeping work).
#include "app/form1.h"

namespace app {

void TForm1::Button2Click() {}

}  // namespace app
