// The pick list and the text box (in progress).
#include "platform/kit_internal.h"

int PickList(int, int, int, int, const std::vector<std::string>&, const std::string&, int, int,
             int, int, int, int) {
  return 0;
}
void TextBox(int, int, const std::vector<std::string>&, const std::string&, int, int, int, int,
             int) {}
