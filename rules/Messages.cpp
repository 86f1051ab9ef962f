#include "rules/Messages.h"

std::string FillPlaceholder(const std::string& format, const std::string& value)
{
    for (std::string::size_type i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd')) {
            return format.substr(0, i) + value + format.substr(i + 2);
        }
    }
    return format;
}
