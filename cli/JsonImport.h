#pragma once

#include "statfile/ListFile.h"

#include <QByteArray>
#include <string>
#include <vector>

struct JsonImport
{
    std::vector<StatRow> rows;
    std::vector<std::string> refusals; // UTF-8 lines; the rows are to be used only without any
};

// The exact form written by ExportJson: every row comes back as it was, of any shape. Only what
// a statistics file cannot hold, or what is not that form, is refused.
JsonImport ImportJson(const QByteArray& utf8);
