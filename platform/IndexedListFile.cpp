#include "platform/IndexedListFile.h"

#include <utility>

IndexedListFile::IndexedListFile(QByteArray bytes, ListIndex index)
    : bytes_(std::move(bytes)), index_(std::move(index))
{}
