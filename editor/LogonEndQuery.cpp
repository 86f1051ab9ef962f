#include "editor/LogonEndQuery.h"

LogonEndQuery::~LogonEndQuery() = default;
