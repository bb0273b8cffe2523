#include "text_list.h"

namespace pl {

void AppendListed(std::string& text, std::string_view item, std::string_view separator)
{
    if (!text.empty())
        text += separator;
    text += item;
}

} // namespace pl
