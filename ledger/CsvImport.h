#pragma once

#include "ledger/RowImport.h"

#include <string_view>

// The checked form: RFC 4180 in UTF-8 (a byte-order mark and bare LF line ends are accepted,
// empty lines are skipped) with the header "connect,online,disconnect,payment,traffic". A
// record is refused when its connect or online text fails the editor's checks, when payment
// or traffic do not read as the fields hold them, or when a text has no Windows-1251 form.
// Accepted texts are kept exactly, the disconnect text unchecked. A record that holds line
// breaks is named by the line it starts on.
RowImport importCsv(std::string_view utf8);
