/*
 * Writes a label's text and font size to the inspector.
 */
#include "platform/ui/text.h"

#include "platform/inspector.h"

namespace ds {

void Text::Inspect(Inspector& out) const {
  out.Field("text", std::string_view(text));
  out.Field("fontSize", fontSize);
}

}  // namespace ds
