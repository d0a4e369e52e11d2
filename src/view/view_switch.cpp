// View switching, previous/next and the enlarged panel (filled in by the enlarged-view work).
#include "app/form1.h"

namespace app {

void TForm1::Button3Click() {}
void TForm1::Button4Click() {}
void TForm1::Button5Click() {}
void TForm1::Button6Click() {}

}  // namespace app
