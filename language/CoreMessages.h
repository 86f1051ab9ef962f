#pragma once

#include <QString>
#include <string_view>

// The words of the pure core (rules/ and ledger/), which speaks Russian in UTF-8, in the
// language of the program's catalogue. A message is translated template by template: the
// template it was filled from is looked up, translated, and filled again with the same values.
class CoreMessages
{
public:
    // `message` as the core words it. A field's caption in it is translated too, a number or a
    // text of the file is kept; a message the core filled into another is translated in turn.
    // A message of no known template comes back unchanged.
    static QString text(std::string_view message);

    // One of the rules' fixed texts: a column's caption, the caption of their error box.
    static QString ruleText(const char* text);
};
