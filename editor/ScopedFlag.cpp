#include "editor/ScopedFlag.h"

ScopedFlag::ScopedFlag(bool& flag, bool value) : flag_(flag), saved_(flag)
{
    flag_ = value;
}

ScopedFlag::~ScopedFlag()
{
    flag_ = saved_;
}
