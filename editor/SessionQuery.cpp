#include "editor/SessionQuery.h"

SessionQuery::~SessionQuery() = default;
