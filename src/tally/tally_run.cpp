// The tally run (filled in by the tally work).
#include "app/form1.h"

namespace app {

void TForm1::Button1Click() {}

}  // namespace app
